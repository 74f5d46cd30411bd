/*
 * Builds and runs the modal dialogs of the mail program: picking folders and files, finding mail,
 * rules, accounts, options, news groups and the address book. Buttons are wired to lambdas that
 * refer to local variables, which stay valid because the function blocks in MessageBox::exec until
 * its dialog closes. The pickers return their result, with an empty value for "nothing chosen";
 * the others write into the shared MailState and then call notify(). Rules, news groups and
 * options reach the state on OK (options on Apply too), while accounts and the address book change
 * it after each action. The helpers in the unnamed namespace edit an object passed by reference
 * and report with a bool whether it was confirmed.
 */
#include "MailDialogs.h"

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
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace SimForms;

namespace {
// Gives a dialog its object name and its title, and repeats the title in the modalText property. A
// width of 0 means no resize, whatever the height says, so the size is left to the layout;
// askFolderName uses this and sets a size itself once its rows exist.
void setUp(QDialog& d, const char* name, const QString& title, int w = 0, int h = 0)
{
    d.setObjectName(QLatin1String(name));
    d.setWindowTitle(title);
    d.setProperty("modalText", title);
    if (w)
        d.resize(w, h);
}

// Writes a yes/no setting as text. The readers here compare with "1", so anything else, a missing
// key included, counts as off.
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Builds a list with one row per string, in the given order, so a row number equals the index in
// the list passed in. The same name serves as object name and accessible name. Without an icon
// argument the rows get a null icon.
QListWidget* listOf(QWidget* parent, const char* name, const QStringList& items, const QIcon& icon = {})
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setAccessibleName(QLatin1String(name));
    for (const QString& i : items)
        l->addItem(new QListWidgetItem(icon, i));
    return l;
}

// Known files of the simulated disk the address book can import.
QList<Contact> importable(const QString& format, const QString& path)
{
    // Names may hold Chinese characters and are decoded as UTF-8; the addresses are plain ASCII,
    // for which Latin-1 is enough. The third member, the map of further details, starts empty.
    auto c = [](const char* name, const char* email) { return Contact{QString::fromUtf8(name), QLatin1String(email), {}}; };
    // Both the format label and the full path have to match, so choosing the right file under the
    // wrong format finds nothing. The label is compared by its beginning: rewording the start of
    // an entry in bookFormats() would break the import.
    if (format.startsWith(QStringLiteral("文本文件")) && path == QStringLiteral("我的文档/同学通讯录.csv"))
        return {c("孙浩", "sunhao@orvanta.cn"), c("周洁", "zhoujie@orvanta.cn"), c("吴磊", "wulei@xingyun-tech.cn")};
    if (format.startsWith(QStringLiteral("通讯簿")) && path == QStringLiteral("我的文档/同事.wab"))
        return {c("郑毅", "zhengyi@xingyun-tech.cn"), c("何芳", "hefang@xingyun-tech.cn")};
    // An empty list stands for an unknown file as well as for a wrong format; the import button
    // answers both with a single message.
    return {};
}

// The order matters: the export takes row 0 as the comma-separated text format and gives it .csv,
// and the other row .wab. importable() compares the beginnings of these labels.
QStringList bookFormats() { return {QStringLiteral("文本文件(以逗号分隔的值)"), QStringLiteral("通讯簿文件 (WAB)")}; }

// 新建联系人 and 属性: the tabs of one contact; false when cancelled.
bool editContact(QWidget* parent, Contact& contact, bool isNew)
{
    // The contact is only read while the dialog is open and written after OK, so on a false return
    // the caller's object is unchanged. A new contact needs an address; an existing one may be
    // saved without.
    QDialog c(parent);
    setUp(c, "ContactDialog", isNew ? QStringLiteral("新建联系人") : contact.name + QStringLiteral(" 属性"), 440, 330);
    auto* v = new QVBoxLayout(&c);
    auto* tabs = new QTabWidget(&c);
    tabs->setObjectName(QStringLiteral("ContactTabs"));
    v->addWidget(tabs);
    // Collects the edits of all four tabs under their keys, so that checking and saving need not
    // know which tab a field is on. A key must therefore be unique across the tabs: the two phone
    // numbers are "Phone" and "WorkPhone".
    QMap<QString, QLineEdit*> fields;
    // Adds one tab from pairs of key and label. The key has three uses: it selects the stored
    // value, it forms the widget name ("Contact" + "Email" gives "ContactEmail"), and it is the
    // key under which the text is saved.
    auto page = [&](const QString& title, const QList<std::pair<const char*, QString>>& rows) {
        auto* w = new QWidget;
        auto* form = new QFormLayout(w);
        for (const auto& [key, label] : rows) {
            const QString k = QLatin1String(key);
            // Name and Email are members of their own in Contact; any other key is looked up in
            // the map contact.more, which yields an empty text for a detail never entered.
            const QString value = k == QLatin1String("Name") ? contact.name : k == QLatin1String("Email") ? contact.email : contact.more.value(k);
            QLineEdit* e = lineEdit(w, QByteArray("Contact").append(key).constData(), value);
            form->addRow(label, e);
            fields.insert(k, e);
        }
        tabs->addTab(w, title);
    };
    page(QStringLiteral("姓名"), {{"Surname", QStringLiteral("姓(&L):")},
                                {"Given", QStringLiteral("名(&F):")},
                                {"Name", QStringLiteral("显示(&P):")},
                                {"Nickname", QStringLiteral("昵称(&N):")},
                                {"Email", QStringLiteral("电子邮件(&M):")}});
    page(QStringLiteral("住宅"), {{"Phone", QStringLiteral("电话(&T):")},
                                {"Mobile", QStringLiteral("移动电话(&B):")},
                                {"Address", QStringLiteral("街道地址(&R):")},
                                {"Postcode", QStringLiteral("邮政编码(&Z):")}});
    page(QStringLiteral("业务"), {{"Company", QStringLiteral("公司(&C):")},
                                {"Title", QStringLiteral("职务(&J):")},
                                {"Department", QStringLiteral("部门(&D):")},
                                {"WorkPhone", QStringLiteral("电话(&T):")}});
    page(QStringLiteral("其他"), {{"Notes", QStringLiteral("附注(&N):")}});
    // The callback runs on OK and closes the dialog itself through accept(). Returning without
    // that call leaves the dialog open with the user's input intact.
    v->addWidget(okCancel(&c, [&] {
        const QString display = fields.value(QStringLiteral("Name"))->text().trimmed();
        // Either a display name or a surname or given name will do, because an empty display name
        // is put together from these two after OK.
        const QString composed = fields.value(QStringLiteral("Surname"))->text().trimmed() + fields.value(QStringLiteral("Given"))->text().trimmed();
        if (display.isEmpty() && composed.isEmpty()) {
            MessageBox::information(QStringLiteral("请输入联系人的姓名。"), &c);
            return;
        }
        const QString email = fields.value(QStringLiteral("Email"))->text().trimmed();
        // An address that was typed must be valid in both modes. The next check refuses a blank
        // one for new contacts only, so an existing contact can have its address removed.
        if (!email.isEmpty() && !validAddress(email)) {
            MessageBox::information(QStringLiteral("请输入正确的电子邮件地址，例如 name@example.com。"), &c);
            return;
        }
        if (isNew && email.isEmpty()) {
            MessageBox::information(QStringLiteral("请输入正确的电子邮件地址，例如 name@example.com。"), &c);
            return;
        }
        c.accept();
    }));
    if (MessageBox::exec(&c) != QDialog::Accepted)
        return false;
    // The edits still exist here, since the dialog is a local variable that is hidden but not
    // destroyed. A blank detail is removed from the map and not stored as an empty text, so
    // clearing a field also clears its key.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const QString value = it.value()->text().trimmed();
        if (it.key() == QLatin1String("Name"))
            contact.name = value;
        else if (it.key() == QLatin1String("Email"))
            contact.email = value;
        else if (value.isEmpty())
            contact.more.remove(it.key());
        else
            contact.more.insert(it.key(), value);
    }
    // Has to come after the loop: QMap goes through its keys in sorted order, so "Surname" is
    // stored later than "Name". Surname and given name are joined without a space, for example 李
    // and 明 become 李明.
    if (contact.name.isEmpty())
        contact.name = contact.more.value(QStringLiteral("Surname")) + contact.more.value(QStringLiteral("Given"));
    return true;
}

