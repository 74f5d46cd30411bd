/*
 * Builds the seven-tab options dialog of the simulated browser and the boxes its buttons open. The
 * constructor makes the tab pages, which fill their widgets from m_edit; page handlers and the
 * OptionDialog boxes opened on m_edit.options gather the learner's changes there. apply() collects
 * the home page, history days and advanced check boxes, assigns m_edit to m_state.settings and
 * notifies; 确定 and 应用 go through it, 取消 closes without it. The delete and clear buttons of the
 * general page act on m_state at once instead. Lists such as languages, sites and certificates sit
 * in the options map as one newline-separated string, so an empty string means no entries.
 */
#include "InternetOptionsDialog.h"

#include "sim/SimForms.h"
#include "ui/MessageBox.h"

#include <QComboBox>
#include <algorithm>
#include <functional>
#include <QRadioButton>
#include <QFormLayout>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The object name goes through QLatin1String, so callers must pass plain Latin-1 names. It is the
// handle by which a widget can be found with findChild, as finishWith does for "OK", so changing a
// name can break a lookup that the compiler will not report.
QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Levels run from 0, the strictest, to 3, the loosest, and match the range of the m_zoneLevel
// slider. Level 3 has no case of its own: the default branch answers for it and for a value
// outside the range, so 7 would read as 低.
QString zoneDescription(int level)
{
    switch (level) {
    case 0: return QStringLiteral("高\n- 适用于可能含有有害内容的网站\n- 禁用所有安全性较低的功能");
    case 1: return QStringLiteral("中\n- 下载潜在的不安全内容之前进行提示\n- 不下载未签名的 ActiveX 控件\n- 适用于大多数 Internet 站点");
    case 2: return QStringLiteral("中低\n- 与“中”相同，但不提示\n- 适用于本地网络 (Intranet) 上的站点");
    default: return QStringLiteral("低\n- 提供最少的安全措施和警告提示\n- 适用于绝对信任的站点");
    }
}

// The array index is the privacy level, from 0 (block everything) to 5 (accept everything), so the
// order of the texts must stay in step with the slider and with BrowserState::privacyLevelNames().
QString privacyDescription(int level)
{
    static const char* texts[] = {"- 阻止来自所有网站的所有 Cookie\n- 不能读取该计算机上已有的 Cookie",
                                  "- 阻止没有简洁隐私策略的 Cookie\n- 阻止在未经您明确同意的情况下使用个人可标识信息的 Cookie",
                                  "- 阻止没有简洁隐私策略的第三方 Cookie\n- 阻止未经您明确同意就使用个人可标识信息的第三方 Cookie",
                                  "- 阻止没有简洁隐私策略的第三方 Cookie\n- 限制未经您默许就使用个人可标识信息的第一方 Cookie",
                                  "- 阻止没有简洁隐私策略的第三方 Cookie\n- 限制未经您默许就使用个人可标识信息的第三方 Cookie",
                                  "- 保存来自任何网站的 Cookie\n- 该计算机上已有的 Cookie 可以由创建它们的网站读取"};
    // The level can come straight from the settings and not from the slider, so it is clamped
    // before it indexes the array: 7 gives the text of 5, and -1 the text of 0.
    return QString::fromUtf8(texts[qBound(0, level, 5)]);
}
}  // namespace

