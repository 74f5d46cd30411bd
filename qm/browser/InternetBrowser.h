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

// "Internet 浏览器": a small browser drawn with widgets over the offline
// pages of SimulatedSites. Everything the learner changes lands in the state.
class InternetBrowser : public QMainWindow {
    Q_OBJECT
public:
    InternetBrowser(BrowserState& state, QWidget* parent = nullptr);

    void navigate(const QString& address);
    void goBack();
    void goForward();
    void goHome();
    void setTextSize(int index);   // index into BrowserState::textSizeNames()
    void showBar(int bar);         // 0 none, 1 搜索, 2 收藏夹, 3 历史记录 (again: hide)

    // Menu commands, public so tests can drive them directly too.
    void saveAs();
    void internetOptions();
    void addFavorite();
    void organizeFavorites();

private:
    void buildMenus();
    void buildToolBars();
    void load(const QString& address);   // show a page without touching back/forward
    void render();
    void fillFavoritesMenu();
    void refreshBars();
    void openAddressDialog();
    void findInPage();
    void showSource();
    void showProperties();
    QAction* action(const QString& text, const char* name, QMenu* menu);

    BrowserState& m_state;
    QStringList m_back;      // addresses before the current one
    QStringList m_forward;
    QString m_html;          // what the page area shows
    QComboBox* m_address;
    QTextBrowser* m_page;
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
};
