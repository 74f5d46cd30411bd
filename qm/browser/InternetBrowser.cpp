/*
 * Simulates a web browser window over a BrowserState, with local pages and FTP folders in place of
 * a network. Menus, buttons, bars and links call navigate() with an address and a "way", a string
 * telling how the user got there; it sorts out FTP, searches and downloads, keeps the back list
 * and hands pages to load(), which records the visit and calls render(). Back and Forward go to
 * load() directly. Changes are written to the state and announced with notify(), after which the
 * side bars are rebuilt from it in a queued call.
 */
#include "InternetBrowser.h"

#include "BrowserDialogs.h"
#include "FavoritesDialogs.h"
#include "InternetOptionsDialog.h"
#include "SaveAsDialog.h"
#include "SimulatedSites.h"
#include "sim/SimForms.h"
#include "ui/MessageBox.h"

#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QKeyEvent>
#include <QUrl>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>

namespace {
// Indexed by the text size in the state, 0 to 4, so index 2 gives 10.5 points. The order must
// match the names in the text size menu, and setTextSize() clamps to this range.
constexpr qreal kTextSizes[] = {15, 12.5, 10.5, 9, 7.5};   // 最大 … 最小, in points

// Draws a landscape whose colours come from a hash of the name, so one name gives the same picture
// when the page is drawn again. With a seed of 1000 the sky runs from hue 1000 % 360 = 280 at the
// top to 1000 / 7 % 360 = 142 at the bottom.
QImage picture(const QString& name)
{
    QImage image(560, 420, QImage::Format_RGB32);
    QPainter p(&image);
    const uint seed = qHash(name);
    QLinearGradient sky(0, 0, 0, 420);
    sky.setColorAt(0, QColor::fromHsv(int(seed % 360), 90, 240));
    sky.setColorAt(1, QColor::fromHsv(int((seed / 7) % 360), 140, 120));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(40, 90, 60));
    p.setPen(Qt::NoPen);
    // The centres lie below the 420 pixel high image, so just the tops show as hills: this one
    // rises to 470 - 200 = 270, the next to 480 - 190 = 290.
    p.drawEllipse(QPoint(140, 470), 260, 200);
    p.drawEllipse(QPoint(430, 480), 240, 190);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(22);
    p.setFont(f);
    p.drawText(image.rect().adjusted(0, 20, 0, 0), Qt::AlignHCenter | Qt::AlignTop, name);
    return image;
}

// The menu entries are made in this order, and setEncoding() uses the position here as the index
// into m_encodingActions.
const QStringList kEncodings = {QStringLiteral("简体中文(GB2312)"), QStringLiteral("繁体中文(Big5)"),
                                QStringLiteral("Unicode (UTF-8)"), QStringLiteral("西欧(Windows)")};

// A host that openFtp() can reach. A null user means that no login is asked; otherwise the user
// and password must both match before the first folder opens.
struct FtpHost {
    const char* host;
    const char* user;       // nullptr: anonymous
    const char* password;
};
const FtpHost kFtpHosts[] = {{"ftp.orvanta.cn", nullptr, nullptr}, {"ftp.xinzhi-edu.cn", "student", "123456"}};

// Compares exactly, so the host must come in lower case, as openFtp() passes it. Returns null for
// a host that is not in the table.
const FtpHost* ftpHost(const QString& host)
{
    for (const FtpHost& h : kFtpHosts)
        if (host == QLatin1String(h.host))
            return &h;
    return nullptr;
}

// The folders as they are before the user changes anything. A key is the full folder address with
// its closing slash, and the value lists the entries, where a closing slash marks a subfolder. A
// subfolder needs a key of its own even when it is empty, as incoming/ is, because openFtp() takes
// a missing key for a folder that does not exist.
QMap<QString, QStringList> ftpStart()
{
    auto l = [](std::initializer_list<const char*> items) {
        QStringList out;
        for (const char* i : items)
            out << QString::fromUtf8(i);
        return out;
    };
    return {{QStringLiteral("ftp://ftp.orvanta.cn/"), l({"pub/", "incoming/", "readme.txt"})},
            {QStringLiteral("ftp://ftp.orvanta.cn/pub/"), l({"软件/", "资料/", "欢迎.txt"})},
            {QStringLiteral("ftp://ftp.orvanta.cn/pub/软件/"), l({"unzip-helper.zip", "typing-master.zip", "player.exe"})},
            {QStringLiteral("ftp://ftp.orvanta.cn/pub/资料/"), l({"上网指南.pdf", "邮件使用说明.doc", "考试须知.txt"})},
            {QStringLiteral("ftp://ftp.orvanta.cn/incoming/"), {}},
            {QStringLiteral("ftp://ftp.xinzhi-edu.cn/"), l({"课件/", "作业/", "通知.txt"})},
            {QStringLiteral("ftp://ftp.xinzhi-edu.cn/课件/"), l({"第1章 Internet基础.ppt", "第2章 浏览器.ppt", "练习题.doc"})},
            {QStringLiteral("ftp://ftp.xinzhi-edu.cn/作业/"), l({"作业要求.doc"})}};
}
}  // namespace

// The page area: pictures of the simulated sites drawn here, and a context
// menu that knows the link or picture under the pointer.
class PageView : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Called with a position in viewport coordinates. While it is unset, contextMenuEvent() shows
    // no menu.
    std::function<void(const QPoint&)> onContextMenu;

protected:
    // Image addresses with the scheme img are answered with a drawn picture, whose name is the
    // path after the colon. Other resources take the usual route.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("img"))
            return picture(name.path());
        return QTextBrowser::loadResource(type, name);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // A menu asked for from the keyboard has no useful pointer position, so the middle of the
        // visible page is used.
        if (onContextMenu)
            onContextMenu(e->reason() == QContextMenuEvent::Mouse ? e->pos() : viewport()->rect().center());
    }
    bool event(QEvent* e) override
    {
        // A request sent to the frame rather than its viewport.
        if (e->type() == QEvent::ContextMenu && onContextMenu) {
            // The position is relative to the frame here, and the callback expects viewport
            // coordinates, hence the mapping. Returning true keeps the event from being handled a
            // second time.
            auto* c = static_cast<QContextMenuEvent*>(e);
            onContextMenu(viewport()->mapFrom(this, c->pos()));
            return true;
        }
        return QTextBrowser::event(e);
    }
};

