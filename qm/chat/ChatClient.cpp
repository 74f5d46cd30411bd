/*
 * Runs a simulated instant messenger: a tree of buddies by group, the user's own status and
 * signature, and dialogs for buddies, messages and settings. The data lives in the ChatState
 * passed in, which must outlive the window. A command finds its buddy through current(), changes
 * the state and calls notify(); the state's changed signal is connected to fill(), which rebuilds
 * the tree. The code relies on the blacklist being the last group.
 */
#include "ChatClient.h"

#include "sim/SimForms.h"
#include "ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace SimForms;

namespace {
// The name is read as Latin-1, so it has to be plain ASCII or Latin-1 text. The title goes to both
// the window title and the modalText property, which keeps the two equal.
void setUp(QDialog& d, const char* name, const QString& title, int w, int h)
{
    d.setObjectName(QLatin1String(name));
    d.setWindowTitle(title);
    d.setProperty("modalText", title);
    d.resize(w, h);
}
}  // namespace

ChatClient::ChatClient(ChatState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    // QMainWindow makes itself a separate window by default, even with a parent. This flag lets it
    // sit inside the parent like an ordinary widget.
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("ChatClient"));
    setWindowTitle(QStringLiteral("云聊"));
    // Creates an action once, owned by the window. The menus, the tool bar and the tree's context
    // menu share the same object, so a change to it shows in all of them.
    auto act = [this](const QString& text, const char* name, void (ChatClient::*slot)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction* add = act(QStringLiteral("查找/添加好友(&A)..."), "AddBuddy", &ChatClient::addBuddy);
    QAction* group = act(QStringLiteral("添加分组(&G)..."), "NewBuddyGroup", &ChatClient::newGroup);
    QAction* move = act(QStringLiteral("移动联系人至(&M)..."), "MoveBuddy", &ChatClient::moveBuddy);
    QAction* rename = act(QStringLiteral("修改备注名称(&R)..."), "RenameBuddy", &ChatClient::renameBuddy);
    QAction* del = act(QStringLiteral("删除好友(&D)"), "DeleteBuddy", &ChatClient::deleteBuddy);
    QAction* block = act(QStringLiteral("加入黑名单(&B)"), "BlockBuddy", &ChatClient::blockBuddy);
    QAction* talk = act(QStringLiteral("发送即时消息(&S)"), "SendMessage", &ChatClient::chat);
    QAction* prefs = act(QStringLiteral("系统设置(&O)..."), "ChatSettings", &ChatClient::settings);

    QMenu* main = menuBar()->addMenu(QStringLiteral("菜单(&M)"));
    main->addAction(add);
    main->addAction(group);
    main->addSeparator();
    main->addAction(prefs);
    QMenu* buddy = menuBar()->addMenu(QStringLiteral("好友(&F)"));
    for (QAction* a : {talk, move, rename, block, del})
        buddy->addAction(a);
    auto* bar = addToolBar(QStringLiteral("工具栏"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    talk->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    prefs->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // The tool bar names the commands without the menus' mnemonics.
    add->setIconText(QStringLiteral("查找/添加好友"));
    talk->setIconText(QStringLiteral("发送即时消息"));
    prefs->setIconText(QStringLiteral("系统设置"));
    bar->addAction(add);
    bar->addAction(talk);
    bar->addAction(prefs);

    auto* central = new QWidget;
    auto* v = new QVBoxLayout(central);
    auto* me = new QHBoxLayout;
    auto* face = new QLabel(central);
    face->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(40, 40));
    me->addWidget(face);
    auto* who = new QVBoxLayout;
    who->addWidget(new QLabel(QStringLiteral("<b>%1</b>  xuesheng@orvanta.cn").arg(m_state.profile.value(QStringLiteral("Nickname"))), central));
    m_signature = lineEdit(central, "MySignature", m_state.profile.value(QStringLiteral("Signature")));
    m_signature->setPlaceholderText(QStringLiteral("编辑个性签名"));
    who->addWidget(m_signature);
    me->addLayout(who, 1);
    m_status = comboBox(central, "MyStatus", ChatState::statuses(), m_state.profile.value(QStringLiteral("Status")));
    me->addWidget(m_status);
    v->addLayout(me);
    m_buddies = new QTreeWidget(central);
    m_buddies->setObjectName(QStringLiteral("Buddies"));
    m_buddies->setAccessibleName(QStringLiteral("好友列表"));
    m_buddies->setHeaderHidden(true);
    m_buddies->setColumnCount(2);
    m_buddies->header()->resizeSection(0, 260);
    // With this policy Qt builds the context menu from the widget's own actions, which is why they
    // are added to the tree on the next line.
    m_buddies->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_buddies->addActions({talk, move, rename, block, del});
    v->addWidget(m_buddies, 1);
    setCentralWidget(central);
    statusBar()->showMessage(QStringLiteral("已登录"));

    // A double click on a group heading gives -1 and is ignored here; chat() alone would answer it
    // with a request to choose a buddy.
    connect(m_buddies, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (current() >= 0)
            chat();
    });
    // activated is sent for the user's choice but not for setCurrentText, so fill() can set the
    // box without starting another round of notify().
    connect(m_status, &QComboBox::activated, this, [this] {
        m_state.profile.insert(QStringLiteral("Status"), m_status->currentText());
        m_state.notify();
    });
    // editingFinished can come twice, on Enter and again when the focus leaves. Comparing with the
    // stored text first avoids a second notification for the same signature.
    connect(m_signature, &QLineEdit::editingFinished, this, [this] {
        if (m_state.profile.value(QStringLiteral("Signature")) == m_signature->text().trimmed())
            return;
        m_state.profile.insert(QStringLiteral("Signature"), m_signature->text().trimmed());
        m_state.notify();
    });
    // Connected after the controls exist, because fill() uses both the tree and the status box.
    // The direct call afterwards shows the initial data.
    connect(&m_state, &ChatState::changed, this, &ChatClient::fill);
    fill();
}

