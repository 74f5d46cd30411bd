#pragma once
#include "BrowserState.h"

#include <QMainWindow>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QStackedWidget;
class QTextBrowser;
class QTreeWidget;
class QAction;
class QToolBar;
class QListWidgetItem;
class PageView;

// "Internet 浏览器": a small browser drawn with widgets over the offline
// pages of SimulatedSites. Everything the learner changes lands in the state.
class InternetBrowser : public QMainWindow {
    Q_OBJECT
public:
    InternetBrowser(BrowserState& state, QWidget* parent = nullptr);

    // The way says how the learner asked for it ("address:enter", "link" ...);
    // the state keeps it with the page (BrowserState::pageWay).
    void navigate(const QString& address, const QString& way = {});
    void goBack(const QString& way = {});
    void goForward(const QString& way = {});
    void goHome(const QString& way = {});
    void setTextSize(int index);   // index into BrowserState::textSizeNames()
    void showBar(int bar);         // 0 none, 1 搜索, 2 收藏夹, 3 历史记录 (again: hide)

    // Menu commands, public so tests can drive them directly too. The way
    // is kept with what the command makes ("menu:File/SaveAs", "key:Ctrl+S" ...).
    void saveAs(const QString& way = QStringLiteral("menu:File/SaveAs"));
    void internetOptions();
    void addFavorite(const QString& way = QStringLiteral("menu:Favorites/Add"));
    void organizeFavorites();
    void pageSetup(const QString& way = QStringLiteral("menu:File/PageSetup"));
    void print(const QString& way = QStringLiteral("menu:File/Print"));
    void printPreview();
    void setFullScreen(bool on);
    void setEncoding(const QString& encoding);
    void showToolBar(const QString& name, bool on);   // 标准按钮, 地址栏, 链接
    void pageContextMenu(const QPoint& viewportPos);

    // FTP folders shown in place of the page.
    void ftpContextMenu(const QPoint& pos);
    void ftpUpload();
    void ftpNewFolder();
    void ftpRename(const QString& way = QStringLiteral("context:Rename"));
    void ftpDelete();
    void ftpCopyTo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolBars();
    void load(const QString& address, const QString& way);   // show a page without touching back/forward
    void render();
    void fillFavoritesMenu();
    void refreshBars();
    void openAddressDialog(const QString& way);
    void findInPage();
    void showSource();
    void showProperties();
    QAction* action(const QString& text, const char* name, QMenu* menu);
    void fillHistory();
    void deleteHistoryEntry(const QString& way);
    void fillLinksBar();
    bool openFtp(const QString& address, const QString& way);   // false: not an FTP address
    void showFtpFolder();
    bool ftpWritable() const;
    QString ftpItemAddress(const QListWidgetItem* item) const;
    void savePicture(const QString& source);
    void saveTarget(const QString& address);

    BrowserState& m_state;
    QStringList m_back;      // addresses before the current one
    QStringList m_forward;
    QString m_html;          // what the page area shows
    QComboBox* m_address;
    PageView* m_page;
    QStackedWidget* m_pageStack;
    QListWidget* m_ftpList;
    QString m_ftpFolder;      // "ftp://host/path/" shown, empty when a page is shown
    QToolBar* m_standardBar;
    QToolBar* m_addressBar;
    QToolBar* m_linksBar;
    QAction* m_fullScreenAction;
    QList<QAction*> m_toolBarActions;
    QList<QAction*> m_encodingActions;
    QComboBox* m_historyView;
    QLineEdit* m_historySearch;
    QComboBox* m_searchType;
    QStackedWidget* m_bars;
    QLineEdit* m_search;
    QTreeWidget* m_favTree;
    QListWidget* m_historyList;
    QMenu* m_favoritesMenu;
    QAction* m_statusAction;
    QList<QAction*> m_sizeActions;
    QAction* m_backAction;
    QAction* m_forwardAction;
    QLabel* m_zone;
    int m_bar = 0;
    QString m_selectWay;     // how the page's selection was made, for the next copy
    QString m_copyWay;       // the copy command under way, until the clipboard reports the text
    bool m_enterHandled = false;   // Enter in the address box opened the page in this turn of the event loop
    bool m_refreshPending = false;
};