InternetBrowser::InternetBrowser(BrowserState& state, QWidget* parent)
    : QMainWindow(parent), m_state(state)
{
    setWindowFlags(Qt::Widget);   // QMainWindow makes itself a window; here it is a part of the task
    setObjectName(QStringLiteral("InternetBrowser"));

    // Set before any address can be opened, since openFtp() looks folders up in this map. It also
    // means that building a browser resets the FTP folders in the state.
    m_state.ftpFolders = ftpStart();
    m_page = new PageView(this);
    m_page->setObjectName(QStringLiteral("Page"));
    m_page->onContextMenu = [this](const QPoint& pos) { pageContextMenu(pos); };
    m_page->installEventFilter(this);   // the window's shortcut keys, also when the window is not active
    m_page->viewport()->installEventFilter(this);   // a selection made with the mouse
    // Records what was copied, how, and how the selection had been made. The menu commands leave
    // their way in m_copyWay just before they copy; it is cleared here, so that it does not stick
    // to the next copy.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        const QString text = QGuiApplication::clipboard()->text();
        // A copy without a command under way is the page's own Ctrl+C.
        const QString way = m_copyWay.isEmpty() ? QStringLiteral("key:Ctrl+C") : m_copyWay;
        m_copyWay.clear();
        // The same text counts again when it was copied or selected another way. Copying "abc" by
        // menu and then by key updates the state, while repeating the key with the same selection
        // way does not notify again.
        if (!text.isEmpty() && (text != m_state.clipboard || way != m_state.clipboardWay || m_selectWay != m_state.clipboardSelectWay)) {
            m_state.clipboard = text;
            m_state.clipboardWay = way;
            m_state.clipboardSelectWay = m_selectWay;
            m_state.notify();
        }
    });
    m_ftpList = new QListWidget(this);
    m_ftpList->setObjectName(QStringLiteral("FtpList"));
    m_ftpList->setViewMode(QListView::IconMode);
    m_ftpList->setGridSize(QSize(110, 70));
    m_ftpList->setResizeMode(QListView::Adjust);
    m_ftpList->setMovement(QListView::Static);
    m_ftpList->setWordWrap(true);
    m_ftpList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ftpList, &QListWidget::customContextMenuRequested, this, &InternetBrowser::ftpContextMenu);
    // A closing slash tells a folder from a file: folders are opened in place, files go to the
    // download dialog and leave the current folder as it is.
    connect(m_ftpList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString address = ftpItemAddress(item);
        if (address.endsWith(QLatin1Char('/')))
            navigate(address, QStringLiteral("ftp"));
        else
            BrowserDialogs::fileDownload(this, m_state, address, QStringLiteral("ftp"));
    });
    m_ftpList->installEventFilter(this);   // F2, Delete
    m_pageStack = new QStackedWidget(this);
    m_pageStack->setObjectName(QStringLiteral("PageStack"));
    m_pageStack->addWidget(m_page);
    m_pageStack->addWidget(m_ftpList);
    // Keeps the text browser from following links by itself. The click arrives as anchorClicked
    // instead and goes through navigate(), which keeps the back list and the state right.
    m_page->setOpenLinks(false);
    m_page->setFrameShape(QFrame::StyledPanel);
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { navigate(url.toString(), QStringLiteral("link")); });
    // An empty address is reported when the pointer leaves a link, and the ready text then comes
    // back.
    connect(m_page, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, [this](const QUrl& url) {
        statusBar()->showMessage(url.isEmpty() ? QStringLiteral("完毕") : url.toString());
    });

    // Explorer bar on the left: 搜索, 收藏夹, 历史记录.
    m_bars = new QStackedWidget(this);
    m_bars->setObjectName(QStringLiteral("ExplorerBar"));
    auto* searchPane = new QWidget;
    auto* sv = new QVBoxLayout(searchPane);
    sv->addWidget(new QLabel(QStringLiteral("<b>搜索</b><br>查找包含以下内容的网页:")));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("SearchText"));
    sv->addWidget(m_search);
    m_searchType = new QComboBox;
    m_searchType->setObjectName(QStringLiteral("SearchType"));
    m_searchType->addItems({QStringLiteral("网页"), QStringLiteral("图片"), QStringLiteral("新闻")});
    sv->addWidget(new QLabel(QStringLiteral("搜索类别:")));
    sv->addWidget(m_searchType);
    auto* searchGo = new QPushButton(QStringLiteral("搜索"));
    searchGo->setObjectName(QStringLiteral("SearchGo"));
    auto* searchRow = new QHBoxLayout;
    auto* searchNext = new QPushButton(QStringLiteral("下一页"));
    searchNext->setObjectName(QStringLiteral("SearchNext"));
    searchNext->setToolTip(QStringLiteral("查看搜索结果的下一页"));
    searchRow->addWidget(searchNext);
    searchRow->addStretch(1);
    searchRow->addWidget(searchGo);
    sv->addLayout(searchRow);
    // Works from the address of the page on show, not from the search field, so text typed since
    // the last search has no effect. From page 2 of a search it opens page 3 with the same word
    // and type; on a page that is no search result it asks for a search first.
    connect(searchNext, &QPushButton::clicked, this, [this] {
        const QString query = SimulatedSites::searchKeyword(m_state.currentAddress);
        if (query.isEmpty()) {
            MessageBox::information(QStringLiteral("请先搜索，再查看下一页的搜索结果。"), this);
            return;
        }
        navigate(SimulatedSites::searchAddress(query, SimulatedSites::searchType(m_state.currentAddress),
                                               SimulatedSites::searchPage(m_state.currentAddress) + 1),
                 QStringLiteral("search:bar"));
    });
    sv->addStretch(1);
    // Shared by the button and the Enter key. The type comes from the combo box as its visible
    // text.
    auto doSearch = [this] {
        const QString k = m_search->text().trimmed();
        if (k.isEmpty()) {
            MessageBox::information(QStringLiteral("请输入要搜索的关键词。"), this);
            return;
        }
        navigate(SimulatedSites::searchAddress(k, m_searchType->currentText()), QStringLiteral("search:bar"));
    };
    connect(searchGo, &QPushButton::clicked, this, doSearch);
    connect(m_search, &QLineEdit::returnPressed, this, doSearch);

    auto* favPane = new QWidget;
    auto* fv = new QVBoxLayout(favPane);
    fv->addWidget(new QLabel(QStringLiteral("<b>收藏夹</b>")));
    auto* frow = new QHBoxLayout;
    auto* favAdd = new QPushButton(QStringLiteral("添加..."));
    favAdd->setObjectName(QStringLiteral("BarAddFavorite"));
    auto* favOrg = new QPushButton(QStringLiteral("整理..."));
    favOrg->setObjectName(QStringLiteral("BarOrganize"));
    connect(favAdd, &QPushButton::clicked, this, [this] { addFavorite(QStringLiteral("bar:Add")); });
    connect(favOrg, &QPushButton::clicked, this, &InternetBrowser::organizeFavorites);
    frow->addWidget(favAdd);
    frow->addWidget(favOrg);
    fv->addLayout(frow);
    m_favTree = new QTreeWidget;
    m_favTree->setObjectName(QStringLiteral("BarFavorites"));
    m_favTree->setHeaderHidden(true);
    // Opening a page rebuilds the bars: the view's click must finish first.
    auto openFavorite = [this](QTreeWidgetItem* item) {
        const QString address = item->data(0, Qt::UserRole).toString();
        if (!address.isEmpty())
            navigate(address, QStringLiteral("favorites:bar"));
    };
    connect(m_favTree, &QTreeWidget::itemClicked, this, openFavorite);
    connect(m_favTree, &QTreeWidget::itemActivated, this, openFavorite);
    fv->addWidget(m_favTree);

    auto* histPane = new QWidget;
    auto* hv = new QVBoxLayout(histPane);
    hv->addWidget(new QLabel(QStringLiteral("<b>历史记录</b>")));
    auto* hrow = new QHBoxLayout;
    m_historyView = new QComboBox;
    m_historyView->setObjectName(QStringLiteral("HistoryView"));
    m_historyView->addItems({QStringLiteral("按日期"), QStringLiteral("按站点"), QStringLiteral("按访问次数"),
                             QStringLiteral("按今天的访问顺序")});
    m_historyView->setToolTip(QStringLiteral("查看"));
    // Set before the signal is connected, so taking the stored view over is not mistaken for a
    // choice by the user.
    m_historyView->setCurrentText(m_state.view.value(QStringLiteral("历史记录/查看")));
    connect(m_historyView, &QComboBox::currentTextChanged, this, [this](const QString& how) {
        m_state.view[QStringLiteral("历史记录/查看")] = how;
        m_state.notify();
    });
    hrow->addWidget(new QLabel(QStringLiteral("查看:")));
    hrow->addWidget(m_historyView, 1);
    hv->addLayout(hrow);
    auto* srow = new QHBoxLayout;
    m_historySearch = new QLineEdit;
    m_historySearch->setObjectName(QStringLiteral("HistorySearchText"));
    m_historySearch->setPlaceholderText(QStringLiteral("搜索历史记录"));
    auto* historyGo = new QPushButton(QStringLiteral("立即搜索"));
    historyGo->setObjectName(QStringLiteral("HistorySearchGo"));
    srow->addWidget(m_historySearch, 1);
    srow->addWidget(historyGo);
    hv->addLayout(srow);
    // Just stores the filter. The change signal leads to refreshBars(), and fillHistory() applies
    // it there. An empty text brings the whole list back.
    auto historySearch = [this] {
        m_state.view[QStringLiteral("历史记录/搜索")] = m_historySearch->text().trimmed();
        m_state.notify();
    };
    connect(historyGo, &QPushButton::clicked, this, historySearch);
    connect(m_historySearch, &QLineEdit::returnPressed, this, historySearch);
    m_historyList = new QListWidget;
    m_historyList->setObjectName(QStringLiteral("BarHistory"));
    m_historyList->setContextMenuPolicy(Qt::CustomContextMenu);
    auto openHistory = [this](QListWidgetItem* item) {
        navigate(item->data(Qt::UserRole).toString(), QStringLiteral("history:bar"));
    };
    connect(m_historyList, &QListWidget::itemClicked, this, openHistory);
    connect(m_historyList, &QListWidget::itemActivated, this, openHistory);
    // The entry under the pointer becomes current first, because the delete command works on the
    // current item. Without a current item there is nothing to offer, so no menu appears.
    connect(m_historyList, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (QListWidgetItem* at = m_historyList->itemAt(pos))
            m_historyList->setCurrentItem(at);
        if (!m_historyList->currentItem())
            return;
        // popup() returns at once, so the menu has to outlive this function; it is made on the
        // heap and deletes itself when closed.
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("HistoryMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        connect(menu, &QMenu::triggered, menu, &QMenu::close);   // also when an entry is chosen by its action
        // Copied now, because the list may be rebuilt, and the item deleted, while the menu is
        // open.
        const QString address = m_historyList->currentItem()->data(Qt::UserRole).toString();
        connect(action(QStringLiteral("打开(&O)"), "ActionHistoryOpen", menu), &QAction::triggered, this,
                [this, address] { navigate(address, QStringLiteral("history:menu")); });
        connect(action(QStringLiteral("删除(&D)"), "ActionHistoryDelete", menu), &QAction::triggered, this,
                [this] { deleteHistoryEntry(QStringLiteral("context:Delete")); });
        menu->popup(m_historyList->viewport()->mapToGlobal(pos));
    });
    m_historyList->installEventFilter(this);   // Delete
    hv->addWidget(m_historyList);
    // An empty page at index 0, so that the bar numbers 1 to 3 passed to showBar() are also the
    // stack indexes.
    m_bars->addWidget(new QWidget);
    m_bars->addWidget(searchPane);
    m_bars->addWidget(favPane);
    m_bars->addWidget(histPane);
    m_bars->hide();

    auto* split = new QSplitter(this);
    split->addWidget(m_bars);
    split->addWidget(m_pageStack);
    split->setStretchFactor(1, 1);
    split->setSizes({190, 600});
    setCentralWidget(split);

    // The menus must come first: buildToolBars() sets the check marks in m_toolBarActions, and
    // showToolBar() asks m_fullScreenAction, both made in buildMenus().
    buildMenus();
    buildToolBars();
    m_zone = new QLabel(QStringLiteral("Internet"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addPermanentWidget(m_zone);
    statusBar()->setVisible(m_state.statusBarVisible);

    // The bars are rebuilt after the change is handled: a click in a bar may be what changed it.
    connect(&m_state, &BrowserState::changed, this, [this] {
        if (m_refreshPending)
            return;
        m_refreshPending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_refreshPending = false;
            refreshBars();
        }, Qt::QueuedConnection);
    });
    // The queued refresh answers later changes, so the first filling is done by hand.
    // setTextSize() needs the size actions of buildMenus() and, with no page loaded yet, just sets
    // the font and the check mark.
    refreshBars();
    setTextSize(m_state.textSize);
}

