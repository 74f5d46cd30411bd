#include "InternetBrowser.h"

#include "FavoritesDialogs.h"
#include "InternetOptionsDialog.h"
#include "SaveAsDialog.h"
#include "SimulatedSites.h"
#include "ui/MessageBox.h"

#include <QActionGroup>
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
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr qreal kTextSizes[] = {15, 12.5, 10.5, 9, 7.5};   // 最大 … 最小, in points
}

InternetBrowser::InternetBrowser(BrowserState& state, QWidget* parent)
    : QMainWindow(parent), m_state(state)
{
    setWindowFlags(Qt::Widget);   // QMainWindow makes itself a window; here it is a part of the task
    setObjectName(QStringLiteral("InternetBrowser"));

    m_page = new QTextBrowser(this);
    m_page->setObjectName(QStringLiteral("Page"));
    m_page->setOpenLinks(false);
    m_page->setFrameShape(QFrame::StyledPanel);
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { navigate(url.toString()); });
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
    auto* searchGo = new QPushButton(QStringLiteral("搜索"));
    searchGo->setObjectName(QStringLiteral("SearchGo"));
    sv->addWidget(searchGo, 0, Qt::AlignRight);
    sv->addStretch(1);
    auto doSearch = [this] {
        const QString k = m_search->text().trimmed();
        if (k.isEmpty()) {
            MessageBox::information(QStringLiteral("请输入要搜索的关键词。"), this);
            return;
        }
        navigate(SimulatedSites::searchAddress(k));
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
    connect(favAdd, &QPushButton::clicked, this, &InternetBrowser::addFavorite);
    connect(favOrg, &QPushButton::clicked, this, &InternetBrowser::organizeFavorites);
    frow->addWidget(favAdd);
    frow->addWidget(favOrg);
    fv->addLayout(frow);
    m_favTree = new QTreeWidget;
    m_favTree->setObjectName(QStringLiteral("BarFavorites"));
    m_favTree->setHeaderHidden(true);
    connect(m_favTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QString address = item->data(0, Qt::UserRole).toString();
        if (!address.isEmpty())
            navigate(address);
    });
    fv->addWidget(m_favTree);

    auto* histPane = new QWidget;
    auto* hv = new QVBoxLayout(histPane);
    hv->addWidget(new QLabel(QStringLiteral("<b>历史记录</b>")));
    m_historyList = new QListWidget;
    m_historyList->setObjectName(QStringLiteral("BarHistory"));
    connect(m_historyList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { navigate(item->data(Qt::UserRole).toString()); });
    hv->addWidget(m_historyList);
    m_bars->addWidget(new QWidget);
    m_bars->addWidget(searchPane);
    m_bars->addWidget(favPane);
    m_bars->addWidget(histPane);
    m_bars->hide();

    auto* split = new QSplitter(this);
    split->addWidget(m_bars);
    split->addWidget(m_page);
    split->setStretchFactor(1, 1);
    split->setSizes({190, 600});
    setCentralWidget(split);

    buildMenus();
    buildToolBars();
    m_zone = new QLabel(QStringLiteral("Internet"));
    statusBar()->addPermanentWidget(m_zone);
    statusBar()->setVisible(m_state.statusBarVisible);

    connect(&m_state, &BrowserState::changed, this, &InternetBrowser::refreshBars);
    refreshBars();
    setTextSize(m_state.textSize);
}

QAction* InternetBrowser::action(const QString& text, const char* name, QMenu* menu)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

