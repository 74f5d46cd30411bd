#pragma once
#include "BrowserState.h"
#include "OptionForm.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;
class QSlider;
class QListWidget;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Internet 选项" (InternetOptions): edits a copy of the settings; 确定 and 应用
// store it. The boxes opened from its tabs (颜色, 字体, 语言, 辅助功能, 设置,
// 站点, 自定义级别, 弹出窗口阻止程序, 分级审查, 证书, 自动完成, 局域网设置 …)
// are built when opened and edit the same copy. 删除文件, 删除 Cookies and
// 清除历史记录 act at once, after confirmation.
class InternetOptionsDialog : public QDialog {
    Q_OBJECT
public:
    InternetOptionsDialog(BrowserState& state, QWidget* parent = nullptr);

    void apply();   // 应用

private:
    QWidget* generalPage();
    QWidget* securityPage();
    QWidget* privacyPage();
    QWidget* contentPage();
    QWidget* connectionsPage();
    QWidget* programsPage();
    QWidget* advancedPage();
    void showZone();
    QString currentZone() const;

    void tempFileSettings();
    void colours();
    void fonts();
    void languages();
    void accessibility();
    void zoneSites();
    void customLevel();
    void advancedPrivacy();
    void perSitePrivacy();
    void popupSettings();
    bool contentAdvisor();
    void enableContentAdvisor();
    void certificates();
    void importCertificate(QMap<QString, QString>& values, const QString& currentStore, QWidget* parent);
    void exportCertificate(QMap<QString, QString>& values, const QString& certificate, QWidget* parent);
    void autoComplete();
    void lanSettings();

    BrowserState& m_state;
    BrowserSettings m_edit;        // what the dialog shows
    OptionBinder m_binder{m_edit.options};
    QLineEdit* m_home = nullptr;
    QSpinBox* m_days = nullptr;
    QListWidget* m_zones = nullptr;
    QSlider* m_zoneLevel = nullptr;
    QLabel* m_zoneText = nullptr;
    QPushButton* m_sites = nullptr;
    QSlider* m_privacy = nullptr;
    QLabel* m_privacyText = nullptr;
    QPushButton* m_advisorEnable = nullptr;
    QTreeWidget* m_advanced = nullptr;
};
