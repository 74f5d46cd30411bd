#pragma once
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Everything the learner can change in the simulated browser. The task checks
// look only at this, so a check sees the learner's real result, not a click.
struct Favorite {
    QString name;
    QString address;
};

struct FavoriteFolder {
    QString name;
    QList<Favorite> items;
};

struct SavedFile {
    QString folder;    // a location of the save dialog, e.g. "我的文档"
    QString name;      // with extension
    QString type;      // "网页，全部", "Web 档案，单一文件", "网页，仅 HTML", "文本文件"
    QString address;   // the page that was saved
};

struct HistoryEntry {
    QString address;
    QString title;
};

// Settings kept by the Internet options dialog (edited as a copy, applied by 确定/应用).
struct BrowserSettings {
    QString homePage;
    int historyDays = 20;
    QMap<QString, int> securityLevels;   // zone -> index into securityLevelNames()
    int privacyLevel = 3;                // index into privacyLevelNames()
    bool proxyEnabled = false;
    QString proxyAddress;
    QString proxyPort;
    QMap<QString, bool> advanced;        // option text -> checked
};

class BrowserState : public QObject {
    Q_OBJECT
public:
    BrowserState();

    static QString defaultHomePage();
    static QStringList securityZones();
    static QStringList securityLevelNames();
    static QStringList privacyLevelNames();
    static QStringList textSizeNames();        // 最大 … 最小
    static QStringList saveLocations();
    static QStringList saveTypes();
    static QString extensionOf(const QString& saveType);
    static QList<QPair<QString, QStringList>> advancedOptions();   // category -> options

    BrowserSettings settings;
    QList<HistoryEntry> history;
    bool historyCleared = false;     // "清除历史记录" confirmed
    bool filesDeleted = false;       // "删除文件" confirmed
    bool offlineDeleted = false;     // ... with "删除所有脱机内容"
    bool cookiesDeleted = false;
    QList<Favorite> favorites;       // top level of 收藏夹
    QList<FavoriteFolder> folders;
    QList<SavedFile> savedFiles;
    int textSize = 2;                // index into textSizeNames(); 2 = 中
    bool statusBarVisible = true;
    QString currentAddress;
    QString currentTitle;
    QStringList searches;            // keywords searched, in order

    FavoriteFolder* folder(const QString& name);
    const Favorite* findFavorite(const QString& name, const QString& folderName = {}) const;  // empty: top level
    void notify() { emit changed(); }

signals:
    void changed();
};

// Addresses compare in this form: scheme and host in lower case, "http://"
// added when missing, "/" for an empty path; "about:blank" stays.
QString normalizeAddress(const QString& address);
