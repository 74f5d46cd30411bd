#include "InternetOptionsDialog.h"

#include "ui/MessageBox.h"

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
QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QString zoneDescription(int level)
{
    switch (level) {
    case 0: return QStringLiteral("高\n- 适用于可能含有有害内容的网站\n- 禁用所有安全性较低的功能");
    case 1: return QStringLiteral("中\n- 下载潜在的不安全内容之前进行提示\n- 不下载未签名的 ActiveX 控件\n- 适用于大多数 Internet 站点");
    case 2: return QStringLiteral("中低\n- 与“中”相同，但不提示\n- 适用于本地网络 (Intranet) 上的站点");
    default: return QStringLiteral("低\n- 提供最少的安全措施和警告提示\n- 适用于绝对信任的站点");
    }
}

QString privacyDescription(int level)
{
    static const char* texts[] = {"- 阻止来自所有网站的所有 Cookie\n- 不能读取该计算机上已有的 Cookie",
                                  "- 阻止没有简洁隐私策略的 Cookie\n- 阻止在未经您明确同意的情况下使用个人可标识信息的 Cookie",
                                  "- 阻止没有简洁隐私策略的第三方 Cookie\n- 阻止未经您明确同意就使用个人可标识信息的第三方 Cookie",
                                  "- 阻止没有简洁隐私策略的第三方 Cookie\n- 限制未经您默许就使用个人可标识信息的第一方 Cookie",
                                  "- 阻止没有简洁隐私策略的第三方 Cookie\n- 限制未经您默许就使用个人可标识信息的第三方 Cookie",
                                  "- 保存来自任何网站的 Cookie\n- 该计算机上已有的 Cookie 可以由创建它们的网站读取"};
    return QString::fromUtf8(texts[qBound(0, level, 5)]);
}
}  // namespace

InternetOptionsDialog::InternetOptionsDialog(BrowserState& state, QWidget* parent)
    : QDialog(parent), m_state(state), m_edit(state.settings)
{
    setObjectName(QStringLiteral("InternetOptions"));
    setWindowTitle(QStringLiteral("Internet 选项"));
    setProperty("modalText", QStringLiteral("Internet 选项"));
    resize(440, 470);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Tabs"));
    tabs->addTab(generalPage(), QStringLiteral("常规"));
    tabs->addTab(securityPage(), QStringLiteral("安全"));
    tabs->addTab(privacyPage(), QStringLiteral("隐私"));
    tabs->addTab(connectionsPage(), QStringLiteral("连接"));
    tabs->addTab(advancedPage(), QStringLiteral("高级"));

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    auto* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    auto* applyButton = buttons->addButton(QStringLiteral("应用(&A)"), QDialogButtonBox::ApplyRole);
    applyButton->setObjectName(QStringLiteral("Apply"));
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
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    auto* homeBox = new QGroupBox(QStringLiteral("主页"), page);
    auto* hv = new QVBoxLayout(homeBox);
    hv->addWidget(new QLabel(QStringLiteral("可以更改主页。"), homeBox));
    auto* hrow = new QHBoxLayout;
    hrow->addWidget(new QLabel(QStringLiteral("地址(R):"), homeBox));
    m_home = new QLineEdit(m_edit.homePage, homeBox);
    m_home->setObjectName(QStringLiteral("HomePage"));
    hrow->addWidget(m_home);
    hv->addLayout(hrow);
    auto* brow = new QHBoxLayout;
    auto* useCurrent = button(QStringLiteral("使用当前页(&C)"), "UseCurrent", homeBox);
    auto* useDefault = button(QStringLiteral("使用默认页(&F)"), "UseDefault", homeBox);
    auto* useBlank = button(QStringLiteral("使用空白页(&B)"), "UseBlank", homeBox);
    useCurrent->setEnabled(!m_state.currentAddress.isEmpty());
    connect(useCurrent, &QPushButton::clicked, this, [this] { m_home->setText(m_state.currentAddress); });
    connect(useDefault, &QPushButton::clicked, this, [this] { m_home->setText(BrowserState::defaultHomePage()); });
    connect(useBlank, &QPushButton::clicked, this, [this] { m_home->setText(QStringLiteral("about:blank")); });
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
    connect(cookies, &QPushButton::clicked, this, [this] {
        if (MessageBox::question(QStringLiteral("删除 Temporary Internet Files 文件夹中的所有 Cookie 吗？"), this)) {
            m_state.cookiesDeleted = true;
            m_state.notify();
        }
    });
    connect(files, &QPushButton::clicked, this, [this] {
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
            m_state.offlineDeleted = m_state.offlineDeleted || offline->isChecked();
            m_state.notify();
        }
    });
    trow->addWidget(cookies);
    trow->addWidget(files);
    trow->addWidget(button(QStringLiteral("设置(&S)..."), "TempSettings", tempBox));
    tv->addLayout(trow);
    v->addWidget(tempBox);

    auto* histBox = new QGroupBox(QStringLiteral("历史记录"), page);
    auto* xv = new QVBoxLayout(histBox);
    auto* xl = new QLabel(QStringLiteral("“历史记录”文件夹中包含有已访问网页的链接，可使用户快速访问最近查看过的网页。"), histBox);
    xl->setWordWrap(true);
    xv->addWidget(xl);
    auto* xrow = new QHBoxLayout;
    xrow->addWidget(new QLabel(QStringLiteral("网页保存在历史记录中的天数(K):"), histBox));
    m_days = new QSpinBox(histBox);
    m_days->setObjectName(QStringLiteral("HistoryDays"));
    m_days->setRange(0, 999);
    m_days->setValue(m_edit.historyDays);
    xrow->addWidget(m_days);
    auto* clear = button(QStringLiteral("清除历史记录(&H)"), "ClearHistory", histBox);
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
    v->addStretch(1);
    return page;
}

