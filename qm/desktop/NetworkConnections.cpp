/*
 * Shows a simulated folder of network connections, with the dialogs to create, inspect and change
 * them. Each connection is a map of text values held in the shared NetworkState. A command on a
 * connection finds it through current(), changes the state and calls notify(); the changed signal
 * then makes fill() rebuild the list. The property dialogs work on a copy that is stored only
 * after OK. Many changed values also get a "Way." entry that names the route they came by, so the
 * same value set through two routes can be told apart.
 */
#include "NetworkConnections.h"

#include "sim/SimForms.h"
#include "ui/MessageBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace SimForms;

namespace {
const QString kOne = QStringLiteral("1");
// Switches are stored as the text "1" or "0". The comparisons in this code test against "1", so a
// missing key reads as off.
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Every property whose value the change gave keeps that way (NetworkState.h).
void keepWays(ConnectionProperties& now, const ConnectionProperties& before, const QString& way)
{
    // keys() gives a separate list, so the inserts below don't disturb the loop. "Way." entries
    // are skipped, or each call would add "Way.Way." keys. A key missing in before reads as empty:
    // a new "0" counts as a change, a new empty value does not. If Phone goes from "163" to "169"
    // with the way "properties", Way.Phone becomes "properties" and the other entries keep their
    // earlier way.
    const QStringList keys = now.keys();
    for (const QString& k : keys)
        if (!k.startsWith(QLatin1String("Way.")) && now.value(k) != before.value(k))
            now.insert(QStringLiteral("Way.") + k, way);
}

void setUp(QDialog& d, const char* name, const QString& title, int w, int h)
{
    d.setObjectName(QLatin1String(name));
    d.setWindowTitle(title);
    d.setProperty("modalText", title);
    d.resize(w, h);
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& text, QButtonGroup* group)
{
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QLatin1String(name));
    // The group is what makes the buttons exclude each other. Radio buttons with one parent
    // otherwise form a single exclusive set, and the TCP/IP dialog puts its IP pair and its DNS
    // pair on the same parent; without groups, choosing a DNS option would clear the IP option.
    group->addButton(r);
    return r;
}

// Accepts four parts of one to three digits with dots between, ignoring spaces around the whole.
// Empty text fails, so callers for which a field is optional must test for emptiness first.
bool validIp(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    // The pattern lets through numbers up to 999, so each part is checked again here: a last part
    // of 255 passes, 256 fails. Capture 0 is the whole match, which is why the count starts at 1.
    for (int i = 1; i <= 4; ++i)
        if (m.captured(i).toInt() > 255)
            return false;
    return true;
}

// Internet 协议 (TCP/IP) 属性, editing the connection's copy.
void tcpIp(QWidget* parent, ConnectionProperties& c)
{
    // The dialog changes only its own widgets until OK; c is written after that. Since c is itself
    // the working copy of the connection's property dialog, Cancel there also drops what was
    // accepted here.
    QDialog d(parent);
    setUp(d, "TcpIpDialog", QStringLiteral("Internet 协议 (TCP/IP) 属性"), 400, 420);
    auto* v = new QVBoxLayout(&d);
    auto* note = new QLabel(QStringLiteral("如果网络支持此功能，则可以获取自动指派的 IP 设置。否则，您需要从网络系统管理员处获得适当的 IP 设置。"), &d);
    note->setWordWrap(true);
    v->addWidget(note);
    auto* ipGroup = new QButtonGroup(&d);
    QRadioButton* ipAuto = radio(&d, "IpAuto", QStringLiteral("自动获得 IP 地址(&O)"), ipGroup);
    QRadioButton* ipManual = radio(&d, "IpManual", QStringLiteral("使用下面的 IP 地址(&S):"), ipGroup);
    auto* ipBox = new QGroupBox(&d);
    auto* ipForm = new QFormLayout(ipBox);
    QLineEdit* ip = lineEdit(ipBox, "IpAddress", c.value(QStringLiteral("Ip")));
    QLineEdit* mask = lineEdit(ipBox, "SubnetMask", c.value(QStringLiteral("Mask")));
    QLineEdit* gateway = lineEdit(ipBox, "DefaultGateway", c.value(QStringLiteral("Gateway")));
    ipForm->addRow(QStringLiteral("IP 地址(&I):"), ip);
    ipForm->addRow(QStringLiteral("子网掩码(&U):"), mask);
    ipForm->addRow(QStringLiteral("默认网关(&D):"), gateway);
    v->addWidget(ipAuto);
    v->addWidget(ipManual);
    v->addWidget(ipBox);
    auto* dnsGroup = new QButtonGroup(&d);
    QRadioButton* dnsAuto = radio(&d, "DnsAuto", QStringLiteral("自动获得 DNS 服务器地址(&B)"), dnsGroup);
    QRadioButton* dnsManual = radio(&d, "DnsManual", QStringLiteral("使用下面的 DNS 服务器地址(&E):"), dnsGroup);
    auto* dnsBox = new QGroupBox(&d);
    auto* dnsForm = new QFormLayout(dnsBox);
    QLineEdit* dns1 = lineEdit(dnsBox, "PreferredDns", c.value(QStringLiteral("Dns1")));
    QLineEdit* dns2 = lineEdit(dnsBox, "AlternateDns", c.value(QStringLiteral("Dns2")));
    dnsForm->addRow(QStringLiteral("首选 DNS 服务器(&P):"), dns1);
    dnsForm->addRow(QStringLiteral("备用 DNS 服务器(&A):"), dns2);
    v->addWidget(dnsAuto);
    v->addWidget(dnsManual);
    v->addWidget(dnsBox);
    (c.value(QStringLiteral("Dhcp")) == kOne ? ipAuto : ipManual)->setChecked(true);
    (c.value(QStringLiteral("DnsAuto")) == kOne ? dnsAuto : dnsManual)->setChecked(true);
    // Brings both halves of the dialog in line with the chosen buttons. A manual IP address rules
    // out automatic DNS, so that choice is moved to manual and its button disabled; going back to
    // an automatic address enables the button again but leaves DNS on manual. setChecked can fire
    // the toggled signal and enter this again, which ends there because the second call changes
    // nothing.
    auto update = [=] {
        ipBox->setEnabled(ipManual->isChecked());
        if (ipManual->isChecked())
            dnsManual->setChecked(true);
        dnsAuto->setEnabled(ipAuto->isChecked());
        dnsBox->setEnabled(dnsManual->isChecked());
    };
    // The starting choice was set before the signals were connected, so the first pass is made by
    // hand. With Dhcp "0" and DnsAuto "1", for example, it moves the DNS choice to manual before
    // the dialog is shown.
    update();
    QObject::connect(ipGroup, &QButtonGroup::buttonToggled, &d, update);
    QObject::connect(dnsGroup, &QButtonGroup::buttonToggled, &d, update);
    // As the real dialog does: the class C mask is offered once an address is typed.
    QObject::connect(ip, &QLineEdit::editingFinished, &d, [=] {
        // An entry already in the mask field is left alone, and a half-typed address brings no
        // offer. The offered mask is the same whatever the address is.
        if (mask->text().isEmpty() && validIp(ip->text()))
            mask->setText(QStringLiteral("255.255.255.0"));
    });
    // The handler itself calls accept(), so a return before that leaves the dialog open with the
    // entries as typed. It reads the local widgets by reference, which works because exec below
    // ends before this function does.
    v->addWidget(okCancel(&d, [&] {
        if (ipManual->isChecked()) {
            // The address is required, while mask and gateway may be left empty. None of this is
            // checked for an automatic address, as the fields are then disabled and their text is
            // not stored.
            if (!validIp(ip->text()) || (!mask->text().isEmpty() && !validIp(mask->text()))
                || (!gateway->text().trimmed().isEmpty() && !validIp(gateway->text()))) {
                MessageBox::information(QStringLiteral("请输入正确的 IP 地址，例如 192.168.0.10。"), &d);
                return;
            }
            // Leaving the address field may already have filled this in, but the user can clear
            // the mask again, so an empty one is filled once more before it is stored.
            if (mask->text().trimmed().isEmpty())
                mask->setText(QStringLiteral("255.255.255.0"));
        }
        // Both servers are optional even in manual mode; only text that is present has to be a
        // well-formed address.
        if (dnsManual->isChecked()
            && ((!dns1->text().trimmed().isEmpty() && !validIp(dns1->text())) || (!dns2->text().trimmed().isEmpty() && !validIp(dns2->text())))) {
            MessageBox::information(QStringLiteral("请输入正确的 DNS 服务器地址。"), &d);
            return;
        }
        d.accept();
    }));
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    const bool manual = ipManual->isChecked();
    // Dhcp is the opposite of the manual button. With automatic addressing the three address
    // values are emptied, so a connection never carries Dhcp "1" together with an address typed
    // earlier in this dialog.
    c.insert(QStringLiteral("Dhcp"), flag(!manual));
    c.insert(QStringLiteral("Ip"), manual ? ip->text().trimmed() : QString());
    c.insert(QStringLiteral("Mask"), manual ? mask->text().trimmed() : QString());
    c.insert(QStringLiteral("Gateway"), manual ? gateway->text().trimmed() : QString());
    // DNS follows the same pattern as the address: the switch says automatic, and the server
    // values are kept only for manual. Because update() forces manual DNS with a manual address,
    // accepting a manual address stores DnsAuto as "0".
    const bool dns = dnsManual->isChecked();
    c.insert(QStringLiteral("DnsAuto"), flag(!dns));
    c.insert(QStringLiteral("Dns1"), dns ? dns1->text().trimmed() : QString());
    c.insert(QStringLiteral("Dns2"), dns ? dns2->text().trimmed() : QString());
}

