#pragma once
#include "ui/BuiltOnShow.h"

class QPushButton;

// The exit confirmation box (design form Ttcrj): "确定" ends the program,
// "取消" changes nothing.
class ExitBox : public LazyDialog {
    Q_OBJECT
public:
    explicit ExitBox(QWidget* parent = nullptr);
    QPushButton* Button1 = nullptr;  // 确定
    QPushButton* Button2 = nullptr;  // 取消

private:
    void build() override;
};
