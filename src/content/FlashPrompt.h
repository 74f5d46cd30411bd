#pragma once
#include "ui/BuiltOnShow.h"

class QLabel;
class QPushButton;

// The Flash prompt (form TTzts): shown when the lesson player cannot be
// opened. "是" opens the player installer's address (the setting
// [Classroom] FlashInstallerAddress) in the desktop's browser and stays open;
// "否" closes it. Centred on the window it is made for.
class FlashPrompt : public LazyDialog {
    Q_OBJECT
public:
    explicit FlashPrompt(QWidget* parent = nullptr);

    static const QString kText;   // the question of lbl1

    QLabel* questionLabel = nullptr;   // lbl1
    QPushButton* yesButton = nullptr;  // btn1 是
    QPushButton* noButton = nullptr;   // btn2 否

protected:
    void build() override;
    void showEvent(QShowEvent* event) override;

private:
    void openInstaller();
};