// The items a connection uses, with their check boxes and 属性 for TCP/IP.
QWidget* itemsPage(QDialog* d, ConnectionProperties& c, QMap<QString, QCheckBox*>& checks)
{
    // Builds the page without a parent; the caller puts it into a layout or tab, which takes it
    // over. Changes made on the page go straight into c, so c must outlive the dialog d.
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* items = new QListWidget(w);
    items->setObjectName(QStringLiteral("ConnectionItems"));
    items->setAccessibleName(QStringLiteral("此连接使用下列项目"));
    v->addWidget(label(w, QStringLiteral("此连接使用下列项目(&O):"), items));
    const QList<std::pair<QString, QString>> all = {{QStringLiteral("Client"), QStringLiteral("Microsoft 网络客户端")},
                                                    {QStringLiteral("FileSharing"), QStringLiteral("Microsoft 网络的文件和打印机共享")},
                                                    {QStringLiteral("QoS"), QStringLiteral("QoS 数据包计划程序")},
                                                    {QStringLiteral("Tcpip"), QStringLiteral("Internet 协议 (TCP/IP)")}};
    for (const auto& [key, text] : all) {
        auto* item = new QListWidgetItem(text, items);
        // The property key travels with the item, so the handlers below don't depend on the shown
        // text or on the row order.
        item->setData(Qt::UserRole, key);
        item->setCheckState(c.value(key) == kOne ? Qt::Checked : Qt::Unchecked);
    }
    // Connected only after the list is filled. setData on an item already in the list also emits
    // itemChanged, at a time when its box still reads as unchecked; connected earlier, the handler
    // would write "0" for the key before its stored value was read, and all boxes would come up
    // empty.
    QObject::connect(items, &QListWidget::itemChanged, d, [&c](QListWidgetItem* item) {
        c.insert(item->data(Qt::UserRole).toString(), flag(item->checkState() == Qt::Checked));
    });
    v->addWidget(items);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* props = button(w, "ItemProperties", QStringLiteral("属性(&R)"));
    row->addWidget(props);
    v->addLayout(row);
    QObject::connect(props, &QPushButton::clicked, d, [d, items, &c] {
        // Only the TCP/IP item has a dialog behind it. With nothing selected, or another item
        // selected, the user gets the hint instead.
        if (!items->currentItem() || items->currentItem()->data(Qt::UserRole).toString() != QLatin1String("Tcpip")) {
            MessageBox::information(QStringLiteral("请先选择“Internet 协议 (TCP/IP)”。"), d);
            return;
        }
        tcpIp(d, c);
    });
    // A double click goes through the button, so it gets the same test of the selected item.
    QObject::connect(items, &QListWidget::itemDoubleClicked, props, &QPushButton::click);
    (void)checks;
    return w;
}