InternetOptionsDialog::InternetOptionsDialog(BrowserState& state, QWidget* parent)
    : QDialog(parent), m_state(state), m_edit(state.settings)
{
    setObjectName(QStringLiteral("InternetOptions"));
    setWindowTitle(QStringLiteral("Internet 选项"));
    setProperty("modalText", QStringLiteral("Internet 选项"));
    resize(460, 500);

    // The pages are built without a parent and addTab hands them to the tab widget, which then
    // owns them. The builders also create m_home, m_days and m_advanced, which apply() reads
    // without a null check, so these pages must exist before a button can be pressed.
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Tabs"));
    tabs->addTab(generalPage(), QStringLiteral("常规"));
    tabs->addTab(securityPage(), QStringLiteral("安全"));
    tabs->addTab(privacyPage(), QStringLiteral("隐私"));
    tabs->addTab(contentPage(), QStringLiteral("内容"));
    tabs->addTab(connectionsPage(), QStringLiteral("连接"));
    tabs->addTab(programsPage(), QStringLiteral("程序"));
    tabs->addTab(advancedPage(), QStringLiteral("高级"));

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    auto* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    auto* applyButton = buttons->addButton(QStringLiteral("应用(&A)"), QDialogButtonBox::ApplyRole);
    applyButton->setObjectName(QStringLiteral("Apply"));
    // apply() has to run before accept(), so that the settings are already in the state when the
    // caller's exec returns. 应用 runs the same method without closing, and may be pressed
    // repeatedly.
    connect(ok, &QPushButton::clicked, this, [this] {
        apply();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &InternetOptionsDialog::apply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

QWidget* InternetOptionsDialog::generalPage()
{
    // The home page and the history days are held in widgets until apply() reads them, while the
    // way the home page was given is written to m_edit by the handlers right away. The three
    // deleting buttons bypass m_edit altogether and change m_state after a confirmation.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    auto* homeBox = new QGroupBox(QStringLiteral("主页"), page);
    auto* hv = new QVBoxLayout(homeBox);
    hv->addWidget(new QLabel(QStringLiteral("可以更改主页。"), homeBox));
    auto* hrow = new QHBoxLayout;
    m_home = new QLineEdit(m_edit.homePage, homeBox);
    m_home->setObjectName(QStringLiteral("HomePage"));
    hrow->addWidget(SimForms::label(homeBox, QStringLiteral("地址(&R):"), m_home));
    hrow->addWidget(m_home);
    hv->addLayout(hrow);
    auto* brow = new QHBoxLayout;
    auto* useCurrent = button(QStringLiteral("使用当前页(&C)"), "UseCurrent", homeBox);
    auto* useDefault = button(QStringLiteral("使用默认页(&F)"), "UseDefault", homeBox);
    auto* useBlank = button(QStringLiteral("使用空白页(&B)"), "UseBlank", homeBox);
    // With no page open there is no address to take over. The button is set once here, when the
    // page is built; it does not follow later navigation.
    useCurrent->setEnabled(!m_state.currentAddress.isEmpty());
    // The home page keeps the way it was last given: a button or typing.
    connect(useCurrent, &QPushButton::clicked, this, [this] {
        m_home->setText(m_state.currentAddress);
        m_edit.homePageWay = QStringLiteral("button:UseCurrent");
    });
    connect(useDefault, &QPushButton::clicked, this, [this] {
        m_home->setText(BrowserState::defaultHomePage());
        m_edit.homePageWay = QStringLiteral("button:UseDefault");
    });
    connect(useBlank, &QPushButton::clicked, this, [this] {
        m_home->setText(QStringLiteral("about:blank"));
        m_edit.homePageWay = QStringLiteral("button:UseBlank");
    });
    // textEdited fires for the learner's typing but not for setText, which is why the three
    // buttons above can set the text without having their way replaced by "typed". With
    // textChanged a button press would emit the signal too.
    connect(m_home, &QLineEdit::textEdited, this, [this] { m_edit.homePageWay = QStringLiteral("typed"); });
    brow->addWidget(useCurrent);
    brow->addWidget(useDefault);
    brow->addWidget(useBlank);
    hv->addLayout(brow);
    v->addWidget(homeBox);

    auto* tempBox = new QGroupBox(QStringLiteral("Internet 临时文件"), page);
    auto* tv = new QVBoxLayout(tempBox);
    auto* tl = new QLabel(QStringLiteral("所查看的 Internet 网页存储在特定文件夹中，以便以后快速查看。"), tempBox);
    tl->setWordWrap(true);
    tv->addWidget(tl);
    auto* trow = new QHBoxLayout;
    auto* cookies = button(QStringLiteral("删除 Cookies(&I)..."), "DeleteCookies", tempBox);
    auto* files = button(QStringLiteral("删除文件(&F)..."), "DeleteFiles", tempBox);
    // Takes effect on a yes answer without waiting for 确定 or 应用, so a later 取消 of the options
    // dialog does not bring the cookies back. notify() follows the change so that listeners see
    // the flag already set.
    connect(cookies, &QPushButton::clicked, this, [this] {
        if (MessageBox::question(QStringLiteral("删除 Temporary Internet Files 文件夹中的所有 Cookie 吗？"), this)) {
            m_state.cookiesDeleted = true;
            m_state.notify();
        }
    });
    connect(files, &QPushButton::clicked, this, [this] {
        // The box lives on the stack and its exec call blocks, so the check box may still be read
        // after the box has closed: it is a child of confirm and goes away with it at the end of
        // this handler.
        QDialog confirm(this);
        confirm.setObjectName(QStringLiteral("DeleteFilesBox"));
        confirm.setWindowTitle(QStringLiteral("删除文件"));
        confirm.setProperty("modalText", QStringLiteral("删除 Internet 临时文件夹中的所有文件吗？"));
        auto* cv = new QVBoxLayout(&confirm);
        cv->addWidget(new QLabel(QStringLiteral("删除 Internet 临时文件夹中的所有文件吗？"), &confirm));
        auto* offline = new QCheckBox(QStringLiteral("删除所有脱机内容(&D)"), &confirm);
        offline->setObjectName(QStringLiteral("DeleteOffline"));
        cv->addWidget(offline);
        auto* bb = new QDialogButtonBox(&confirm);
        auto* ok = bb->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
        ok->setObjectName(QStringLiteral("OK"));
        bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
        connect(bb, &QDialogButtonBox::accepted, &confirm, &QDialog::accept);
        connect(bb, &QDialogButtonBox::rejected, &confirm, &QDialog::reject);
        cv->addWidget(bb);
        if (MessageBox::exec(&confirm) == QDialog::Accepted) {
            m_state.filesDeleted = true;
            // The flag is sticky: once offline content has been deleted, a second round without
            // the tick leaves it true. For example true || false stays true, where a plain
            // assignment would have reset it.
            m_state.offlineDeleted = m_state.offlineDeleted || offline->isChecked();
            m_state.notify();
        }
    });
    trow->addWidget(cookies);
    trow->addWidget(files);
    auto* temp = button(QStringLiteral("设置(&S)..."), "TempSettings", tempBox);
    connect(temp, &QPushButton::clicked, this, &InternetOptionsDialog::tempFileSettings);
    trow->addWidget(temp);
    tv->addLayout(trow);
    v->addWidget(tempBox);

    auto* histBox = new QGroupBox(QStringLiteral("历史记录"), page);
    auto* xv = new QVBoxLayout(histBox);
    auto* xl = new QLabel(QStringLiteral("“历史记录”文件夹中包含有已访问网页的链接，可使用户快速访问最近查看过的网页。"), histBox);
    xl->setWordWrap(true);
    xv->addWidget(xl);
    auto* xrow = new QHBoxLayout;
    m_days = new QSpinBox(histBox);
    m_days->setObjectName(QStringLiteral("HistoryDays"));
    xrow->addWidget(SimForms::label(histBox, QStringLiteral("网页保存在历史记录中的天数(&K):"), m_days));
    // The range must be set before the value. A new QSpinBox ends at 99, so a stored 365 set first
    // would be cut to 99 and then saved as 99 by apply().
    m_days->setRange(0, 999);
    m_days->setValue(m_edit.historyDays);
    xrow->addWidget(m_days);
    auto* clear = button(QStringLiteral("清除历史记录(&H)"), "ClearHistory", histBox);
    // Empties the history and records that the learner did so. The separate flag tells a cleared
    // history from one that was empty from the start. Like the other deletions this works on
    // m_state at once.
    connect(clear, &QPushButton::clicked, this, [this] {
        if (MessageBox::question(QStringLiteral("确实要删除历史记录文件夹中的所有项目吗？"), this)) {
            m_state.history.clear();
            m_state.historyCleared = true;
            m_state.notify();
        }
    });
    xrow->addWidget(clear);
    xv->addLayout(xrow);
    v->addWidget(histBox);
    auto* lower = new QHBoxLayout;
    auto* colourButton = button(QStringLiteral("颜色(&O)..."), "Colors", page);
    auto* fontButton = button(QStringLiteral("字体(&N)..."), "Fonts", page);
    auto* languageButton = button(QStringLiteral("语言(&L)..."), "Languages", page);
    auto* accessButton = button(QStringLiteral("辅助功能(&E)..."), "Accessibility", page);
    connect(colourButton, &QPushButton::clicked, this, &InternetOptionsDialog::colours);
    connect(fontButton, &QPushButton::clicked, this, &InternetOptionsDialog::fonts);
    connect(languageButton, &QPushButton::clicked, this, &InternetOptionsDialog::languages);
    connect(accessButton, &QPushButton::clicked, this, &InternetOptionsDialog::accessibility);
    for (QPushButton* b : {colourButton, fontButton, languageButton, accessButton})
        lower->addWidget(b);
    v->addLayout(lower);
    v->addStretch(1);
    return page;
}

QWidget* InternetOptionsDialog::securityPage()
{
    // The zone list selects whose level the slider shows. Levels are kept in m_edit.securityLevels
    // under the visible zone name, so the item text is also the map key. showZone() moves data
    // from the map to the widgets, and the slider's valueChanged handler moves it back.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("选择一个 Web 内容区域来设置它的安全设置。"), page));
    m_zones = new QListWidget(page);
    m_zones->setObjectName(QStringLiteral("Zones"));
    m_zones->setViewMode(QListView::IconMode);
    m_zones->setFlow(QListView::LeftToRight);
    m_zones->setMaximumHeight(80);
    m_zones->addItems(BrowserState::securityZones());
    // Row 0 is chosen before currentRowChanged is connected, because showZone() uses the slider,
    // the text label and the sites button, none of which exists yet. The explicit showZone() call
    // at the end of this method does the first fill.
    m_zones->setCurrentRow(0);
    v->addWidget(m_zones);
    auto* box = new QGroupBox(QStringLiteral("该区域的安全级别(&L)"), page);
    auto* h = new QHBoxLayout(box);
    m_zoneLevel = new QSlider(Qt::Vertical, box);
    m_zoneLevel->setObjectName(QStringLiteral("ZoneLevel"));
    m_zoneLevel->setRange(0, 3);
    // A vertical slider has its minimum at the bottom. Inverting it puts level 0, 高, at the top,
    // so the strictest setting is the highest position, though it has the smallest number.
    m_zoneLevel->setInvertedAppearance(true);
    m_zoneLevel->setTickPosition(QSlider::TicksRight);
    m_zoneLevel->setPageStep(1);
    h->addWidget(m_zoneLevel);
    m_zoneText = new QLabel(box);
    m_zoneText->setObjectName(QStringLiteral("ZoneText"));
    m_zoneText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    h->addWidget(m_zoneText, 1);
    v->addWidget(box);
    m_sites = button(QStringLiteral("站点(&S)..."), "Sites", page);
    connect(m_sites, &QPushButton::clicked, this, &InternetOptionsDialog::zoneSites);
    // Index 2 places the button between the zone list and the level box: the caption is item 0,
    // the list item 1, and the box, until now item 2, moves to 3. Adding a widget above means
    // adjusting this number.
    v->insertWidget(2, m_sites, 0, Qt::AlignRight);
    auto* custom = button(QStringLiteral("自定义级别(&C)..."), "CustomLevel", page);
    connect(custom, &QPushButton::clicked, this, &InternetOptionsDialog::customLevel);
    auto* deflt = button(QStringLiteral("默认级别(&D)"), "ZoneDefault", page);
    auto* zrow = new QHBoxLayout;
    zrow->addStretch(1);
    zrow->addWidget(custom);
    zrow->addWidget(deflt);
    v->addLayout(zrow);
    connect(m_zones, &QListWidget::currentRowChanged, this, &InternetOptionsDialog::showZone);
    // Stores the level under the selected zone and updates the description. It runs for the
    // learner's drags as well as for setValue calls from showZone() and the default button. In
    // showZone() the current item is already the new zone, so the value written back is that
    // zone's own.
    connect(m_zoneLevel, &QSlider::valueChanged, this, [this](int level) {
        if (auto* item = m_zones->currentItem()) {
            m_edit.securityLevels[item->text()] = level;
            m_zoneText->setText(zoneDescription(level));
        }
    });
    // The restricted zone defaults to 0 (高), the other zones to 1 (中). Setting the slider is
    // enough, since its valueChanged handler stores the level; if the slider is already there,
    // nothing changes.
    connect(deflt, &QPushButton::clicked, this, [this] {
        if (auto* item = m_zones->currentItem())
            m_zoneLevel->setValue(item->text() == QStringLiteral("受限制的站点") ? 0 : 1);
    });
    showZone();
    return page;
}

// Brings the slider, the description and the sites button in line with the selected zone. It is
// called when the page is built, when the row changes and after the custom level box is accepted.
// Without a current item it leaves the widgets as they are.
void InternetOptionsDialog::showZone()
{
    auto* item = m_zones->currentItem();
    if (!item)
        return;
    // A zone with no entry in the map is treated as level 1, 中.
    const int level = m_edit.securityLevels.value(item->text(), 1);
    m_zoneLevel->setValue(level);
    // The Internet zone covers whatever is not listed elsewhere, so it has no site list of its own
    // to edit.
    m_sites->setEnabled(item->text() != QStringLiteral("Internet"));
    // The text is set here as well as in the valueChanged handler, because setValue emits nothing
    // when the value stays the same. Going from one zone at level 1 to another at level 1 is such
    // a case, and so is a first zone at 0, where a new slider already stands.
    m_zoneText->setText(zoneDescription(level));
}

QWidget* InternetOptionsDialog::privacyPage()
{
    // The slider writes m_edit.privacyLevel directly; the pop-up check box is tied to its options
    // key through m_binder. The remaining buttons open boxes of their own on m_edit.options.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("设置"), page);
    auto* h = new QHBoxLayout(box);
    m_privacy = new QSlider(Qt::Vertical, box);
    m_privacy->setObjectName(QStringLiteral("PrivacyLevel"));
    m_privacy->setRange(0, 5);
    // As with the zone slider, level 0 goes to the top, so blocking all cookies is the highest
    // position and accepting them the lowest.
    m_privacy->setInvertedAppearance(true);
    m_privacy->setTickPosition(QSlider::TicksRight);
    m_privacy->setPageStep(1);
    m_privacy->setValue(m_edit.privacyLevel);
    h->addWidget(m_privacy);
    m_privacyText = new QLabel(box);
    m_privacyText->setObjectName(QStringLiteral("PrivacyText"));
    m_privacyText->setWordWrap(true);
    m_privacyText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    h->addWidget(m_privacyText, 1);
    // Stores the level and shows its name and description in one step, so the two cannot drift
    // apart. It captures just `this` and uses members: the lambda outlives this method, and a
    // reference to one of its locals would dangle.
    auto show = [this](int level) {
        m_edit.privacyLevel = level;
        m_privacyText->setText(BrowserState::privacyLevelNames().value(level) + QLatin1Char('\n') +
                               privacyDescription(level));
    };
    connect(m_privacy, &QSlider::valueChanged, this, show);
    // The slider got its value before the signal was connected, so the label is still empty. This
    // call fills it; storing the level again changes nothing.
    show(m_edit.privacyLevel);
    v->addWidget(new QLabel(QStringLiteral("移动滑块为 Internet 区域选择一个隐私设置。"), page));
    v->addWidget(box);
    auto* deflt = button(QStringLiteral("默认(&D)"), "PrivacyDefault", page);
    // Level 3 is the default, the fourth of the six positions. The slider's signal stores it and
    // updates the text.
    connect(deflt, &QPushButton::clicked, this, [this] { m_privacy->setValue(3); });
    auto* sites = button(QStringLiteral("站点(&E)..."), "PrivacySites", page);
    auto* advanced = button(QStringLiteral("高级(&V)..."), "PrivacyAdvanced", page);
    connect(sites, &QPushButton::clicked, this, &InternetOptionsDialog::perSitePrivacy);
    connect(advanced, &QPushButton::clicked, this, &InternetOptionsDialog::advancedPrivacy);
    auto* prow = new QHBoxLayout;
    prow->addStretch(1);
    prow->addWidget(sites);
    prow->addWidget(advanced);
    prow->addWidget(deflt);
    v->addLayout(prow);
    auto* popupBox = new QGroupBox(QStringLiteral("弹出窗口阻止程序"), page);
    auto* pv = new QHBoxLayout(popupBox);
    pv->addWidget(m_binder.check(QStringLiteral("阻止弹出窗口(&B)"), "BlockPopups", QStringLiteral("弹出窗口/阻止"), popupBox), 1);
    auto* popup = button(QStringLiteral("设置(&P)..."), "PopupSettings", popupBox);
    connect(popup, &QPushButton::clicked, this, &InternetOptionsDialog::popupSettings);
    pv->addWidget(popup);
    v->addWidget(popupBox);
    v->addStretch(1);
    return page;
}

QWidget* InternetOptionsDialog::contentPage()
{
    // Three groups, each of which opens a box of its own. The page holds one piece of state, the
    // caption of m_advisorEnable, which enableContentAdvisor() changes as the rating check is
    // switched on or off.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* advisor = new QGroupBox(QStringLiteral("分级审查"), page);
    auto* av = new QVBoxLayout(advisor);
    auto* al = new QLabel(QStringLiteral("分级审查可以帮助您控制在该计算机上可以查看的 Internet 内容。"), advisor);
    al->setWordWrap(true);
    av->addWidget(al);
    auto* arow = new QHBoxLayout;
    // The caption names the action the button will perform, not the present state: with the option
    // at "1" it reads 禁用. A missing key or another value counts as off and reads 启用. The captions
    // set in enableContentAdvisor() must follow the same rule.
    m_advisorEnable = button(m_edit.options.value(QStringLiteral("分级审查/启用")) == QLatin1String("1")
                                 ? QStringLiteral("禁用(&D)...")
                                 : QStringLiteral("启用(&E)..."),
                             "ContentAdvisorEnable", advisor);
    auto* advisorSettings = button(QStringLiteral("设置(&T)..."), "ContentAdvisorSettings", advisor);
    connect(m_advisorEnable, &QPushButton::clicked, this, &InternetOptionsDialog::enableContentAdvisor);
    // The result is dropped on purpose here: opening the ratings through this button edits them
    // without switching the check on or asking for a password. enableContentAdvisor() is the
    // caller that uses it.
    connect(advisorSettings, &QPushButton::clicked, this, [this] { contentAdvisor(); });
    arow->addStretch(1);
    arow->addWidget(m_advisorEnable);
    arow->addWidget(advisorSettings);
    av->addLayout(arow);
    v->addWidget(advisor);

    auto* certBox = new QGroupBox(QStringLiteral("证书"), page);
    auto* cv = new QHBoxLayout(certBox);
    auto* cl = new QLabel(QStringLiteral("使用证书识别您自己、证书颁发机构和发行商。"), certBox);
    cl->setWordWrap(true);
    cv->addWidget(cl, 1);
    auto* certs = button(QStringLiteral("证书(&C)..."), "Certificates", certBox);
    connect(certs, &QPushButton::clicked, this, &InternetOptionsDialog::certificates);
    cv->addWidget(certs);
    v->addWidget(certBox);

    auto* infoBox = new QGroupBox(QStringLiteral("个人信息"), page);
    auto* iv = new QHBoxLayout(infoBox);
    auto* il = new QLabel(QStringLiteral("“自动完成”存储以前的输入，并为您提供匹配的建议。"), infoBox);
    il->setWordWrap(true);
    iv->addWidget(il, 1);
    auto* ac = button(QStringLiteral("自动完成(&U)..."), "AutoComplete", infoBox);
    connect(ac, &QPushButton::clicked, this, &InternetOptionsDialog::autoComplete);
    iv->addWidget(ac);
    v->addWidget(infoBox);
    v->addStretch(1);
    return page;
}

QWidget* InternetOptionsDialog::connectionsPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* intro = new QLabel(QStringLiteral("要设置一个 Internet 连接，单击“建立连接”。"), page);
    v->addWidget(intro);
    auto* dialBox = new QGroupBox(QStringLiteral("拨号和虚拟专用网络设置"), page);
    auto* dv = new QVBoxLayout(dialBox);
    auto* connections = new QListWidget(dialBox);
    connections->setObjectName(QStringLiteral("DialConnections"));
    connections->addItems({QStringLiteral("宽带连接"), QStringLiteral("拨号连接 (默认)")});
    connections->setMaximumHeight(60);
    dv->addWidget(connections);
    // The binder makes the three radio buttons as one group for the key 拨号/方式 and returns them;
    // this page just places them. The second member of a pair is the object name.
    for (QRadioButton* r : m_binder.radios(QStringLiteral("拨号/方式"),
                                           {{QStringLiteral("从不进行拨号连接(&C)"), "DialNever"},
                                            {QStringLiteral("不论网络连接是否存在都进行拨号(&W)"), "DialAlways"},
                                            {QStringLiteral("始终拨打默认连接(&O)"), "DialDefault"}},
                                           dialBox))
        dv->addWidget(r);
    v->addWidget(dialBox);
    auto* lanBox = new QGroupBox(QStringLiteral("局域网 (LAN) 设置"), page);
    auto* lv = new QHBoxLayout(lanBox);
    auto* ll = new QLabel(QStringLiteral("LAN 设置不应用到拨号连接。对于拨号设置，单击上面的“设置”按钮。"), lanBox);
    ll->setWordWrap(true);
    lv->addWidget(ll, 1);
    auto* lan = button(QStringLiteral("局域网设置(&L)..."), "LanSettings", lanBox);
    connect(lan, &QPushButton::clicked, this, &InternetOptionsDialog::lanSettings);
    lv->addWidget(lan);
    v->addWidget(lanBox);
    v->addStretch(1);
    return page;
}

QWidget* InternetOptionsDialog::programsPage()
{
    // The program choices are combo boxes made by m_binder, one options key under 程序/ for each, so
    // this page needs no handlers and apply() has no code for it.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("Internet 程序"), page);
    auto* form = new QFormLayout(box);
    form->addRow(new QLabel(QStringLiteral("您可以指定 Windows 自动用于每个 Internet 服务的程序。"), box));
    const QStringList mail = {QStringLiteral("Internet 邮件"), QStringLiteral("网页邮箱"), QStringLiteral("(无)")};
    form->addRow(QStringLiteral("HTML 编辑器(&H):"),
                 m_binder.combo("HtmlEditor", QStringLiteral("程序/HTML 编辑器"),
                                {QStringLiteral("记事本"), QStringLiteral("网页设计器"), QStringLiteral("文字处理")}, box));
    form->addRow(QStringLiteral("电子邮件(&E):"), m_binder.combo("EmailProgram", QStringLiteral("程序/电子邮件"), mail, box));
    form->addRow(QStringLiteral("新闻组(&N):"),
                 m_binder.combo("NewsProgram", QStringLiteral("程序/新闻组"), {QStringLiteral("Internet 邮件"), QStringLiteral("(无)")}, box));
    form->addRow(QStringLiteral("Internet 呼叫(&I):"),
                 m_binder.combo("CallProgram", QStringLiteral("程序/Internet 呼叫"), {QStringLiteral("网络会议"), QStringLiteral("(无)")}, box));
    form->addRow(QStringLiteral("日历(&C):"),
                 m_binder.combo("CalendarProgram", QStringLiteral("程序/日历"), {QStringLiteral("(无)"), QStringLiteral("日程助手")}, box));
    form->addRow(QStringLiteral("联系人列表(&L):"),
                 m_binder.combo("ContactsProgram", QStringLiteral("程序/联系人列表"), {QStringLiteral("通讯簿"), QStringLiteral("(无)")}, box));
    v->addWidget(box);
    v->addWidget(m_binder.check(QStringLiteral("检查 Internet 浏览器是否为默认的浏览器(&B)"), "CheckDefaultBrowser",
                                QStringLiteral("程序/检查默认浏览器"), page));
    v->addStretch(1);
    return page;
}

// Names the zone whose sites or custom settings are to be edited. With nothing selected it falls
// back to Internet, so the callers get a usable key in that case too.
QString InternetOptionsDialog::currentZone() const
{
    auto* item = m_zones->currentItem();
    return item ? item->text() : QStringLiteral("Internet");
}

void InternetOptionsDialog::tempFileSettings()
{
    // This is the pattern for most of the boxes below: an OptionDialog over m_edit.options,
    // widgets made by its binder with an object name and an options key, then run(). What is
    // accepted there still has to pass through apply() before it reaches m_state.settings.
    OptionDialog d(m_edit.options, QStringLiteral("设置"), "TempFilesSettings", this);
    OptionBinder& b = d.binder();
    d.body()->addWidget(new QLabel(QStringLiteral("检查所存网页的较新版本:"), &d));
    for (QRadioButton* r : b.radios(QStringLiteral("临时文件/检查较新版本"),
                                    {{QStringLiteral("每次访问此页时检查(&E)"), "CheckEveryVisit"},
                                     {QStringLiteral("每次启动 Internet 浏览器时检查(&S)"), "CheckEveryStart"},
                                     {QStringLiteral("自动(&A)"), "CheckAuto"},
                                     {QStringLiteral("不检查(&N)"), "CheckNever"}},
                                    &d))
        d.body()->addWidget(r);
    auto* row = new QHBoxLayout;
    // The binder is given 8 and 4096 as the bounds of the spin box, in MB as the caption says.
    QSpinBox* diskSpace = b.spin("DiskSpace", QStringLiteral("临时文件/磁盘空间"), 8, 4096, &d);
    row->addWidget(SimForms::label(&d, QStringLiteral("要使用的磁盘空间(&D) (MB):"), diskSpace));
    row->addWidget(diskSpace);
    d.body()->addLayout(row);
    d.body()->addWidget(new QLabel(QStringLiteral("当前位置: C:\\Documents and Settings\\考生\\Local Settings\\Temporary Internet Files"), &d));
    d.run();
}

void InternetOptionsDialog::colours()
{
    // The four colour choices share one list of names. Two check boxes decide which of them can be
    // used: the Windows colours switch off text and background, and the hover box switches on the
    // hover colour. The link colours stay usable either way.
    OptionDialog d(m_edit.options, QStringLiteral("颜色"), "ColorsDialog", this);
    OptionBinder& b = d.binder();
    const QStringList names = {QStringLiteral("黑色"), QStringLiteral("白色"), QStringLiteral("红色"), QStringLiteral("绿色"),
                               QStringLiteral("蓝色"), QStringLiteral("黄色"), QStringLiteral("紫色"), QStringLiteral("灰色"),
                               QStringLiteral("橙色"), QStringLiteral("深蓝色")};
    auto* box = new QGroupBox(QStringLiteral("颜色"), &d);
    auto* form = new QFormLayout(box);
    QCheckBox* system = b.check(QStringLiteral("使用 Windows 颜色(&W)"), "UseWindowsColors", QStringLiteral("颜色/使用系统颜色"), box);
    form->addRow(system);
    QComboBox* text = b.combo("TextColor", QStringLiteral("颜色/文字"), names, box);
    QComboBox* back = b.combo("BackgroundColor", QStringLiteral("颜色/背景"), names, box);
    form->addRow(QStringLiteral("文字(&T):"), text);
    form->addRow(QStringLiteral("背景(&B):"), back);
    // The sense is reversed: ticking the Windows colours disables the learner's own choices. The
    // pointers are captured by value, and the lambda is called once by hand below, because toggled
    // fires on a change and would miss the state the box opens with.
    auto enable = [text, back](bool windows) {
        text->setEnabled(!windows);
        back->setEnabled(!windows);
    };
    connect(system, &QCheckBox::toggled, &d, enable);
    enable(system->isChecked());
    d.body()->addWidget(box);
    auto* links = new QGroupBox(QStringLiteral("链接"), &d);
    auto* lf = new QFormLayout(links);
    lf->addRow(QStringLiteral("访问过的(&V):"), b.combo("VisitedColor", QStringLiteral("颜色/已访问的链接"), names, links));
    lf->addRow(QStringLiteral("未访问的(&N):"), b.combo("UnvisitedColor", QStringLiteral("颜色/未访问的链接"), names, links));
    QCheckBox* hover = b.check(QStringLiteral("使用悬停颜色(&U)"), "UseHoverColor", QStringLiteral("颜色/使用悬停颜色"), links);
    QComboBox* hoverColour = b.combo("HoverColor", QStringLiteral("颜色/悬停"), names, links);
    lf->addRow(hover);
    lf->addRow(QStringLiteral("悬停(&H):"), hoverColour);
    connect(hover, &QCheckBox::toggled, hoverColour, &QWidget::setEnabled);
    // The same starting step as above. Here the signal can go straight to setEnabled because
    // ticked means enabled, so no lambda is needed.
    hoverColour->setEnabled(hover->isChecked());
    d.body()->addWidget(links);
    d.run();
}

void InternetOptionsDialog::fonts()
{
    // Three bound combo boxes and nothing that links them: choosing another script does not change
    // the fonts on offer.
    OptionDialog d(m_edit.options, QStringLiteral("字体"), "FontsDialog", this);
    OptionBinder& b = d.binder();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("语言脚本(&L):"),
                 b.combo("FontScript", QStringLiteral("字体/语言脚本"),
                         {QStringLiteral("简体中文"), QStringLiteral("繁体中文"), QStringLiteral("拉丁语系"), QStringLiteral("日语")}, &d));
    form->addRow(QStringLiteral("网页字体(&W):"),
                 b.combo("WebFont", QStringLiteral("字体/网页字体"),
                         {QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("楷体"), QStringLiteral("仿宋"),
                          QStringLiteral("微软雅黑")}, &d));
    form->addRow(QStringLiteral("纯文本字体(&P):"),
                 b.combo("PlainFont", QStringLiteral("字体/纯文本字体"),
                         {QStringLiteral("新宋体"), QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("仿宋")}, &d));
    d.body()->addLayout(form);
    d.run();
}

void InternetOptionsDialog::languages()
{
    // Edits an ordered list, the first language having priority. The list widget is the working
    // copy, and `store` writes it back to d.values() after a change, so the box needs no extra
    // step when 确定 is pressed.
    OptionDialog d(m_edit.options, QStringLiteral("语言首选项"), "LanguagesDialog", this);
    d.body()->addWidget(new QLabel(QStringLiteral("某些网站的内容以多种语言提供。您可以选择几种语言，按优先级排序。"), &d));
    auto* row = new QHBoxLayout;
    auto* list = new QListWidget(&d);
    list->setObjectName(QStringLiteral("LanguageList"));
    const QString now = d.values().value(QStringLiteral("语言"));
    // Splitting an empty string gives a list with one empty string, which would show up as a blank
    // row. Hence the test before the split.
    if (!now.isEmpty())
        list->addItems(now.split(QLatin1Char('\n')));
    row->addWidget(list, 1);
    auto* col = new QVBoxLayout;
    auto* up = button(QStringLiteral("上移(&U)"), "LanguageUp", &d);
    auto* down = button(QStringLiteral("下移(&D)"), "LanguageDown", &d);
    auto* remove = button(QStringLiteral("删除(&R)"), "LanguageRemove", &d);
    auto* add = button(QStringLiteral("添加(&A)..."), "LanguageAdd", &d);
    for (QPushButton* b : {up, down, remove, add})
        col->addWidget(b);
    col->addStretch(1);
    row->addLayout(col);
    d.body()->addLayout(row);
    // Rewrites the whole key from the rows in their present order. Two rows become
    // "first\nsecond"; an empty list becomes an empty string, which the test above reads back as
    // no languages.
    auto store = [&d, list] {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all << list->item(i)->text();
        d.values()[QStringLiteral("语言")] = all.join(QLatin1Char('\n'));
    };
    // Moves the current row by -1 or 1. Without a selection, or at either end, it does nothing: in
    // a list of three, row 2 with by = 1 gives 3, which is not below count(), so it returns.
    auto move = [list, store](int by) {
        const int row = list->currentRow();
        if (row < 0 || row + by < 0 || row + by >= list->count())
            return;
        // takeItem runs before the insertion, so the target index refers to the shortened list.
        // With rows A, B, C and row 1 moving down, B is taken out, A and C remain, and inserting
        // at 2 gives A, C, B.
        list->insertItem(row + by, list->takeItem(row));
        // The selection follows the moved language, so pressing the button again moves the same
        // one further.
        list->setCurrentRow(row + by);
        store();
    };
    connect(up, &QPushButton::clicked, &d, [move] { move(-1); });
    connect(down, &QPushButton::clicked, &d, [move] { move(1); });
    connect(remove, &QPushButton::clicked, &d, [list, store] {
        // Deleting a QListWidgetItem also takes it out of its list. With no current item this
        // deletes a null pointer, which does nothing, and the store that follows writes the same
        // list again.
        delete list->currentItem();
        store();
    });
    // Offers a fixed set of languages in a second box on top of this one. The box is a child of d
    // and lives on the stack of this handler, so the chosen text has to be taken before the
    // handler ends.
    connect(add, &QPushButton::clicked, &d, [&d, list, store] {
        QDialog pick(&d);
        pick.setObjectName(QStringLiteral("AddLanguage"));
        pick.setWindowTitle(QStringLiteral("添加语言"));
        pick.setProperty("modalText", QStringLiteral("添加语言"));
        auto* pv = new QVBoxLayout(&pick);
        auto* all = new QListWidget(&pick);
        all->setObjectName(QStringLiteral("AvailableLanguages"));
        pv->addWidget(SimForms::label(&pick, QStringLiteral("语言(&L):"), all));
        all->addItems({QStringLiteral("中文(中国) [zh-cn]"), QStringLiteral("中文(台湾) [zh-tw]"),
                       QStringLiteral("中文(香港特别行政区) [zh-hk]"), QStringLiteral("英语(美国) [en-us]"),
                       QStringLiteral("英语(英国) [en-gb]"), QStringLiteral("日语 [ja]"), QStringLiteral("韩语 [ko]"),
                       QStringLiteral("法语(法国) [fr-fr]"), QStringLiteral("德语(德国) [de-de]"),
                       QStringLiteral("俄语 [ru]")});
        pv->addWidget(all);
        auto* bb = new QDialogButtonBox(&pick);
        bb->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
        bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
        connect(bb, &QDialogButtonBox::accepted, &pick, &QDialog::accept);
        connect(bb, &QDialogButtonBox::rejected, &pick, &QDialog::reject);
        pv->addWidget(bb);
        // Pressing 确定 without selecting a language is treated like 取消: nothing is added and no
        // message appears.
        if (MessageBox::exec(&pick) != QDialog::Accepted || !all->currentItem())
            return;
        const QString chosen = all->currentItem()->text();
        // A language may be listed once. The test compares the complete text, including the code
        // in brackets, and a repeated choice leaves the existing entry at its place in the order.
        if (list->findItems(chosen, Qt::MatchExactly).isEmpty())
            list->addItem(chosen);
        store();
    });
    d.run();
}

void InternetOptionsDialog::accessibility()
{
    // Three independent check boxes, and a style sheet path that can be edited while its own check
    // box is ticked. Unticking disables the field but does not clear the path.
    OptionDialog d(m_edit.options, QStringLiteral("辅助功能"), "AccessibilityDialog", this);
    OptionBinder& b = d.binder();
    auto* box = new QGroupBox(QStringLiteral("格式"), &d);
    auto* fv = new QVBoxLayout(box);
    fv->addWidget(b.check(QStringLiteral("不使用网页中指定的颜色(&C)"), "IgnoreColors", QStringLiteral("辅助功能/忽略颜色"), box));
    fv->addWidget(b.check(QStringLiteral("不使用网页中指定的字体样式(&S)"), "IgnoreFontStyles", QStringLiteral("辅助功能/忽略字体样式"), box));
    fv->addWidget(b.check(QStringLiteral("不使用网页中指定的字体大小(&Z)"), "IgnoreFontSizes", QStringLiteral("辅助功能/忽略字体大小"), box));
    d.body()->addWidget(box);
    auto* sheet = new QGroupBox(QStringLiteral("用户样式表"), &d);
    auto* sv = new QVBoxLayout(sheet);
    QCheckBox* use = b.check(QStringLiteral("使用样式表设置文档格式(&D)"), "UseStyleSheet", QStringLiteral("辅助功能/使用样式表"), sheet);
    sv->addWidget(use);
    auto* row = new QHBoxLayout;
    QLineEdit* file = b.edit("StyleSheet", QStringLiteral("辅助功能/样式表"), sheet);
    row->addWidget(SimForms::label(sheet, QStringLiteral("样式表(&Y):"), file));
    row->addWidget(file);
    sv->addLayout(row);
    connect(use, &QCheckBox::toggled, file, &QWidget::setEnabled);
    file->setEnabled(use->isChecked());
    d.body()->addWidget(sheet);
    d.run();
}

void InternetOptionsDialog::zoneSites()
{
    // The zone name serves twice, as the title of the box and as the options key holding its
    // sites, so it is read once before the box opens. The same box serves the zones that have a
    // site list; just 受信任的站点 gets the extra https check box.
    const QString zone = currentZone();
    OptionDialog d(m_edit.options, zone, "SitesDialog", this);
    OptionBinder& b = d.binder();
    d.body()->addWidget(new QLabel(QStringLiteral("可以添加和删除该区域的网站。该区域中的所有网站都使用区域的安全设置。"), &d));
    QLabel* addCaption = SimForms::label(&d, QStringLiteral("将该网站添加到区域(&D):"), nullptr);
    d.body()->addWidget(addCaption);
    // Declared before the list because the list's address check refers to it, while the check box
    // itself is created further down so that it appears below the list. The lambda therefore
    // captures the pointer by reference and sees the later assignment; captured by value it would
    // stay null.
    QCheckBox* https = nullptr;
    const bool trusted = zone == QStringLiteral("受信任的站点");
    // Gives back a message for an address that breaks the https rule and an empty string
    // otherwise. The rule applies while the box exists and is ticked; upper or lower case of the
    // prefix does not matter. For zones without the check box the pointer is still null and no
    // address is objected to.
    b.list(zone, "Site", d.body(), &d, [&https](const QString& address) -> QString {
        if (https && https->isChecked() && !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            return QStringLiteral("添加到该区域的站点必须使用 https:// 前缀。此前缀确保连接的安全。");
        return {};
    });
    // The caption had to be added first to stand above the entry, which b.list creates. It was
    // made with a null buddy and gets the real one now, found by the object name SiteEntry, so
    // that its Alt+D shortcut leads to the field.
    addCaption->setBuddy(d.findChild<QLineEdit*>(QStringLiteral("SiteEntry")));
    if (trusted) {
        https = b.check(QStringLiteral("对该区域中的所有站点要求服务器验证(https:)(&R)"), "RequireHttps",
                        QStringLiteral("受信任的站点/要求验证"), &d);
        d.body()->addWidget(https);
    }
    d.run();
}

void InternetOptionsDialog::customLevel()
{
    // Shows one custom setting at a time: the list picks the setting and three radio buttons hold
    // its value. Values are stored under 安全/zone/setting, so the same setting is kept apart for
    // each zone. The zone is fixed when the box opens.
    const QString zone = currentZone();
    OptionDialog d(m_edit.options, QStringLiteral("安全设置 - %1 区域").arg(zone), "SecuritySettings", this);
    d.resize(400, 420);
    auto* items = new QListWidget(&d);
    items->setObjectName(QStringLiteral("CustomItems"));
    d.body()->addWidget(SimForms::label(&d, QStringLiteral("设置(&S):"), items));
    items->addItems(BrowserState::customSettings());
    d.body()->addWidget(items);
    auto* choiceBox = new QGroupBox(QStringLiteral("所选设置"), &d);
    auto* cv = new QHBoxLayout(choiceBox);
    const QList<QPair<QString, const char*>> choices = {
        {QStringLiteral("启用"), "CustomEnable"}, {QStringLiteral("禁用"), "CustomDisable"}, {QStringLiteral("提示"), "CustomPrompt"}};
    QList<QRadioButton*> radios;
    for (const auto& [text, name] : choices) {
        auto* r = new QRadioButton(text, choiceBox);
        r->setObjectName(QLatin1String(name));
        cv->addWidget(r);
        radios << r;
        // Choosing another button emits toggled twice, once for the button going off and once for
        // the one going on; the test for `on` leaves a single write. The stored value is the
        // visible text, for instance 提示, which `show` later compares with the buttons' texts.
        connect(r, &QRadioButton::toggled, &d, [&d, items, zone, text](bool on) {
            if (on && items->currentItem())
                d.values()[QStringLiteral("安全/%1/%2").arg(zone, items->currentItem()->text())] = text;
        });
    }
    d.body()->addWidget(choiceBox);
    // Loads the radio buttons from the stored value of the selected setting. It captures a copy of
    // the list of buttons, so it must be defined after the loop that fills that list. Without a
    // selected setting the buttons are disabled and unticked.
    auto show = [&d, items, radios, zone] {
        const bool any = items->currentItem() != nullptr;
        const QString now = any ? d.values().value(QStringLiteral("安全/%1/%2").arg(zone, items->currentItem()->text())) : QString();
        for (QRadioButton* r : radios) {
            r->setEnabled(any);
            // Showing a value must not count as choosing it. Without the blocker setChecked would
            // run the toggled handler and write to the options.
            const QSignalBlocker block(r);
            // An auto-exclusive button that is checked cannot be unchecked by setChecked(false).
            // Switching exclusivity off for the moment allows the state with none ticked, which is
            // needed when the setting has no stored value, and it is switched on again for the
            // learner's clicks.
            r->setAutoExclusive(false);
            r->setChecked(r->text() == now);
            r->setAutoExclusive(true);
        }
    };
    connect(items, &QListWidget::currentRowChanged, &d, show);
    show();
    auto* resetRow = new QHBoxLayout;
    auto* resetLevel = new QComboBox(&d);
    resetLevel->setObjectName(QStringLiteral("ResetLevel"));
    resetRow->addWidget(SimForms::label(&d, QStringLiteral("重置为(&R):"), resetLevel));
    resetLevel->addItems(BrowserState::securityLevelNames());
    resetLevel->setCurrentIndex(1);
    resetRow->addWidget(resetLevel, 1);
    auto* reset = button(QStringLiteral("重置(&E)..."), "Reset", &d);
    resetRow->addWidget(reset);
    d.body()->addLayout(resetRow);
    connect(reset, &QPushButton::clicked, &d, [&d, zone, resetLevel, show, this] {
        if (!MessageBox::question(QStringLiteral("确实要更改该区域的安全设置吗？"), &d))
            return;
        const int level = resetLevel->currentIndex();
        const QMap<QString, QString> defaults = BrowserState::defaultOptions();
        // Gives the zone's custom settings new values by level. Level 0 sets them to 禁用 and level
        // 3 to 启用; levels 1 and 2 take the default of the Internet zone. Resetting 受信任的站点 to 2
        // thus copies the default stored at 安全/Internet/setting to 安全/受信任的站点/setting, whatever
        // zone is being edited.
        for (const QString& c : BrowserState::customSettings()) {
            const QString key = QStringLiteral("安全/%1/%2").arg(zone, c);
            d.values()[key] = level == 0 ? QStringLiteral("禁用") : level == 3 ? QStringLiteral("启用") : defaults.value(QStringLiteral("安全/Internet/%1").arg(c));
        }
        m_edit.securityLevels[zone] = level;
        // The options have changed behind the radio buttons, so they are loaded again for the
        // selected setting.
        show();
    });
    if (d.run() == QDialog::Accepted)
        showZone();
}

void InternetOptionsDialog::advancedPrivacy()
{
    // The choices for first-party and third-party cookies count as a replacement for the automatic
    // handling, so both groups and the session check box can be used while the override is ticked.
    // Disabling them keeps their values.
    OptionDialog d(m_edit.options, QStringLiteral("高级隐私策略设置"), "AdvancedPrivacy", this);
    OptionBinder& b = d.binder();
    d.body()->addWidget(new QLabel(QStringLiteral("您可以选择如何在 Internet 区域中处理 Cookie。这将覆盖自动 Cookie 处理。"), &d));
    QCheckBox* override = b.check(QStringLiteral("替代自动 Cookie 处理(&O)"), "OverrideCookies", QStringLiteral("隐私/替代自动处理"), &d);
    d.body()->addWidget(override);
    auto* row = new QHBoxLayout;
    auto* first = new QGroupBox(QStringLiteral("第一方 Cookie"), &d);
    auto* fv = new QVBoxLayout(first);
    for (QRadioButton* r : b.radios(QStringLiteral("隐私/第一方 Cookie"),
                                    {{QStringLiteral("接受(&A)"), "FirstAccept"}, {QStringLiteral("阻止(&B)"), "FirstBlock"},
                                     {QStringLiteral("提示(&P)"), "FirstPrompt"}},
                                    first))
        fv->addWidget(r);
    auto* third = new QGroupBox(QStringLiteral("第三方 Cookie"), &d);
    auto* tv = new QVBoxLayout(third);
    for (QRadioButton* r : b.radios(QStringLiteral("隐私/第三方 Cookie"),
                                    {{QStringLiteral("接受(&C)"), "ThirdAccept"}, {QStringLiteral("阻止(&L)"), "ThirdBlock"},
                                     {QStringLiteral("提示(&R)"), "ThirdPrompt"}},
                                    third))
        tv->addWidget(r);
    row->addWidget(first);
    row->addWidget(third);
    d.body()->addLayout(row);
    QCheckBox* session = b.check(QStringLiteral("总是允许会话 Cookie(&W)"), "SessionCookies", QStringLiteral("隐私/总是允许会话 Cookie"), &d);
    d.body()->addWidget(session);
    // Disabling a group box disables the radio buttons inside it, so the groups are enough here.
    // The call after the connection sets the state the box opens with, since toggled reports
    // changes alone.
    auto enable = [first, third, session](bool on) {
        first->setEnabled(on);
        third->setEnabled(on);
        session->setEnabled(on);
    };
    connect(override, &QCheckBox::toggled, &d, enable);
    enable(override->isChecked());
    d.run();
}

void InternetOptionsDialog::perSitePrivacy()
{
    // Two options keys, blocked and allowed sites, are shown as one list. The handlers change the
    // keys first and then rebuild the list with `fill`, so the rows are a view of the options and
    // not a store of their own.
    OptionDialog d(m_edit.options, QStringLiteral("每站点的隐私操作"), "PerSitePrivacy", this);
    d.body()->addWidget(new QLabel(QStringLiteral("您可以指定总是或从不允许使用 Cookie 的网站，而不管其隐私策略。"), &d));
    auto* row = new QHBoxLayout;
    auto* entry = new QLineEdit(&d);
    entry->setObjectName(QStringLiteral("PrivacySiteEntry"));
    row->addWidget(SimForms::label(&d, QStringLiteral("网站地址(&W):"), entry));
    row->addWidget(entry, 1);
    auto* block = button(QStringLiteral("阻止(&B)"), "PrivacyBlock", &d);
    auto* allow = button(QStringLiteral("允许(&L)"), "PrivacyAllow", &d);
    row->addWidget(block);
    row->addWidget(allow);
    d.body()->addLayout(row);
    auto* list = new QListWidget(&d);
    list->setObjectName(QStringLiteral("PrivacySiteList"));
    d.body()->addWidget(list);
    auto* remove = button(QStringLiteral("删除(&R)"), "PrivacySiteRemove", &d);
    d.body()->addWidget(remove, 0, Qt::AlignRight);
    const QString blocked = QStringLiteral("隐私/阻止的站点");
    const QString allowed = QStringLiteral("隐私/允许的站点");
    // Turns a key into its sites, with a missing or empty value giving an empty list. A plain
    // split would give one empty entry, and so a row with an action but no site.
    auto split = [&d](const QString& key) {
        const QString v = d.values().value(key);
        return v.isEmpty() ? QStringList() : v.split(QLatin1Char('\n'));
    };
    // The blocked sites come first, then the allowed ones. A tab separates the site from the
    // action in a row, and the remove handler relies on it to get the site back.
    auto fill = [&d, list, split, blocked, allowed] {
        list->clear();
        for (const QString& s : split(blocked))
            list->addItem(s + QStringLiteral("\t总是阻止"));
        for (const QString& s : split(allowed))
            list->addItem(s + QStringLiteral("\t总是允许"));
    };
    // Puts the typed site in one list and takes it out of the other, so it cannot be both blocked
    // and allowed through this box. With blocked "a\nb" and allowed "c", allowing b leaves blocked
    // "a" and allowed "c\nb". Blank input is ignored, and a repeated site is not added twice.
    auto put = [&d, entry, split, fill](const QString& into, const QString& outOf) {
        const QString site = entry->text().trimmed();
        if (site.isEmpty())
            return;
        QStringList in = split(into), out = split(outOf);
        out.removeAll(site);
        if (!in.contains(site))
            in << site;
        d.values()[into] = in.join(QLatin1Char('\n'));
        d.values()[outOf] = out.join(QLatin1Char('\n'));
        entry->clear();
        fill();
    };
    connect(block, &QPushButton::clicked, &d, [put, blocked, allowed] { put(blocked, allowed); });
    connect(allow, &QPushButton::clicked, &d, [put, blocked, allowed] { put(allowed, blocked); });
    connect(remove, &QPushButton::clicked, &d, [&d, list, split, fill, blocked, allowed] {
        if (!list->currentItem())
            return;
        // Takes the part before the first tab: the row "a\t总是阻止" gives "a". The action need not be
        // looked at, because the site is removed from both keys below.
        const QString site = list->currentItem()->text().section(QLatin1Char('\t'), 0, 0);
        for (const QString& key : {blocked, allowed}) {
            QStringList l = split(key);
            l.removeAll(site);
            d.values()[key] = l.join(QLatin1Char('\n'));
        }
        fill();
    });
    fill();
    d.run();
}

void InternetOptionsDialog::popupSettings()
{
    OptionDialog d(m_edit.options, QStringLiteral("弹出窗口阻止程序设置"), "PopupSettings", this);
    OptionBinder& b = d.binder();
    d.body()->addWidget(new QLabel(QStringLiteral("例外\n当前已阻止弹出窗口。您可以将特定网站添加到下表中，从而允许来自该站点的弹出窗口。"), &d));
    // The caption is created before the entry exists so that it comes above it; b.list then
    // creates the entry PopupEntry and the buddy is set afterwards, as in zoneSites().
    QLabel* allowCaption = SimForms::label(&d, QStringLiteral("要允许的网站地址(&W):"), nullptr);
    d.body()->addWidget(allowCaption);
    b.list(QStringLiteral("弹出窗口/允许的站点"), "Popup", d.body(), &d);
    allowCaption->setBuddy(d.findChild<QLineEdit*>(QStringLiteral("PopupEntry")));
    d.body()->addWidget(new QLabel(QStringLiteral("通知和筛选级别"), &d));
    d.body()->addWidget(b.check(QStringLiteral("阻止弹出窗口时播放声音(&P)"), "PopupSound", QStringLiteral("弹出窗口/播放声音"), &d));
    d.body()->addWidget(b.check(QStringLiteral("阻止弹出窗口时显示信息栏(&S)"), "PopupInfoBar", QStringLiteral("弹出窗口/显示信息栏"), &d));
    auto* row = new QHBoxLayout;
    QComboBox* filter = b.combo("PopupFilter", QStringLiteral("弹出窗口/筛选级别"),
                                {QStringLiteral("高"), QStringLiteral("中"), QStringLiteral("低")}, &d);
    row->addWidget(SimForms::label(&d, QStringLiteral("筛选级别(&F):"), filter));
    row->addWidget(filter, 1);
    d.body()->addLayout(row);
    d.run();
}

// Edits a level from 0 to 4 for each rating category and returns true when the box was closed with
// 确定. enableContentAdvisor() needs that answer to decide whether to go on to the password.
bool InternetOptionsDialog::contentAdvisor()
{
    OptionDialog d(m_edit.options, QStringLiteral("分级审查"), "ContentAdvisor", this);
    OptionBinder& b = d.binder();
    auto* categories = new QListWidget(&d);
    categories->setObjectName(QStringLiteral("RatingCategories"));
    d.body()->addWidget(SimForms::label(&d, QStringLiteral("请选择类别，查看分级级别(&S):"), categories));
    categories->addItems({QStringLiteral("语言"), QStringLiteral("裸体"), QStringLiteral("性"), QStringLiteral("暴力")});
    categories->setMaximumHeight(90);
    d.body()->addWidget(categories);
    auto* level = new QSlider(Qt::Horizontal, &d);
    level->setObjectName(QStringLiteral("RatingLevel"));
    level->setRange(0, 4);
    level->setPageStep(1);
    level->setTickPosition(QSlider::TicksBelow);
    auto* text = new QLabel(&d);
    text->setObjectName(QStringLiteral("RatingText"));
    d.body()->addWidget(SimForms::label(&d, QStringLiteral("调整滑块以指定用户能够查看的内容(&A):"), level));
    d.body()->addWidget(level);
    d.body()->addWidget(text);
    // Static, so the two lambdas can use it without capturing it. The index is the slider's value,
    // which is why there are five texts for the range 0 to 4.
    static const char* levelNames[] = {"级别 0：无", "级别 1：轻微", "级别 2：中等", "级别 3：较多", "级别 4：不限制"};
    auto show = [&d, categories, level, text] {
        const bool any = categories->currentItem();
        level->setEnabled(any);
        if (!any)
            return;
        // Loading a category must not write to the options, so the slider's signal is blocked. The
        // blocker silences the text update in the valueChanged handler too, and the text is
        // therefore set by hand below.
        const QSignalBlocker block(level);
        // A category without a stored level gives an empty string, and toInt makes that 0. The
        // slider limits the number to its range, so a stored "9" becomes 4, and the text is looked
        // up from the slider's value and not from the stored one.
        level->setValue(d.values().value(QStringLiteral("分级审查/") + categories->currentItem()->text()).toInt());
        text->setText(QString::fromUtf8(levelNames[level->value()]));
    };
    connect(categories, &QListWidget::currentRowChanged, &d, show);
    // Runs when the learner moves the slider and stores the level as a decimal string, the form
    // that `show` reads back with toInt.
    connect(level, &QSlider::valueChanged, &d, [&d, categories, text](int v) {
        if (categories->currentItem())
            d.values()[QStringLiteral("分级审查/") + categories->currentItem()->text()] = QString::number(v);
        text->setText(QString::fromUtf8(levelNames[qBound(0, v, 4)]));
    });
    show();
    d.body()->addWidget(b.check(QStringLiteral("用户可以查看未分级的站点(&U)"), "AllowUnrated",
                                QStringLiteral("分级审查/允许未分级站点"), &d));
    return d.run() == QDialog::Accepted;
}

// Switches the rating check on or off depending on the stored option. Off asks for the supervisor
// password; on goes through the ratings box and then the creation of a password. Leaving either
// path early keeps the option and the button caption as they were. The new state sits in m_edit
// until apply().
void InternetOptionsDialog::enableContentAdvisor()
{
    const bool on = m_edit.options.value(QStringLiteral("分级审查/启用")) == QLatin1String("1");
    if (on) {
        // Turning it off needs the supervisor password.
        QDialog ask(this);
        ask.setObjectName(QStringLiteral("SupervisorPasswordPrompt"));
        ask.setWindowTitle(QStringLiteral("需要监护人密码"));
        ask.setProperty("modalText", QStringLiteral("需要监护人密码"));
        auto* v = new QVBoxLayout(&ask);
        auto* password = new QLineEdit(&ask);
        password->setObjectName(QStringLiteral("Password"));
        v->addWidget(SimForms::label(&ask, QStringLiteral("密码(&P):"), password));
        password->setEchoMode(QLineEdit::Password);
        v->addWidget(password);
        auto* bb = new QDialogButtonBox(&ask);
        bb->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
        bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
        connect(bb, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
        connect(bb, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
        v->addWidget(bb);
        if (MessageBox::exec(&ask) != QDialog::Accepted)
            return;
        // The comparison is exact and case-sensitive. A wrong password ends the attempt with a
        // message, and the learner has to press the button again to retry.
        if (password->text() != m_edit.options.value(QStringLiteral("分级审查/监护人密码"))) {
            MessageBox::information(QStringLiteral("您输入的密码不正确。"), this);
            return;
        }
        m_edit.options[QStringLiteral("分级审查/启用")] = QStringLiteral("0");
        m_advisorEnable->setText(QStringLiteral("启用(&E)..."));
        return;
    }
    // Switching on takes two boxes, and the ratings may already be accepted when the password box
    // is cancelled. This copy of the whole options map lets that cancel undo the first box as
    // well, so it must be taken before contentAdvisor() runs.
    const QMap<QString, QString> before = m_edit.options;
    if (!contentAdvisor())
        return;
    // 确定 of the ratings box: create the supervisor password.
    {
        QDialog create(this);
        create.setObjectName(QStringLiteral("CreateSupervisorPassword"));
        create.setWindowTitle(QStringLiteral("创建监护人密码"));
        create.setProperty("modalText", QStringLiteral("创建监护人密码"));
        auto* form = new QFormLayout(&create);
        form->addRow(new QLabel(QStringLiteral("为防止未经授权的用户更改分级审查设置，请提供一个密码。"), &create));
        auto* password = new QLineEdit(&create);
        password->setObjectName(QStringLiteral("SupervisorPassword"));
        password->setEchoMode(QLineEdit::Password);
        auto* confirm = new QLineEdit(&create);
        confirm->setObjectName(QStringLiteral("ConfirmPassword"));
        confirm->setEchoMode(QLineEdit::Password);
        auto* hint = new QLineEdit(&create);
        hint->setObjectName(QStringLiteral("PasswordHint"));
        form->addRow(QStringLiteral("密码(&P):"), password);
        form->addRow(QStringLiteral("确认密码(&C):"), confirm);
        form->addRow(QStringLiteral("提示(&H):"), hint);
        auto* bb = new QDialogButtonBox(&create);
        bb->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
        bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
        // Replaces the usual direct link from accepted to accept: the box closes when the password
        // is not empty and both entries agree. Otherwise a message appears over the box and the
        // typed text stays. Since this is the one way to Accepted, the code after exec can take
        // the password without checking again.
        connect(bb, &QDialogButtonBox::accepted, &create, [&create, password, confirm] {
            if (password->text().isEmpty())
                MessageBox::information(QStringLiteral("请输入密码。"), &create);
            else if (password->text() != confirm->text())
                MessageBox::information(QStringLiteral("您在“密码”和“确认密码”框中键入的密码不一致。请重新键入。"), &create);
            else
                create.accept();
        });
        connect(bb, &QDialogButtonBox::rejected, &create, &QDialog::reject);
        form->addRow(bb);
        if (MessageBox::exec(&create) != QDialog::Accepted) {
            m_edit.options = before;
            return;
        }
        m_edit.options[QStringLiteral("分级审查/监护人密码")] = password->text();
    }
    // Reached after both boxes were accepted. The option is set last, together with the caption,
    // so that the check does not count as on before it has a password.
    m_edit.options[QStringLiteral("分级审查/启用")] = QStringLiteral("1");
    m_advisorEnable->setText(QStringLiteral("禁用(&D)..."));
}

namespace {
// These names fill the store boxes of the certificate list and the import wizard, and they are
// also the second part of the keys 证书/name. Renaming one here would leave its stored certificates
// under the old key. The key 证书/已导出 holds the exported files, so no store may take that name.
QStringList certificateStores()
{
    return {QStringLiteral("个人"), QStringLiteral("其他人"), QStringLiteral("中级证书颁发机构"),
            QStringLiteral("受信任的根证书颁发机构")};
}

// A wizard's 确定 reads 完成 and runs `finish`, which accepts when all is well.
void finishWith(OptionDialog& wizard, std::function<void()> finish)
{
    // Looks the button and its box up in the finished dialog, so it must be called once the dialog
    // has them. If either is not found, the dialog is left unchanged.
    auto* ok = wizard.findChild<QPushButton*>(QStringLiteral("OK"));
    auto* box = wizard.findChild<QDialogButtonBox*>();
    if (!ok || !box)
        return;
    ok->setText(QStringLiteral("完成"));
    // The direct link to accept has to go, or the wizard would close on the click even when
    // `finish` finds the input wrong. From here on `finish` itself must call accept() to close the
    // wizard; 取消 is not touched.
    QObject::disconnect(box, &QDialogButtonBox::accepted, &wizard, &QDialog::accept);
    QObject::connect(ok, &QPushButton::clicked, &wizard, std::move(finish));
}
}  // namespace

void InternetOptionsDialog::certificates()
{
    // Shows the certificates of one store at a time. The list is rebuilt from d.values() by `fill`
    // whenever the store changes or a certificate is imported or removed. The wizards get
    // d.values(), so they work on the options of this box and not directly on m_edit.options.
    OptionDialog d(m_edit.options, QStringLiteral("证书"), "CertificatesDialog", this);
    d.resize(440, 320);
    auto* row = new QHBoxLayout;
    auto* store = new QComboBox(&d);
    store->setObjectName(QStringLiteral("CertStore"));
    row->addWidget(SimForms::label(&d, QStringLiteral("存储(&N):"), store));
    store->addItems(certificateStores());
    row->addWidget(store, 1);
    d.body()->addLayout(row);
    auto* list = new QListWidget(&d);
    list->setObjectName(QStringLiteral("CertList"));
    d.body()->addWidget(list);
    auto* buttons = new QHBoxLayout;
    auto* import = button(QStringLiteral("导入(&I)..."), "CertImport", &d);
    auto* exportButton = button(QStringLiteral("导出(&E)..."), "CertExport", &d);
    auto* remove = button(QStringLiteral("删除(&R)"), "CertRemove", &d);
    buttons->addWidget(import);
    buttons->addWidget(exportButton);
    buttons->addStretch(1);
    buttons->addWidget(remove);
    d.body()->addLayout(buttons);
    // Works the key out at the time of the call, so the handlers act on the store that is selected
    // then. With 个人 selected it gives 证书/个人.
    auto key = [store] { return QStringLiteral("证书/") + store->currentText(); };
    auto fill = [&d, list, key] {
        list->clear();
        const QString v = d.values().value(key());
        if (!v.isEmpty())
            list->addItems(v.split(QLatin1Char('\n')));
    };
    // Connected after the combo box was filled, so adding the names causes no early refresh. The
    // fill() call before run() shows the first store.
    connect(store, &QComboBox::currentIndexChanged, &d, fill);
    connect(remove, &QPushButton::clicked, &d, [&d, list, key, fill] {
        if (!list->currentItem())
            return;
        if (!MessageBox::question(QStringLiteral("无法使用已删除的证书进行解密，也无法用它来签名。您要删除此证书吗？"), &d))
            return;
        // A row is selected, so the key holds at least one certificate and the split needs no test
        // for an empty string. Removing the last one stores an empty string, which `fill` shows as
        // an empty list.
        QStringList all = d.values().value(key()).split(QLatin1Char('\n'));
        all.removeAll(list->currentItem()->text());
        d.values()[key()] = all.join(QLatin1Char('\n'));
        fill();
    });
    // The wizard may put the certificate in another store than the one shown. The list is
    // refreshed in any case, also after a cancel, where it comes out the same.
    connect(import, &QPushButton::clicked, &d, [this, &d, store, fill] {
        importCertificate(d.values(), store->currentText(), &d);
        fill();
    });
    connect(exportButton, &QPushButton::clicked, &d, [this, &d, list] {
        if (!list->currentItem()) {
            MessageBox::information(QStringLiteral("请先在列表中选择要导出的证书。"), &d);
            return;
        }
        exportCertificate(d.values(), list->currentItem()->text(), &d);
    });
    fill();
    d.run();
}

// 证书导入向导: a certificate file of the simulated disk into a store. The file
// is chosen from the ones there are or typed; the certificate joins the store.
void InternetOptionsDialog::importCertificate(QMap<QString, QString>& values, const QString& currentStore, QWidget* parent)
{
    OptionDialog w(values, QStringLiteral("证书导入向导"), "CertImportWizard", parent);
    w.body()->addWidget(new QLabel(QStringLiteral("指定要导入的文件。"), &w));
    auto* form = new QFormLayout;
    auto* file = new QComboBox(&w);
    file->setObjectName(QStringLiteral("CertFile"));
    file->setEditable(true);
    // Maps file names to the certificate each one holds. The finish handler refers to this local
    // map by reference; that holds because w.run() blocks and the map lives until this method
    // returns.
    const QMap<QString, QString> files = BrowserState::certificateFiles();
    file->addItems(files.keys());
    // Adding entries to an empty combo box selects the first one. Taking the selection back makes
    // the learner choose or type a file name.
    file->setCurrentIndex(-1);
    form->addRow(QStringLiteral("文件名(&F):"), file);
    auto* target = new QComboBox(&w);
    target->setObjectName(QStringLiteral("CertImportStore"));
    target->addItems(certificateStores());
    // Starts from the store shown in the certificate box, while another one can still be chosen.
    // The name must match an entry of certificateStores(), as the box is not editable.
    target->setCurrentText(currentStore);
    form->addRow(QStringLiteral("证书存储(&S):"), target);
    w.body()->addLayout(form);
    // The file is read when 完成 is pressed: a name that is not there is told.
    finishWith(w, [&w, file, target, &files] {
        const QString name = file->currentText().trimmed();
        // The name must match a known file exactly, apart from spaces at the ends. On a miss the
        // wizard stays open with the text as typed, so it can be corrected.
        if (!files.contains(name)) {
            MessageBox::information(QStringLiteral("找不到指定的文件。请确认文件名和路径是否正确。"), &w);
            return;
        }
        const QString storeKey = QStringLiteral("证书/") + target->currentText();
        // SkipEmptyParts makes a missing or empty key an empty list; without it the first import
        // would store a blank line before the certificate. A certificate already in the store is
        // not added again, yet the wizard still finishes as a success.
        QStringList all = w.values().value(storeKey).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!all.contains(files.value(name)))
            all << files.value(name);
        w.values()[storeKey] = all.join(QLatin1Char('\n'));
        w.accept();
    });
    // At least 460 pixels wide, or wider if the contents ask for it: a hint of 380 gives 460, a
    // hint of 520 stays 520. It is computed here, after the widgets have been added.
    w.resize(std::max(460, w.sizeHint().width()), w.sizeHint().height());
    w.run();
}

// 证书导出向导: the selected certificate to a .cer file in a folder of the disk.
void InternetOptionsDialog::exportCertificate(QMap<QString, QString>& values, const QString& certificate, QWidget* parent)
{
    // No real file is written. The export is recorded as a line under 证书/已导出 with the file name
    // and the folder.
    OptionDialog w(values, QStringLiteral("证书导出向导"), "CertExportWizard", parent);
    w.body()->addWidget(new QLabel(QStringLiteral("要导出的证书：") + certificate, &w));
    auto* form = new QFormLayout;
    auto* location = new QComboBox(&w);
    location->setObjectName(QStringLiteral("Location"));
    location->addItems({QStringLiteral("桌面"), QStringLiteral("我的文档"), QStringLiteral("考生文件夹")});
    location->setCurrentText(QStringLiteral("我的文档"));
    form->addRow(QStringLiteral("保存在(&I):"), location);
    // The suggested name: the holder's name without the address, or the authority's.
    QString suggested = certificate.section(QLatin1Char('('), 0, 0).trimmed();
    auto* name = new QLineEdit(suggested + QStringLiteral(".cer"), &w);
    name->setObjectName(QStringLiteral("FileName"));
    form->addRow(QStringLiteral("文件名(&N):"), name);
    w.body()->addLayout(form);
    finishWith(w, [&w, location, name] {
        QString file = name->text().trimmed();
        if (file.isEmpty()) {
            MessageBox::information(QStringLiteral("请输入文件名。"), &w);
            return;
        }
        // The extension is added when the name has no dot anywhere: "backup" becomes "backup.cer",
        // while "backup.p7b" and "a.b" stay as typed.
        if (!file.contains(QLatin1Char('.')))
            file += QStringLiteral(".cer");
        // The folder is part of the entry, for example "backup.cer (桌面)", so the same file name in
        // two folders makes two entries, while repeating an export to the same folder adds
        // nothing.
        const QString entry = QStringLiteral("%1 (%2)").arg(file, location->currentText());
        QStringList all = w.values().value(QStringLiteral("证书/已导出")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!all.contains(entry))
            all << entry;
        w.values()[QStringLiteral("证书/已导出")] = all.join(QLatin1Char('\n'));
        w.accept();
    });
    w.resize(std::max(460, w.sizeHint().width()), w.sizeHint().height());
    w.run();
}

void InternetOptionsDialog::autoComplete()
{
    // The check boxes are bound options. The two clear buttons have no stored entries to delete;
    // after a yes they set a marker to "1" in d.values() to record that the learner did it.
    OptionDialog d(m_edit.options, QStringLiteral("自动完成设置"), "AutoCompleteSettings", this);
    OptionBinder& b = d.binder();
    d.body()->addWidget(new QLabel(QStringLiteral("“自动完成”列出以前键入的可能匹配项。\n自动完成功能应用于:"), &d));
    d.body()->addWidget(b.check(QStringLiteral("Web 地址(&A)"), "AcAddresses", QStringLiteral("自动完成/Web 地址"), &d));
    d.body()->addWidget(b.check(QStringLiteral("表单(&F)"), "AcForms", QStringLiteral("自动完成/表单"), &d));
    d.body()->addWidget(b.check(QStringLiteral("表单上的用户名和密码(&P)"), "AcPasswords", QStringLiteral("自动完成/表单上的用户名和密码"), &d));
    d.body()->addWidget(b.check(QStringLiteral("提示我保存密码(&S)"), "AcPrompt", QStringLiteral("自动完成/提示保存密码"), &d));
    auto* row = new QHBoxLayout;
    auto* forms = button(QStringLiteral("清除表单(&C)"), "ClearForms", &d);
    auto* passwords = button(QStringLiteral("清除密码(&L)"), "ClearPasswords", &d);
    connect(forms, &QPushButton::clicked, &d, [&d] {
        if (MessageBox::question(QStringLiteral("清除所有以前的“自动完成”表单项吗？"), &d))
            d.values()[QStringLiteral("自动完成/已清除表单")] = QStringLiteral("1");
    });
    connect(passwords, &QPushButton::clicked, &d, [&d] {
        if (MessageBox::question(QStringLiteral("清除所有以前保存的密码吗？"), &d))
            d.values()[QStringLiteral("自动完成/已清除密码")] = QStringLiteral("1");
    });
    row->addWidget(forms);
    row->addWidget(passwords);
    d.body()->addLayout(row);
    d.run();
}

void InternetOptionsDialog::lanSettings()
{
    // Three check boxes control whether the fields around them can be used: the script address
    // follows its own box, and the proxy address, port, advanced button and local bypass follow
    // the proxy box. Values of disabled fields are kept.
    OptionDialog d(m_edit.options, QStringLiteral("局域网(LAN)设置"), "LanSettings", this);
    OptionBinder& b = d.binder();
    auto* autoBox = new QGroupBox(QStringLiteral("自动配置"), &d);
    auto* av = new QVBoxLayout(autoBox);
    av->addWidget(b.check(QStringLiteral("自动检测设置(&A)"), "AutoDetect", QStringLiteral("局域网/自动检测设置"), autoBox));
    QCheckBox* script = b.check(QStringLiteral("使用自动配置脚本(&S)"), "UseScript", QStringLiteral("局域网/使用自动配置脚本"), autoBox);
    av->addWidget(script);
    auto* srow = new QHBoxLayout;
    QLineEdit* scriptAddress = b.edit("ScriptAddress", QStringLiteral("局域网/脚本地址"), autoBox);
    srow->addWidget(SimForms::label(autoBox, QStringLiteral("地址(&R):"), scriptAddress));
    srow->addWidget(scriptAddress);
    av->addLayout(srow);
    connect(script, &QCheckBox::toggled, scriptAddress, &QWidget::setEnabled);
    scriptAddress->setEnabled(script->isChecked());
    d.body()->addWidget(autoBox);
    auto* proxyBox = new QGroupBox(QStringLiteral("代理服务器"), &d);
    auto* pv = new QVBoxLayout(proxyBox);
    QCheckBox* proxy = b.check(QStringLiteral("为 LAN 使用代理服务器(这些设置不会应用于拨号或 VPN 连接)(&X)"), "UseProxy",
                               QStringLiteral("局域网/使用代理服务器"), proxyBox);
    pv->addWidget(proxy);
    auto* row = new QHBoxLayout;
    QLineEdit* address = b.edit("ProxyAddress", QStringLiteral("局域网/代理地址"), proxyBox);
    row->addWidget(SimForms::label(proxyBox, QStringLiteral("地址(&E):"), address));
    row->addWidget(address, 1);
    QLineEdit* port = b.edit("ProxyPort", QStringLiteral("局域网/代理端口"), proxyBox);
    row->addWidget(SimForms::label(proxyBox, QStringLiteral("端口(&T):"), port));
    port->setMaximumWidth(70);
    row->addWidget(port);
    auto* advanced = button(QStringLiteral("高级(&C)..."), "ProxyAdvanced", proxyBox);
    row->addWidget(advanced);
    pv->addLayout(row);
    QCheckBox* bypass = b.check(QStringLiteral("对于本地地址不使用代理服务器(&B)"), "BypassLocal", QStringLiteral("局域网/跳过本地地址"), proxyBox);
    pv->addWidget(bypass);
    // The list type is written out because the pointers have different classes, from which the
    // compiler cannot deduce a common element type for a braced list.
    auto enable = [address, port, advanced, bypass](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{address, port, advanced, bypass})
            w->setEnabled(on);
    };
    connect(proxy, &QCheckBox::toggled, &d, enable);
    enable(proxy->isChecked());
    d.body()->addWidget(proxyBox);
    // The second box is opened on d.values(), the values of the LAN box, and not on
    // m_edit.options. Its results thus go to the box beneath it first and depend on that one being
    // accepted in turn.
    connect(advanced, &QPushButton::clicked, &d, [&d] {
        OptionDialog p(d.values(), QStringLiteral("代理服务器设置"), "ProxySettings", &d);
        OptionBinder& pb = p.binder();
        auto* servers = new QGroupBox(QStringLiteral("服务器"), &p);
        auto* g = new QGridLayout(servers);
        g->addWidget(new QLabel(QStringLiteral("类型"), servers), 0, 0);
        g->addWidget(new QLabel(QStringLiteral("要使用的代理服务器地址"), servers), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("端口"), servers), 0, 2);
        // The HTTP address and port belong to the LAN box. They are shown here for reference as
        // disabled, unbound fields, so this box cannot change them.
        auto* http = new QLineEdit(p.values().value(QStringLiteral("局域网/代理地址")), servers);
        g->addWidget(SimForms::label(servers, QStringLiteral("HTTP(&H):"), http), 1, 0);
        http->setEnabled(false);
        g->addWidget(http, 1, 1);
        auto* httpPort = new QLineEdit(p.values().value(QStringLiteral("局域网/代理端口")), servers);
        httpPort->setEnabled(false);
        g->addWidget(httpPort, 1, 2);
        QLineEdit* ftp = pb.edit("FtpProxy", QStringLiteral("代理/FTP 地址"), servers);
        g->addWidget(SimForms::label(servers, QStringLiteral("FTP(&F):"), ftp), 2, 0);
        QLineEdit* ftpPort = pb.edit("FtpPort", QStringLiteral("代理/FTP 端口"), servers);
        g->addWidget(ftp, 2, 1);
        g->addWidget(ftpPort, 2, 2);
        QCheckBox* same = pb.check(QStringLiteral("对所有协议均使用相同的代理服务器(&U)"), "SameProxy", QStringLiteral("代理/所有协议相同"), servers);
        g->addWidget(same, 3, 0, 1, 3);
        // Using one server for all protocols makes the separate FTP entries pointless, so ticking
        // the box disables them. The sense is reversed, as with the Windows colours, and the call
        // below sets the opening state.
        auto lock = [ftp, ftpPort](bool s) {
            ftp->setEnabled(!s);
            ftpPort->setEnabled(!s);
        };
        QObject::connect(same, &QCheckBox::toggled, &p, lock);
        lock(same->isChecked());
        p.body()->addWidget(servers);
        auto* exceptions = new QGroupBox(QStringLiteral("例外"), &p);
        auto* ev = new QVBoxLayout(exceptions);
        QLineEdit* exceptionList = pb.edit("ProxyExceptions", QStringLiteral("代理/例外"), exceptions);
        ev->addWidget(SimForms::label(exceptions, QStringLiteral("对于下列字符开头的地址不使用代理服务器(&N):"), exceptionList));
        ev->addWidget(exceptionList);
        ev->addWidget(new QLabel(QStringLiteral("使用分号 ( ; ) 分隔各项。"), exceptions));
        p.body()->addWidget(exceptions);
        p.run();
    });
    d.run();
}


QWidget* InternetOptionsDialog::advancedPage()
{
    // A two-level tree: categories on top, options with check boxes below. The ticks live in the
    // tree until apply() reads them, and the option text is the key in m_edit.advanced, so an
    // option name must be unique across the categories.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("设置:"), page));
    m_advanced = new QTreeWidget(page);
    m_advanced->setObjectName(QStringLiteral("Advanced"));
    m_advanced->setHeaderHidden(true);
    for (const auto& [category, options] : BrowserState::advancedOptions()) {
        auto* top = new QTreeWidgetItem(m_advanced, {category});
        for (const QString& o : options) {
            auto* item = new QTreeWidgetItem(top, {o});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // An option that is missing from the map shows as unticked. Setting a check state is
            // also what makes the box appear; the flag alone does not draw one.
            item->setCheckState(0, m_edit.advanced.value(o) ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_advanced->expandAll();
    v->addWidget(m_advanced);
    auto* restore = button(QStringLiteral("还原默认设置(&R)"), "RestoreAdvanced", page);
    connect(restore, &QPushButton::clicked, this, [this] {
        // A freshly made BrowserState supplies the default settings. Just the ticks in the tree
        // change here, so a restore still needs 确定 or 应用 to take effect and 取消 drops it.
        const BrowserState defaults;
        for (int i = 0; i < m_advanced->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = m_advanced->topLevelItem(i);
            for (int j = 0; j < top->childCount(); ++j)
                top->child(j)->setCheckState(
                    0, defaults.settings.advanced.value(top->child(j)->text(0)) ? Qt::Checked : Qt::Unchecked);
        }
    });
    v->addWidget(restore, 0, Qt::AlignRight);
    return page;
}

// Moves what the pages still hold in widgets into m_edit, then hands m_edit to the state as a
// whole. Settings that write to m_edit as they change, such as zone levels, privacy and the
// options map, need no code here; a new control that keeps its value in its widget does.
void InternetOptionsDialog::apply()
{
    const QString home = m_home->text().trimmed();
    // An empty or blank address means the blank page. The result is written back to the field so
    // that after 应用 the learner sees what was stored; setText does not emit textEdited, so the
    // recorded way is kept.
    m_edit.homePage = home.isEmpty() ? QStringLiteral("about:blank") : home;
    m_home->setText(m_edit.homePage);
    // Makes the spin box take over text that is still being typed, so that value() below returns
    // what the learner sees in the field.
    m_days->interpretText();
    m_edit.historyDays = m_days->value();
    for (int i = 0; i < m_advanced->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_advanced->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j)
            m_edit.advanced[top->child(j)->text(0)] = top->child(j)->checkState(0) == Qt::Checked;
    }
    // The complete settings are replaced before notify(), so listeners read the new values
    // together and not a mixture of old and new.
    m_state.settings = m_edit;
    m_state.notify();
}