QWidget* InternetOptionsDialog::securityPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("选择一个 Web 内容区域来设置它的安全设置。"), page));
    m_zones = new QListWidget(page);
    m_zones->setObjectName(QStringLiteral("Zones"));
    m_zones->setViewMode(QListView::IconMode);
    m_zones->setFlow(QListView::LeftToRight);
    m_zones->setMaximumHeight(80);
    m_zones->addItems(BrowserState::securityZones());
    m_zones->setCurrentRow(0);
    v->addWidget(m_zones);
    auto* box = new QGroupBox(QStringLiteral("该区域的安全级别(&L)"), page);
    auto* h = new QHBoxLayout(box);
    m_zoneLevel = new QSlider(Qt::Vertical, box);
    m_zoneLevel->setObjectName(QStringLiteral("ZoneLevel"));
    m_zoneLevel->setRange(0, 3);
    m_zoneLevel->setInvertedAppearance(true);
    m_zoneLevel->setTickPosition(QSlider::TicksRight);
    m_zoneLevel->setPageStep(1);
    h->addWidget(m_zoneLevel);
    m_zoneText = new QLabel(box);
    m_zoneText->setObjectName(QStringLiteral("ZoneText"));
    m_zoneText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    h->addWidget(m_zoneText, 1);
    v->addWidget(box);
    auto* deflt = button(QStringLiteral("默认级别(&D)"), "ZoneDefault", page);
    v->addWidget(deflt, 0, Qt::AlignRight);
    connect(m_zones, &QListWidget::currentRowChanged, this, &InternetOptionsDialog::showZone);
    connect(m_zoneLevel, &QSlider::valueChanged, this, [this](int level) {
        if (auto* item = m_zones->currentItem()) {
            m_edit.securityLevels[item->text()] = level;
            m_zoneText->setText(zoneDescription(level));
        }
    });
    connect(deflt, &QPushButton::clicked, this, [this] {
        if (auto* item = m_zones->currentItem())
            m_zoneLevel->setValue(item->text() == QStringLiteral("受限制的站点") ? 0 : 1);
    });
    showZone();
    return page;
}