// Edits one connection and returns true only when the dialog was accepted. Values reach the copy
// by two routes: the item list and the TCP/IP dialog write to it while this dialog is open, the
// other fields are read from their widgets after OK. The caller's map is replaced as a whole at
// the end, so after Cancel it is unchanged.
bool connectionProperties(QWidget* parent, ConnectionProperties& original)
{
    ConnectionProperties c = original;
    const QString type = c.value(QStringLiteral("Type"));
    const bool lan = type == NetworkState::lanType();
    QDialog d(parent);
    setUp(d, "ConnectionPropertiesDialog", c.value(QStringLiteral("Name")) + QStringLiteral(" 属性"), 420, 460);
    auto* v = new QVBoxLayout(&d);
    auto* tabs = new QTabWidget(&d);
    tabs->setObjectName(QStringLiteral("PropertyTabs"));
    v->addWidget(tabs);
    QMap<QString, QCheckBox*> checks;
    // Makes a check box for one property and remembers it under its key, so that one loop after OK
    // can store them all. The key also forms the object name: "Firewall" gives "PropFirewall".
    auto check = [&](QWidget* w, QLayout* l, const char* key, const QString& text) {
        QCheckBox* box = checkBox(w, QByteArray("Prop").append(key).constData(), text, c.value(QLatin1String(key)) == kOne);
        l->addWidget(box);
        checks.insert(QLatin1String(key), box);
    };
    // These stay null when the connection's type has no such field. The code after OK uses that to
    // tell which values to store, so a broadband connection gets no Phone and a LAN connection no
    // Redial.
    QLineEdit* phone = nullptr;
    QLineEdit* service = nullptr;
    QSpinBox* redial = nullptr;
    QComboBox* interval = nullptr;
    QComboBox* idle = nullptr;

    auto* general = new QWidget;
    auto* gv = new QVBoxLayout(general);
    gv->addWidget(new QLabel(QStringLiteral("连接时使用: %1").arg(c.value(QStringLiteral("Device"), QStringLiteral("WAN 微型端口 (PPPOE)"))), general));
    // The general page depends on the type: a LAN connection shows its items here, dial-up its
    // phone number, and the remaining case an optional service name. The connections that are not
    // LAN get the item list on a page of its own further down.
    if (lan) {
        QWidget* items = itemsPage(&d, c, checks);
        gv->addWidget(items, 1);
    } else if (type == NetworkState::dialUpType()) {
        auto* form = new QFormLayout;
        phone = lineEdit(general, "PropPhone", c.value(QStringLiteral("Phone")));
        form->addRow(QStringLiteral("电话号码(&E):"), phone);
        gv->addLayout(form);
    } else {
        auto* form = new QFormLayout;
        service = lineEdit(general, "PropServiceName", c.value(QStringLiteral("Service")));
        form->addRow(QStringLiteral("服务名 (可选)(&S):"), service);
        gv->addLayout(form);
    }
    check(general, gv, "ShowIcon", QStringLiteral("连接后在通知区域显示图标(&W)"));
    if (lan)
        check(general, gv, "Notify", QStringLiteral("此连接被限制或无连接时通知我(&M)"));
    gv->addStretch(lan ? 0 : 1);
    tabs->addTab(general, QStringLiteral("常规"));

    if (!lan) {
        auto* options = new QWidget;
        auto* ov = new QVBoxLayout(options);
        check(options, ov, "ShowProgress", QStringLiteral("连接时显示进度(&H)"));
        check(options, ov, "PromptName", QStringLiteral("提示名称、密码和证书等(&P)"));
        auto* form = new QFormLayout;
        // The fallback values here, 3 tries, one minute and no idle limit, are the same ones the
        // wizard stores in a new connection.
        redial = spinBox(options, "PropRedial", 0, 99, c.value(QStringLiteral("Redial"), QStringLiteral("3")).toInt());
        // The shown text is itself the stored value, both here and for the idle time. Rewording an
        // entry therefore changes what is stored, and the defaults written by the wizard have to
        // be spelled like the entries in these lists.
        interval = comboBox(options, "PropRedialInterval",
                            {QStringLiteral("1 秒"), QStringLiteral("5 秒"), QStringLiteral("10 秒"), QStringLiteral("30 秒"),
                             QStringLiteral("1 分钟"), QStringLiteral("2 分钟"), QStringLiteral("5 分钟"), QStringLiteral("10 分钟")},
                            c.value(QStringLiteral("RedialInterval"), QStringLiteral("1 分钟")));
        idle = comboBox(options, "PropIdleHangup",
                        {QStringLiteral("从不"), QStringLiteral("1 分钟"), QStringLiteral("5 分钟"), QStringLiteral("10 分钟"),
                         QStringLiteral("20 分钟"), QStringLiteral("30 分钟"), QStringLiteral("1 小时"), QStringLiteral("2 小时"),
                         QStringLiteral("4 小时"), QStringLiteral("8 小时"), QStringLiteral("24 小时")},
                        c.value(QStringLiteral("IdleHangup"), QStringLiteral("从不")));
        form->addRow(QStringLiteral("重拨次数(&R):"), redial);
        form->addRow(QStringLiteral("重拨间隔(&T):"), interval);
        form->addRow(QStringLiteral("挂断前的空闲时间(&I):"), idle);
        ov->addLayout(form);
        ov->addStretch(1);
        tabs->addTab(options, QStringLiteral("选项"));
        tabs->addTab(itemsPage(&d, c, checks), QStringLiteral("网络"));
    }

    auto* advanced = new QWidget;
    auto* av = new QVBoxLayout(advanced);
    auto* fw = new QGroupBox(QStringLiteral("Internet 连接防火墙"), advanced);
    auto* fwv = new QVBoxLayout(fw);
    check(fw, fwv, "Firewall", QStringLiteral("通过限制或阻止来自 Internet 的对此计算机的访问来保护我的计算机和网络(&P)"));
    av->addWidget(fw);
    auto* share = new QGroupBox(QStringLiteral("Internet 连接共享"), advanced);
    auto* sv = new QVBoxLayout(share);
    check(share, sv, "Share", QStringLiteral("允许其他网络用户通过此计算机的 Internet 连接来连接(&N)"));
    check(share, sv, "ShareControl", QStringLiteral("允许其他网络用户控制或禁用共享的 Internet 连接(&O)"));
    av->addWidget(share);
    av->addStretch(1);
    tabs->addTab(advanced, QStringLiteral("高级"));

    v->addWidget(okCancel(&d, [&] {
        // Only dial-up has the phone field, so for other types the null test lets OK through at
        // once.
        if (phone && phone->text().trimmed().isEmpty()) {
            MessageBox::information(QStringLiteral("请输入电话号码。"), &d);
            return;
        }
        d.accept();
    }));
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return false;
    // Covers the boxes made by check(). The connection items are not among them, since their
    // handler has already written them into c; this loop leaves those values as they are.
    for (auto it = checks.cbegin(); it != checks.cend(); ++it)
        c.insert(it.key(), flag(it.value()->isChecked()));
    if (phone)
        c.insert(QStringLiteral("Phone"), phone->text().trimmed());
    if (service)
        c.insert(QStringLiteral("Service"), service->text().trimmed());
    // The three redial fields are created together, so testing one pointer is enough for all.
    if (redial) {
        c.insert(QStringLiteral("Redial"), QString::number(redial->value()));
        c.insert(QStringLiteral("RedialInterval"), interval->currentText());
        c.insert(QStringLiteral("IdleHangup"), idle->currentText());
    }
    // Control over sharing means nothing without sharing. This has to follow the loop above, which
    // stores the box as ticked: Share "0" with ShareControl "1" ends as "0" for both.
    if (c.value(QStringLiteral("Share")) != kOne)
        c.insert(QStringLiteral("ShareControl"), QStringLiteral("0"));
    original = c;
    return true;
}
}  // namespace