void InternetBrowser::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));

    QMenu* file = bar->addMenu(QStringLiteral("文件(&F)"));
    file->setObjectName(QStringLiteral("MenuFile"));
    connect(action(QStringLiteral("打开(&O)..."), "ActionOpen", file), &QAction::triggered, this,
            &InternetBrowser::openAddressDialog);
    connect(action(QStringLiteral("另存为(&A)..."), "ActionSaveAs", file), &QAction::triggered, this,
            &InternetBrowser::saveAs);
    file->addSeparator();
    action(QStringLiteral("页面设置(&U)..."), "ActionPageSetup", file)->setEnabled(false);
    action(QStringLiteral("打印(&P)..."), "ActionPrint", file)->setEnabled(false);
    file->addSeparator();
    connect(action(QStringLiteral("属性(&R)"), "ActionProperties", file), &QAction::triggered, this,
            &InternetBrowser::showProperties);

    QMenu* edit = bar->addMenu(QStringLiteral("编辑(&E)"));
    edit->setObjectName(QStringLiteral("MenuEdit"));
    connect(action(QStringLiteral("复制(&C)"), "ActionCopy", edit), &QAction::triggered, m_page, &QTextBrowser::copy);
    connect(action(QStringLiteral("全选(&A)"), "ActionSelectAll", edit), &QAction::triggered, m_page,
            &QTextBrowser::selectAll);
    edit->addSeparator();
    connect(action(QStringLiteral("查找(在当前页)(&F)..."), "ActionFind", edit), &QAction::triggered, this,
            &InternetBrowser::findInPage);

    QMenu* view = bar->addMenu(QStringLiteral("查看(&V)"));
    view->setObjectName(QStringLiteral("MenuView"));
    m_statusAction = action(QStringLiteral("状态栏(&B)"), "ActionStatusBar", view);
    m_statusAction->setCheckable(true);
    m_statusAction->setChecked(m_state.statusBarVisible);
    connect(m_statusAction, &QAction::toggled, this, [this](bool on) {
        statusBar()->setVisible(on);
        m_state.statusBarVisible = on;
        m_state.notify();
    });
    QMenu* bars = view->addMenu(QStringLiteral("浏览器栏(&E)"));
    connect(action(QStringLiteral("搜索(&S)"), "ActionBarSearch", bars), &QAction::triggered, this, [this] { showBar(1); });
    connect(action(QStringLiteral("收藏夹(&F)"), "ActionBarFavorites", bars), &QAction::triggered, this,
            [this] { showBar(2); });
    connect(action(QStringLiteral("历史记录(&H)"), "ActionBarHistory", bars), &QAction::triggered, this,
            [this] { showBar(3); });
    view->addSeparator();
    QMenu* go = view->addMenu(QStringLiteral("转到(&O)"));
    connect(action(QStringLiteral("后退(&B)"), "ActionGoBack", go), &QAction::triggered, this, &InternetBrowser::goBack);
    connect(action(QStringLiteral("前进(&F)"), "ActionGoForward", go), &QAction::triggered, this,
            &InternetBrowser::goForward);
    connect(action(QStringLiteral("主页(&H)"), "ActionGoHome", go), &QAction::triggered, this, &InternetBrowser::goHome);
    connect(action(QStringLiteral("刷新(&R)"), "ActionRefresh", view), &QAction::triggered, this, &InternetBrowser::render);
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
        connect(a, &QAction::triggered, this, [this, i] { setTextSize(i); });
    }
    view->addSeparator();
    connect(action(QStringLiteral("源文件(&C)"), "ActionSource", view), &QAction::triggered, this,
            &InternetBrowser::showSource);

    m_favoritesMenu = bar->addMenu(QStringLiteral("收藏(&A)"));
    m_favoritesMenu->setObjectName(QStringLiteral("FavoritesMenu"));
    connect(m_favoritesMenu, &QMenu::aboutToShow, this, &InternetBrowser::fillFavoritesMenu);
    fillFavoritesMenu();

    QMenu* tools = bar->addMenu(QStringLiteral("工具(&T)"));
    tools->setObjectName(QStringLiteral("MenuTools"));
    connect(action(QStringLiteral("Internet 选项(&O)..."), "ActionInternetOptions", tools), &QAction::triggered, this,
            &InternetBrowser::internetOptions);

    QMenu* help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    connect(action(QStringLiteral("关于 Internet 浏览器(&A)"), "ActionAbout", help), &QAction::triggered, this, [this] {
        MessageBox::information(QStringLiteral("Internet 浏览器\n练习用模拟程序，网页均为本地模拟内容。"), this);
    });
}