// Gives the index in m_state.buddies, or -1 when nothing or a group heading is selected. It looks
// the buddy up by account, because rows are sorted into groups and do not follow the list's order.
// The index holds until the list changes.
int ChatClient::current() const
{
    QTreeWidgetItem* item = m_buddies->currentItem();
    return item && item->parent() ? m_state.indexOf(item->data(0, Qt::UserRole).toString()) : -1;
}

void ChatClient::fill()
{
    // Read before clear(), which deletes the items and with them the selection.
    const QString selected = m_buddies->currentItem() ? m_buddies->currentItem()->text(0) : QString();
    m_buddies->clear();
    for (const QString& g : m_state.groups) {
        auto* top = new QTreeWidgetItem(m_buddies, {g});
        int count = 0;
        for (const Buddy& b : m_state.buddies)
            if (b.group == g) {
                auto* item = new QTreeWidgetItem(top, {b.remark, b.account});
                // The account identifies the buddy for current(); the remark in column 0 is text
                // that the user can change.
                item->setData(0, Qt::UserRole, b.account);
                item->setIcon(0, style()->standardIcon(QStyle::SP_DialogYesButton));
                ++count;
                if (b.remark == selected)
                    m_buddies->setCurrentItem(item);
            }
        // The number is known after the loop, so the heading is completed here: three buddies give
        // the group's name followed by "(3)".
        top->setText(0, QStringLiteral("%1 (%2)").arg(g).arg(count));
        // Keeps the bare group name, since the visible text now also contains the count.
        top->setData(0, Qt::UserRole + 1, g);
        // The blacklist starts closed, the other groups open.
        top->setExpanded(g != ChatState::blacklist());
    }
    m_status->setCurrentText(m_state.profile.value(QStringLiteral("Status")));
}

// The checks run in the OK handler, which calls accept() after both have passed. A wrong account
// therefore leaves the dialog open with its input, and the code after exec() can rely on a known
// account that is not yet a buddy.
void ChatClient::addBuddy()
{
    QDialog d(this);
    setUp(d, "AddBuddyDialog", QStringLiteral("查找/添加好友"), 380, 220);
    auto* form = new QFormLayout(&d);
    QLineEdit* account = lineEdit(&d, "BuddyAccount");
    QLineEdit* remark = lineEdit(&d, "BuddyRemark");
    // mid() leaves out the last group, the blacklist, so a new buddy cannot be put there directly.
    QComboBox* group = comboBox(&d, "BuddyGroup", m_state.groups.mid(0, m_state.groups.size() - 1));
    QLineEdit* hello = lineEdit(&d, "BuddyMessage", QStringLiteral("你好，我是学生。"));
    form->addRow(QStringLiteral("帐号(&A):"), account);
    form->addRow(QStringLiteral("备注名称(&R):"), remark);
    form->addRow(QStringLiteral("分组(&G):"), group);
    form->addRow(QStringLiteral("验证信息(&V):"), hello);
    form->addRow(okCancel(&d, [&] {
        // Trimmed and in lower case, so "ABC " is looked up as "abc". The same steps are repeated
        // after the dialog so that the stored account is the one that was checked.
        const QString a = account->text().trimmed().toLower();
        if (!ChatState::directory().contains(a)) {
            MessageBox::information(QStringLiteral("没有找到帐号为“%1”的用户。").arg(a), &d);
            return;
        }
        if (m_state.indexOf(a) >= 0) {
            MessageBox::information(QStringLiteral("该用户已经是您的好友。"), &d);
            return;
        }
        d.accept();
    }));
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    const QString a = account->text().trimmed().toLower();
    // An empty remark falls back to the name that the directory holds for the account.
    const QString name = remark->text().trimmed().isEmpty() ? ChatState::directory().value(a) : remark->text().trimmed();
    m_state.buddies.append({a, name, group->currentText()});
    m_state.notify();
}