NetworkConnections::NetworkConnections(NetworkState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    // QMainWindow marks itself as a separate window even when it has a parent. Resetting the flags
    // makes it an ordinary child widget that can sit inside the task's frame.
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("NetworkConnections"));
    setWindowTitle(QStringLiteral("网络连接"));
    // Creates one action per command. Menus, the context menu and the task pane all use these same
    // objects, so a command behaves alike wherever it is started. Adding the action to the window
    // is what lets its shortcut work here.
    auto act = [this](const QString& text, const char* name, void (NetworkConnections::*slot)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction* create = act(QStringLiteral("新建连接(&N)..."), "CreateConnection", &NetworkConnections::newConnection);
    QAction* props = act(QStringLiteral("属性(&R)"), "ConnectionProperties", &NetworkConnections::properties);
    QAction* stat = act(QStringLiteral("状态(&U)"), "ConnectionStatus", &NetworkConnections::status);
    QAction* toggle = act(QStringLiteral("禁用(&B)"), "ToggleEnabled", &NetworkConnections::toggleEnabled);
    QAction* ren = act(QStringLiteral("重命名(&M)"), "RenameConnection", &NetworkConnections::rename);
    ren->setShortcut(QKeySequence(Qt::Key_F2));
    // Limits F2 to times when the focus is inside this widget; the default would make it act
    // throughout the surrounding top-level window. Delete is limited in the same way below.
    ren->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QAction* del = act(QStringLiteral("删除(&D)"), "DeleteConnection", &NetworkConnections::remove);
    del->setShortcut(QKeySequence::Delete);
    del->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QAction* shortcutAction = act(QStringLiteral("创建快捷方式(&S)"), "CreateShortcut", &NetworkConnections::shortcut);
    QAction* def = act(QStringLiteral("设置为默认连接(&F)"), "SetDefaultConnection", &NetworkConnections::setDefault);

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    for (QAction* a : {toggle, stat})
        file->addAction(a);
    file->addSeparator();
    for (QAction* a : {def, shortcutAction, del, ren, props})
        file->addAction(a);
    menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    menuBar()->addMenu(QStringLiteral("查看(&V)"));
    QMenu* advanced = menuBar()->addMenu(QStringLiteral("高级(&N)"));
    advanced->addAction(create);
    menuBar()->addMenu(QStringLiteral("帮助(&H)"));

    auto* bar = addToolBar(QStringLiteral("标准按钮"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("后退"))->setEnabled(false);
    bar->addAction(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral("向上"))->setEnabled(false);
    bar->addSeparator();
    bar->addAction(style()->standardIcon(QStyle::SP_DirIcon), QStringLiteral("文件夹"))->setEnabled(false);

    // The task pane of the folder window.
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("TaskPane"));
    pane->setStyleSheet(QStringLiteral("#TaskPane{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #7ba2e7,stop:1 #6375d6);}"
                                       "QPushButton{color:#0c32a8;background:#d6dff7;border:none;text-align:left;padding:3px 6px;}"
                                       "QPushButton:hover{text-decoration:underline;}"
                                       "QLabel{color:white;font-weight:bold;padding:6px 4px 2px 4px;}"));
    pane->setFixedWidth(200);
    auto* pv = new QVBoxLayout(pane);
    pv->setContentsMargins(8, 8, 8, 8);
    pv->setSpacing(1);
    pv->addWidget(new QLabel(QStringLiteral("网络任务"), pane));
    // A pane button triggers the action instead of calling the slot, so a click takes the same
    // path as the menu entry.
    auto link = [&](const QString& text, QAction* a, const char* name) {
        QPushButton* b = button(pane, name, text);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        pv->addWidget(b);
    };
    link(QStringLiteral("创建一个新的连接"), create, "TaskCreate");
    link(QStringLiteral("禁用/启用此网络设备"), toggle, "TaskToggle");
    link(QStringLiteral("重命名此连接"), ren, "TaskRename");
    link(QStringLiteral("查看此连接的状态"), stat, "TaskStatus");
    link(QStringLiteral("更改此连接的设置"), props, "TaskProperties");
    pv->addWidget(new QLabel(QStringLiteral("详细信息"), pane));
    m_details = new QLabel(pane);
    m_details->setObjectName(QStringLiteral("Details"));
    m_details->setWordWrap(true);
    m_details->setStyleSheet(QStringLiteral("QLabel{color:black;font-weight:normal;background:#d6dff7;}"));
    pv->addWidget(m_details);
    pv->addStretch(1);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("Connections"));
    m_list->setAccessibleName(QStringLiteral("网络连接"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(40, 40));
    m_list->setGridSize(QSize(150, 84));
    m_list->setWordWrap(true);
    m_list->setMovement(QListView::Static);
    // The list shows the actions added to it as its context menu, so no handler for building a
    // menu is needed.
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* sep = new QAction(this);
    sep->setSeparator(true);
    auto* sep2 = new QAction(this);
    sep2->setSeparator(true);
    m_list->addActions({toggle, stat, sep, def, shortcutAction, del, ren, sep2, props});
    // Follows the selection. The command offers to enable only when a connection is selected and
    // its Enabled is not "1"; with no selection it keeps the text for disabling.
    connect(m_list, &QListWidget::currentRowChanged, this, [this, toggle] {
        const int i = current();
        toggle->setText(i >= 0 && m_state.connections.at(i).value(QStringLiteral("Enabled")) != kOne ? QStringLiteral("启用(&A)")
                                                                                                      : QStringLiteral("禁用(&B)"));
        showDetails();
    });
    // A LAN connection that is enabled opens its status. A disabled one has no status to show, and
    // dial-up and broadband connections go to their properties as well.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        const int i = current();
        if (i >= 0 && m_state.connections.at(i).value(QStringLiteral("Type")) == NetworkState::lanType()
            && m_state.connections.at(i).value(QStringLiteral("Enabled")) == kOne)
            status();
        else
            properties();
    });

    auto* split = new QSplitter;
    split->addWidget(pane);
    split->addWidget(m_list);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    statusBar()->showMessage(QStringLiteral("%1 个对象").arg(m_state.connections.size()));
    // Commands don't touch the list themselves; they change the state and rely on this connection
    // to redraw it.
    connect(&m_state, &NetworkState::changed, this, &NetworkConnections::fill);
    // The first filling comes last because fill() uses both the list and the details label.
    fill();
}

// Finds the selected connection by name, not by row. Names must therefore stay unique, and that is
// why both the wizard and the rename dialog refuse a name already taken. Gives -1 when nothing is
// selected, so callers test for that before they index the list.
int NetworkConnections::current() const
{
    QListWidgetItem* item = m_list->currentItem();
    return item ? m_state.indexOf(item->text().section(QLatin1Char('\n'), 0, 0)) : -1;
}