// A group's properties; new members picked from the contacts or typed in.
bool editGroup(MailState& state, QWidget* parent, ContactGroup& group, QList<Contact>& added, bool isNew)
{
    // Members are held as contact names, not as indexes or addresses. People typed in here do not
    // enter state.contacts at once; they are gathered in added, and the caller appends them after
    // a true return.
    QDialog g(parent);
    setUp(g, "GroupDialog", isNew ? QStringLiteral("新建组") : group.name + QStringLiteral(" 属性"), 420, 360);
    auto* v = new QVBoxLayout(&g);
    auto* form = new QFormLayout;
    QLineEdit* name = lineEdit(&g, "GroupName", group.name);
    form->addRow(QStringLiteral("组名(&G):"), name);
    v->addLayout(form);
    v->addWidget(new QLabel(QStringLiteral("组员:"), &g));
    // Working copies of the member names and of how each one was added. The group itself keeps its
    // old values until OK, which is all that cancelling needs.
    QStringList members = group.members;
    QMap<QString, QString> memberWays = group.memberWays;
    QListWidget* list = listOf(&g, "GroupMembers", members);
    // Shows the names again after a change to members. Clearing the list also drops the selection,
    // so a second click on the remove button does nothing until another row is selected.
    auto refresh = [&] {
        list->clear();
        list->addItems(members);
    };
    auto* row = new QHBoxLayout;
    QPushButton* select = button(&g, "SelectMembers", QStringLiteral("选择成员(&S)"));
    QPushButton* remove = button(&g, "RemoveMember", QStringLiteral("删除(&R)"));
    row->addWidget(list, 1);
    auto* col = new QVBoxLayout;
    col->addWidget(select);
    col->addWidget(remove);
    col->addStretch(1);
    row->addLayout(col);
    v->addLayout(row);
    auto* quick = new QFormLayout;
    QLineEdit* newName = lineEdit(&g, "GroupMemberName");
    QLineEdit* newEmail = lineEdit(&g, "GroupMemberEmail");
    QPushButton* addNew = button(&g, "AddNewMember", QStringLiteral("添加(&A)"));
    quick->addRow(QStringLiteral("姓名(&M):"), newName);
    quick->addRow(QStringLiteral("电子邮件(&E):"), newEmail);
    quick->addRow(QString(), addNew);
    v->addLayout(quick);
    QObject::connect(remove, &QPushButton::clicked, &g, [&] {
        if (list->currentItem()) {
            members.removeAll(list->currentItem()->text());
            refresh();
        }
    });
    QObject::connect(addNew, &QPushButton::clicked, &g, [&] {
        const QString n = newName->text().trimmed(), e = newEmail->text().trimmed();
        // Both parts are required: the name is what the group stores, and the address is needed
        // for the contact that goes with it. On refusal the two fields keep their text.
        if (n.isEmpty() || !validAddress(e)) {
            MessageBox::information(QStringLiteral("请输入组员的姓名和正确的电子邮件地址。"), &g);
            return;
        }
        // The contact is recorded even if the group already lists this name; the test below only
        // prevents a second entry among the member names.
        added.append({n, e, {}});
        if (!members.contains(n))
            members << n;
        // Records that the member was typed in by hand; picking from the contacts records "select"
        // instead.
        memberWays.insert(n, QStringLiteral("direct"));
        newName->clear();
        newEmail->clear();
        refresh();
    });
    QObject::connect(select, &QPushButton::clicked, &g, [&] {
        QDialog s(&g);
        setUp(s, "SelectMembersDialog", QStringLiteral("选择组员"), 460, 300);
        auto* h = new QHBoxLayout;
        QStringList names;
        for (const Contact& c : std::as_const(state.contacts))
            names << c.name;
        // The candidates come from state.contacts, so people typed in during this run of the group
        // dialog are missing on the left. They do show on the right, which starts with the current
        // members.
        QListWidget* candidates = listOf(&s, "MemberCandidates", names);
        // A second working copy, for this inner dialog alone. The button only appends to it, so
        // members are taken out in the group dialog; cancelling here drops the copy.
        QStringList chosen = members;
        QListWidget* picked = listOf(&s, "SelectedMembers", chosen);
        QPushButton* add = button(&s, "SelectAdd", QStringLiteral("选择(&E) ->"));
        QObject::connect(add, &QPushButton::clicked, &s, [&] {
            if (candidates->currentItem() && !chosen.contains(candidates->currentItem()->text())) {
                chosen << candidates->currentItem()->text();
                picked->addItem(candidates->currentItem()->text());
            }
        });
        h->addWidget(candidates, 1);
        h->addWidget(add);
        h->addWidget(picked, 1);
        auto* sv = new QVBoxLayout(&s);
        sv->addLayout(h);
        sv->addWidget(okCancel(&s));
        if (MessageBox::exec(&s) == QDialog::Accepted) {
            // Must run before members is replaced: the comparison with the old list tells which
            // names are new. With A and B as members and A, B and C chosen, only C is marked
            // "select", while A and B keep the way recorded for them.
            for (const QString& c : std::as_const(chosen))
                if (!members.contains(c))
                    memberWays.insert(c, QStringLiteral("select"));
            members = chosen;
            refresh();
        }
    });
    v->addWidget(okCancel(&g, [&] {
        if (name->text().trimmed().isEmpty()) {
            MessageBox::information(QStringLiteral("请输入组名。"), &g);
            return;
        }
        g.accept();
    }));
    // People typed in before cancelling must not end up in the address book, so the list handed
    // back is emptied. The group has not been touched at this point.
    if (MessageBox::exec(&g) != QDialog::Accepted) {
        added.clear();
        return false;
    }
    group.name = name->text().trimmed();
    group.members = members;
    group.memberWays = memberWays;
    return true;
}