void InternetBrowser::buildToolBars()
{
    QToolBar* buttons = addToolBar(QStringLiteral("标准按钮"));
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
    m_backAction = add(QStyle::SP_ArrowBack, QStringLiteral("后退"), "Back", [this] { goBack(); });
    m_forwardAction = add(QStyle::SP_ArrowForward, QStringLiteral("前进"), "Forward", [this] { goForward(); });
    add(QStyle::SP_BrowserStop, QStringLiteral("停止"), "Stop", [this] { statusBar()->showMessage(QStringLiteral("已停止")); });
    add(QStyle::SP_BrowserReload, QStringLiteral("刷新"), "Refresh", [this] { render(); });
    add(QStyle::SP_DirHomeIcon, QStringLiteral("主页"), "Home", [this] { goHome(); });
    buttons->addSeparator();
    add(QStyle::SP_FileDialogContentsView, QStringLiteral("搜索"), "Search", [this] { showBar(1); });
    add(QStyle::SP_DialogYesButton, QStringLiteral("收藏夹"), "Favorites", [this] { showBar(2); });
    add(QStyle::SP_FileDialogDetailedView, QStringLiteral("历史"), "History", [this] { showBar(3); });

    addToolBarBreak();
    QToolBar* addressBar = addToolBar(QStringLiteral("地址栏"));
    addressBar->setObjectName(QStringLiteral("AddressBar"));
    addressBar->setMovable(false);
    addressBar->addWidget(new QLabel(QStringLiteral(" 地址(D) ")));
    m_address = new QComboBox;
    m_address->setObjectName(QStringLiteral("Address"));
    m_address->setEditable(true);
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_address->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addressBar->addWidget(m_address);
    auto* goButton = new QToolButton;
    goButton->setObjectName(QStringLiteral("Go"));
    goButton->setText(QStringLiteral("转到"));
    goButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    goButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addressBar->addWidget(goButton);
    auto go = [this] {
        const QString text = m_address->currentText().trimmed();
        if (!text.isEmpty())
            navigate(text);
    };
    connect(goButton, &QToolButton::clicked, this, go);
    connect(m_address->lineEdit(), &QLineEdit::returnPressed, this, go);
    connect(m_address, &QComboBox::activated, this, [this](int index) { navigate(m_address->itemText(index)); });
}

void InternetBrowser::navigate(const QString& address)
{
    const QString target = normalizeAddress(address);
    if (!m_state.currentAddress.isEmpty() && m_state.currentAddress != target) {
        m_back << m_state.currentAddress;
        m_forward.clear();
    }
    load(target);
}

void InternetBrowser::load(const QString& address)
{
    const SimulatedPage page = SimulatedSites::page(address);
    m_state.currentAddress = page.address;
    m_state.currentTitle = page.title;
    if (page.found && page.address != QLatin1String("about:blank")) {
        for (int i = 0; i < m_state.history.size(); ++i)
            if (m_state.history.at(i).address == page.address)
                m_state.history.removeAt(i--);
        m_state.history.prepend({page.address, page.title});
    }
    const QString keyword = SimulatedSites::searchKeyword(page.address);
    if (!keyword.isEmpty())
        m_state.searches << keyword;
    m_html = page.html;
    render();
    if (m_address->findText(page.address) < 0)
        m_address->insertItem(0, page.address);
    m_address->setEditText(page.address);
    m_state.notify();
}

void InternetBrowser::render()
{
    m_page->setHtml(m_html);
    m_address->setEditText(m_state.currentAddress);
    setWindowTitle(m_state.currentTitle + QStringLiteral(" - Internet 浏览器"));
    m_backAction->setEnabled(!m_back.isEmpty());
    m_forwardAction->setEnabled(!m_forward.isEmpty());
    statusBar()->showMessage(QStringLiteral("完毕"));
}

void InternetBrowser::goBack()
{
    if (m_back.isEmpty())
        return;
    m_forward.prepend(m_state.currentAddress);
    load(m_back.takeLast());
}

void InternetBrowser::goForward()
{
    if (m_forward.isEmpty())
        return;
    m_back << m_state.currentAddress;
    load(m_forward.takeFirst());
}

void InternetBrowser::goHome() { navigate(m_state.settings.homePage); }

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
    if (!m_html.isEmpty())
        m_page->setHtml(m_html);
}