void NetworkConnections::fill()
{
    // Kept as text because clear() deletes the items. The selection is restored by name; after a
    // rename or a deletion no item matches, and the list is left with nothing selected.
    const QString selected = m_list->currentItem() ? m_list->currentItem()->text() : QString();
    // Clearing and reselecting would otherwise fire the selection handler while the list is only
    // partly filled. The details are refreshed once at the end by a direct call.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const ConnectionProperties& c : m_state.connections) {
        const bool lan = c.value(QStringLiteral("Type")) == NetworkState::lanType();
        const bool on = c.value(QStringLiteral("Enabled")) == kOne;
        // An enabled connection reads as connected only if it is a LAN; dial-up and broadband show
        // as disconnected, since nothing in this window dials. This text appears in the tooltip,
        // not in the item, whose text must stay the plain name for current().
        QString state = lan ? (on ? QStringLiteral("已连接上") : QStringLiteral("已禁用")) : (on ? QStringLiteral("已断开") : QStringLiteral("已禁用"));
        if (c.value(QStringLiteral("Default")) == kOne)
            state += QStringLiteral(", 默认");
        auto* item = new QListWidgetItem(style()->standardIcon(lan ? QStyle::SP_DriveNetIcon : QStyle::SP_ComputerIcon),
                                         c.value(QStringLiteral("Name")));
        item->setToolTip(state);
        if (!on)
            item->setForeground(Qt::gray);
        m_list->addItem(item);
        if (item->text() == selected)
            m_list->setCurrentItem(item);
    }
    statusBar()->showMessage(QStringLiteral("%1 个对象").arg(m_state.connections.size()));
    showDetails();
}

void NetworkConnections::showDetails()
{
    const int i = current();
    if (i < 0) {
        m_details->setText(QStringLiteral("网络连接"));
        return;
    }
    const ConnectionProperties& c = m_state.connections.at(i);
    // The label shows rich text, so the name is escaped; a "<" in it would otherwise be taken as
    // markup. Passing all three values in one arg() call fills the places in a single pass, so a
    // name that contains "%2" is shown as it is and not replaced by the type.
    m_details->setText(QStringLiteral("<b>%1</b><br>%2<br>%3").arg(c.value(QStringLiteral("Name")).toHtmlEscaped(),
                                                                 c.value(QStringLiteral("Type")),
                                                                 c.value(QStringLiteral("Enabled")) == kOne ? QStringLiteral("已启用") : QStringLiteral("已禁用")));
}