void ChatClient::newGroup()
{
    QDialog d(this);
    setUp(d, "BuddyGroupDialog", QStringLiteral("添加分组"), 300, 110);
    auto* form = new QFormLayout(&d);
    QLineEdit* name = lineEdit(&d, "BuddyGroupName");
    form->addRow(QStringLiteral("分组名称(&N):"), name);
    form->addRow(okCancel(&d, [&] {
        const QString n = name->text().trimmed();
        // Buddies refer to their group by name, so a name may occur once. The blacklist is in the
        // list as well, which rules out a second group with its name.
        if (n.isEmpty() || m_state.groups.contains(n)) {
            MessageBox::information(QStringLiteral("请输入一个新的分组名称。"), &d);
            return;
        }
        d.accept();
    }));
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    m_state.groups.insert(m_state.groups.size() - 1, name->text().trimmed());   // the blacklist stays last
    m_state.notify();
}

// Also the way out of the blacklist: moving a blocked buddy to another group lets chat() accept it
// again.
void ChatClient::moveBuddy()
{
    const int i = current();
    if (i < 0) {
        MessageBox::information(QStringLiteral("请先选择一位好友。"), this);
        return;
    }
    QDialog d(this);
    setUp(d, "MoveBuddyDialog", QStringLiteral("移动联系人至"), 260, 260);
    auto* v = new QVBoxLayout(&d);
    auto* list = new QListWidget(&d);
    list->setObjectName(QStringLiteral("TargetGroups"));
    // The blacklist is left out; blockBuddy() is the way into it and asks for confirmation.
    list->addItems(m_state.groups.mid(0, m_state.groups.size() - 1));
    v->addWidget(list);
    v->addWidget(okCancel(&d));
    // OK without a chosen group changes nothing, just like Cancel.
    if (MessageBox::exec(&d) != QDialog::Accepted || !list->currentItem())
        return;
    m_state.buddies[i].group = list->currentItem()->text();
    m_state.notify();
}

// Changes the remark and leaves the account, by which the buddy is found. A blank remark is
// dropped without a message, so the old one stays.
void ChatClient::renameBuddy()
{
    const int i = current();
    if (i < 0)
        return;
    QDialog d(this);
    setUp(d, "RenameBuddyDialog", QStringLiteral("修改备注名称"), 300, 110);
    auto* form = new QFormLayout(&d);
    QLineEdit* name = lineEdit(&d, "BuddyNewRemark", m_state.buddies.at(i).remark);
    form->addRow(QStringLiteral("备注名称(&N):"), name);
    form->addRow(okCancel(&d));
    if (MessageBox::exec(&d) != QDialog::Accepted || name->text().trimmed().isEmpty())
        return;
    m_state.buddies[i].remark = name->text().trimmed();
    m_state.notify();
}

void ChatClient::deleteBuddy()
{
    const int i = current();
    // The index is tested first; the short circuit keeps at(i) from being called with -1 while the
    // question is put together.
    if (i < 0 || !confirm(QStringLiteral("确实要删除好友“%1”吗？").arg(m_state.buddies.at(i).remark), this))
        return;
    m_state.buddies.removeAt(i);
    m_state.notify();
}

// The buddy stays in the list and just changes its group, which is what chat() looks at when it
// refuses a conversation.
void ChatClient::blockBuddy()
{
    const int i = current();
    if (i < 0 || !confirm(QStringLiteral("将“%1”加入黑名单后，您将不再收到对方的消息。确定吗？").arg(m_state.buddies.at(i).remark), this))
        return;
    m_state.buddies[i].group = ChatState::blacklist();
    m_state.notify();
}