void InternetOptionsDialog::showZone()
{
    auto* item = m_zones->currentItem();
    if (!item)
        return;
    const int level = m_edit.securityLevels.value(item->text(), 1);
    m_zoneLevel->setValue(level);
    m_zoneText->setText(zoneDescription(level));
}

QWidget* InternetOptionsDialog::privacyPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("设置"), page);
    auto* h = new QHBoxLayout(box);
    m_privacy = new QSlider(Qt::Vertical, box);
    m_privacy->setObjectName(QStringLiteral("PrivacyLevel"));
    m_privacy->setRange(0, 5);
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
    auto show = [this](int level) {
        m_edit.privacyLevel = level;
        m_privacyText->setText(BrowserState::privacyLevelNames().value(level) + QLatin1Char('\n') +
                               privacyDescription(level));
    };
    connect(m_privacy, &QSlider::valueChanged, this, show);
    show(m_edit.privacyLevel);
    v->addWidget(new QLabel(QStringLiteral("移动滑块为 Internet 区域选择一个隐私设置。"), page));
    v->addWidget(box);
    auto* deflt = button(QStringLiteral("默认(&D)"), "PrivacyDefault", page);
    connect(deflt, &QPushButton::clicked, this, [this] { m_privacy->setValue(3); });
    v->addWidget(deflt, 0, Qt::AlignRight);
    v->addStretch(1);
    return page;
}

QWidget* InternetOptionsDialog::connectionsPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* intro = new QLabel(QStringLiteral("要设置 Internet 连接，请填写下面的局域网设置。"), page);
    v->addWidget(intro);
    auto* box = new QGroupBox(QStringLiteral("局域网 (LAN) 设置 · 代理服务器"), page);
    auto* bv = new QVBoxLayout(box);
    m_proxy = new QCheckBox(QStringLiteral("为 LAN 使用代理服务器(&X)"), box);
    m_proxy->setObjectName(QStringLiteral("UseProxy"));
    m_proxy->setChecked(m_edit.proxyEnabled);
    bv->addWidget(m_proxy);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("地址(E):"), box));
    m_proxyAddress = new QLineEdit(m_edit.proxyAddress, box);
    m_proxyAddress->setObjectName(QStringLiteral("ProxyAddress"));
    row->addWidget(m_proxyAddress, 1);
    row->addWidget(new QLabel(QStringLiteral("端口(T):"), box));
    m_proxyPort = new QLineEdit(m_edit.proxyPort, box);
    m_proxyPort->setObjectName(QStringLiteral("ProxyPort"));
    m_proxyPort->setMaximumWidth(70);
    m_proxyPort->setInputMask(QString());
    row->addWidget(m_proxyPort);
    bv->addLayout(row);
    auto enable = [this](bool on) {
        m_proxyAddress->setEnabled(on);
        m_proxyPort->setEnabled(on);
    };
    connect(m_proxy, &QCheckBox::toggled, this, enable);
    enable(m_edit.proxyEnabled);
    v->addWidget(box);
    v->addStretch(1);
    return page;
}

QWidget* InternetOptionsDialog::advancedPage()
{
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
            item->setCheckState(0, m_edit.advanced.value(o) ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_advanced->expandAll();
    v->addWidget(m_advanced);
    return page;
}

void InternetOptionsDialog::apply()
{
    const QString home = m_home->text().trimmed();
    m_edit.homePage = home.isEmpty() ? QStringLiteral("about:blank") : home;
    m_home->setText(m_edit.homePage);
    m_days->interpretText();
    m_edit.historyDays = m_days->value();
    m_edit.proxyEnabled = m_proxy->isChecked();
    m_edit.proxyAddress = m_proxyAddress->text().trimmed();
    m_edit.proxyPort = m_proxyPort->text().trimmed();
    for (int i = 0; i < m_advanced->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_advanced->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j)
            m_edit.advanced[top->child(j)->text(0)] = top->child(j)->checkState(0) == Qt::Checked;
    }
    m_state.settings = m_edit;
    m_state.notify();
}