void InternetBrowser::showBar(int bar)
{
    m_bar = (bar == m_bar) ? 0 : bar;
    m_bars->setCurrentIndex(m_bar);
    m_bars->setVisible(m_bar != 0);
    if (m_bar == 1)
        m_search->setFocus();
}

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
    m_historyList->clear();
    for (const HistoryEntry& h : m_state.history) {
        auto* it = new QListWidgetItem(h.title, m_historyList);
        it->setData(Qt::UserRole, h.address);
        it->setToolTip(h.address);
    }
}

void InternetBrowser::fillFavoritesMenu()
{
    m_favoritesMenu->clear();
    connect(action(QStringLiteral("添加到收藏夹(&A)..."), "ActionAddFavorite", m_favoritesMenu), &QAction::triggered,
            this, &InternetBrowser::addFavorite);
    connect(action(QStringLiteral("整理收藏夹(&O)..."), "ActionOrganizeFavorites", m_favoritesMenu),
            &QAction::triggered, this, &InternetBrowser::organizeFavorites);
    m_favoritesMenu->addSeparator();
    const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon link = style()->standardIcon(QStyle::SP_FileLinkIcon);
    for (const FavoriteFolder& f : m_state.folders) {
        QMenu* sub = m_favoritesMenu->addMenu(dir, f.name);
        for (const Favorite& fav : f.items) {
            const QString address = fav.address;
            connect(sub->addAction(link, fav.name), &QAction::triggered, this, [this, address] { navigate(address); });
        }
    }
    for (const Favorite& fav : m_state.favorites) {
        const QString address = fav.address;
        connect(m_favoritesMenu->addAction(link, fav.name), &QAction::triggered, this,
                [this, address] { navigate(address); });
    }
}

void InternetBrowser::saveAs()
{
    if (m_state.currentAddress.isEmpty() || m_state.currentAddress == QLatin1String("about:blank")) {
        MessageBox::information(QStringLiteral("当前没有可以保存的网页。请先打开一个网页。"), this);
        return;
    }
    SaveAsDialog dialog(m_state, this);
    MessageBox::exec(&dialog);
}

void InternetBrowser::internetOptions()
{
    InternetOptionsDialog dialog(m_state, this);
    MessageBox::exec(&dialog);
}

void InternetBrowser::addFavorite()
{
    if (m_state.currentAddress.isEmpty() || m_state.currentAddress == QLatin1String("about:blank")) {
        MessageBox::information(QStringLiteral("当前没有可以收藏的网页。请先打开一个网页。"), this);
        return;
    }
    AddFavoriteDialog dialog(m_state, this);
    MessageBox::exec(&dialog);
}

void InternetBrowser::organizeFavorites()
{
    OrganizeFavoritesDialog dialog(m_state, this);
    MessageBox::exec(&dialog);
}

void InternetBrowser::openAddressDialog()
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
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    v->addWidget(bb);
    if (MessageBox::exec(&d) == QDialog::Accepted && !edit->text().trimmed().isEmpty())
        navigate(edit->text());
}

void InternetBrowser::findInPage()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("FindDialog"));
    d.setWindowTitle(QStringLiteral("查找"));
    d.setProperty("modalText", QStringLiteral("查找"));
    auto* h = new QHBoxLayout(&d);
    h->addWidget(new QLabel(QStringLiteral("查找内容(N):"), &d));
    auto* edit = new QLineEdit(&d);
    edit->setObjectName(QStringLiteral("FindText"));
    h->addWidget(edit);
    auto* next = new QPushButton(QStringLiteral("查找下一个(&F)"), &d);
    next->setObjectName(QStringLiteral("FindNext"));
    h->addWidget(next);
    connect(next, &QPushButton::clicked, &d, [this, edit, &d] {
        if (!m_page->find(edit->text())) {
            m_page->moveCursor(QTextCursor::Start);
            if (!m_page->find(edit->text()))
                MessageBox::information(QStringLiteral("已完成对文档的搜索。"), &d);
        }
    });
    MessageBox::exec(&d);
}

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
