#pragma once
#include "app/BuiltOnShow.h"

#include <QDialog>

class QPushButton;

// The exit confirmation box: "确定" ends the program, "取消" changes nothing.
class Ttcrj : public QDialog, public BuiltOnShow {
    Q_OBJECT
public:
    explicit Ttcrj(QWidget* parent = nullptr);
    QPushButton* Button1 = nullptr;  // 确定
    QPushButton* Button2 = nullptr;  // 取消

    // The controls are built when the box is first shown.
    void setVisible(bool visible) override;
    void ensureBuilt() override;

private:
    void build();
};