// The internet connection wizard for a new mail or news account.
bool accountWizard(QWidget* parent, Properties& account, bool news)
{
    // Collects everything in widgets and fills the account only after the finish button. The
    // number of pages depends on the kind: four for news (name, address, server, finish) and five
    // for mail, which has a login page as well.
    QDialog w(parent);
    setUp(w, "AccountWizard", QStringLiteral("Internet 连接向导"), 480, 320);
    auto* v = new QVBoxLayout(&w);
    auto* pages = new QStackedWidget(&w);
    pages->setObjectName(QStringLiteral("WizardPages"));
    v->addWidget(pages, 1);
    // Appends a page with heading, note and an empty form, and returns the page and the form for
    // the caller to fill. The order of these calls fixes the page indexes that the switch in the
    // next button's handler refers to.
    auto page = [&](const QString& heading, const QString& note) {
        auto* p = new QWidget;
        auto* pv = new QVBoxLayout(p);
        auto* h = new QLabel(QStringLiteral("<b>%1</b>").arg(heading), p);
        pv->addWidget(h);
        auto* n = new QLabel(note, p);
        n->setWordWrap(true);
        pv->addWidget(n);
        auto* form = new QFormLayout;
        pv->addLayout(form);
        pv->addStretch(1);
        pages->addWidget(p);
        return std::make_pair(p, form);
    };
    auto [p1, f1] = page(QStringLiteral("您的姓名"), QStringLiteral("当您发送电子邮件时，您的姓名将出现在外发邮件的“发件人”字段。"));
    QLineEdit* display = lineEdit(p1, "WizDisplayName");
    f1->addRow(QStringLiteral("显示名(&D):"), display);
    auto [p2, f2] = page(QStringLiteral("Internet 电子邮件地址"), QStringLiteral("您的电子邮件地址是别人用来给您发送电子邮件的地址。"));
    QLineEdit* email = lineEdit(p2, "WizEmail");
    f2->addRow(QStringLiteral("电子邮件地址(&E):"), email);
    // Only the widgets of the chosen kind are created; the others stay null. Code that reads them
    // has to branch on news first, as the handler of the next button and the saving code do.
    QLineEdit* pop3 = nullptr;
    QLineEdit* smtp = nullptr;
    QComboBox* incoming = nullptr;
    QLineEdit* user = nullptr;
    QLineEdit* password = nullptr;
    QCheckBox* remember = nullptr;
    QLineEdit* newsServer = nullptr;
    if (news) {
        auto [p3, f3] = page(QStringLiteral("Internet 新闻服务器名"), QStringLiteral("请键入 Internet 服务提供商给您的新闻服务器 (NNTP) 名称。"));
        newsServer = lineEdit(p3, "WizNewsServer");
        f3->addRow(QStringLiteral("新闻 (NNTP) 服务器(&N):"), newsServer);
    } else {
        auto [p3, f3] = page(QStringLiteral("电子邮件服务器名"), QString());
        incoming = comboBox(p3, "WizIncomingType", {QStringLiteral("POP3"), QStringLiteral("IMAP"), QStringLiteral("HTTP")});
        pop3 = lineEdit(p3, "WizPop3");
        smtp = lineEdit(p3, "WizSmtp");
        f3->addRow(QStringLiteral("我的邮件接收服务器是(&S):"), incoming);
        f3->addRow(QStringLiteral("接收邮件 (POP3, IMAP 或 HTTP) 服务器(&I):"), pop3);
        f3->addRow(QStringLiteral("发送邮件服务器 (SMTP)(&O):"), smtp);
        auto [p4, f4] = page(QStringLiteral("Internet Mail 登录"), QStringLiteral("键入 Internet 服务提供商给您的帐户名称和密码。"));
        user = lineEdit(p4, "WizUser");
        password = lineEdit(p4, "WizPassword");
        password->setEchoMode(QLineEdit::Password);
        remember = checkBox(p4, "WizRemember", QStringLiteral("记住密码(&W)"), true);
        f4->addRow(QStringLiteral("帐户名(&A):"), user);
        f4->addRow(QStringLiteral("密码(&P):"), password);
        f4->addRow(QString(), remember);
        QObject::connect(email, &QLineEdit::textChanged, user, [user](const QString& e) { user->setText(e.section(QLatin1Char('@'), 0, 0)); });
    }
    // The closing page has no fields, so the returned pair is not used. It must be added last,
    // because the finish button shows on the last page.
    page(QStringLiteral("祝贺您"), QStringLiteral("您已成功地输入了设置帐户所需的所有信息。要保存这些设置，请单击“完成”。"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* back = button(&w, "WizBack", QStringLiteral("< 上一步(&B)"));
    QPushButton* next = button(&w, "WizNext", QStringLiteral("下一步(&N) >"));
    QPushButton* finish = button(&w, "WizFinish", QStringLiteral("完成"));
    QPushButton* cancel = button(&w, "WizCancel", QStringLiteral("取消"));
    for (QPushButton* b : {back, next, finish, cancel})
        buttons->addWidget(b);
    v->addLayout(buttons);
    // Matches the buttons to the current page and has to be called after each page change. The
    // next and finish buttons are never shown together: the last page has finish, the pages before
    // it have next. Capturing by value is enough, as only pointers are copied.
    auto update = [=] {
        const int i = pages->currentIndex();
        back->setEnabled(i > 0);
        next->setVisible(i < pages->count() - 1);
        finish->setVisible(i == pages->count() - 1);
    };
    update();
    QObject::connect(back, &QPushButton::clicked, &w, [=] {
        pages->setCurrentIndex(pages->currentIndex() - 1);
        update();
    });
    // Checks the current page before moving on. Going back is not checked, but it hides the finish
    // button, so the user has to pass these checks again on the way to the end.
    QObject::connect(next, &QPushButton::clicked, &w, [=, &w] {
        QLineEdit* required = nullptr;
        switch (pages->currentIndex()) {
        case 0: required = display; break;
        case 1:
            if (!validAddress(email->text())) {
                MessageBox::information(QStringLiteral("请输入正确的电子邮件地址，例如 someone@orvanta.cn。"), &w);
                return;
            }
            break;
        // For mail one pointer covers two fields. With the receiving server empty, that field is
        // the required one; once it is filled, the sending server becomes required, and the test
        // below then looks at that. Both must be filled to get further.
        case 2: required = news ? newsServer : (pop3->text().trimmed().isEmpty() ? pop3 : smtp); break;
        default: break;
        }
        // On the address page, which has its own check, and on the login page required stays null,
        // so a blank login name or password does not stop the user.
        if (required && required->text().trimmed().isEmpty()) {
            MessageBox::information(QStringLiteral("请填写此页的内容后再继续。"), &w);
            return;
        }
        pages->setCurrentIndex(pages->currentIndex() + 1);
        update();
    });
    QObject::connect(finish, &QPushButton::clicked, &w, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &w, &QDialog::reject);
    if (MessageBox::exec(&w) != QDialog::Accepted)
        return false;
    // Reached only through the finish button. The kind decides later which tabs and ports
    // accountProperties shows and which accounts share a default.
    account.insert(QStringLiteral("Kind"), news ? QStringLiteral("新闻") : QStringLiteral("邮件"));
    account.insert(QStringLiteral("DisplayName"), display->text().trimmed());
    account.insert(QStringLiteral("Email"), email->text().trimmed());
    if (news) {
        account.insert(QStringLiteral("Server"), newsServer->text().trimmed());
        // The server name doubles as the account's display name; it can be changed afterwards in
        // the properties.
        account.insert(QStringLiteral("Name"), newsServer->text().trimmed());
    } else {
        account.insert(QStringLiteral("Incoming"), incoming->currentText());
        account.insert(QStringLiteral("Pop3"), pop3->text().trimmed());
        account.insert(QStringLiteral("Smtp"), smtp->text().trimmed());
        account.insert(QStringLiteral("User"), user->text().trimmed());
        // Kept exactly as typed, without trimming, because spaces can belong to a password.
        account.insert(QStringLiteral("Password"), password->text());
        account.insert(QStringLiteral("Remember"), flag(remember->isChecked()));
        account.insert(QStringLiteral("SmtpAuth"), QStringLiteral("0"));
        account.insert(QStringLiteral("LeaveCopy"), QStringLiteral("0"));
        account.insert(QStringLiteral("Name"), pop3->text().trimmed());
    }
    return true;
}

// Edits an existing account. The tabs follow its "Kind", and the map is changed only after OK.
// Keys without a field here, such as "Kind", "Default" and "Incoming", pass through with their old
// values.
bool accountProperties(QWidget* parent, Properties& account)
{
    const bool news = account.value(QStringLiteral("Kind")) == QStringLiteral("新闻");
    QDialog d(parent);
    setUp(d, "AccountProperties", account.value(QStringLiteral("Name")) + QStringLiteral(" 属性"), 440, 380);
    auto* v = new QVBoxLayout(&d);
    auto* tabs = new QTabWidget(&d);
    tabs->setObjectName(QStringLiteral("PropTabs"));
    v->addWidget(tabs);
    // Text fields and check boxes register themselves here under their account key, so the two
    // loops after OK can save them without a list of names. The port and timeout boxes are not
    // registered and are saved one by one.
    QMap<QString, QLineEdit*> edits;
    QMap<QString, QCheckBox*> checks;
    auto tab = [&](const QString& title) {
        auto* w = new QWidget;
        auto* f = new QFormLayout(w);
        tabs->addTab(w, title);
        return std::make_pair(w, f);
    };
    // Adds a text field, fills it from the account and registers it under its key. It returns the
    // widget for further settings, which the password field uses to hide its text. An extra text
    // field needs just one call of this lambda.
    auto edit = [&](QWidget* w, QFormLayout* f, const char* key, const QString& label) {
        QLineEdit* e = lineEdit(w, QByteArray("Prop").append(key).constData(), account.value(QLatin1String(key)));
        f->addRow(label, e);
        edits.insert(QLatin1String(key), e);
        return e;
    };
    // Counterpart of edit for yes/no settings. A key the account does not have yet shows as
    // unchecked and is written as "0" on OK.
    auto check = [&](QWidget* w, QFormLayout* f, const char* key, const QString& label) {
        QCheckBox* c = checkBox(w, QByteArray("Prop").append(key).constData(), label,
                                account.value(QLatin1String(key)) == QLatin1String("1"));
        f->addRow(QString(), c);
        checks.insert(QLatin1String(key), c);
    };
    auto [g, gf] = tab(QStringLiteral("常规"));
    edit(g, gf, "Name", QStringLiteral("帐户名称:"));
    edit(g, gf, "DisplayName", QStringLiteral("姓名(&N):"));
    edit(g, gf, "Organization", QStringLiteral("单位(&O):"));
    edit(g, gf, "Email", QStringLiteral("电子邮件地址(&M):"));
    edit(g, gf, "ReplyTo", QStringLiteral("答复地址(&Y):"));
    check(g, gf, "IncludeInSync", QStringLiteral("接收邮件或同步时包含此帐户(&I)"));
    auto [s, sf] = tab(QStringLiteral("服务器"));
    if (news) {
        edit(s, sf, "Server", QStringLiteral("服务器名称(&N):"));
        check(s, sf, "NeedLogon", QStringLiteral("此服务器要求登录(&L)"));
        edit(s, sf, "User", QStringLiteral("帐户名(&C):"));
    } else {
        edit(s, sf, "Pop3", QStringLiteral("接收邮件 (POP3)(&I):"));
        edit(s, sf, "Smtp", QStringLiteral("发送邮件 (SMTP)(&U):"));
        edit(s, sf, "User", QStringLiteral("帐户名(&C):"));
        QLineEdit* pw = edit(s, sf, "Password", QStringLiteral("密码(&P):"));
        pw->setEchoMode(QLineEdit::Password);
        check(s, sf, "Remember", QStringLiteral("记住密码(&W)"));
        check(s, sf, "SmtpAuth", QStringLiteral("我的服务器要求身份验证(&V)"));
    }
    auto [a, af] = tab(QStringLiteral("高级"));
    // For a news account smtpPort stays null, and pop3Port points to the box for the news port.
    // Saving below therefore branches on news before it reads either of them.
    QSpinBox* smtpPort = nullptr;
    QSpinBox* pop3Port = nullptr;
    // The second argument of value() is used when the account has no such key, as with one fresh
    // from the wizard: 60 seconds here, and 119, 25 and 110 for the ports. The box accepts 30 to
    // 300 seconds.
    QSpinBox* timeout = spinBox(a, "PropTimeout", 30, 300, account.value(QStringLiteral("Timeout"), QStringLiteral("60")).toInt());
    if (news) {
        pop3Port = spinBox(a, "PropNewsPort", 1, 65535, account.value(QStringLiteral("NewsPort"), QStringLiteral("119")).toInt());
        af->addRow(QStringLiteral("新闻 (NNTP)(&N):"), pop3Port);
    } else {
        smtpPort = spinBox(a, "PropSmtpPort", 1, 65535, account.value(QStringLiteral("SmtpPort"), QStringLiteral("25")).toInt());
        pop3Port = spinBox(a, "PropPop3Port", 1, 65535, account.value(QStringLiteral("Pop3Port"), QStringLiteral("110")).toInt());
        af->addRow(QStringLiteral("发送邮件 (SMTP)(&O):"), smtpPort);
        af->addRow(QStringLiteral("接收邮件 (POP3)(&I):"), pop3Port);
    }
    af->addRow(QStringLiteral("服务器超时 (秒)(&T):"), timeout);
    if (!news)
        check(a, af, "LeaveCopy", QStringLiteral("在服务器上保留邮件副本(&L)"));
    // Unlike the wizard this accepts an empty address; text that is present must be a valid one.
    v->addWidget(okCancel(&d, [&] {
        const QString e = edits.value(QStringLiteral("Email"))->text().trimmed();
        if (!e.isEmpty() && !validAddress(e)) {
            MessageBox::information(QStringLiteral("请输入正确的电子邮件地址。"), &d);
            return;
        }
        d.accept();
    }));
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return false;
    // Trims the fields except the password, in which leading and trailing spaces count.
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        account.insert(it.key(), it.key() == QLatin1String("Password") ? it.value()->text() : it.value()->text().trimmed());
    for (auto it = checks.cbegin(); it != checks.cend(); ++it)
        account.insert(it.key(), flag(it.value()->isChecked()));
    account.insert(QStringLiteral("Timeout"), QString::number(timeout->value()));
    // The same branch as when the boxes were built, so a null box is never read and a news account
    // gets no mail ports.
    if (news) {
        account.insert(QStringLiteral("NewsPort"), QString::number(pop3Port->value()));
    } else {
        account.insert(QStringLiteral("SmtpPort"), QString::number(smtpPort->value()));
        account.insert(QStringLiteral("Pop3Port"), QString::number(pop3Port->value()));
    }
    return true;
}
}  // namespace

namespace MailDialogs {
// Lets the user pick one of the existing folders. The verb is both the window title and part of
// the label: 移动 gives "将所选邮件移动到". Nothing is moved here; the caller acts on the name returned.
QString chooseFolder(const MailState& state, QWidget* parent, const QString& verb)
{
    QDialog d(parent);
    setUp(d, "ChooseFolderDialog", verb, 300, 320);
    auto* v = new QVBoxLayout(&d);
    QListWidget* list = listOf(&d, "TargetFolders", state.folderNames, d.style()->standardIcon(QStyle::SP_DirIcon));
    v->addWidget(label(&d, QStringLiteral("将所选邮件%1到(&M):").arg(verb), list));
    v->addWidget(list);
    v->addWidget(okCancel(&d));
    // No row is required before OK, so confirming without a selection gives the same empty result
    // as cancelling.
    if (MessageBox::exec(&d) != QDialog::Accepted || !list->currentItem())
        return {};
    return list->currentItem()->text();
}

// Asks for the name of a folder and changes nothing itself. An empty result means cancelled, which
// is unambiguous because OK refuses an empty name.
QString askFolderName(const MailState& state, QWidget* parent, const QString& title, const QString& current)
{
    QDialog d(parent);
    setUp(d, "FolderNameDialog", title);
    auto* form = new QFormLayout(&d);
    QLineEdit* name = lineEdit(&d, "FolderName", current);
    form->addRow(QStringLiteral("文件夹名(&F):"), name);
    form->addRow(okCancel(&d, [&] {
        const QString n = name->text().trimmed();
        if (n.isEmpty()) {
            MessageBox::information(QStringLiteral("请输入文件夹名。"), &d);
            return;
        }
        // The comparison with current lets a folder keep its own name when renaming; without it OK
        // would report that the folder already exists. The name returned can thus equal the old
        // one.
        if (n != current && state.folderNames.contains(n)) {
            MessageBox::information(QStringLiteral("已存在名为“%1”的文件夹。").arg(n), &d);
            return;
        }
        d.accept();
    }));
    // Only a name is asked: no room below the buttons.
    d.resize(320, d.sizeHint().height());
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return {};
    return name->text().trimmed();
}

// Asks for place, name and type and returns them as one path, such as 我的文档/letter.eml. No file is
// written here. Cancelling and leaving the name blank both return an empty string.
QString saveFile(QWidget* parent, const QString& title, const QString& fileName, const QStringList& types)
{
    QDialog d(parent);
    setUp(d, "SaveFileDialog", title, 420, 170);
    auto* form = new QFormLayout(&d);
    QComboBox* location = comboBox(&d, "SaveLocation", MailState::saveLocations());
    QLineEdit* name = lineEdit(&d, "SaveFileName", fileName);
    QComboBox* type = comboBox(&d, "SaveType", types);
    form->addRow(QStringLiteral("保存在(&I):"), location);
    form->addRow(QStringLiteral("文件名(&N):"), name);
    form->addRow(QStringLiteral("保存类型(&T):"), type);
    form->addRow(okCancel(&d));
    if (MessageBox::exec(&d) != QDialog::Accepted || name->text().trimmed().isEmpty())
        return {};
    QString file = name->text().trimmed();
    // Takes the extension out of the type's text: what follows the first "*", less the last
    // character. "邮件 (*.eml)" gives ".eml)" and then ".eml". Each type therefore needs exactly one
    // pattern, directly followed by a closing bracket at the very end.
    const QString ext = type->currentText().section(QLatin1String("*"), 1).chopped(1);
    // A dot anywhere in the name counts as an extension already given: letter becomes letter.eml,
    // but letter.txt and v1.2 stay as typed, whatever type is selected.
    if (!ext.isEmpty() && !file.contains(QLatin1Char('.')))
        file += ext;
    return location->currentText() + QLatin1Char('/') + file;
}

// Returns one target path for each ticked attachment, for instance 我的文档/a.doc, and leaves the
// saving to the caller. An empty list comes back both on cancel and when no box is ticked.
QStringList saveAttachments(QWidget* parent, const QStringList& files)
{
    QDialog d(parent);
    setUp(d, "SaveAttachmentsDialog", QStringLiteral("保存附件"), 380, 260);
    auto* v = new QVBoxLayout(&d);
    QListWidget* list = listOf(&d, "AttachmentsToSave", files);
    v->addWidget(label(&d, QStringLiteral("附件(&A):"), list));
    // An item shows a check box only once it has a check state, so this both creates the boxes and
    // ticks them. The user unticks what is not wanted.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Checked);
    v->addWidget(list);
    auto* form = new QFormLayout;
    QComboBox* location = comboBox(&d, "SaveLocation", MailState::saveLocations());
    form->addRow(QStringLiteral("保存到(&S):"), location);
    v->addLayout(form);
    v->addWidget(okCancel(&d));
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return {};
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            out << location->currentText() + QLatin1Char('/') + list->item(i)->text();
    return out;
}

// Asks before an attachment is opened and returns the answer; opening it is up to the caller.
// Closing the window counts as no, since only the accept button gives a true result.
bool openAttachment(QWidget* parent, const QString& file)
{
    QDialog d(parent);
    setUp(d, "OpenAttachmentDialog", QStringLiteral("打开附件警告"), 380, 150);
    auto* v = new QVBoxLayout(&d);
    auto* text = new QLabel(QStringLiteral("正在打开“%1”。\n附件可能包含病毒，只打开来自可信来源的文件。").arg(file), &d);
    text->setWordWrap(true);
    v->addWidget(text);
    // Built by hand and not with okCancel, because the confirming button carries its own text and
    // object name. The roles decide which of the two signals a click sends.
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(QStringLiteral("打开(&O)"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OpenYes"));
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    v->addWidget(bb);
    return MessageBox::exec(&d) == QDialog::Accepted;
}

// Searches one folder at a time and stays open for further searches. The mails are not changed;
// what is added to the state is a record of each search that was run.
void findMessages(MailState& state, QWidget* parent)
{
    QDialog d(parent);
    setUp(d, "FindDialog", QStringLiteral("查找邮件"), 560, 380);
    auto* v = new QVBoxLayout(&d);
    auto* form = new QFormLayout;
    QComboBox* folder = comboBox(&d, "FindFolder", state.folderNames);
    QLineEdit* from = lineEdit(&d, "FindFrom");
    QLineEdit* to = lineEdit(&d, "FindTo");
    QLineEdit* subject = lineEdit(&d, "FindSubject");
    QLineEdit* body = lineEdit(&d, "FindBody");
    QCheckBox* attachment = checkBox(&d, "FindHasAttachment", QStringLiteral("邮件带有附件(&H)"));
    form->addRow(QStringLiteral("搜索范围(&L):"), folder);
    form->addRow(QStringLiteral("发件人(&R):"), from);
    form->addRow(QStringLiteral("收件人(&T):"), to);
    form->addRow(QStringLiteral("主题(&S):"), subject);
    form->addRow(QStringLiteral("邮件(&M):"), body);
    form->addRow(QString(), attachment);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    auto* col = new QVBoxLayout;
    QPushButton* go = button(&d, "FindNow", QStringLiteral("开始查找(&I)"));
    QPushButton* close = button(&d, "Close", QStringLiteral("关闭"));
    col->addWidget(go);
    col->addWidget(close);
    col->addStretch(1);
    top->addLayout(col);
    v->addLayout(top);
    auto* results = new QTreeWidget(&d);
    results->setObjectName(QStringLiteral("FindResults"));
    results->setRootIsDecorated(false);
    results->setHeaderLabels({QStringLiteral("发件人"), QStringLiteral("主题"), QStringLiteral("接收时间"), QStringLiteral("文件夹")});
    v->addWidget(results, 1);
    QObject::connect(close, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(go, &QPushButton::clicked, &d, [&] {
        Properties search;
        search.insert(QStringLiteral("Folder"), folder->currentText());
        // Pairs each key with its field, so that one loop can collect the conditions. A blank
        // field adds no key, and a missing key later means that this condition does not apply.
        const QList<std::pair<QString, QLineEdit*>> fields = {
            {QStringLiteral("From"), from}, {QStringLiteral("To"), to}, {QStringLiteral("Subject"), subject}, {QStringLiteral("Body"), body}};
        // Counts the attachment box as a condition too, so ticking it alone is enough to search.
        // With no condition at all the search would list the whole folder, hence the refusal
        // below.
        bool any = attachment->isChecked();
        for (const auto& [key, e] : fields)
            if (!e->text().trimmed().isEmpty()) {
                search.insert(key, e->text().trimmed());
                any = true;
            }
        if (!any) {
            MessageBox::information(QStringLiteral("请至少指定一个查找条件。"), &d);
            return;
        }
        if (attachment->isChecked())
            search.insert(QStringLiteral("HasAttachment"), QStringLiteral("1"));
        results->clear();
        for (const Mail& m : state.box(folder->currentText())) {
            // True if the search has no such key or the mail's text contains the value, ignoring
            // case. Searching for "REPORT" finds "Monthly report".
            auto has = [&](const QString& key, const QString& value) {
                return !search.contains(key) || value.contains(search.value(key), Qt::CaseInsensitive);
            };
            // The conditions are joined with "and". Cc recipients are searched together with the
            // To field, so a person who only got a copy is found as well.
            if (has(QStringLiteral("From"), m.from) && has(QStringLiteral("To"), m.to + m.cc) && has(QStringLiteral("Subject"), m.subject)
                && has(QStringLiteral("Body"), m.body) && (!attachment->isChecked() || !m.attachments.isEmpty()))
                new QTreeWidgetItem(results, {m.from, m.subject, m.time, folder->currentText()});
        }
        // Recorded after the search has run, whether or not it found a mail. A refused search
        // returns earlier and leaves no record.
        state.searches.append(search);
        state.notify();
    });
    MessageBox::exec(&d);
}

// Edits the mail rules and the blocked senders on two tabs. The tab argument is the page to open
// with: 0 for the rules, 1 for the blocked senders.
void messageRules(MailState& state, QWidget* parent, int tab)
{
    QDialog d(parent);
    setUp(d, "RulesDialog", QStringLiteral("邮件规则"), 500, 340);
    // Copies of both lists. The buttons on the tabs change only these, so cancelling needs no
    // undo; OK writes both back together.
    QList<Properties> rules = state.rules;
    QStringList blocked = state.blocked;
    auto* v = new QVBoxLayout(&d);
    auto* tabs = new QTabWidget(&d);
    tabs->setObjectName(QStringLiteral("RulesTabs"));
    v->addWidget(tabs);

    auto* rulePage = new QWidget;
    auto* rh = new QHBoxLayout(rulePage);
    QListWidget* ruleList = listOf(rulePage, "RuleList", {});
    // Rebuilds the list from the rules in their order, which makes the row number the index into
    // rules. Removing a rule depends on that.
    auto fillRules = [&] {
        ruleList->clear();
        for (const Properties& r : std::as_const(rules)) {
            auto* item = new QListWidgetItem(r.value(QStringLiteral("Name")), ruleList);
            item->setCheckState(Qt::Checked);
        }
    };
    fillRules();
    rh->addWidget(ruleList, 1);
    auto* rc = new QVBoxLayout;
    QPushButton* newRule = button(rulePage, "NewRule", QStringLiteral("新建(&N)..."));
    QPushButton* removeRule = button(rulePage, "RemoveRule", QStringLiteral("删除(&R)"));
    rc->addWidget(newRule);
    rc->addWidget(removeRule);
    rc->addStretch(1);
    rh->addLayout(rc);
    tabs->addTab(rulePage, QStringLiteral("邮件规则"));

    auto* blockPage = new QWidget;
    auto* bh = new QHBoxLayout(blockPage);
    QListWidget* blockList = listOf(blockPage, "BlockedList", blocked);
    bh->addWidget(blockList, 1);
    auto* bc = new QVBoxLayout;
    QPushButton* addBlocked = button(blockPage, "AddBlocked", QStringLiteral("添加(&A)..."));
    QPushButton* removeBlocked = button(blockPage, "RemoveBlocked", QStringLiteral("删除(&R)"));
    bc->addWidget(addBlocked);
    bc->addWidget(removeBlocked);
    bc->addStretch(1);
    bh->addLayout(bc);
    tabs->addTab(blockPage, QStringLiteral("阻止发件人"));
    tabs->setCurrentIndex(tab);

    QObject::connect(removeRule, &QPushButton::clicked, &d, [&] {
        // currentRow() is -1 when no row is selected, which would not be a valid index for
        // removeAt.
        const int row = ruleList->currentRow();
        if (row >= 0) {
            rules.removeAt(row);
            fillRules();
        }
    });
    QObject::connect(removeBlocked, &QPushButton::clicked, &d, [&] {
        if (auto* item = blockList->currentItem()) {
            // The text has to be read before the item is deleted. Deleting a QListWidgetItem also
            // takes it out of its list, so this list needs no rebuild, but the copy and the widget
            // must be changed together.
            blocked.removeAll(item->text());
            delete item;
        }
    });
    QObject::connect(addBlocked, &QPushButton::clicked, &d, [&] {
        QDialog a(&d);
        setUp(a, "BlockedDialog", QStringLiteral("添加发件人"), 360, 120);
        auto* form = new QFormLayout(&a);
        QLineEdit* address = lineEdit(&a, "BlockedAddress");
        form->addRow(QStringLiteral("地址(&A):"), address);
        form->addRow(okCancel(&a, [&] {
            if (address->text().trimmed().isEmpty()) {
                MessageBox::information(QStringLiteral("请输入要阻止的电子邮件地址或域名。"), &a);
                return;
            }
            a.accept();
        }));
        if (MessageBox::exec(&a) != QDialog::Accepted)
            return;
        const QString value = address->text().trimmed();
        if (!blocked.contains(value, Qt::CaseInsensitive)) {
            blocked << value;
            blockList->addItem(value);
        }
    });
    QObject::connect(newRule, &QPushButton::clicked, &d, [&] {
        QDialog r(&d);
        setUp(r, "RuleDialog", QStringLiteral("新建邮件规则"), 460, 300);
        auto* form = new QFormLayout(&r);
        QComboBox* field = comboBox(&r, "RuleField", {QStringLiteral("发件人"), QStringLiteral("主题"), QStringLiteral("收件人")});
        QLineEdit* text = lineEdit(&r, "RuleText");
        QComboBox* action = comboBox(&r, "RuleAction",
                                     {QStringLiteral("移动到指定的文件夹"), QStringLiteral("复制到指定的文件夹"), QStringLiteral("删除"),
                                      QStringLiteral("转发给指定的人"), QStringLiteral("标记邮件"), QStringLiteral("从服务器上删除")});
        QComboBox* target = comboBox(&r, "RuleTarget", state.folderNames);
        // Editable because the target can also be a recipient's address for the forwarding action.
        // This must come before the text is emptied, since on a fixed list setCurrentText with an
        // unknown text has no effect. Starting empty forces a deliberate choice, where otherwise
        // the first folder would stand there preselected.
        target->setEditable(true);
        target->setCurrentText(QString());
        // Suggests a name from the number of rules in the working copy: with two rules present the
        // third is called "新邮件规则 #3".
        QLineEdit* name = lineEdit(&r, "RuleName", QStringLiteral("新邮件规则 #%1").arg(rules.size() + 1));
        form->addRow(QStringLiteral("1. 选择规则条件: 若“…”行中包含用户(&C):"), field);
        form->addRow(QStringLiteral("包含的文字(&W):"), text);
        form->addRow(QStringLiteral("2. 选择规则操作(&A):"), action);
        form->addRow(QStringLiteral("指定的文件夹或收件人(&T):"), target);
        form->addRow(QStringLiteral("3. 规则名称(&N):"), name);
        form->addRow(okCancel(&r, [&] {
            // Goes by position in the action list: 0 and 1 move and copy and need a folder, 3
            // forwards and needs a recipient. Deleting, marking and deleting on the server need no
            // target. The same test follows when the rule is stored, so a change to the order of
            // actions affects both places.
            const bool needsTarget = action->currentIndex() <= 1 || action->currentIndex() == 3;
            if (text->text().trimmed().isEmpty() || (needsTarget && target->currentText().trimmed().isEmpty())) {
                MessageBox::information(QStringLiteral("请在规则说明中指定带下划线的值。"), &r);
                return;
            }
            r.accept();
        }));
        if (MessageBox::exec(&r) != QDialog::Accepted)
            return;
        Properties rule{{QStringLiteral("Name"), name->text().trimmed()},
                        {QStringLiteral("Field"), field->currentText()},
                        {QStringLiteral("Text"), text->text().trimmed()},
                        {QStringLiteral("Action"), action->currentText()}};
        // The target is stored only for actions that use it. Text left in the box after switching
        // to, say, deletion is thus ignored.
        if (action->currentIndex() <= 1 || action->currentIndex() == 3)
            rule.insert(QStringLiteral("Target"), target->currentText().trimmed());
        rules.append(rule);
        fillRules();
    });
    v->addWidget(okCancel(&d));
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    // The only place where the edits reach the state. Listeners are told once, after both lists
    // are in place.
    state.rules = rules;
    state.blocked = blocked;
    state.notify();
}

// Manages the mail and news accounts. There is no OK or Cancel: each confirmed action changes
// state.accounts right away, tells the listeners and redraws the list.
void accounts(MailState& state, QWidget* parent)
{
    QDialog d(parent);
    setUp(d, "AccountsDialog", QStringLiteral("Internet 帐户"), 520, 320);
    auto* h = new QHBoxLayout(&d);
    auto* list = new QTreeWidget(&d);
    list->setObjectName(QStringLiteral("AccountList"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("帐户"), QStringLiteral("类型"), QStringLiteral("连接")});
    list->header()->resizeSection(0, 180);
    // Rebuilds the rows in the order of state.accounts and marks the defaults. It has to run after
    // each change to the accounts, because the row is used as index; the selection is lost with
    // it.
    auto fill = [&] {
        list->clear();
        for (const Properties& a : std::as_const(state.accounts)) {
            QString kind = a.value(QStringLiteral("Kind"));
            if (a.value(QStringLiteral("Default")) == QLatin1String("1"))
                kind += QStringLiteral(" (默认)");
            new QTreeWidgetItem(list, {a.value(QStringLiteral("Name")), kind, QStringLiteral("任何可用连接")});
        }
    };
    fill();
    h->addWidget(list, 1);
    auto* col = new QVBoxLayout;
    QPushButton* addMail = button(&d, "AddMailAccount", QStringLiteral("添加邮件(&M)..."));
    QPushButton* addNews = button(&d, "AddNewsAccount", QStringLiteral("添加新闻(&N)..."));
    QPushButton* remove = button(&d, "RemoveAccount", QStringLiteral("删除(&R)"));
    QPushButton* props = button(&d, "AccountProperties", QStringLiteral("属性(&P)"));
    QPushButton* setDefault = button(&d, "SetDefault", QStringLiteral("设为默认值(&D)"));
    QPushButton* close = button(&d, "Close", QStringLiteral("关闭"));
    for (QPushButton* b : {addMail, addNews, remove, props, setDefault})
        col->addWidget(b);
    col->addStretch(1);
    col->addWidget(close);
    h->addLayout(col);
    // Gives the row of the selected account, or -1 for none. It equals the index in state.accounts
    // as long as the tree is not sorted.
    auto current = [&]() -> int { return list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1; };
    // Runs the wizard for either kind on an empty account, which is simply dropped if the user
    // cancels.
    auto add = [&](bool news) {
        Properties a;
        if (!accountWizard(&d, a, news))
            return;
        // Mail and news have separate defaults, and the first account of its kind becomes one.
        // With a single mail account present, a new news account gets "1" and a second mail
        // account "0".
        bool first = true;
        for (const Properties& p : std::as_const(state.accounts))
            first = first && p.value(QStringLiteral("Kind")) != a.value(QStringLiteral("Kind"));
        a.insert(QStringLiteral("Default"), flag(first));
        state.accounts.append(a);
        state.notify();
        fill();
    };
    QObject::connect(addMail, &QPushButton::clicked, &d, [&] { add(false); });
    QObject::connect(addNews, &QPushButton::clicked, &d, [&] { add(true); });
    QObject::connect(props, &QPushButton::clicked, &d, [&] {
        const int i = current();
        if (i < 0)
            return;
        // Edits a copy and stores it back at the same index after OK, so the account keeps its
        // place in the list.
        Properties a = state.accounts.at(i);
        if (!accountProperties(&d, a))
            return;
        state.accounts[i] = a;
        state.notify();
        fill();
    });
    // A double click acts like the properties button, so there is one handler for both.
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, props, &QPushButton::click);
    QObject::connect(remove, &QPushButton::clicked, &d, [&] {
        const int i = current();
        if (i < 0 || !confirm(QStringLiteral("确实要删除帐户“%1”吗？").arg(state.accounts.at(i).value(QStringLiteral("Name"))), &d))
            return;
        state.accounts.removeAt(i);
        state.notify();
        fill();
    });
    QObject::connect(setDefault, &QPushButton::clicked, &d, [&] {
        const int i = current();
        if (i < 0)
            return;
        const QString kind = state.accounts.at(i).value(QStringLiteral("Kind"));
        // Touches only accounts of the selected one's kind: it gets "1" and the others of that
        // kind "0", so two defaults of one kind cannot remain. Setting a mail account leaves the
        // news default as it is.
        for (int k = 0; k < state.accounts.size(); ++k)
            if (state.accounts.at(k).value(QStringLiteral("Kind")) == kind)
                state.accounts[k].insert(QStringLiteral("Default"), flag(k == i));
        state.notify();
        fill();
    });
    QObject::connect(close, &QPushButton::clicked, &d, &QDialog::accept);
    MessageBox::exec(&d);
}

// Shows the settings on six tabs. The widgets hold the edits, and the lambda apply copies them to
// the state, on OK or on the apply button.
void options(MailState& state, QWidget* parent)
{
    QDialog d(parent);
    setUp(d, "OptionsDialog", QStringLiteral("选项"), 480, 380);
    // A reference, not a copy: writing to o changes the state directly. That is why nothing is
    // written to it before apply runs.
    Properties& o = state.options;
    auto* v = new QVBoxLayout(&d);
    auto* tabs = new QTabWidget(&d);
    tabs->setObjectName(QStringLiteral("OptionsTabs"));
    v->addWidget(tabs);
    // Reads a setting as yes or no; a key that is missing counts as no.
    auto is = [&](const char* key) { return o.value(QLatin1String(key)) == QLatin1String("1"); };

    auto* general = new QWidget;
    auto* gv = new QVBoxLayout(general);
    QCheckBox* sound = checkBox(general, "OptPlaySound", QStringLiteral("新邮件到达时发出声音(&P)"), is("PlaySound"));
    QCheckBox* check = checkBox(general, "OptCheckMail", QStringLiteral("每隔 N 分钟检查一次新邮件(&K)"), is("CheckMail"));
    QSpinBox* minutes = spinBox(general, "OptCheckMinutes", 1, 480, o.value(QStringLiteral("CheckMinutes")).toInt());
    auto* row = new QHBoxLayout;
    row->addWidget(check);
    row->addWidget(minutes);
    row->addWidget(new QLabel(QStringLiteral("分钟"), general));
    row->addStretch(1);
    gv->addWidget(sound);
    gv->addLayout(row);
    gv->addStretch(1);
    tabs->addTab(general, QStringLiteral("常规"));

    auto* receipts = new QWidget;
    auto* rv = new QVBoxLayout(receipts);
    QCheckBox* always = checkBox(receipts, "OptAlwaysReceipt", QStringLiteral("所有发送的邮件都要求提供阅读回执(&E)"), is("AlwaysReceipt"));
    rv->addWidget(always);
    rv->addStretch(1);
    tabs->addTab(receipts, QStringLiteral("回执"));

    auto* send = new QWidget;
    auto* sv = new QVBoxLayout(send);
    QCheckBox* saveSent = checkBox(send, "OptSaveSent", QStringLiteral("在“已发送邮件”中保存已发送邮件的副本(&S)"), is("SaveSent"));
    sv->addWidget(saveSent);
    // Radio buttons with the same parent exclude each other, so the group box needs no extra
    // grouping. Only the exact value "纯文本" selects plain text; any other value, or none, selects
    // HTML.
    auto* fmt = new QGroupBox(QStringLiteral("邮件发送格式"), send);
    auto* fv = new QVBoxLayout(fmt);
    auto* html = new QRadioButton(QStringLiteral("HTML(&H)"), fmt);
    html->setObjectName(QStringLiteral("OptHtml"));
    auto* plain = new QRadioButton(QStringLiteral("纯文本(&X)"), fmt);
    plain->setObjectName(QStringLiteral("OptPlain"));
    (o.value(QStringLiteral("Format")) == QStringLiteral("纯文本") ? plain : html)->setChecked(true);
    fv->addWidget(html);
    fv->addWidget(plain);
    sv->addWidget(fmt);
    sv->addStretch(1);
    tabs->addTab(send, QStringLiteral("发送"));

    auto* compose = new QWidget;
    auto* cf = new QFormLayout(compose);
    // There is no separate on/off setting: stationery is in use when a name is stored. Unchecking
    // the box stores an empty name, and the previous choice is then gone.
    QCheckBox* useStationery = checkBox(compose, "OptUseStationery", QStringLiteral("邮件(&M)"), !o.value(QStringLiteral("Stationery")).isEmpty());
    QComboBox* stationery = comboBox(compose, "OptStationery", MailState::stationeryNames(), o.value(QStringLiteral("Stationery")));
    cf->addRow(QStringLiteral("信纸: 撰写新 HTML 邮件时使用以下信纸"), useStationery);
    cf->addRow(QStringLiteral("信纸(&S):"), stationery);
    tabs->addTab(compose, QStringLiteral("撰写"));

    auto* sign = new QWidget;
    auto* gv2 = new QVBoxLayout(sign);
    QCheckBox* all = checkBox(sign, "OptSignatureAll", QStringLiteral("在所有待发邮件中添加签名(&A)"), is("SignatureAll"));
    QCheckBox* noReply = checkBox(sign, "OptSignatureReply", QStringLiteral("不在回复和转发的邮件中添加签名(&D)"), is("SignatureReply"));
    auto* text = new QTextEdit(sign);
    text->setObjectName(QStringLiteral("SignatureText"));
    text->setAccessibleName(QStringLiteral("签名文字"));
    // Keeps formatting out when text is pasted, which fits the signature being stored as plain
    // text.
    text->setAcceptRichText(false);
    text->setPlainText(o.value(QStringLiteral("Signature")));
    gv2->addWidget(all);
    gv2->addWidget(noReply);
    gv2->addWidget(label(sign, QStringLiteral("编辑签名(&T):"), text));
    gv2->addWidget(text, 1);
    tabs->addTab(sign, QStringLiteral("签名"));

    auto* maint = new QWidget;
    auto* mv = new QVBoxLayout(maint);
    QCheckBox* empty = checkBox(maint, "OptEmptyDeleted", QStringLiteral("退出时清空“已删除邮件”文件夹中的邮件(&E)"), is("EmptyDeleted"));
    mv->addWidget(empty);
    mv->addStretch(1);
    tabs->addTab(maint, QStringLiteral("维护"));

    // Copies all widgets into the options and tells the listeners once at the end. A new setting
    // needs a line here besides its widget, otherwise the user's change is lost.
    auto apply = [&] {
        o.insert(QStringLiteral("PlaySound"), flag(sound->isChecked()));
        o.insert(QStringLiteral("CheckMail"), flag(check->isChecked()));
        o.insert(QStringLiteral("CheckMinutes"), QString::number(minutes->value()));
        o.insert(QStringLiteral("AlwaysReceipt"), flag(always->isChecked()));
        o.insert(QStringLiteral("SaveSent"), flag(saveSent->isChecked()));
        o.insert(QStringLiteral("Format"), plain->isChecked() ? QStringLiteral("纯文本") : QStringLiteral("HTML"));
        o.insert(QStringLiteral("Stationery"), useStationery->isChecked() ? stationery->currentText() : QString());
        o.insert(QStringLiteral("SignatureAll"), flag(all->isChecked()));
        o.insert(QStringLiteral("SignatureReply"), flag(noReply->isChecked()));
        o.insert(QStringLiteral("Signature"), text->toPlainText().trimmed());
        o.insert(QStringLiteral("EmptyDeleted"), flag(empty->isChecked()));
        state.notify();
    };
    QDialogButtonBox* bb = okCancel(&d);
    // A button with the apply role triggers neither accept nor reject in the box, so it needs its
    // own connection, and the dialog stays open after it. Cancelling later does not take back what
    // was applied.
    QPushButton* applyButton = bb->addButton(QStringLiteral("应用(&A)"), QDialogButtonBox::ApplyRole);
    applyButton->setObjectName(QStringLiteral("Apply"));
    QObject::connect(applyButton, &QPushButton::clicked, &d, apply);
    v->addWidget(bb);
    // After an earlier apply this writes the current values once more and sends another
    // notification.
    if (MessageBox::exec(&d) == QDialog::Accepted)
        apply();
}

// Subscribes to and leaves news groups on working copies that are stored on OK. It needs at least
// one news account and otherwise shows a hint and returns without opening.
void newsgroups(MailState& state, QWidget* parent)
{
    bool haveServer = false;
    for (const Properties& a : std::as_const(state.accounts))
        haveServer = haveServer || a.value(QStringLiteral("Kind")) == QStringLiteral("新闻");
    if (!haveServer) {
        MessageBox::information(QStringLiteral("您尚未设置新闻帐户。请在“工具”→“帐户”中添加新闻帐户。"), parent);
        return;
    }
    QDialog d(parent);
    setUp(d, "NewsgroupsDialog", QStringLiteral("新闻组订阅"), 460, 340);
    // Copies of the subscribed groups and of how each was found. The two are changed here and
    // written back together on OK.
    QStringList subscribed = state.subscribed;
    QMap<QString, QString> ways = state.subscribeWays;
    auto* v = new QVBoxLayout(&d);
    auto* form = new QFormLayout;
    QLineEdit* filter = lineEdit(&d, "GroupFilter");
    form->addRow(QStringLiteral("显示包含以下内容的新闻组(&D):"), filter);
    v->addLayout(form);
    auto* h = new QHBoxLayout;
    QListWidget* all = listOf(&d, "AllGroups", MailState::newsServerGroups());
    // Groups not subscribed keep an empty icon of the same size, so every name starts at the same column.
    const QIcon subscribedIcon = d.style()->standardIcon(QStyle::SP_DialogApplyButton);
    // Set before the blank pixmap is made, because that takes its size from here. A new pixmap has
    // undefined content, so it must be filled with transparency before use.
    all->setIconSize(QSize(16, 16));
    QPixmap blank(all->iconSize());
    blank.fill(Qt::transparent);
    const QIcon notSubscribedIcon(blank);
    // Sets icon and visibility of each row from the subscriptions and the filter. It runs after
    // each change of either. Rows are hidden and not removed, so clearing the filter brings them
    // back: any name contains an empty text.
    auto mark = [&] {
        for (int i = 0; i < all->count(); ++i) {
            QListWidgetItem* item = all->item(i);
            item->setIcon(subscribed.contains(item->text()) ? subscribedIcon : notSubscribedIcon);
            item->setHidden(!item->text().contains(filter->text().trimmed(), Qt::CaseInsensitive));
        }
    };
    mark();
    QObject::connect(filter, &QLineEdit::textChanged, &d, mark);
    h->addWidget(all, 1);
    auto* col = new QVBoxLayout;
    QPushButton* sub = button(&d, "Subscribe", QStringLiteral("订阅(&S)"));
    QPushButton* unsub = button(&d, "Unsubscribe", QStringLiteral("取消订阅(&U)"));
    col->addWidget(sub);
    col->addWidget(unsub);
    col->addStretch(1);
    h->addLayout(col);
    v->addLayout(h);
    QObject::connect(sub, &QPushButton::clicked, &d, [&] {
        // Does nothing for a group already subscribed, so there are no duplicates and the way
        // recorded first is kept.
        if (all->currentItem() && !subscribed.contains(all->currentItem()->text())) {
            subscribed << all->currentItem()->text();
            const QString shown = filter->text().trimmed().toLower();
            // Notes how the group was found: "list" with an empty filter, otherwise "filter:" and
            // the trimmed filter text in lower case. Typing " Comp " gives "filter:comp".
            ways.insert(all->currentItem()->text(), shown.isEmpty() ? QStringLiteral("list") : QStringLiteral("filter:") + shown);
            mark();
        }
    });
    QObject::connect(all, &QListWidget::itemDoubleClicked, sub, &QPushButton::click);
    QObject::connect(unsub, &QPushButton::clicked, &d, [&] {
        if (all->currentItem()) {
            subscribed.removeAll(all->currentItem()->text());
            mark();
        }
    });
    v->addWidget(okCancel(&d));
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    state.subscribed = subscribed;
    state.subscribeWays = ways;
    state.notify();
}

// Shows contacts and groups in one list and changes them in the state after each confirmed action;
// closing has nothing left to save. The compose function is called for sending mail and must not
// be empty, since calling an empty std::function throws.
void addressBook(MailState& state, QWidget* parent, std::function<void(const Mail&)> compose)
{
    QDialog d(parent);
    setUp(d, "AddressBookDialog", QStringLiteral("通讯簿"), 700, 380);
    auto* h = new QHBoxLayout(&d);
    auto* list = new QTreeWidget(&d);
    list->setObjectName(QStringLiteral("Contacts"));
    list->setAccessibleName(QStringLiteral("联系人"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("姓名"), QStringLiteral("电子邮件地址"), QStringLiteral("业务电话"), QStringLiteral("移动电话")});
    // Lists the contacts first and the groups after them, each in its order in the state.
    // selected() works out the index from this layout, so a new kind of row or sorting would need
    // a change there too.
    auto fill = [&] {
        list->clear();
        for (const Contact& c : std::as_const(state.contacts)) {
            auto* item = new QTreeWidgetItem(list, {c.name, c.email, c.more.value(QStringLiteral("WorkPhone")), c.more.value(QStringLiteral("Mobile"))});
            // The number stored with the row tells its kind, 0 for a contact and 1 for a group.
            item->setData(0, Qt::UserRole, 0);
        }
        const QIcon dir = d.style()->standardIcon(QStyle::SP_DirIcon);
        for (const ContactGroup& g : std::as_const(state.groups)) {
            auto* item = new QTreeWidgetItem(list, {g.name});
            item->setIcon(0, dir);
            item->setData(0, Qt::UserRole, 1);
        }
        // Each column at least as wide as what it holds, so that no number or address is cut.
        static const int roomy[] = {100, 180, 110, 110};
        // Takes the larger of a minimum and the content width plus 12. For the address column with
        // its minimum of 180, content of 100 gives 180 and content of 200 gives 212. The array has
        // one entry for each of the four columns and must grow with them.
        for (int c = 0; c < list->columnCount(); ++c) {
            list->resizeColumnToContents(c);
            list->header()->resizeSection(c, std::max(roomy[c], list->header()->sectionSize(c) + 12));
        }
    };
    fill();
    h->addWidget(list, 1);
    auto* col = new QVBoxLayout;
    QPushButton* add = button(&d, "NewContact", QStringLiteral("新建联系人(&N)..."));
    QPushButton* addGroup = button(&d, "NewGroup", QStringLiteral("新建组(&G)..."));
    QPushButton* props = button(&d, "ContactProperties", QStringLiteral("属性(&R)"));
    QPushButton* del = button(&d, "DeleteContact", QStringLiteral("删除(&D)"));
    QPushButton* find = button(&d, "FindPeople", QStringLiteral("查找用户(&I)..."));
    QPushButton* sendTo = button(&d, "SendMailTo", QStringLiteral("发送邮件(&M)"));
    QPushButton* importBook = button(&d, "ImportBook", QStringLiteral("导入(&T)..."));
    QPushButton* exportBook = button(&d, "ExportBook", QStringLiteral("导出(&E)..."));
    QPushButton* close = button(&d, "Close", QStringLiteral("关闭"));
    for (QPushButton* b : {add, addGroup, props, del, find, sendTo, importBook, exportBook})
        col->addWidget(b);
    col->addStretch(1);
    col->addWidget(close);
    h->addLayout(col);

    // The selected item: a contact index, or a group index with isGroup set.
    auto selected = [&](bool& isGroup) -> int {
        QTreeWidgetItem* item = list->currentItem();
        if (!item)
            return -1;
        const int row = list->indexOfTopLevelItem(item);
        isGroup = item->data(0, Qt::UserRole).toInt() == 1;
        // Group rows start after the last contact, so the number of contacts is subtracted: with
        // five contacts, row 6 is group 1. With nothing selected the result is -1 and isGroup
        // keeps the caller's value.
        return isGroup ? row - state.contacts.size() : row;
    };
    // Finds the addresses for the names in a group. A name without a contact adds nothing,
    // contacts that share a name all count, and an address found twice is listed once.
    auto groupAddresses = [&](const ContactGroup& g) {
        QStringList out;
        for (const QString& member : g.members)
            for (const Contact& c : std::as_const(state.contacts))
                if (c.name == member && !out.contains(c.email))
                    out << c.email;
        return out;
    };
    QObject::connect(close, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(add, &QPushButton::clicked, &d, [&] {
        Contact c;
        if (!editContact(&d, c, true))
            return;
        state.contacts.append(c);
        state.notify();
        fill();
    });
    QObject::connect(addGroup, &QPushButton::clicked, &d, [&] {
        ContactGroup g;
        QList<Contact> added;
        if (!editGroup(state, &d, g, added, true))
            return;
        // The people typed into the group dialog become contacts along with the group, before the
        // redraw, so that the member names lead to addresses.
        state.contacts.append(added);
        state.groups.append(g);
        state.notify();
        fill();
    });
    QObject::connect(props, &QPushButton::clicked, &d, [&] {
        bool isGroup = false;
        const int i = selected(isGroup);
        if (i < 0)
            return;
        if (isGroup) {
            ContactGroup g = state.groups.at(i);
            QList<Contact> added;
            if (!editGroup(state, &d, g, added, false))
                return;
            state.contacts.append(added);
            state.groups[i] = g;
        } else {
            Contact c = state.contacts.at(i);
            // The old name is kept because groups refer to contacts by name, and after the edit it
            // could no longer be told which entries to change.
            const QString old = c.name;
            if (!editContact(&d, c, false))
                return;
            state.contacts[i] = c;
            // Carries a new name over to the groups. The pattern is anchored at both ends, so
            // renaming "Ann" leaves "Anna" alone, and the old name is escaped so that characters
            // such as a dot or bracket match literally.
            for (ContactGroup& g : state.groups)
                g.members.replaceInStrings(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(old))), c.name);
        }
        state.notify();
        fill();
    });
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, props, &QPushButton::click);
    QObject::connect(del, &QPushButton::clicked, &d, [&] {
        bool isGroup = false;
        const int i = selected(isGroup);
        if (i < 0)
            return;
        // Copied before the removal, as the name is needed afterwards to take the contact out of
        // the groups.
        const QString name = isGroup ? state.groups.at(i).name : state.contacts.at(i).name;
        if (!confirm(QStringLiteral("确实要删除“%1”吗？").arg(name), &d))
            return;
        if (isGroup) {
            state.groups.removeAt(i);
        } else {
            state.contacts.removeAt(i);
            // Without this the groups would go on listing a name that has no contact. Deleting a
            // group, on the other hand, leaves its members in the address book.
            for (ContactGroup& g : state.groups)
                g.members.removeAll(name);
        }
        state.notify();
        fill();
    });
    QObject::connect(sendTo, &QPushButton::clicked, &d, [&] {
        bool isGroup = false;
        const int i = selected(isGroup);
        if (i < 0) {
            MessageBox::information(QStringLiteral("请先选择联系人或组。"), &d);
            return;
        }
        Mail draft;
        // A group turns into its members' addresses joined by "; ", so the draft carries no group
        // name. Only the recipient is filled in.
        draft.to = isGroup ? groupAddresses(state.groups.at(i)).join(QStringLiteral("; ")) : state.contacts.at(i).email;
        // Hands the draft to the caller's function; the address book itself neither opens a
        // compose window nor sends.
        compose(draft);
    });
    QObject::connect(find, &QPushButton::clicked, &d, [&] {
        QDialog f(&d);
        setUp(f, "FindPeopleDialog", QStringLiteral("查找用户"), 460, 300);
        auto* fv = new QVBoxLayout(&f);
        auto* form = new QFormLayout;
        QComboBox* where = comboBox(&f, "FindPeopleIn", {QStringLiteral("通讯簿")});
        QLineEdit* name = lineEdit(&f, "FindPeopleName");
        QLineEdit* email = lineEdit(&f, "FindPeopleEmail");
        form->addRow(QStringLiteral("搜索范围(&L):"), where);
        form->addRow(QStringLiteral("姓名(&N):"), name);
        form->addRow(QStringLiteral("电子邮件(&E):"), email);
        fv->addLayout(form);
        QPushButton* start = button(&f, "FindPeopleStart", QStringLiteral("开始查找(&I)"));
        fv->addWidget(start);
        auto* results = new QTreeWidget(&f);
        results->setObjectName(QStringLiteral("FindPeopleResults"));
        results->setRootIsDecorated(false);
        results->setHeaderLabels({QStringLiteral("姓名"), QStringLiteral("电子邮件地址")});
        fv->addWidget(results, 1);
        QPushButton* done = button(&f, "Close", QStringLiteral("关闭"));
        fv->addWidget(done, 0, Qt::AlignRight);
        QObject::connect(done, &QPushButton::clicked, &f, &QDialog::accept);
        QObject::connect(start, &QPushButton::clicked, &f, [&] {
            // At least one field must be filled, as two empty ones would match the whole address
            // book.
            if (name->text().trimmed().isEmpty() && email->text().trimmed().isEmpty()) {
                MessageBox::information(QStringLiteral("请至少输入一个查找条件。"), &f);
                return;
            }
            results->clear();
            // Both conditions must hold, and a blank one matches any contact. The name is compared
            // with case, the address without.
            for (const Contact& c : std::as_const(state.contacts))
                if (c.name.contains(name->text().trimmed()) && c.email.contains(email->text().trimmed(), Qt::CaseInsensitive))
                    new QTreeWidgetItem(results, {c.name, c.email});
            // Records the search as findMessages does, with the address book as folder and only
            // the fields that were filled.
            Properties search{{QStringLiteral("Folder"), QStringLiteral("通讯簿")}};
            if (!name->text().trimmed().isEmpty())
                search.insert(QStringLiteral("Name"), name->text().trimmed());
            if (!email->text().trimmed().isEmpty())
                search.insert(QStringLiteral("Email"), email->text().trimmed());
            state.searches.append(search);
            state.notify();
        });
        MessageBox::exec(&f);
    });
    // Builds the dialog shared by import and export and hands back three of its widgets through
    // the reference parameters. They belong to the dialog, so they may be read only while it
    // exists.
    auto fileDialog = [&](const char* name, const QString& title, QComboBox*& location, QListWidget*& format, QLineEdit*& file) {
        auto* f = new QDialog(&d);
        setUp(*f, name, title, 420, 260);
        auto* fv = new QVBoxLayout(f);
        format = listOf(f, "BookFormat", bookFormats());
        fv->addWidget(label(f, QStringLiteral("选择格式(&F):"), format));
        // Selects the first format, so that OK works without a click in the list.
        format->setCurrentRow(0);
        fv->addWidget(format);
        auto* form = new QFormLayout;
        location = comboBox(f, "BookLocation", MailState::saveLocations());
        file = lineEdit(f, "BookFileName");
        form->addRow(QStringLiteral("位置(&I):"), location);
        form->addRow(QStringLiteral("文件名(&N):"), file);
        fv->addLayout(form);
        fv->addWidget(okCancel(f));
        return f;
    };
    QObject::connect(exportBook, &QPushButton::clicked, &d, [&] {
        QComboBox* location;
        QListWidget* format;
        QLineEdit* file;
        // The dialog outlives the lambda that built it and so lies on the heap; the unique_ptr
        // deletes it on each way out of this handler. Without that it would stay until its parent
        // d is destroyed.
        std::unique_ptr<QDialog> f(fileDialog("ExportDialog", QStringLiteral("通讯簿导出"), location, format, file));
        if (MessageBox::exec(f.get()) != QDialog::Accepted || file->text().trimmed().isEmpty() || !format->currentItem())
            return;
        // A name without a dot gets the extension of the selected format: friends becomes
        // friends.csv in row 0 and friends.wab otherwise. A name with a dot stays as typed.
        QString name = file->text().trimmed();
        if (!name.contains(QLatin1Char('.')))
            name += format->currentRow() == 0 ? QStringLiteral(".csv") : QStringLiteral(".wab");
        // No file is written: the export is noted in the state as format, a bar and the path, for
        // example "通讯簿文件 (WAB)|我的文档/friends.wab".
        state.exports.append(format->currentItem()->text() + QLatin1Char('|') + location->currentText() + QLatin1Char('/') + name);
        state.notify();
    });
    QObject::connect(importBook, &QPushButton::clicked, &d, [&] {
        QComboBox* location;
        QListWidget* format;
        QLineEdit* file;
        std::unique_ptr<QDialog> f(fileDialog("ImportDialog", QStringLiteral("通讯簿导入"), location, format, file));
        if (MessageBox::exec(f.get()) != QDialog::Accepted || !format->currentItem())
            return;
        // The name must include its extension, because none is added here as it is on export, and
        // the path is compared as a whole.
        const QString path = location->currentText() + QLatin1Char('/') + file->text().trimmed();
        const QList<Contact> found = importable(format->currentItem()->text(), path);
        if (found.isEmpty()) {
            MessageBox::information(QStringLiteral("找不到文件“%1”，或文件格式不对。").arg(path), &d);
            return;
        }
        // Addresses are the key for recognising duplicates, regardless of case; the name is not
        // looked at. A known contact keeps its data, so importing the same file twice adds nothing
        // the second time. Contacts just added are compared as well.
        for (const Contact& c : found) {
            bool known = false;
            for (const Contact& k : std::as_const(state.contacts))
                known = known || k.email.compare(c.email, Qt::CaseInsensitive) == 0;
            if (!known)
                state.contacts.append(c);
        }
        state.notify();
        fill();
    });
    MessageBox::exec(&d);
}
}  // namespace MailDialogs
