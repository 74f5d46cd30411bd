#pragma once
#include "BrowserState.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;
class QSlider;
class QListWidget;
class QLabel;
class QCheckBox;
class QTreeWidget;

// "Internet 选项": edits a copy of the settings; 确定 and 应用 store it.
// 删除文件, 删除 Cookies and 清除历史记录 act at once, after confirmation.
class InternetOptionsDialog : public QDialog {
    Q_OBJECT
public:
    InternetOptionsDialog(BrowserState& state, QWidget* parent = nullptr);

    void apply();   // 应用

private:
    QWidget* generalPage();
    QWidget* securityPage();
    QWidget* privacyPage();
    QWidget* connectionsPage();
    QWidget* advancedPage();
    void showZone();

    BrowserState& m_state;
    BrowserSettings m_edit;        // what the dialog shows
    QLineEdit* m_home = nullptr;
    QSpinBox* m_days = nullptr;
    QListWidget* m_zones = nullptr;
    QSlider* m_zoneLevel = nullptr;
    QLabel* m_zoneText = nullptr;
    QSlider* m_privacy = nullptr;
    QLabel* m_privacyText = nullptr;
    QCheckBox* m_proxy = nullptr;
    QLineEdit* m_proxyAddress = nullptr;
    QLineEdit* m_proxyPort = nullptr;
    QTreeWidget* m_advanced = nullptr;
};