// Runs the wizard on a stack of pages and adds one connection when it is completed. The pages only
// hold widgets; the state is read for the check of the name but not written until the dialog has
// been accepted on the last page.
void NetworkConnections::newConnection()
{
    QDialog w(this);
    setUp(w, "NewConnectionWizard", QStringLiteral("新建连接向导"), 500, 380);
    auto* v = new QVBoxLayout(&w);
    auto* pages = new QStackedWidget(&w);
    pages->setObjectName(QStringLiteral("WizardPages"));
    v->addWidget(pages, 1);
    // Adds a page with heading and note to the stack and returns it with its layout, so the caller
    // can put the page's own fields below. The page's number is the order in which this is called.
    auto page = [&](const QString& heading, const QString& note) {
        auto* p = new QWidget;
        auto* pv = new QVBoxLayout(p);
        pv->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(heading), p));
        auto* n = new QLabel(note, p);
        n->setWordWrap(true);
        pv->addWidget(n);
        pages->addWidget(p);
        return std::make_pair(p, pv);
    };
    // These are indexes into the stack, so they must follow the order of the page() calls below. A
    // page inserted between them without a matching entry here would shift the numbers, and the
    // buttons would lead to the wrong pages.
    enum { Welcome, Kind, Prepare, Method, IspName, Phone, Account, Finish };
    page(QStringLiteral("欢迎使用新建连接向导"), QStringLiteral("此向导帮助您: 连接到 Internet；连接到专用网络；设置家庭或小型办公室网络。\n\n要继续，请单击“下一步”。"))
        .second->addStretch(1);
    auto [kindPage, kv] = page(QStringLiteral("网络连接类型"), QStringLiteral("您想做什么?"));
    auto* kindGroup = new QButtonGroup(&w);
    QRadioButton* internet = radio(kindPage, "WizTypeInternet", QStringLiteral("连接到 Internet(&C)"), kindGroup);
    QRadioButton* work = radio(kindPage, "WizTypeWork", QStringLiteral("连接到我的工作场所的网络(&O)"), kindGroup);
    internet->setChecked(true);
    kv->addWidget(internet);
    kv->addWidget(work);
    kv->addStretch(1);
    auto [preparePage, prv] = page(QStringLiteral("准备好"), QStringLiteral("向导准备设置您的 Internet 连接。"));
    auto* prepareGroup = new QButtonGroup(&w);
    QRadioButton* isp = radio(preparePage, "WizFromIsp", QStringLiteral("从 Internet 服务提供商 (ISP) 列表选择(&L)"), prepareGroup);
    QRadioButton* manual = radio(preparePage, "WizManual", QStringLiteral("手动设置我的连接(&M)"), prepareGroup);
    QRadioButton* cd = radio(preparePage, "WizCd", QStringLiteral("使用我从 ISP 得到的 CD(&C)"), prepareGroup);
    // The preselected choice is not one the wizard goes on with: the user has to pick the manual
    // setup before the next page opens.
    isp->setChecked(true);
    for (QRadioButton* r : {isp, manual, cd})
        prv->addWidget(r);
    prv->addStretch(1);
    auto [methodPage, mv] = page(QStringLiteral("Internet 连接"), QStringLiteral("您想怎样连接到 Internet?"));
    auto* methodGroup = new QButtonGroup(&w);
    QRadioButton* dial = radio(methodPage, "WizDialup", QStringLiteral("用拨号调制解调器连接(&D)"), methodGroup);
    QRadioButton* pppoe = radio(methodPage, "WizBroadband", QStringLiteral("用要求用户名和密码的宽带连接来连接(&U)"), methodGroup);
    QRadioButton* always = radio(methodPage, "WizAlwaysOn", QStringLiteral("用一直在线的宽带连接来连接(&A)"), methodGroup);
    dial->setChecked(true);
    for (QRadioButton* r : {dial, pppoe, always})
        mv->addWidget(r);
    mv->addStretch(1);
    auto [namePage, nv] = page(QStringLiteral("连接名"), QStringLiteral("提供您 Internet 连接的服务名是什么?"));
    QLineEdit* name = lineEdit(namePage, "WizIspName");
    nv->addWidget(label(namePage, QStringLiteral("ISP 名称(&A)"), name));
    nv->addWidget(name);
    nv->addStretch(1);
    auto [phonePage, phv] = page(QStringLiteral("要拨的电话号码"), QStringLiteral("您的 ISP 电话号码是什么?"));
    QLineEdit* phone = lineEdit(phonePage, "WizPhone");
    phv->addWidget(label(phonePage, QStringLiteral("电话号码(&P):"), phone));
    phv->addWidget(phone);
    phv->addStretch(1);
    auto [accountPage, av] = page(QStringLiteral("Internet 帐户信息"), QStringLiteral("您将需要帐户名和密码来登录到您的 Internet 帐户。"));
    auto* af = new QFormLayout;
    QLineEdit* user = lineEdit(accountPage, "WizUserName");
    QLineEdit* password = lineEdit(accountPage, "WizPassword");
    QLineEdit* confirmPassword = lineEdit(accountPage, "WizConfirmPassword");
    password->setEchoMode(QLineEdit::Password);
    confirmPassword->setEchoMode(QLineEdit::Password);
    af->addRow(QStringLiteral("用户名(&U):"), user);
    af->addRow(QStringLiteral("密码(&P):"), password);
    af->addRow(QStringLiteral("确认密码(&C):"), confirmPassword);
    av->addLayout(af);
    QCheckBox* anyUser = checkBox(accountPage, "WizAnyUser", QStringLiteral("任何用户从这台计算机连接到 Internet 时使用此帐户名和密码(&S)"), true);
    QCheckBox* isDefault = checkBox(accountPage, "WizDefault", QStringLiteral("把它作为默认的 Internet 连接(&M)"), true);
    QCheckBox* firewall = checkBox(accountPage, "WizFirewall", QStringLiteral("打开这个连接的 Internet 连接防火墙(&T)"), true);
    for (QCheckBox* c : {anyUser, isDefault, firewall})
        av->addWidget(c);
    av->addStretch(1);
    auto [finishPage, fv] = page(QStringLiteral("正在完成新建连接向导"), QStringLiteral("您已成功完成创建下列连接需要的步骤。"));
    // The connection as the steps have set it up, filled when the page is reached.
    auto* summary = new QListWidget(finishPage);
    summary->setObjectName(QStringLiteral("WizSummary"));
    summary->setAccessibleName(QStringLiteral("要创建的连接"));
    summary->setSelectionMode(QAbstractItemView::NoSelection);
    summary->setFocusPolicy(Qt::NoFocus);
    fv->addWidget(summary, 1);
    fv->addWidget(new QLabel(QStringLiteral("此连接将被保存在“网络连接”文件夹中。"), finishPage));
    QCheckBox* desktop = checkBox(finishPage, "WizShortcut", QStringLiteral("在我的桌面上添加一个到此连接的快捷方式(&S)"));
    fv->addWidget(desktop);
    fv->addWidget(new QLabel(QStringLiteral("要创建此连接并关闭向导，请单击“完成”。"), finishPage));
    auto [donePage, dv] = page(QStringLiteral("Internet 连接"), QStringLiteral("一直在线的宽带连接不需要设置，它已经可以使用了。请单击“完成”关闭向导。"));
    (void)donePage;
    dv->addStretch(1);
    // The page for always-on connections was added last, after Finish, so its index is 8. It lies
    // outside the enum and is reached only from Method.
    const int alwaysOnPage = pages->count() - 1;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* back = button(&w, "WizBack", QStringLiteral("< 上一步(&B)"));
    QPushButton* next = button(&w, "WizNext", QStringLiteral("下一步(&N) >"));
    QPushButton* finish = button(&w, "WizFinish", QStringLiteral("完成"));
    QPushButton* cancel = button(&w, "WizCancel", QStringLiteral("取消"));
    for (QPushButton* b : {back, next, finish, cancel})
        buttons->addWidget(b);
    v->addLayout(buttons);
    QList<int> trail;   // pages visited, for 上一步
    // Rebuilds the summary from the widgets each time Finish is shown, so changes made after going
    // back appear in it. The phone number is listed only for dial-up, the user name only if there
    // is one, and the password not at all.
    auto summarize = [=] {
        summary->clear();
        summary->addItem(name->text().trimmed());
        if (dial->isChecked())
            summary->addItem(QStringLiteral("• 通过拨号调制解调器连接，电话号码 %1").arg(phone->text().trimmed()));
        else
            summary->addItem(QStringLiteral("• 通过要求用户名和密码的宽带连接来连接"));
        if (!user->text().trimmed().isEmpty())
            summary->addItem(QStringLiteral("• 用户名：%1").arg(user->text().trimmed()));
        summary->addItem(anyUser->isChecked() ? QStringLiteral("• 任何用户都使用此帐户名和密码")
                                              : QStringLiteral("• 只有创建此连接的用户使用此帐户名和密码"));
        if (isDefault->isChecked())
            summary->addItem(QStringLiteral("• 这是默认的 Internet 连接"));
        if (firewall->isChecked())
            summary->addItem(QStringLiteral("• 已打开 Internet 连接防火墙"));
    };
    // Sets the buttons for the current page. Finish and the always-on page both end the wizard, so
    // on these the next button gives way to the finish button.
    auto update = [=] {
        const int i = pages->currentIndex();
        if (i == Finish)
            summarize();
        back->setEnabled(i != Welcome);
        const bool last = i == Finish || i == alwaysOnPage;
        next->setVisible(!last);
        finish->setVisible(last);
    };
    update();
    auto go = [=, &trail](int to) {
        // The page being left must be noted before the index changes. With broadband the trail
        // becomes 0, 1, 2, 3, 4, 6, so going back from Finish leads to Account and then to
        // IspName, without passing the phone page that was skipped.
        trail << pages->currentIndex();
        pages->setCurrentIndex(to);
        update();
    };
    connect(back, &QPushButton::clicked, &w, [=, &trail] {
        // Steps back along the pages actually visited and takes each off the trail. Entries stay
        // in their fields, since the pages themselves are kept.
        if (!trail.isEmpty())
            pages->setCurrentIndex(trail.takeLast());
        update();
    });
    // Checks the current page before moving on. A return after a message keeps the page and the
    // trail as they were, and only go() moves forward.
    connect(next, &QPushButton::clicked, &w, [=, this, &w] {
        switch (pages->currentIndex()) {
        case Welcome: go(Kind); break;
        case Kind:
            if (work->isChecked()) {
                MessageBox::information(QStringLiteral("本练习只设置到 Internet 的连接。"), &w);
                return;
            }
            go(Prepare);
            break;
        case Prepare:
            if (!manual->isChecked()) {
                MessageBox::information(QStringLiteral("请选择“手动设置我的连接”。"), &w);
                return;
            }
            go(Method);
            break;
        // An always-on connection needs no settings, so it skips name, phone and account and goes
        // straight to its closing page.
        case Method: go(always->isChecked() ? alwaysOnPage : IspName); break;
        case IspName:
            if (name->text().trimmed().isEmpty()) {
                MessageBox::information(QStringLiteral("请输入 ISP 名称。"), &w);
                return;
            }
            // The name is tested without the spaces around it, the same form in which it is stored
            // later.
            if (m_state.indexOf(name->text().trimmed()) >= 0) {
                MessageBox::information(QStringLiteral("已有名为“%1”的连接，请换一个名称。").arg(name->text().trimmed()), &w);
                return;
            }
            // Only dial-up needs a phone number; broadband goes on to the account page.
            go(dial->isChecked() ? Phone : Account);
            break;
        case Phone:
            if (phone->text().trimmed().isEmpty()) {
                MessageBox::information(QStringLiteral("请输入电话号码。"), &w);
                return;
            }
            go(Account);
            break;
        case Account:
            // The two entries only have to agree. An empty user name and two empty password fields
            // are accepted.
            if (password->text() != confirmPassword->text()) {
                MessageBox::information(QStringLiteral("您键入的密码不匹配。请重新键入密码。"), &w);
                return;
            }
            go(Finish);
            break;
        default: break;
        }
    });
    connect(finish, &QPushButton::clicked, &w, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &w, &QDialog::reject);
    // The finish button also accepts the dialog on the always-on page. The second test stops
    // there, so that path closes the wizard without adding a connection.
    if (MessageBox::exec(&w) != QDialog::Accepted || pages->currentIndex() != Finish)
        return;
    const bool dialUp = dial->isChecked();
    // The values not asked for in the wizard are given fixed starts: enabled, automatic address
    // and DNS, all four items on, no sharing. The address keys are left out, and a missing key
    // reads as empty in the TCP/IP dialog.
    ConnectionProperties c{{QStringLiteral("Name"), name->text().trimmed()},
                           {QStringLiteral("Type"), dialUp ? NetworkState::dialUpType() : NetworkState::broadbandType()},
                           {QStringLiteral("Device"), dialUp ? QStringLiteral("调制解调器 - 标准 56000 bps 调制解调器")
                                                             : QStringLiteral("WAN 微型端口 (PPPOE)")},
                           {QStringLiteral("Enabled"), kOne},
                           {QStringLiteral("User"), user->text().trimmed()},
                           {QStringLiteral("Password"), password->text()},
                           {QStringLiteral("AllUsers"), flag(anyUser->isChecked())},
                           {QStringLiteral("Default"), flag(isDefault->isChecked())},
                           {QStringLiteral("Firewall"), flag(firewall->isChecked())},
                           {QStringLiteral("Shortcut"), flag(desktop->isChecked())},
                           {QStringLiteral("Dhcp"), kOne},
                           {QStringLiteral("DnsAuto"), kOne},
                           {QStringLiteral("ShowIcon"), kOne},
                           {QStringLiteral("Share"), QStringLiteral("0")},
                           {QStringLiteral("ShareControl"), QStringLiteral("0")},
                           {QStringLiteral("PromptName"), kOne},
                           {QStringLiteral("ShowProgress"), kOne},
                           {QStringLiteral("Redial"), QStringLiteral("3")},
                           {QStringLiteral("RedialInterval"), QStringLiteral("1 分钟")},
                           {QStringLiteral("IdleHangup"), QStringLiteral("从不")},
                           {QStringLiteral("Client"), kOne},
                           {QStringLiteral("FileSharing"), kOne},
                           {QStringLiteral("QoS"), kOne},
                           {QStringLiteral("Tcpip"), kOne}};
    if (dialUp)
        c.insert(QStringLiteral("Phone"), phone->text().trimmed());
    // Compared with an empty map, each value that is not empty counts as new and is marked as
    // coming from the wizard. Phone has to be inserted before this to be marked too; an empty user
    // name gets no mark.
    keepWays(c, {}, QStringLiteral("wizard"));
    // At most one connection should be the default, so the others lose the setting first. This
    // must happen before the append: the loop would otherwise reset the new connection as well.
    if (isDefault->isChecked())
        for (ConnectionProperties& other : m_state.connections)
            other.insert(QStringLiteral("Default"), QStringLiteral("0"));
    m_state.connections.append(c);
    // Sent once, after both the old defaults and the new connection are in place, so listeners see
    // the finished state.
    m_state.notify();
}

