#pragma once
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Everything the learner can change in the simulated browser. The task checks
// look only at this, so a check sees the learner's real result, not a click.
// Beside a result the state keeps the way that produced it, for the tasks
// whose text names a way: "address:enter", "address:go", "menu:File/Open",
// "key:Ctrl+S", "button:Back", "link", "favorites:bar", "history:bar",
// "context:SaveTarget", "preview", "manager" ...
struct Favorite {
    QString name;
    QString address;
    QString way;       // how it was added: "menu:Favorites/Add", "key:Ctrl+D" ...
};

struct FavoriteFolder {
    QString name;
    QList<Favorite> items;
    QString way;       // where it was created: "organize", "add-favorite"
};

struct SavedFile {
    QString folder;    // a location of the save dialog, e.g. "我的文档"
    QString name;      // with extension
    QString type;      // "网页，全部", "Web 档案，单一文件", "网页，仅 HTML", "文本文件"
    QString address;   // the page that was saved
    QString way;       // "menu:File/SaveAs", "key:Ctrl+S", "context:SaveTarget" ...
};

struct HistoryEntry {
    QString address;
    QString title;
    int visits = 1;
};

struct PrintJob {
    QString address;
    QString printer;
    int copies = 1;
    QString range;     // "全部", "当前页", "页码"
    QString pages;     // for "页码", e.g. "1-2"
    QString way;       // "menu:File/Print", "key:Ctrl+P", "button:Print", "preview" ...
};

struct Download {
    QString source;    // the file's address
    QString folder;    // a save location, empty when opened without saving
    QString name;
    int percent = 100;
    QString status;    // "已完成", "已暂停", "已取消", "已打开"
    QString way;       // how it started: the way of the navigation to the file ("link",
                       // "address:enter" ...), "manager", "context:SaveTarget", "ftp:copy"
};

struct SearchDone {
    QString query;
    QString type;      // "网页", "图片", "新闻"
    int page = 1;
    QString way;       // the way of the navigation that showed it ("address:enter", "search:bar" ...)
};

// Settings kept by the Internet options dialog (edited as a copy, applied by 确定/应用).
struct BrowserSettings {
    QString homePage;
    QString homePageWay;                 // "button:UseCurrent", "button:UseDefault", "button:UseBlank", "typed"
    int historyDays = 20;
    QMap<QString, int> securityLevels;   // zone -> index into securityLevelNames()
    int privacyLevel = 3;                // index into privacyLevelNames()
    QMap<QString, bool> advanced;        // option text -> checked
    QMap<QString, QString> options;      // every other option: "区域/名称" -> value ("1"/"0" for check boxes)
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
    static QMap<QString, QString> defaultOptions();
    static QStringList customSettings();       // 安全 → 自定义级别
    // Certificate files on the simulated disk ("我的文档\\x.cer") and the certificate each holds.
    static QMap<QString, QString> certificateFiles();
    static QStringList printers();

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
    QString pageWay;                 // how the page shown was opened (empty: at the start)
    QStringList searches;            // keywords searched, in order
    QList<SearchDone> searchLog;     // every results page shown
    QMap<QString, QString> view;     // 查看 and 页面设置: "工具栏/链接", "全屏", "编码", "页面设置/纸张" …
    QList<PrintJob> printJobs;
    QList<Download> downloads;
    QString clipboard;               // text copied from a page since the start
    QString clipboardWay;            // how it was copied: "menu:Edit/Copy", "context:Copy", "key:Ctrl+C"
    QString clipboardSelectWay;      // how that text was selected: "menu:Edit/SelectAll", "context:SelectAll", "key:Ctrl+A", "mouse"
    QMap<QString, QStringList> ftpFolders;   // "ftp://host/path/" -> entries ("name/" for folders)
    QMap<QString, QString> ftpUsers;         // host -> user logged in
    QMap<QString, QStringList> localFiles;   // save location -> file names there
    QStringList transfers;           // 导入/导出: "导出收藏夹|<folder>|<file>" …
    QMap<QString, QString> settingWays;        // view or option key -> the way of its last change ("preview" …)
    QMap<QString, QString> historyDeleteWays;  // address -> "context:Delete" or "key:Delete"
    QMap<QString, QString> ftpWays;            // "ftp://host/path/name" -> how it got that name ("key:F2", "context:Rename")
    QMap<QString, QString> ftpLoginWays;       // host -> "ftp-login:address" (user:password@host) or "ftp-login:dialog"

    QString value(const QString& key) const;   // an option, or else a view setting

    FavoriteFolder* folder(const QString& name);
    const Favorite* findFavorite(const QString& name, const QString& folderName = {}) const;  // empty: top level
    void notify() { emit changed(); }

signals:
    void changed();
};

// Addresses compare in this form: scheme and host in lower case, "http://"
// added when missing, "/" for an empty path; "about:blank" stays.
QString normalizeAddress(const QString& address);