// Adds a menu entry with an object name by which it can be found. The menu owns the action, so
// clearing the menu deletes it.
QAction* InternetBrowser::action(const QString& text, const char* name, QMenu* menu)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Builds the menu bar and fills the action lists that other methods index later. Commands whose
// way matters get two actions, one for the menu and one for the key; the rest carry their shortcut
// themselves. Must run once, before buildToolBars(), since the lists are appended to.
void InternetBrowser::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    // Shortcuts stay with the window, also when the menu bar is hidden (全屏).
    auto keyed = [this](QAction* a, const QKeySequence& key) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    // A command whose way a task may name: the menu entry shows the key, and
    // the key is an action of its own ("KeySaveAs" for "ActionSaveAs"), so the
    // command knows whether it came from the menu or from the keyboard.
    auto command = [this, keyed](QMenu* menu, const QString& text, const char* name, const QString& menuWay,
                                 const QKeySequence& key, std::function<void(const QString&)> run) {
        // The text after the tab is merely shown in the shortcut column. The entry itself has no
        // shortcut, so it does not compete with the key action made below.
        QAction* a = action(text + QLatin1Char('\t') + key.toString(QKeySequence::NativeText), name, menu);
        connect(a, &QAction::triggered, this, [run, menuWay] { run(menuWay); });
        auto* k = new QAction(this);
        k->setObjectName(QStringLiteral("Key") + QLatin1String(name).mid(int(qstrlen("Action"))));
        keyed(k, key);
        // The portable form gives the same way on every platform and in every language, such as
        // "key:Ctrl+S". The label above uses the native form, which may differ.
        const QString keyWay = QStringLiteral("key:") + key.toString(QKeySequence::PortableText);
        connect(k, &QAction::triggered, this, [run, keyWay] { run(keyWay); });
        return a;
    };

    QMenu* file = bar->addMenu(QStringLiteral("文件(&F)"));
    file->setObjectName(QStringLiteral("MenuFile"));
    command(file, QStringLiteral("打开(&O)..."), "ActionOpen", QStringLiteral("menu:File/Open"), QKeySequence(QStringLiteral("Ctrl+O")),
            [this](const QString& way) { openAddressDialog(way); });
    command(file, QStringLiteral("另存为(&A)..."), "ActionSaveAs", QStringLiteral("menu:File/SaveAs"), QKeySequence(QStringLiteral("Ctrl+S")),
            [this](const QString& way) { saveAs(way); });
    file->addSeparator();
    connect(action(QStringLiteral("页面设置(&U)..."), "ActionPageSetup", file), &QAction::triggered, this,
            [this] { pageSetup(QStringLiteral("menu:File/PageSetup")); });
    command(file, QStringLiteral("打印(&P)..."), "ActionPrint", QStringLiteral("menu:File/Print"), QKeySequence(QStringLiteral("Ctrl+P")),
            [this](const QString& way) { print(way); });
    connect(action(QStringLiteral("打印预览(&V)..."), "ActionPrintPreview", file), &QAction::triggered, this,
            &InternetBrowser::printPreview);
    file->addSeparator();
    connect(action(QStringLiteral("导入和导出(&I)..."), "ActionImportExport", file), &QAction::triggered, this,
            [this] { BrowserDialogs::importExport(this, m_state); });
    connect(action(QStringLiteral("属性(&R)"), "ActionProperties", file), &QAction::triggered, this,
            &InternetBrowser::showProperties);

    QMenu* edit = bar->addMenu(QStringLiteral("编辑(&E)"));
    edit->setObjectName(QStringLiteral("MenuEdit"));
    connect(action(QStringLiteral("复制(&C)\tCtrl+C"), "ActionCopy", edit), &QAction::triggered, this, [this] {
        // Set before copy(), because the clipboard handler reads it to name the way.
        m_copyWay = QStringLiteral("menu:Edit/Copy");
        m_page->copy();
    });
    connect(action(QStringLiteral("全选(&A)\tCtrl+A"), "ActionSelectAll", edit), &QAction::triggered, this, [this] {
        // Kept until the next selection, so that the copy that follows can be recorded together
        // with how its text was selected.
        m_selectWay = QStringLiteral("menu:Edit/SelectAll");
        m_page->selectAll();
    });
    edit->addSeparator();
    connect(keyed(action(QStringLiteral("查找(在当前页)(&F)..."), "ActionFind", edit), QKeySequence(QStringLiteral("Ctrl+F"))),
            &QAction::triggered, this, &InternetBrowser::findInPage);

    QMenu* view = bar->addMenu(QStringLiteral("查看(&V)"));
    view->setObjectName(QStringLiteral("MenuView"));
    QMenu* toolbars = view->addMenu(QStringLiteral("工具栏(&T)"));
    toolbars->setObjectName(QStringLiteral("ToolBarsMenu"));
    // showToolBar() goes by these names, and buildToolBars() takes the actions by position, so
    // names and order must agree with the lists there.
    const QList<QPair<QString, const char*>> bars = {{QStringLiteral("标准按钮"), "ActionToolBarStandard"},
                                                      {QStringLiteral("地址栏"), "ActionToolBarAddress"},
                                                      {QStringLiteral("链接"), "ActionToolBarLinks"}};
    for (const auto& [name, objectName] : bars) {
        QAction* a = action(name, objectName, toolbars);
        a->setCheckable(true);
        // A plain copy for the lambda, since a structured binding cannot be captured before C++20.
        const QString barName = name;
        connect(a, &QAction::toggled, this, [this, barName](bool on) { showToolBar(barName, on); });
        m_toolBarActions << a;
    }
    m_statusAction = action(QStringLiteral("状态栏(&B)"), "ActionStatusBar", view);
    m_statusAction->setCheckable(true);
    // Set before the connection, so the starting value is not announced as a change.
    m_statusAction->setChecked(m_state.statusBarVisible);
    connect(m_statusAction, &QAction::toggled, this, [this](bool on) {
        statusBar()->setVisible(on);
        m_state.statusBarVisible = on;
        m_state.notify();
    });
    QMenu* explorer = view->addMenu(QStringLiteral("浏览器栏(&E)"));
    // showBar() toggles, so the same key or entry that opens a bar closes it again.
    connect(keyed(action(QStringLiteral("搜索(&S)"), "ActionBarSearch", explorer), QKeySequence(QStringLiteral("Ctrl+E"))),
            &QAction::triggered, this, [this] { showBar(1); });
    connect(keyed(action(QStringLiteral("收藏夹(&F)"), "ActionBarFavorites", explorer), QKeySequence(QStringLiteral("Ctrl+I"))),
            &QAction::triggered, this, [this] { showBar(2); });
    connect(keyed(action(QStringLiteral("历史记录(&H)"), "ActionBarHistory", explorer), QKeySequence(QStringLiteral("Ctrl+H"))),
            &QAction::triggered, this, [this] { showBar(3); });
    view->addSeparator();
    QMenu* go = view->addMenu(QStringLiteral("转到(&O)"));
    command(go, QStringLiteral("后退(&B)"), "ActionGoBack", QStringLiteral("menu:View/Go/Back"), QKeySequence(QStringLiteral("Alt+Left")),
            [this](const QString& way) { goBack(way); });
    command(go, QStringLiteral("前进(&F)"), "ActionGoForward", QStringLiteral("menu:View/Go/Forward"),
            QKeySequence(QStringLiteral("Alt+Right")), [this](const QString& way) { goForward(way); });
    command(go, QStringLiteral("主页(&H)"), "ActionGoHome", QStringLiteral("menu:View/Go/Home"), QKeySequence(QStringLiteral("Alt+Home")),
            [this](const QString& way) { goHome(way); });
    // Pages are loaded in one call, so there is nothing to interrupt and the command just reports
    // in the status bar.
    connect(keyed(action(QStringLiteral("停止(&P)"), "ActionStop", view), QKeySequence(Qt::Key_Escape)), &QAction::triggered,
            this, [this] { statusBar()->showMessage(QStringLiteral("已停止")); });
    // Draws the stored page or folder again. It does not go through load(), so refreshing adds no
    // visit and no search to the state.
    connect(keyed(action(QStringLiteral("刷新(&R)"), "ActionRefresh", view), QKeySequence(Qt::Key_F5)), &QAction::triggered,
            this, &InternetBrowser::render);
    view->addSeparator();
    QMenu* sizes = view->addMenu(QStringLiteral("文字大小(&X)"));
    sizes->setObjectName(QStringLiteral("TextSizeMenu"));
    auto* group = new QActionGroup(this);
    const QStringList names = BrowserState::textSizeNames();
    for (int i = 0; i < names.size(); ++i) {
        QAction* a = sizes->addAction(names.at(i));
        a->setObjectName(QStringLiteral("ActionTextSize%1").arg(i));
        a->setCheckable(true);
        group->addAction(a);
        m_sizeActions << a;
        // Connected to triggered, which setChecked() does not emit. setTextSize() can therefore
        // tick the entry without being called again; the encodings below work the same way.
        connect(a, &QAction::triggered, this, [this, i] { setTextSize(i); });
    }
    QMenu* encodings = view->addMenu(QStringLiteral("编码(&D)"));
    encodings->setObjectName(QStringLiteral("EncodingMenu"));
    auto* encodingGroup = new QActionGroup(this);
    for (int i = 0; i < kEncodings.size(); ++i) {
        QAction* a = encodings->addAction(kEncodings.at(i));
        a->setObjectName(QStringLiteral("ActionEncoding%1").arg(i));
        a->setCheckable(true);
        encodingGroup->addAction(a);
        m_encodingActions << a;
        const QString e = kEncodings.at(i);
        connect(a, &QAction::triggered, this, [this, e] { setEncoding(e); });
    }
    view->addSeparator();
    connect(action(QStringLiteral("源文件(&C)"), "ActionSource", view), &QAction::triggered, this,
            &InternetBrowser::showSource);
    m_fullScreenAction = keyed(action(QStringLiteral("全屏显示(&U)"), "ActionFullScreen", view), QKeySequence(Qt::Key_F11));
    m_fullScreenAction->setCheckable(true);
    connect(m_fullScreenAction, &QAction::toggled, this, &InternetBrowser::setFullScreen);

    m_favoritesMenu = bar->addMenu(QStringLiteral("收藏(&A)"));
    m_favoritesMenu->setObjectName(QStringLiteral("FavoritesMenu"));
    // Rebuilt whenever it is about to open, so favourites changed since then appear. The call
    // below fills it once at the start, so its entries exist before the first opening.
    connect(m_favoritesMenu, &QMenu::aboutToShow, this, &InternetBrowser::fillFavoritesMenu);
    fillFavoritesMenu();
    // The key is kept apart from the menu entry for two reasons: the menu is cleared on each
    // opening, which deletes its entries, and the recorded way differs between menu and key.
    auto* addKey = new QAction(this);
    addKey->setObjectName(QStringLiteral("KeyAddFavorite"));
    keyed(addKey, QKeySequence(QStringLiteral("Ctrl+D")));
    connect(addKey, &QAction::triggered, this, [this] { addFavorite(QStringLiteral("key:Ctrl+D")); });
    auto* organizeKey = new QAction(this);
    organizeKey->setObjectName(QStringLiteral("KeyOrganizeFavorites"));
    keyed(organizeKey, QKeySequence(QStringLiteral("Ctrl+B")));
    connect(organizeKey, &QAction::triggered, this, &InternetBrowser::organizeFavorites);

    QMenu* tools = bar->addMenu(QStringLiteral("工具(&T)"));
    tools->setObjectName(QStringLiteral("MenuTools"));
    connect(action(QStringLiteral("下载管理器(&N)..."), "ActionDownloads", tools), &QAction::triggered, this,
            [this] { BrowserDialogs::downloadManager(this, m_state); });
    QMenu* popups = tools->addMenu(QStringLiteral("弹出窗口阻止程序(&P)"));
    QAction* popupOn = action(QStringLiteral("启用弹出窗口阻止程序(&B)"), "ActionPopupBlocker", popups);
    popupOn->setCheckable(true);
    // Read from the options each time the submenu opens, so the tick follows whatever the settings
    // hold by then. A missing option counts as off.
    connect(popups, &QMenu::aboutToShow, popupOn, [this, popupOn] {
        popupOn->setChecked(m_state.settings.options.value(QStringLiteral("弹出窗口/阻止")) == QLatin1String("1"));
    });
    // triggered fires on a user's choice but not on setChecked() above, so showing the menu does
    // not write the option back.
    connect(popupOn, &QAction::triggered, this, [this](bool on) {
        m_state.settings.options[QStringLiteral("弹出窗口/阻止")] = on ? QStringLiteral("1") : QStringLiteral("0");
        m_state.notify();
    });
    tools->addSeparator();
    connect(action(QStringLiteral("Internet 选项(&O)..."), "ActionInternetOptions", tools), &QAction::triggered, this,
            &InternetBrowser::internetOptions);

    QMenu* help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    connect(action(QStringLiteral("关于 Internet 浏览器(&A)"), "ActionAbout", help), &QAction::triggered, this, [this] {
        MessageBox::information(QStringLiteral("Internet 浏览器\n练习用模拟程序，网页均为本地模拟内容。"), this);
    });
}