void ChatClient::chat()
{
    const int i = current();
    if (i < 0) {
        MessageBox::information(QStringLiteral("请先选择一位好友。"), this);
        return;
    }
    // A copy, not a reference: notify() is called while the window is open, and the handlers below
    // go on using this account.
    const Buddy b = m_state.buddies.at(i);
    if (b.group == ChatState::blacklist()) {
        MessageBox::information(QStringLiteral("不能给黑名单中的联系人发送消息。"), this);
        return;
    }
    QDialog d(this);
    setUp(d, "ChatWindow", QStringLiteral("与 %1 交谈中").arg(b.remark), 460, 380);
    auto* v = new QVBoxLayout(&d);
    auto* history = new QTextBrowser(&d);
    history->setObjectName(QStringLiteral("ChatHistory"));
    v->addWidget(history, 1);
    auto* tools = new QHBoxLayout;
    QPushButton* file = button(&d, "ChatSendFile", QStringLiteral("发送文件(&F)..."));
    tools->addWidget(file);
    tools->addStretch(1);
    v->addLayout(tools);
    auto* input = new QTextEdit(&d);
    input->setObjectName(QStringLiteral("ChatInput"));
    input->setAccessibleName(QStringLiteral("消息输入框"));
    input->setAcceptRichText(false);
    input->setMaximumHeight(90);
    v->addWidget(input);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* close = button(&d, "ChatClose", QStringLiteral("关闭(&C)"));
    QPushButton* send = button(&d, "ChatSend", QStringLiteral("发送(&S)"));
    row->addWidget(close);
    row->addWidget(send);
    v->addLayout(row);
    // append() can treat its text as HTML, so the line is escaped; a typed "<b>" then appears as
    // typed instead of turning the text bold.
    auto show = [&](const QString& line) { history->append(QStringLiteral("<b>学生</b>: %1").arg(line.toHtmlEscaped())); };
    connect(close, &QPushButton::clicked, &d, &QDialog::accept);
    // This handler captures local variables by reference. That holds because exec() at the end of
    // the method does not return until the window is closed.
    connect(send, &QPushButton::clicked, &d, [&] {
        const QString text = input->toPlainText().trimmed();
        if (text.isEmpty()) {
            MessageBox::information(QStringLiteral("不能发送空消息。"), &d);
            return;
        }
        // The last value tells a text message (false) from a file (true).
        m_state.sent.append({b.account, text, false});
        m_state.notify();
        show(text);
        input->clear();
    });
    connect(file, &QPushButton::clicked, &d, [&] {
        QDialog f(&d);
        setUp(f, "ChatFileDialog", QStringLiteral("选择要发送的文件"), 320, 260);
        auto* fv = new QVBoxLayout(&f);
        fv->addWidget(new QLabel(QStringLiteral("查找范围: 我的文档"), &f));
        auto* list = new QListWidget(&f);
        list->setObjectName(QStringLiteral("ChatFiles"));
        list->addItems({QStringLiteral("学习计划.doc"), QStringLiteral("成绩表.xls"), QStringLiteral("照片.jpg"), QStringLiteral("课程资料.zip")});
        fv->addWidget(list);
        fv->addWidget(okCancel(&f));
        // Closing the dialog with no file chosen sends nothing.
        if (MessageBox::exec(&f) != QDialog::Accepted || !list->currentItem())
            return;
        // What is recorded for a file is its name from the fixed list above; no file is opened.
        m_state.sent.append({b.account, list->currentItem()->text(), true});
        m_state.notify();
        show(QStringLiteral("[文件] ") + list->currentItem()->text());
    });
    MessageBox::exec(&d);
}

// The switches are kept in the profile as the strings "1" and "0"; another value, or none, shows
// as switched off.
void ChatClient::settings()
{
    QDialog d(this);
    setUp(d, "ChatSettingsDialog", QStringLiteral("系统设置"), 380, 240);
    auto* v = new QVBoxLayout(&d);
    QCheckBox* login = checkBox(&d, "AutoLogin", QStringLiteral("开机时自动启动并登录(&L)"),
                                m_state.profile.value(QStringLiteral("AutoLogin")) == QLatin1String("1"));
    QCheckBox* reply = checkBox(&d, "AutoReply", QStringLiteral("离开或忙碌时自动回复(&R)"),
                                m_state.profile.value(QStringLiteral("AutoReply")) == QLatin1String("1"));
    QLineEdit* text = lineEdit(&d, "AutoReplyText", m_state.profile.value(QStringLiteral("AutoReplyText")));
    v->addWidget(login);
    v->addWidget(reply);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("自动回复内容(&T):"), text);
    v->addLayout(form);
    v->addStretch(1);
    v->addWidget(okCancel(&d));
    // Cancel leaves before the profile is touched. On OK all three values are stored first and
    // announced with one notify().
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    m_state.profile.insert(QStringLiteral("AutoLogin"), login->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    m_state.profile.insert(QStringLiteral("AutoReply"), reply->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    m_state.profile.insert(QStringLiteral("AutoReplyText"), text->text().trimmed());
    m_state.notify();
}
