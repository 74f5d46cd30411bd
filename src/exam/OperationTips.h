#pragma once
#include "ui/BuiltOnShow.h"

class QLabel;
class QPushButton;

// The operation tips form (design form Tmnksczts): a picture of six tips on
// working the exam, centred on the screen, shown modally; "确 定" closes it.
class OperationTips : public LazyDialog {
    Q_OBJECT
public:
    explicit OperationTips(QWidget* parent = nullptr);

    static constexpr QSize kClientSize{361, 351};

    QLabel* Image1 = nullptr;        // the tips
    QPushButton* BitBtn1 = nullptr;  // 确 定

protected:
    void build() override;
    void showEvent(QShowEvent* event) override;
};