// Builds the three bars and then applies their stored visibility. The visibility comes last,
// because showToolBar() picks its bar from the member pointers set here and buildMenus() must
// already have made the actions.
void InternetBrowser::buildToolBars()
{
    QToolBar* buttons = addToolBar(QStringLiteral("标准按钮"));
    m_standardBar = buttons;
    buttons->setObjectName(QStringLiteral("StandardButtons"));
    buttons->setMovable(false);
    buttons->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    buttons->setIconSize(QSize(20, 20));
    auto add = [&](QStyle::StandardPixmap icon, const QString& text, const char* name, auto slot) {
        QAction* a = buttons->addAction(style()->standardIcon(icon), text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // These two are kept, because render() switches them on and off with the back and forward
    // lists.
    m_backAction = add(QStyle::SP_ArrowBack, QStringLiteral("后退"), "Back", [this] { goBack(QStringLiteral("button:Back")); });
    m_forwardAction = add(QStyle::SP_ArrowForward, QStringLiteral("前进"), "Forward", [this] { goForward(QStringLiteral("button:Forward")); });
    add(QStyle::SP_BrowserStop, QStringLiteral("停止"), "Stop", [this] { statusBar()->showMessage(QStringLiteral("已停止")); });
    add(QStyle::SP_BrowserReload, QStringLiteral("刷新"), "Refresh", [this] { render(); });
    add(QStyle::SP_DirHomeIcon, QStringLiteral("主页"), "Home", [this] { goHome(QStringLiteral("button:Home")); });
    buttons->addSeparator();
    add(QStyle::SP_FileDialogContentsView, QStringLiteral("搜索"), "Search", [this] { showBar(1); });
    add(QStyle::SP_DialogYesButton, QStringLiteral("收藏夹"), "Favorites", [this] { showBar(2); });
    add(QStyle::SP_FileDialogDetailedView, QStringLiteral("历史"), "History", [this] { showBar(3); });
    buttons->addSeparator();
    add(QStyle::SP_DialogSaveButton, QStringLiteral("打印"), "PrintButton", [this] { print(QStringLiteral("button:Print")); });

    addToolBarBreak();
    QToolBar* addressBar = addToolBar(QStringLiteral("地址栏"));
    m_addressBar = addressBar;
    addressBar->setObjectName(QStringLiteral("AddressBar"));
    addressBar->setMovable(false);
    auto* addressLabel = new QLabel(QStringLiteral(" 地址(&D) "));
    addressBar->addWidget(addressLabel);
    m_address = new QComboBox;
    addressLabel->setBuddy(m_address);   // Alt+D: to the address
    m_address->setObjectName(QStringLiteral("Address"));
    m_address->setEditable(true);
    // The box must not add typed text itself: load() and openFtp() insert the address that was
    // really opened, once.
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_address->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addressBar->addWidget(m_address);
    auto* goButton = new QToolButton;
    goButton->setObjectName(QStringLiteral("Go"));
    goButton->setText(QStringLiteral("转到"));
    goButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    goButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addressBar->addWidget(goButton);
    // Shared by the button and Enter, each with its own way. Blank input is ignored here, before
    // navigate() sees it.
    auto go = [this](const QString& way) {
        const QString text = m_address->currentText().trimmed();
        if (!text.isEmpty())
            navigate(text, way);
    };
    connect(goButton, &QToolButton::clicked, this, [go] { go(QStringLiteral("address:go")); });
    // Enter on a typed address that is also in the list makes the box report
    // that entry as chosen too: the Enter has opened it already.
    connect(m_address->lineEdit(), &QLineEdit::returnPressed, this, [this, go] {
        go(QStringLiteral("address:enter"));
        m_enterHandled = true;
        // The timer clears the flag once control is back in the event loop. A choice reported by
        // the same key press is skipped, while a later pick from the list opens its address again.
        QTimer::singleShot(0, this, [this] { m_enterHandled = false; });
    });
    connect(m_address, &QComboBox::activated, this, [this](int index) {
        if (!m_enterHandled)
            navigate(m_address->itemText(index), QStringLiteral("address:list"));
    });

    m_linksBar = addToolBar(QStringLiteral("链接"));
    m_linksBar->setObjectName(QStringLiteral("LinksBar"));
    m_linksBar->setMovable(false);
    m_linksBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Bars are switched through showToolBar(), which records the choice in the state. Qt's own
    // context menu and toggle actions would change the visibility without it, so they are kept out
    // of reach.
    for (QToolBar* b : {m_standardBar, m_addressBar, m_linksBar}) {
        b->setContextMenuPolicy(Qt::PreventContextMenu);
        b->toggleViewAction()->setVisible(false);
    }
    const QStringList names = {QStringLiteral("标准按钮"), QStringLiteral("地址栏"), QStringLiteral("链接")};
    for (int i = 0; i < names.size(); ++i) {
        // The value "1" means shown; anything else, including a missing key, means hidden.
        const bool on = m_state.view.value(QStringLiteral("工具栏/") + names.at(i)) == QLatin1String("1");
        m_toolBarActions.at(i)->setChecked(on);
        // Called as well as setChecked(), because an action that is already unchecked emits no
        // toggled signal and its bar would stay visible.
        showToolBar(names.at(i), on);
    }
}

// Sees events of the page, its viewport, the history list and the FTP list before they do. It
// notes how a selection is made and runs the keys that belong to the list or the window. Returning
// true ends the event; otherwise it goes on to the widget as usual.
bool InternetBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // The press is noted but not consumed, so the page still starts its selection.
    if (watched == m_page->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        m_selectWay = QStringLiteral("mouse");
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Also only noted. The page selects the text itself after the filter lets the key through.
    if (watched == m_page && key->matches(QKeySequence::SelectAll))
        m_selectWay = QStringLiteral("key:Ctrl+A");
    if (watched == m_historyList && key->key() == Qt::Key_Delete) {
        deleteHistoryEntry(QStringLiteral("key:Delete"));
        return true;
    }
    if (watched == m_ftpList && key->key() == Qt::Key_Delete) {
        ftpDelete();
        return true;
    }
    if (watched == m_ftpList && key->key() == Qt::Key_F2) {
        ftpRename(QStringLiteral("key:F2"));
        return true;
    }
    if (watched == m_page) {
        // Compares the pressed combination with the shortcuts of the window's actions and runs the
        // first enabled match. The event ends there, so the page does not act on the same key.
        // Keys without such an action, such as Ctrl+C, go on to the page.
        const QKeySequence pressed(key->keyCombination());
        for (QAction* a : actions())
            if (!a->shortcut().isEmpty() && a->shortcut() == pressed && a->isEnabled()) {
                a->trigger();
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Shows or hides a bar and remembers the choice under "工具栏/" plus its name. A name other than the
// first two is taken as the links bar, so callers must pass one of the three names used in the
// menus.
void InternetBrowser::showToolBar(const QString& name, bool on)
{
    QToolBar* bar = name == QStringLiteral("标准按钮") ? m_standardBar : name == QStringLiteral("地址栏") ? m_addressBar : m_linksBar;
    // In full screen, turning a bar on is recorded but not shown yet; setFullScreen(false) reads
    // the stored value and shows the bar then.
    bar->setVisible(on && !m_fullScreenAction->isChecked());
    const QString key = QStringLiteral("工具栏/") + name;
    const QString value = on ? QStringLiteral("1") : QStringLiteral("0");
    // Writing an equal value would still notify, so the starting calls from buildToolBars() stay
    // quiet when nothing differs.
    if (m_state.view.value(key) != value) {
        m_state.view[key] = value;
        m_state.notify();
    }
}

// Hides the menu bar, toolbars and status bar, or brings them back as the state says. The stored
// toolbar and status bar choices are not changed, which is what makes the way back possible.
void InternetBrowser::setFullScreen(bool on)
{
    menuBar()->setVisible(!on);
    const QStringList names = {QStringLiteral("标准按钮"), QStringLiteral("地址栏"), QStringLiteral("链接")};
    for (int i = 0; i < names.size(); ++i)
        (i == 0 ? m_standardBar : i == 1 ? m_addressBar : m_linksBar)
            ->setVisible(!on && m_state.view.value(QStringLiteral("工具栏/") + names.at(i)) == QLatin1String("1"));
    // In full screen the standard buttons stay, small, with a button to leave.
    if (on) {
        // Shown even when the user has switched this bar off; the loop above restores the stored
        // choice on leaving.
        m_standardBar->setVisible(true);
        m_standardBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        m_standardBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    statusBar()->setVisible(!on && m_state.statusBarVisible);
    // For callers other than the menu action. setChecked() emits toggled and enters this method
    // again, but by then the action agrees with on, so the nested call does not go further.
    if (m_fullScreenAction->isChecked() != on)
        m_fullScreenAction->setChecked(on);
    const QString value = on ? QStringLiteral("1") : QStringLiteral("0");
    if (m_state.view.value(QStringLiteral("全屏")) != value) {
        m_state.view[QStringLiteral("全屏")] = value;
        m_state.notify();
    }
}

// Ticks the matching entry and stores the choice. The page is not drawn again, so the encoding is
// a recorded setting without effect on the text. An unknown name is stored too, but ticks nothing.
void InternetBrowser::setEncoding(const QString& encoding)
{
    const int at = kEncodings.indexOf(encoding);
    if (at >= 0)
        m_encodingActions.at(at)->setChecked(true);
    if (m_state.view.value(QStringLiteral("编码")) != encoding) {
        m_state.view[QStringLiteral("编码")] = encoding;
        m_state.notify();
    }
}

// Shows the favourites of the folder named "链接" as buttons. If the user renames or deletes that
// folder, the label alone remains.
void InternetBrowser::fillLinksBar()
{
    m_linksBar->clear();
    m_linksBar->addWidget(new QLabel(QStringLiteral(" 链接 ")));
    const FavoriteFolder* links = m_state.folder(QStringLiteral("链接"));
    if (!links)
        return;
    const QIcon link = style()->standardIcon(QStyle::SP_FileLinkIcon);
    for (const Favorite& f : links->items) {
        // The button keeps its own copy of the address, since the favourite it came from may be
        // changed or removed before the click.
        const QString address = f.address;
        QAction* a = m_linksBar->addAction(link, f.name);
        connect(a, &QAction::triggered, this, [this, address] { navigate(address, QStringLiteral("favorites:links")); });
    }
}

// Entry point for addresses from the user, links and lists. It tries FTP first, then a search,
// then a download, and treats what is left as a page. The order matters: an FTP address must not
// reach the later tests, and words must be caught before they are normalized into an address.
void InternetBrowser::navigate(const QString& address, const QString& way)
{
    QString typed = address.trimmed();
    // A host typed without a scheme but starting with "ftp." gets the scheme added, so it is
    // opened as a folder and not as a page.
    if (typed.startsWith(QLatin1String("ftp."), Qt::CaseInsensitive))
        typed.prepend(QLatin1String("ftp://"));
    if (typed.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive)) {
        const QString before = m_state.currentAddress;
        // The old address goes on the back list only after the folder has really opened at a new
        // address. A wrong folder, a cancelled login or the same folder again leaves both lists as
        // they were.
        if (openFtp(typed, way) && !before.isEmpty() && before != m_state.currentAddress) {
            m_back << before;
            m_forward.clear();
            // openFtp() has already drawn the folder, but before the lists changed; this second
            // call sets the Back and Forward buttons to match them.
            render();
        }
        return;
    }
    // Words typed into the address bar are searched for.
    if (!typed.contains(QLatin1Char('.')) && !typed.contains(QLatin1Char(':')) && !typed.isEmpty()) {
        // Relies on the search address containing a dot or a colon. Without one the call would end
        // up here again.
        navigate(SimulatedSites::searchAddress(typed), way);
        return;
    }
    // A file opens the download dialog over the current page, so neither the address nor the back
    // list changes.
    if (SimulatedSites::isDownload(typed)) {
        BrowserDialogs::fileDownload(this, m_state, normalizeAddress(typed), way);
        return;
    }
    const QString target = normalizeAddress(address);
    // Opening the current address again adds no step. Otherwise a new branch starts: with A
    // behind, B on show and C ahead, going to D leaves A and B behind and nothing ahead.
    if (!m_state.currentAddress.isEmpty() && m_state.currentAddress != target) {
        m_back << m_state.currentAddress;
        m_forward.clear();
    }
    load(target, way);
}

// Makes an address the current page and records it, without touching the back and forward lists,
// which the callers must have settled before. The fields are set before render(), which reads
// them, and notify() comes last, so listeners see the finished state.
void InternetBrowser::load(const QString& address, const QString& way)
{
    // Back and Forward come straight here, so FTP folders on their lists have to be recognized
    // again.
    if (address.startsWith(QLatin1String("ftp://"))) {
        openFtp(address, way);
        return;
    }
    // An empty folder name tells render() and the menu commands that a page, not an FTP folder, is
    // on show.
    m_ftpFolder.clear();
    m_pageStack->setCurrentWidget(m_page);
    const SimulatedPage page = SimulatedSites::page(address);
    m_state.currentAddress = page.address;
    m_state.currentTitle = page.title;
    m_state.pageWay = way;
    // Blank and missing pages become current but leave no trace in the history.
    if (page.found && page.address != QLatin1String("about:blank")) {
        // Keeps one entry for an address, with the newest visit in front. An entry with 2 visits
        // is removed wherever it stands and comes back at the top with 2 + 1 = 3.
        int visits = 1;
        for (int i = 0; i < m_state.history.size(); ++i)
            if (m_state.history.at(i).address == page.address) {
                visits += m_state.history.at(i).visits;
                m_state.history.removeAt(i--);
            }
        m_state.history.prepend({page.address, page.title, visits});
    }
    const QString keyword = SimulatedSites::searchKeyword(page.address);
    // Runs for any results page loaded here, so returning to one with Back is logged again, with
    // the way telling how it was reached.
    if (!keyword.isEmpty()) {
        m_state.searches << keyword;
        m_state.searchLog << SearchDone{keyword, SimulatedSites::searchType(page.address), SimulatedSites::searchPage(page.address), way};
    }
    // Kept beside the widget, because refreshing, changing the text size and viewing the source
    // start again from this text.
    m_html = page.html;
    render();
    if (m_address->findText(page.address) < 0)
        m_address->insertItem(0, page.address);
    // Set explicitly, because inserting into the list may change the text in the box.
    m_address->setEditText(page.address);
    m_state.notify();
}

// Draws what is current, a page or an FTP folder, and updates the address, title and buttons. It
// writes nothing to the state, so it may be called as often as needed.
void InternetBrowser::render()
{
    // In this branch showFtpFolder() has set the status bar text, so the ready message at the end
    // is skipped.
    if (!m_ftpFolder.isEmpty()) {
        showFtpFolder();
        m_address->setEditText(m_state.currentAddress);
        setWindowTitle(m_state.currentTitle + QStringLiteral(" - Internet 浏览器"));
        m_backAction->setEnabled(!m_back.isEmpty());
        m_forwardAction->setEnabled(!m_forward.isEmpty());
        return;
    }
    m_page->setHtml(m_html);
    m_address->setEditText(m_state.currentAddress);
    setWindowTitle(m_state.currentTitle + QStringLiteral(" - Internet 浏览器"));
    m_backAction->setEnabled(!m_back.isEmpty());
    m_forwardAction->setEnabled(!m_forward.isEmpty());
    statusBar()->showMessage(QStringLiteral("完毕"));
}

// The nearest page is last in m_back and first in m_forward. With A and B behind C, going back
// loads B, leaves A behind and puts C at the front of the forward list. Both lists are changed
// before load(), because render() enables the buttons from them.
void InternetBrowser::goBack(const QString& way)
{
    if (m_back.isEmpty())
        return;
    m_forward.prepend(m_state.currentAddress);
    load(m_back.takeLast(), way);
}

// Mirror of goBack(): the current page is appended to m_back and the first of m_forward is loaded.
// Calling navigate() instead would clear the rest of the forward list.
void InternetBrowser::goForward(const QString& way)
{
    if (m_forward.isEmpty())
        return;
    m_back << m_state.currentAddress;
    load(m_forward.takeFirst(), way);
}

// Goes through navigate(), so the page left behind can be reached with Back.
void InternetBrowser::goHome(const QString& way) { navigate(m_state.settings.homePage, way); }

// Sets the default font of the page, ticks the menu entry and stores the index. Values outside 0
// to 4 are clamped, so 7 becomes 4, the smallest size.
void InternetBrowser::setTextSize(int index)
{
    index = qBound(0, index, 4);
    QFont f = m_page->document()->defaultFont();
    f.setPointSizeF(kTextSizes[index]);
    m_page->document()->setDefaultFont(f);
    m_sizeActions.at(index)->setChecked(true);
    if (m_state.textSize != index) {
        m_state.textSize = index;
        m_state.notify();
    }
    // The page is set again so that it is laid out with the new font. Before the first page there
    // is nothing to set.
    if (!m_html.isEmpty())
        m_page->setHtml(m_html);
}

// Takes 1 for search, 2 for favourites and 3 for history, and asking for the bar on show closes
// it: with bar 2 open, showBar(2) gives 0 and hides the pane. The state then holds the bar's name,
// or an empty text when closed.
void InternetBrowser::showBar(int bar)
{
    m_bar = (bar == m_bar) ? 0 : bar;
    m_bars->setCurrentIndex(m_bar);
    m_bars->setVisible(m_bar != 0);
    if (m_bar == 1)
        m_search->setFocus();
    static const QStringList names = {QString(), QStringLiteral("搜索"), QStringLiteral("收藏夹"), QStringLiteral("历史记录")};
    m_state.view[QStringLiteral("浏览器栏")] = names.value(m_bar);
    m_state.notify();
}

// Rebuilds the favourites tree, the history list and the links bar from the state. Since it
// deletes the rows it replaces, it runs queued after a change and not inside the click that caused
// it.
void InternetBrowser::refreshBars()
{
    m_favTree->clear();
    const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon link = style()->standardIcon(QStyle::SP_FileLinkIcon);
    for (const FavoriteFolder& f : m_state.folders) {
        auto* fi = new QTreeWidgetItem(m_favTree, {f.name});
        fi->setIcon(0, dir);
        for (const Favorite& fav : f.items) {
            auto* it = new QTreeWidgetItem(fi, {fav.name});
            it->setIcon(0, link);
            it->setData(0, Qt::UserRole, fav.address);
        }
    }
    for (const Favorite& fav : m_state.favorites) {
        auto* it = new QTreeWidgetItem(m_favTree, {fav.name});
        it->setIcon(0, link);
        it->setData(0, Qt::UserRole, fav.address);
    }
    fillHistory();
    fillLinksBar();
}

// Shows the history as the chosen view and filter ask. The order and labels are made here; the
// state keeps its own order, newest visit first, which is also what the views without a sort show.
void InternetBrowser::fillHistory()
{
    const QString how = m_state.view.value(QStringLiteral("历史记录/查看"));
    if (m_historyView->currentText() != how) {
        // The box is brought in line with the state. Its signal is blocked, because the handler
        // would write the same value back and notify, causing a further rebuild.
        const QSignalBlocker block(m_historyView);
        m_historyView->setCurrentText(how);
    }
    const QString find = m_state.view.value(QStringLiteral("历史记录/搜索"));
    // A copy, so that sorting for the view does not disturb the stored order.
    QList<HistoryEntry> entries = m_state.history;
    // The sort is stable, so pages of one host stay in order of their last visit. The view by
    // visits below keeps that order for equal counts as well.
    if (how == QStringLiteral("按站点"))
        std::stable_sort(entries.begin(), entries.end(),
                         [](const HistoryEntry& a, const HistoryEntry& b) { return QUrl(a.address).host() < QUrl(b.address).host(); });
    else if (how == QStringLiteral("按访问次数"))
        std::stable_sort(entries.begin(), entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) { return a.visits > b.visits; });
    // Remembered by address, since clearing deletes the items. The same entry is selected again
    // below if the filter still lets it through.
    const QString selected = m_historyList->currentItem() ? m_historyList->currentItem()->data(Qt::UserRole).toString() : QString();
    m_historyList->clear();
    const QIcon page = style()->standardIcon(QStyle::SP_FileIcon);
    for (const HistoryEntry& h : entries) {
        // An entry stays when the filter occurs in its title or its address, regardless of case.
        if (!find.isEmpty() && !h.title.contains(find, Qt::CaseInsensitive) && !h.address.contains(find, Qt::CaseInsensitive))
            continue;
        QString text = h.title;
        if (how == QStringLiteral("按站点"))
            text = QUrl(h.address).host() + QStringLiteral(" — ") + h.title;
        else if (how == QStringLiteral("按访问次数"))
            text = h.title + QStringLiteral("（%1 次）").arg(h.visits);
        auto* it = new QListWidgetItem(page, text, m_historyList);
        it->setData(Qt::UserRole, h.address);
        it->setToolTip(h.address);
        if (h.address == selected)
            m_historyList->setCurrentItem(it);
    }
}

// Deletes the current entry after a question and keeps how it was done under its address. The list
// on screen follows later, through the change signal and refreshBars().
void InternetBrowser::deleteHistoryEntry(const QString& way)
{
    QListWidgetItem* item = m_historyList->currentItem();
    if (!item)
        return;
    // Copied before the question, because the list may be rebuilt while the box is open.
    const QString address = item->data(Qt::UserRole).toString();
    if (!MessageBox::question(QStringLiteral("确实要删除“%1”的历史记录吗？").arg(item->toolTip()), this))
        return;
    for (int i = 0; i < m_state.history.size(); ++i)
        if (m_state.history.at(i).address == address)
            m_state.history.removeAt(i--);
    m_state.historyDeleteWays.insert(address, way);
    m_state.notify();
}

// Fills the menu anew: two commands, then the folders as submenus, then the top-level favourites.
// clear() deletes the old entries, so pointers to them must not be kept.
void InternetBrowser::fillFavoritesMenu()
{
    m_favoritesMenu->clear();
    connect(action(QStringLiteral("添加到收藏夹(&A)..."), "ActionAddFavorite", m_favoritesMenu), &QAction::triggered,
            this, [this] { addFavorite(QStringLiteral("menu:Favorites/Add")); });
    connect(action(QStringLiteral("整理收藏夹(&O)..."), "ActionOrganizeFavorites", m_favoritesMenu),
            &QAction::triggered, this, &InternetBrowser::organizeFavorites);
    m_favoritesMenu->addSeparator();
    const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon link = style()->standardIcon(QStyle::SP_FileLinkIcon);
    for (const FavoriteFolder& f : m_state.folders) {
        QMenu* sub = m_favoritesMenu->addMenu(dir, f.name);
        for (const Favorite& fav : f.items) {
            const QString address = fav.address;
            connect(sub->addAction(link, fav.name), &QAction::triggered, this,
                    [this, address] { navigate(address, QStringLiteral("favorites:menu")); });
        }
    }
    for (const Favorite& fav : m_state.favorites) {
        const QString address = fav.address;
        connect(m_favoritesMenu->addAction(link, fav.name), &QAction::triggered, this,
                [this, address] { navigate(address, QStringLiteral("favorites:menu")); });
    }
}

void InternetBrowser::pageSetup(const QString& way) { BrowserDialogs::pageSetup(this, m_state, way); }

// A blank tab or an FTP folder has no page to print, so the dialog is not opened for them. The
// preview tests the same conditions.
void InternetBrowser::print(const QString& way)
{
    if (m_state.currentAddress.isEmpty() || m_state.currentAddress == QLatin1String("about:blank") || !m_ftpFolder.isEmpty()) {
        MessageBox::information(QStringLiteral("当前没有可以打印的网页。请先打开一个网页。"), this);
        return;
    }
    BrowserDialogs::print(this, m_state, way);
}

void InternetBrowser::printPreview()
{
    if (m_state.currentAddress.isEmpty() || m_state.currentAddress == QLatin1String("about:blank") || !m_ftpFolder.isEmpty()) {
        MessageBox::information(QStringLiteral("当前没有可以打印的网页。请先打开一个网页。"), this);
        return;
    }
    BrowserDialogs::printPreview(this, m_state);
}

// Builds the menu from what lies under the pointer: link entries for a link, a save entry for a
// picture, then the entries that fit any place. The position is in viewport coordinates, as
// PageView hands it over.
void InternetBrowser::pageContextMenu(const QPoint& viewportPos)
{
    // An FTP folder is on show, and its list has a menu of its own.
    if (!m_ftpFolder.isEmpty())
        return;
    const QString link = m_page->anchorAt(viewportPos);
    QString image;
    const QTextCursor at = m_page->cursorForPosition(viewportPos);
    // A picture counts as one character, and a cursor reports the format of the character before
    // it. The pointer may fall on either side of the picture, so the cursor position and the one
    // after it are both tested.
    for (const QTextCursor& c : {at, [&] {
             QTextCursor n = at;
             n.movePosition(QTextCursor::NextCharacter);
             return n;
         }()}) {
        const QTextCharFormat f = c.charFormat();
        if (f.isImageFormat())
            image = f.toImageFormat().name();
    }
    // Shown without waiting, so it lives on the heap and deletes itself when closed. The entries
    // capture copies of the link and picture names for the same reason.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PageMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::triggered, menu, &QMenu::close);   // also when an entry is chosen by its action
    const QString target = link.isEmpty() ? QString() : m_page->source().resolved(QUrl(link)).toString();
    if (!link.isEmpty()) {
        connect(action(QStringLiteral("打开(&O)"), "ActionOpenLink", menu), &QAction::triggered, this,
                [this, link] { navigate(link, QStringLiteral("link:menu")); });
        connect(action(QStringLiteral("目标另存为(&A)..."), "ActionSaveTarget", menu), &QAction::triggered, this,
                [this, link] { saveTarget(link); });
        connect(action(QStringLiteral("复制快捷方式(&T)"), "ActionCopyShortcut", menu), &QAction::triggered, this,
                [link] { QGuiApplication::clipboard()->setText(link); });
        menu->addSeparator();
    }
    if (!image.isEmpty()) {
        connect(action(QStringLiteral("图片另存为(&S)..."), "ActionSavePicture", menu), &QAction::triggered, this,
                [this, image] { savePicture(image); });
        menu->addSeparator();
    }
    connect(action(QStringLiteral("全选(&A)"), "ActionPageSelectAll", menu), &QAction::triggered, this, [this] {
        m_selectWay = QStringLiteral("context:SelectAll");
        m_page->selectAll();
    });
    QAction* copy = action(QStringLiteral("复制(&C)"), "ActionPageCopy", menu);
    // Without a selection there is nothing to copy, and the entry is greyed.
    copy->setEnabled(m_page->textCursor().hasSelection());
    connect(copy, &QAction::triggered, this, [this] {
        m_copyWay = QStringLiteral("context:Copy");
        m_page->copy();
    });
    menu->addSeparator();
    connect(action(QStringLiteral("添加到收藏夹(&F)..."), "ActionPageAddFavorite", menu), &QAction::triggered, this,
            [this] { addFavorite(QStringLiteral("context:AddFavorite")); });
    connect(action(QStringLiteral("查看源文件(&V)"), "ActionPageSource", menu), &QAction::triggered, this,
            &InternetBrowser::showSource);
    connect(action(QStringLiteral("打印(&T)..."), "ActionPagePrint", menu), &QAction::triggered, this,
            [this] { print(QStringLiteral("context:Print")); });
    connect(action(QStringLiteral("属性(&P)"), "ActionPageProperties", menu), &QAction::triggered, this,
            &InternetBrowser::showProperties);
    menu->popup(m_page->viewport()->mapToGlobal(viewportPos));
}

// Asks where to save a picture and records it in the state; no real file is written here.
// Cancelling leaves the state as it was.
void InternetBrowser::savePicture(const QString& source)
{
    const QString file = SimulatedSites::imageTitle(source);
    // The name offered has its last extension cut off, so "lake.jpg" becomes "lake" and "a.b.jpg"
    // becomes "a.b". The format is chosen separately by type.
    QString folder = QStringLiteral("我的文档"), name = file.section(QLatin1Char('.'), 0, -2), type;
    if (!BrowserDialogs::askSaveFile(this, m_state, QStringLiteral("保存图片"), folder, name, type,
                                     {QStringLiteral("JPEG (*.jpg)"), QStringLiteral("位图 (*.bmp)")}))
        return;
    m_state.savedFiles.append({folder, name, type, QStringLiteral("http://www.lvyou-photo.cn/images/") + file,
                               QStringLiteral("context:SavePicture")});
    // Makes the picture appear among the local files, from which ftpUpload() offers its list.
    m_state.localFiles[folder] << name;
    m_state.notify();
}

// Saves what a link points to without opening it, so the current page and the history stay as they
// are. It is recorded as a saved file and a local file, and for a downloadable target as a
// finished download too.
void InternetBrowser::saveTarget(const QString& address)
{
    const QString target = normalizeAddress(address);
    QString file = SimulatedSites::fileName(target);
    // A site's own address names no file: its page is saved as "<host>.htm".
    if (file.isEmpty())
        file = QUrl(target).host() + QStringLiteral(".htm");
    QString folder = QStringLiteral("我的文档"), name = file, type;
    // The extension builds the first file type offered: "notes.zip" gives "ZIP 文件 (*.zip)". A name
    // without a dot is treated as a web page.
    const QString ext = file.contains(QLatin1Char('.')) ? file.section(QLatin1Char('.'), -1) : QStringLiteral("htm");
    if (!BrowserDialogs::askSaveFile(this, m_state, QStringLiteral("另存为"), folder, name, type,
                                     {ext.toUpper() + QStringLiteral(" 文件 (*.") + ext + QLatin1Char(')'), QStringLiteral("所有文件 (*.*)")}))
        return;
    const QString way = QStringLiteral("context:SaveTarget");
    m_state.savedFiles.append({folder, name, type, target, way});
    m_state.localFiles[folder] << name;
    // Saving the target of a link to a file downloads it, as the download dialog would.
    if (SimulatedSites::isDownload(target))
        m_state.downloads.append({target, folder, name, 100, QStringLiteral("已完成"), way});
    m_state.notify();
}

// ---- FTP folders ------------------------------------------------------------

bool InternetBrowser::openFtp(const QString& raw, const QString& way)
{
    QUrl url(raw, QUrl::TolerantMode);
    const QString host = url.host().toLower();
    const FtpHost* site = ftpHost(host);
    QString path = url.path(QUrl::FullyDecoded);
    // Brings the path into the form of the map keys, which end in a slash: an empty path becomes
    // "/", and "/pub" becomes "/pub/". A file's address turns into "/readme.txt/", which is no
    // key, and so is reported as missing.
    if (path.isEmpty())
        path = QStringLiteral("/");
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QString folder = QStringLiteral("ftp://%1%2").arg(host, path);
    if (!site || !m_state.ftpFolders.contains(folder)) {
        MessageBox::information(QStringLiteral("打开 FTP 文件夹时出错。\n请检查您是否有访问该文件夹的权限。\n\n详细信息：\n200 Type set to A.\n550 %1: 没有那个文件或目录。")
                                    .arg(path),
                                this);
        return false;
    }
    // A host asks once: after a login it stands in ftpUsers, and its other folders open without
    // the box.
    if (site->user && !m_state.ftpUsers.contains(host)) {
        QString user = url.userName(), password = url.password();
        // A user and password written into the address are tried first, and the box appears if
        // they do not fit. ok keeps its value afterwards, so it later tells whether the login came
        // from the address or from the box.
        bool ok = !user.isEmpty() && user == QLatin1String(site->user) && password == QLatin1String(site->password);
        if (!ok) {
            QDialog d(this);
            d.setObjectName(QStringLiteral("FtpLogin"));
            d.setWindowTitle(QStringLiteral("登录身份"));
            d.setProperty("modalText", QStringLiteral("登录身份"));
            auto* v = new QVBoxLayout(&d);
            auto* text = new QLabel(QStringLiteral("服务器不允许匿名登录，或者不接受该电子邮件地址。\n\nFTP 服务器：%1\n").arg(host), &d);
            v->addWidget(text);
            auto* form = new QGridLayout;
            // The user from the address is offered again; the password has to be typed.
            auto* userEdit = new QLineEdit(user, &d);
            userEdit->setObjectName(QStringLiteral("FtpUser"));
            form->addWidget(SimForms::label(&d, QStringLiteral("用户名(&U):"), userEdit), 0, 0);
            form->addWidget(userEdit, 0, 1);
            auto* passwordEdit = new QLineEdit(&d);
            passwordEdit->setObjectName(QStringLiteral("FtpPassword"));
            form->addWidget(SimForms::label(&d, QStringLiteral("密码(&P):"), passwordEdit), 1, 0);
            passwordEdit->setEchoMode(QLineEdit::Password);
            form->addWidget(passwordEdit, 1, 1);
            v->addLayout(form);
            auto* anonymous = new QCheckBox(QStringLiteral("匿名登录(&A)"), &d);
            anonymous->setObjectName(QStringLiteral("FtpAnonymous"));
            v->addWidget(anonymous);
            auto* savePassword = new QCheckBox(QStringLiteral("保存密码(&S)"), &d);
            savePassword->setObjectName(QStringLiteral("FtpSavePassword"));
            v->addWidget(savePassword);
            auto* bb = new QDialogButtonBox(&d);
            bb->addButton(QStringLiteral("登录(&L)"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Login"));
            bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
            connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
            // Capturing by reference works because the box is run inside this block, while its
            // locals still exist.
            connect(bb, &QDialogButtonBox::accepted, &d, [&] {
                // Ticking anonymous is refused whatever the fields hold, as this host wants a
                // user. After a failure the box stays open with the password cleared and the user
                // name kept.
                if (anonymous->isChecked() || userEdit->text().trimmed() != QLatin1String(site->user)
                    || passwordEdit->text() != QLatin1String(site->password)) {
                    MessageBox::information(QStringLiteral("无法使用所指定的密码登录到 FTP 服务器。\n\n详细信息：\n530 Login incorrect."), &d);
                    passwordEdit->clear();
                    return;
                }
                d.accept();
            });
            v->addWidget(bb);
            if (MessageBox::exec(&d) != QDialog::Accepted)
                return false;
        }
        m_state.ftpUsers.insert(host, QLatin1String(site->user));
        m_state.ftpLoginWays.insert(host, ok ? QStringLiteral("ftp-login:address") : QStringLiteral("ftp-login:dialog"));
    } else if (!site->user && !m_state.ftpUsers.contains(host)) {
        // Hosts without a login are entered too, since the status bar shows the user from this
        // map.
        m_state.ftpUsers.insert(host, QStringLiteral("anonymous"));
    }
    // Must be set before render(), which decides by it whether to show the folder or a page.
    m_ftpFolder = folder;
    m_state.currentAddress = folder;
    m_state.currentTitle = folder;
    m_state.pageWay = way;
    m_pageStack->setCurrentWidget(m_ftpList);
    if (m_address->findText(folder) < 0)
        m_address->insertItem(0, folder);
    render();
    m_state.notify();
    return true;
}

// Fills the list from the state's entries for the current folder and reports the user and the
// number of objects. A folder without an entry in the map shows as empty.
void InternetBrowser::showFtpFolder()
{
    // Remembered by its visible text, so refreshing keeps the selection as long as an entry of
    // that name is still there.
    const QString keep = m_ftpList->currentItem() ? m_ftpList->currentItem()->text() : QString();
    m_ftpList->clear();
    const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon file = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& entry : m_state.ftpFolders.value(m_ftpFolder)) {
        const bool isDir = entry.endsWith(QLatin1Char('/'));
        // The slash that marks a folder is cut for display, so "pub/" is shown as "pub". The full
        // entry stays in the item's data, where the other FTP methods read it.
        auto* it = new QListWidgetItem(isDir ? dir : file, isDir ? entry.chopped(1) : entry, m_ftpList);
        it->setData(Qt::UserRole, entry);
        if (it->text() == keep)
            m_ftpList->setCurrentItem(it);
    }
    const QUrl url(m_ftpFolder);
    statusBar()->showMessage(QStringLiteral("用户: %1   %2 个对象").arg(m_state.ftpUsers.value(url.host())).arg(m_ftpList->count()));
}

// Joins the folder, which ends in a slash, and the raw entry. For a subfolder the result is again
// a valid map key, and its closing slash tells callers that it is a folder. A null item gives an
// empty text.
QString InternetBrowser::ftpItemAddress(const QListWidgetItem* item) const
{
    return item ? m_ftpFolder + item->data(Qt::UserRole).toString() : QString();
}

// Decides from the current folder whether the user may change it. On the anonymous host this holds
// for the incoming folder and whatever lies below it; the slash in the prefix keeps a folder whose
// name merely begins the same way out.
bool InternetBrowser::ftpWritable() const
{
    const QUrl url(m_ftpFolder);
    if (url.host() == QLatin1String("ftp.orvanta.cn"))
        return url.path(QUrl::FullyDecoded).startsWith(QLatin1String("/incoming/"));
    return true;   // a logged-in user writes in his own folders
}

void InternetBrowser::ftpContextMenu(const QPoint& pos)
{
    // The entry under the pointer becomes current, because the commands below act on the current
    // item. Beside the entries, and with nothing selected, the current item is dropped so that the
    // folder's own menu appears.
    if (QListWidgetItem* at = m_ftpList->itemAt(pos))
        m_ftpList->setCurrentItem(at);
    else if (!m_ftpList->itemAt(pos) && m_ftpList->selectedItems().isEmpty())
        m_ftpList->setCurrentItem(nullptr);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("FtpMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::triggered, menu, &QMenu::close);   // also when an entry is chosen by its action
    QListWidgetItem* item = m_ftpList->currentItem();
    // An item can be current without being selected, so both are tested before the menu is taken
    // to be about an entry.
    if (item && item->isSelected()) {
        const QString address = ftpItemAddress(item);
        connect(action(QStringLiteral("打开(&O)"), "FtpOpen", menu), &QAction::triggered, this, [this, address] {
            if (address.endsWith(QLatin1Char('/')))
                navigate(address, QStringLiteral("ftp"));
            else
                BrowserDialogs::fileDownload(this, m_state, address, QStringLiteral("ftp"));
        });
        // Copying to a local folder is offered for files only; ftpCopyTo() refuses folders as
        // well.
        if (!address.endsWith(QLatin1Char('/')))
            connect(action(QStringLiteral("复制到文件夹(&F)..."), "FtpCopyTo", menu), &QAction::triggered, this,
                    &InternetBrowser::ftpCopyTo);
        menu->addSeparator();
        connect(action(QStringLiteral("删除(&D)"), "FtpDelete", menu), &QAction::triggered, this, &InternetBrowser::ftpDelete);
        connect(action(QStringLiteral("重命名(&M)"), "FtpRename", menu), &QAction::triggered, this,
                [this] { ftpRename(QStringLiteral("context:Rename")); });
    } else {
        connect(action(QStringLiteral("向上(&U)"), "FtpUp", menu), &QAction::triggered, this, [this] {
            const QUrl url(m_ftpFolder);
            QString path = url.path(QUrl::FullyDecoded);
            if (path == QLatin1String("/"))
                return;
            // Drops the closing slash and then cuts after the last one left: "/pub/docs/" becomes
            // "/pub/docs" and then "/pub/". The root has returned above, since it has no parent.
            path.chop(1);
            navigate(QStringLiteral("ftp://%1%2").arg(url.host(), path.left(path.lastIndexOf(QLatin1Char('/')) + 1)), QStringLiteral("ftp"));
        });
        connect(action(QStringLiteral("新建文件夹(&W)"), "FtpNewFolder", menu), &QAction::triggered, this,
                &InternetBrowser::ftpNewFolder);
        connect(action(QStringLiteral("上传文件(&L)..."), "FtpUpload", menu), &QAction::triggered, this,
                &InternetBrowser::ftpUpload);
        connect(action(QStringLiteral("刷新(&E)"), "FtpRefresh", menu), &QAction::triggered, this, &InternetBrowser::render);
    }
    menu->popup(m_ftpList->viewport()->mapToGlobal(pos));
}

// Copies a file to a local folder at once, without the download dialog, and records it as a
// finished download. Cancelling the folder choice changes nothing.
void InternetBrowser::ftpCopyTo()
{
    QListWidgetItem* item = m_ftpList->currentItem();
    if (!item || item->data(Qt::UserRole).toString().endsWith(QLatin1Char('/')))
        return;
    const QString folder = BrowserDialogs::pickFolder(this, QStringLiteral("浏览文件夹"));
    if (folder.isEmpty())
        return;
    const QString name = item->text();
    // An earlier download of the same name in the same folder is dropped, so copying twice leaves
    // one record, the newest.
    for (int i = 0; i < m_state.downloads.size(); ++i)
        if (m_state.downloads.at(i).folder == folder && m_state.downloads.at(i).name == name)
            m_state.downloads.removeAt(i--);
    m_state.downloads << Download{ftpItemAddress(item), folder, name, 100, QStringLiteral("已完成"), QStringLiteral("ftp:copy")};
    // Added when missing, so a repeated copy does not list the file twice. The subscript creates
    // the folder's list if there was none.
    if (!m_state.localFiles[folder].contains(name))
        m_state.localFiles[folder] << name;
    m_state.notify();
}

// Puts the name of a local file into the current FTP folder. The right to write is tested before
// the box opens, so the user is not made to choose a file in vain.
void InternetBrowser::ftpUpload()
{
    if (m_ftpFolder.isEmpty())
        return;
    if (!ftpWritable()) {
        MessageBox::information(QStringLiteral("在 FTP 服务器上复制文件时出错。请检查您是否有将文件放到该服务器上的权限。\n\n详细信息：\n550 Permission denied."), this);
        return;
    }
    QDialog d(this);
    d.setObjectName(QStringLiteral("UploadDialog"));
    d.setWindowTitle(QStringLiteral("上传文件"));
    d.setProperty("modalText", QStringLiteral("上传文件"));
    auto* v = new QVBoxLayout(&d);
    auto* row = new QHBoxLayout;
    auto* location = new QComboBox(&d);
    location->setObjectName(QStringLiteral("UploadLocation"));
    row->addWidget(SimForms::label(&d, QStringLiteral("查找范围(&I):"), location));
    location->addItems(BrowserState::saveLocations());
    location->setCurrentText(QStringLiteral("我的文档"));
    row->addWidget(location, 1);
    v->addLayout(row);
    auto* files = new QListWidget(&d);
    files->setObjectName(QStringLiteral("UploadFiles"));
    // Lists the local files of the chosen place. They come from the state, so pictures, link
    // targets and FTP files saved earlier can be uploaded.
    auto fill = [this, files, location] {
        files->clear();
        for (const QString& f : m_state.localFiles.value(location->currentText()))
            files->addItem(new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), f));
    };
    // Connected after the starting place was set, so that change is not seen, and the list has to
    // be filled once by hand below.
    connect(location, &QComboBox::currentIndexChanged, &d, fill);
    fill();
    v->addWidget(files);
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(QStringLiteral("上传(&U)"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Upload"));
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Accepts with a file chosen and not otherwise, which is why the current item can be used
    // below without a test.
    connect(bb, &QDialogButtonBox::accepted, &d, [&d, files] {
        if (!files->currentItem())
            MessageBox::information(QStringLiteral("请选择要上传的文件。"), &d);
        else
            d.accept();
    });
    v->addWidget(bb);
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    const QString name = files->currentItem()->text();
    // A reference into the map, so the change lands in the stored folder.
    QStringList& entries = m_state.ftpFolders[m_ftpFolder];
    // Files are kept as names without content, so agreeing to replace one leaves the list as it
    // is; refusing ends the upload.
    if (entries.contains(name) && !MessageBox::question(QStringLiteral("此文件夹已经包含一个名为“%1”的文件。\n要替换它吗？").arg(name), this))
        return;
    if (!entries.contains(name))
        entries << name;
    m_state.notify();
    render();
}

// Adds a folder to the one on show after testing the right to write and asking for a name.
void InternetBrowser::ftpNewFolder()
{
    if (m_ftpFolder.isEmpty())
        return;
    if (!ftpWritable()) {
        MessageBox::information(QStringLiteral("无法创建文件夹。\n\n详细信息：\n550 Permission denied."), this);
        return;
    }
    const QString name = askName(this, QStringLiteral("新建文件夹"), QStringLiteral("文件夹名称(&N):"), QStringLiteral("新建文件夹"));
    if (name.isEmpty())
        return;
    QStringList& entries = m_state.ftpFolders[m_ftpFolder];
    // Compared with the slash, so another folder of this name is a clash, while a file called the
    // same is not.
    if (entries.contains(name + QLatin1Char('/'))) {
        MessageBox::information(QStringLiteral("无法创建文件夹“%1”：已存在同名文件夹。").arg(name), this);
        return;
    }
    // Two records are needed: the entry makes the folder visible in its parent, and the empty list
    // under its own address makes it possible to open.
    entries << name + QLatin1Char('/');
    m_state.ftpFolders.insert(m_ftpFolder + name + QLatin1Char('/'), {});
    m_state.notify();
    render();
}

// Renames the current entry and, for a folder, moves the addresses of everything stored below it.
// way tells whether the key or the context menu was used and is kept under the new address.
void InternetBrowser::ftpRename(const QString& way)
{
    QListWidgetItem* item = m_ftpList->currentItem();
    if (!item)
        return;
    if (!ftpWritable()) {
        MessageBox::information(QStringLiteral("无法重命名“%1”。\n\n详细信息：\n550 Permission denied.").arg(item->text()), this);
        return;
    }
    const QString old = item->data(Qt::UserRole).toString();
    const bool isDir = old.endsWith(QLatin1Char('/'));
    const QString name = askName(this, QStringLiteral("重命名"), QStringLiteral("新名称(&N):"), item->text());
    // The same name has to stop here, or the test for an existing entry would report the item
    // itself.
    if (name.isEmpty() || name == item->text())
        return;
    QStringList& entries = m_state.ftpFolders[m_ftpFolder];
    // The slash is put back for a folder, since the entry must keep its mark.
    const QString renamed = isDir ? name + QLatin1Char('/') : name;
    if (entries.contains(renamed)) {
        MessageBox::information(QStringLiteral("无法重命名：已存在名为“%1”的文件或文件夹。").arg(name), this);
        return;
    }
    // Replaced in place, so the entry keeps its position in the folder.
    entries[entries.indexOf(old)] = renamed;
    m_state.ftpWays.insert(m_ftpFolder + renamed, way);
    if (isDir) {
        const QString from = m_ftpFolder + old, to = m_ftpFolder + renamed;
        // The loop adds and removes keys, so it runs over a copy of them. Renaming a/ to b/ turns
        // the key ending in a/x/ into one ending in b/x/. Because from ends in a slash, a
        // neighbour such as ab/ is not touched.
        const QStringList keys = m_state.ftpFolders.keys();
        for (const QString& k : keys)
            if (k.startsWith(from))
                m_state.ftpFolders.insert(to + k.mid(from.size()), m_state.ftpFolders.take(k));
    }
    m_state.notify();
    render();
}

// Deletes the current entry after testing the right to write and asking. The entry leaves its
// parent's list, and for a folder the stored lists below it go too.
void InternetBrowser::ftpDelete()
{
    QListWidgetItem* item = m_ftpList->currentItem();
    if (!item)
        return;
    if (!ftpWritable()) {
        MessageBox::information(QStringLiteral("无法删除“%1”。\n\n详细信息：\n550 Permission denied.").arg(item->text()), this);
        return;
    }
    const QString entry = item->data(Qt::UserRole).toString();
    if (!MessageBox::question(QStringLiteral("确实要删除“%1”吗？").arg(item->text()), this))
        return;
    m_state.ftpFolders[m_ftpFolder].removeAll(entry);
    if (entry.endsWith(QLatin1Char('/'))) {
        // The prefix matches the folder itself and its subfolders. Left behind, their addresses
        // could still be opened, since openFtp() only looks for the key.
        const QString from = m_ftpFolder + entry;
        const QStringList keys = m_state.ftpFolders.keys();
        for (const QString& k : keys)
            if (k.startsWith(from))
                m_state.ftpFolders.remove(k);
    }
    m_state.notify();
    render();
}

// Refuses an FTP folder and a blank page, each with its own message, before the save dialog opens.
// way goes along so that it can be recorded with the result.
void InternetBrowser::saveAs(const QString& way)
{
    if (!m_ftpFolder.isEmpty()) {
        MessageBox::information(QStringLiteral("FTP 文件夹不能另存为网页。"), this);
        return;
    }
    if (m_state.currentAddress.isEmpty() || m_state.currentAddress == QLatin1String("about:blank")) {
        MessageBox::information(QStringLiteral("当前没有可以保存的网页。请先打开一个网页。"), this);
        return;
    }
    SaveAsDialog dialog(m_state, way, this);
    MessageBox::exec(&dialog);
}

void InternetBrowser::internetOptions()
{
    // On the stack, since exec blocks until the dialog is closed and the dialog is not needed
    // after that.
    InternetOptionsDialog dialog(m_state, this);
    MessageBox::exec(&dialog);
}

// Refuses a missing or blank page. Unlike printing and saving, an FTP folder is accepted, because
// a favourite needs no more than an address and a title.
void InternetBrowser::addFavorite(const QString& way)
{
    if (m_state.currentAddress.isEmpty() || m_state.currentAddress == QLatin1String("about:blank")) {
        MessageBox::information(QStringLiteral("当前没有可以收藏的网页。请先打开一个网页。"), this);
        return;
    }
    AddFavoriteDialog dialog(m_state, way, this);
    MessageBox::exec(&dialog);
}

// The dialog writes its changes to the state directly, so there is no result to collect here.
void InternetBrowser::organizeFavorites()
{
    OrganizeFavoritesDialog dialog(m_state, this);
    MessageBox::exec(&dialog);
}

// Asks for an address and opens it just as if it had been typed into the address bar, so words are
// searched for here too. OK with an empty field does the same as Cancel.
void InternetBrowser::openAddressDialog(const QString& way)
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("OpenDialog"));
    d.setWindowTitle(QStringLiteral("打开"));
    d.setProperty("modalText", QStringLiteral("打开"));
    auto* v = new QVBoxLayout(&d);
    v->addWidget(new QLabel(QStringLiteral("请键入 Internet 地址，Internet 浏览器将为您打开它。"), &d));
    auto* edit = new QLineEdit(&d);
    edit->setObjectName(QStringLiteral("OpenAddress"));
    v->addWidget(edit);
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    v->addWidget(bb);
    if (MessageBox::exec(&d) == QDialog::Accepted && !edit->text().trimmed().isEmpty())
        navigate(edit->text(), way);
}

// Searches onward from the cursor in the page. The box stays open between searches, so pressing
// the button again goes to the next match.
void InternetBrowser::findInPage()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("FindDialog"));
    d.setWindowTitle(QStringLiteral("查找"));
    d.setProperty("modalText", QStringLiteral("查找"));
    auto* h = new QHBoxLayout(&d);
    auto* edit = new QLineEdit(&d);
    edit->setObjectName(QStringLiteral("FindText"));
    h->addWidget(SimForms::label(&d, QStringLiteral("查找内容(&N):"), edit));
    h->addWidget(edit);
    auto* next = new QPushButton(QStringLiteral("查找下一个(&F)"), &d);
    next->setObjectName(QStringLiteral("FindNext"));
    h->addWidget(next);
    connect(next, &QPushButton::clicked, &d, [this, edit, &d] {
        if (!m_page->find(edit->text())) {
            // Nothing was found after the cursor, so the search starts once more from the top. The
            // message appears when this second pass fails too, which means that the text is
            // nowhere in the page.
            m_page->moveCursor(QTextCursor::Start);
            if (!m_page->find(edit->text()))
                MessageBox::information(QStringLiteral("已完成对文档的搜索。"), &d);
        }
    });
    MessageBox::exec(&d);
}

// Shows the page text kept by load(), not what the widget holds, so the markup appears as it was
// delivered. Read-only, since edits would lead nowhere.
void InternetBrowser::showSource()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("SourceDialog"));
    d.setWindowTitle(m_state.currentTitle + QStringLiteral(" - 源文件"));
    d.setProperty("modalText", QStringLiteral("源文件"));
    d.resize(560, 380);
    auto* v = new QVBoxLayout(&d);
    auto* text = new QPlainTextEdit(m_html, &d);
    text->setReadOnly(true);
    v->addWidget(text);
    MessageBox::exec(&d);
}

void InternetBrowser::showProperties()
{
    MessageBox::information(QStringLiteral("标题：%1\n地址：%2\n区域：Internet")
                                .arg(m_state.currentTitle, m_state.currentAddress),
                            this);
}
