#pragma once
#include "ui/BuiltOnShow.h"

class QLabel;
class QPushButton;

// The version dialog of the online update check (design form Tbanben,
// caption "版本"): the installed and the newest version texts; "确定" starts
// the updater and ends the trainer (in a shared installation it says that the
// administrator updates the program through the package), "取消" closes.
class VersionDialog : public LazyDialog {
    Q_OBJECT
public:
    explicit VersionDialog(QWidget* parent = nullptr);

    // Built, and the two version texts filled in, before each showing.
    void ensureBuilt() override;

    QLabel* Label1 = nullptr;   // "当前版本号"
    QLabel* Label2 = nullptr;   // "升级版本号"
    QLabel* Label3 = nullptr;   // installed version text
    QLabel* Label4 = nullptr;   // newest version text
    QPushButton* AdvGlowButton1 = nullptr;  // 确定
    QPushButton* AdvGlowButton2 = nullptr;  // 取消

    // What "确定" says instead of starting the updater in a shared installation.
    static const QString kUpdatedByPackage;

private:
    void build() override;
    void startUpdater();
};