// Edits the selected connection on a copy and stores it after OK.
void NetworkConnections::properties()
{
    const int i = current();
    if (i < 0) {
        MessageBox::information(QStringLiteral("请先选择一个连接。"), this);
        return;
    }
    ConnectionProperties c = m_state.connections.at(i);
    if (!connectionProperties(this, c))
        return;
    // The stored connection still holds the old values here and is what the copy is compared with.
    // Once the assignment below has run, no difference would be left to mark.
    keepWays(c, m_state.connections.at(i), QStringLiteral("properties"));
    m_state.connections[i] = c;
    m_state.notify();
}

// Shows the status of an enabled connection and lets the user edit or disable it from there. A
// disabled connection gets only a message.
void NetworkConnections::status()
{
    const int i = current();
    if (i < 0) {
        MessageBox::information(QStringLiteral("请先选择一个连接。"), this);
        return;
    }
    const ConnectionProperties& c = m_state.connections.at(i);
    if (c.value(QStringLiteral("Enabled")) != kOne) {
        MessageBox::information(QStringLiteral("此连接已被禁用。"), this);
        return;
    }
    const bool lan = c.value(QStringLiteral("Type")) == NetworkState::lanType();
    QDialog d(this);
    setUp(d, "StatusDialog", c.value(QStringLiteral("Name")) + QStringLiteral(" 状态"), 360, 380);
    auto* v = new QVBoxLayout(&d);
    auto* tabs = new QTabWidget(&d);
    tabs->setObjectName(QStringLiteral("StatusTabs"));
    auto* general = new QWidget;
    auto* gf = new QFormLayout(general);
    // The figures on this page are fixed sample values: a LAN appears connected with some traffic,
    // other types as disconnected with zeros.
    gf->addRow(QStringLiteral("状态:"), new QLabel(lan ? QStringLiteral("已连接上") : QStringLiteral("已断开"), general));
    gf->addRow(QStringLiteral("持续时间:"), new QLabel(lan ? QStringLiteral("02:17:45") : QStringLiteral("00:00:00"), general));
    gf->addRow(QStringLiteral("速度:"), new QLabel(lan ? QStringLiteral("100.0 Mbps") : QStringLiteral("0 bps"), general));
    gf->addRow(QStringLiteral("数据包  发送:"), new QLabel(lan ? QStringLiteral("12,386") : QStringLiteral("0"), general));
    gf->addRow(QStringLiteral("数据包  收到:"), new QLabel(lan ? QStringLiteral("15,902") : QStringLiteral("0"), general));
    auto* row = new QHBoxLayout;
    QPushButton* props = button(general, "StatusProperties", QStringLiteral("属性(&P)"));
    QPushButton* disable = button(general, "StatusDisable", QStringLiteral("禁用(&D)"));
    row->addWidget(props);
    row->addWidget(disable);
    row->addStretch(1);
    gf->addRow(row);
    tabs->addTab(general, QStringLiteral("常规"));
    auto* support = new QWidget;
    auto* sf = new QFormLayout(support);
    // With an automatic address the stored values are empty, so fixed sample ones are shown
    // instead. A manual setup shows what the TCP/IP dialog stored.
    const bool dhcp = c.value(QStringLiteral("Dhcp")) == kOne;
    sf->addRow(QStringLiteral("地址类型:"), new QLabel(dhcp ? QStringLiteral("由 DHCP 指派") : QStringLiteral("手动配置"), support));
    sf->addRow(QStringLiteral("IP 地址:"), new QLabel(dhcp ? QStringLiteral("192.168.1.105") : c.value(QStringLiteral("Ip")), support));
    sf->addRow(QStringLiteral("子网掩码:"), new QLabel(dhcp ? QStringLiteral("255.255.255.0") : c.value(QStringLiteral("Mask")), support));
    sf->addRow(QStringLiteral("默认网关:"), new QLabel(dhcp ? QStringLiteral("192.168.1.1") : c.value(QStringLiteral("Gateway")), support));
    QPushButton* repair = button(support, "StatusRepair", QStringLiteral("修复(&P)"));
    sf->addRow(QString(), repair);
    tabs->addTab(support, QStringLiteral("支持"));
    v->addWidget(tabs);
    QPushButton* close = button(&d, "Close", QStringLiteral("关闭(&C)"));
    v->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, &d, &QDialog::accept);
    connect(repair, &QPushButton::clicked, &d, [&d] { MessageBox::information(QStringLiteral("修复已完成。"), &d); });
    // Reads the connection again from the state at each click, so a second edit starts from the
    // result of the first. The way differs from the one that properties() notes, although both use
    // the same dialog.
    connect(props, &QPushButton::clicked, &d, [this, i, &d] {
        ConnectionProperties edited = m_state.connections.at(i);
        if (connectionProperties(&d, edited)) {
            keepWays(edited, m_state.connections.at(i), QStringLiteral("status:Properties"));
            m_state.connections[i] = edited;
            m_state.notify();
        }
    });
    // Stores the change at once and then closes the dialog, as its contents describe an enabled
    // connection. The way is written directly since only this one value changes.
    connect(disable, &QPushButton::clicked, &d, [this, i, &d] {
        m_state.connections[i].insert(QStringLiteral("Enabled"), QStringLiteral("0"));
        m_state.connections[i].insert(QStringLiteral("Way.Enabled"), QStringLiteral("status:Disable"));
        m_state.notify();
        d.accept();
    });
    MessageBox::exec(&d);
}

void NetworkConnections::toggleEnabled()
{
    const int i = current();
    if (i < 0)
        return;
    // A reference into the list, so the inserts change the state itself. Enabled turns to "0" only
    // from "1"; any other value, or none, becomes "1".
    ConnectionProperties& c = m_state.connections[i];
    c.insert(QStringLiteral("Enabled"), flag(c.value(QStringLiteral("Enabled")) != kOne));
    c.insert(QStringLiteral("Way.Enabled"), QStringLiteral("command"));
    m_state.notify();
}

// Asks for a new name, starting from the present one, and stores it once it passes the checks.
// Without a selection nothing happens.
void NetworkConnections::rename()
{
    const int i = current();
    if (i < 0)
        return;
    QDialog d(this);
    setUp(d, "RenameDialog", QStringLiteral("重命名"), 320, 120);
    auto* form = new QFormLayout(&d);
    QLineEdit* name = lineEdit(&d, "NewConnectionName", m_state.connections.at(i).value(QStringLiteral("Name")));
    form->addRow(QStringLiteral("新名称(&N):"), name);
    form->addRow(okCancel(&d, [&] {
        const QString n = name->text().trimmed();
        // The doubled escapes leave a single backslash in the set, next to the other characters
        // that Windows does not allow in file names.
        if (n.isEmpty() || n.contains(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")))) {
            MessageBox::information(QStringLiteral("连接名不能为空，也不能包含下列字符: \\ / : * ? \" < > |"), &d);
            return;
        }
        const int other = m_state.indexOf(n);
        // Finding the connection itself is no clash, so confirming the name unchanged is allowed.
        // With i = 1, a name found at 1 passes and one found at 0 is refused.
        if (other >= 0 && other != i) {
            MessageBox::information(QStringLiteral("已有名为“%1”的连接。").arg(n), &d);
            return;
        }
        d.accept();
    }));
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    m_state.connections[i].insert(QStringLiteral("Name"), name->text().trimmed());
    m_state.connections[i].insert(QStringLiteral("Way.Name"), QStringLiteral("rename"));
    m_state.notify();
}

// Deletes the selected connection after a question. A LAN connection is never removed here; the
// message points to disabling it instead.
void NetworkConnections::remove()
{
    const int i = current();
    if (i < 0)
        return;
    if (m_state.connections.at(i).value(QStringLiteral("Type")) == NetworkState::lanType()) {
        MessageBox::information(QStringLiteral("不能删除局域网连接，可以禁用它。"), this);
        return;
    }
    if (!confirm(QStringLiteral("确实要删除“%1”吗?").arg(m_state.connections.at(i).value(QStringLiteral("Name"))), this))
        return;
    // Later connections move up by one, which does no harm to the selection lookup because that
    // goes by name. The notify() must follow, or the list would still show the deleted entry.
    m_state.connections.removeAt(i);
    m_state.notify();
}

void NetworkConnections::shortcut()
{
    const int i = current();
    if (i < 0)
        return;
    if (!confirm(QStringLiteral("无法在当前位置创建快捷方式。要把快捷方式放在桌面上吗?"), this))
        return;
    // The shortcut exists only as a value in the connection; nothing is drawn. The wizard sets the
    // same key from its check box, and the way tells the two apart.
    m_state.connections[i].insert(QStringLiteral("Shortcut"), kOne);
    m_state.connections[i].insert(QStringLiteral("Way.Shortcut"), QStringLiteral("command"));
    m_state.notify();
}

// Makes the selected dial-up or broadband connection the default and takes the setting from the
// others. A LAN connection is refused with a message.
void NetworkConnections::setDefault()
{
    const int i = current();
    if (i < 0)
        return;
    if (m_state.connections.at(i).value(QStringLiteral("Type")) == NetworkState::lanType()) {
        MessageBox::information(QStringLiteral("只有拨号或宽带连接可以设为默认连接。"), this);
        return;
    }
    for (int k = 0; k < m_state.connections.size(); ++k) {
        // This has to be a copy: a reference would follow the insert below, and keepWays would
        // find nothing changed.
        const ConnectionProperties before = m_state.connections.at(k);
        m_state.connections[k].insert(QStringLiteral("Default"), flag(k == i));
        // Marks only connections whose value really changed. If 0 is the default of three
        // connections and 2 is chosen, 0 goes to "0" and 2 to "1", both marked "command"; 1 stays
        // at "0" and keeps its earlier way.
        keepWays(m_state.connections[k], before, QStringLiteral("command"));
    }
    // Comes after the loop, so no listener sees a moment with two defaults or with none.
    m_state.notify();
}
