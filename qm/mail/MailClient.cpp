#include "MailClient.h"

#include "ui/MessageBox.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
bool validAddress(const QString& a)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    return re.match(a).hasMatch();
}

QString quoted(const Mail& m)
{
    return QStringLiteral("\n\n----- 原始邮件 -----\n发件人: %1\n发送时间: %2\n主题: %3\n\n%4")
        .arg(m.from, m.time, m.subject, m.body);
}
}  // namespace

ComposeDialog::ComposeDialog(MailState& state, const Mail& draft, QWidget* parent)
    : QDialog(parent), m_state(state), m_files(draft.attachments)
{
    setObjectName(QStringLiteral("Compose"));
    const QString title = draft.subject.isEmpty() ? QStringLiteral("新邮件") : draft.subject;
    setWindowTitle(title);
    setProperty("modalText", QStringLiteral("新邮件"));
    resize(600, 440);
    auto* v = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QAction* sendAction = bar->addAction(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("发送"));
    sendAction->setObjectName(QStringLiteral("Send"));
    QAction* attachAction = bar->addAction(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("附件"));
    attachAction->setObjectName(QStringLiteral("Attach"));
    QAction* cancelAction = bar->addAction(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("取消"));
    cancelAction->setObjectName(QStringLiteral("Cancel"));
    v->addWidget(bar);
    auto* form = new QFormLayout;
    m_to = new QLineEdit(draft.to, this);
    m_to->setObjectName(QStringLiteral("To"));
    m_cc = new QLineEdit(draft.cc, this);
    m_cc->setObjectName(QStringLiteral("Cc"));
    m_subject = new QLineEdit(draft.subject, this);
    m_subject->setObjectName(QStringLiteral("Subject"));
    m_attachments = new QLineEdit(this);
    m_attachments->setObjectName(QStringLiteral("Attachments"));
    m_attachments->setReadOnly(true);
    m_attachments->setText(m_files.join(QStringLiteral("; ")));
    form->addRow(QStringLiteral("收件人:"), m_to);
    form->addRow(QStringLiteral("抄送:"), m_cc);
    form->addRow(QStringLiteral("主题:"), m_subject);
    form->addRow(QStringLiteral("附件:"), m_attachments);
    v->addLayout(form);
    m_body = new QTextEdit(this);
    m_body->setObjectName(QStringLiteral("Body"));
    m_body->setAcceptRichText(false);
    m_body->setPlainText(draft.body);
    v->addWidget(m_body, 1);
    connect(sendAction, &QAction::triggered, this, &ComposeDialog::send);
    connect(attachAction, &QAction::triggered, this, &ComposeDialog::chooseAttachment);
    connect(cancelAction, &QAction::triggered, this, &QDialog::reject);
}

void ComposeDialog::attach(const QString& file)
{
    if (!m_files.contains(file))
        m_files << file;
    m_attachments->setText(m_files.join(QStringLiteral("; ")));
}

void ComposeDialog::chooseAttachment()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("AttachDialog"));
    d.setWindowTitle(QStringLiteral("插入附件"));
    d.setProperty("modalText", QStringLiteral("插入附件"));
    auto* v = new QVBoxLayout(&d);
    v->addWidget(new QLabel(QStringLiteral("查找范围: 我的文档"), &d));
    auto* list = new QListWidget(&d);
    list->setObjectName(QStringLiteral("AttachFiles"));
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& f : MailState::attachableFiles())
        list->addItem(new QListWidgetItem(icon, f));
    v->addWidget(list);
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(QStringLiteral("附件(&A)"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
    v->addWidget(bb);
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    if (!list->currentItem()) {
        MessageBox::information(QStringLiteral("请先选择要插入的文件。"), this);
        return;
    }
    attach(list->currentItem()->text());
}

void ComposeDialog::send()
{
    const QStringList to = addressList(m_to->text());
    const QStringList cc = addressList(m_cc->text());
    if (to.isEmpty()) {
        MessageBox::information(QStringLiteral("邮件必须至少有一个收件人。请在“收件人”框中输入收件人。"), this);
        return;
    }
    for (const QString& a : to + cc)
        if (!validAddress(a)) {
            MessageBox::information(QStringLiteral("无法识别收件人“%1”，请检查电子邮件地址是否正确。").arg(a), this);
            return;
        }
    if (m_subject->text().trimmed().isEmpty()
        && !MessageBox::question(QStringLiteral("此邮件没有主题。确实要发送吗？"), this))
        return;
    Mail m;
    m.from = MailState::ownAddress();
    m.to = m_to->text().trimmed();
    m.cc = m_cc->text().trimmed();
    m.subject = m_subject->text().trimmed();
    m.body = m_body->toPlainText();
    m.attachments = m_files;
    m.time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_state.sent.append(m);
    m_state.notify();
    accept();
}

MailClient::MailClient(MailState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    setWindowFlags(Qt::Widget);   // a part of the task, not a window of its own
    setObjectName(QStringLiteral("MailClient"));

    auto* bar = addToolBar(QStringLiteral("工具栏"));
    bar->setObjectName(QStringLiteral("MailToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto add = [&](QStyle::StandardPixmap icon, const QString& text, const char* name, void (MailClient::*slot)()) {
        QAction* a = bar->addAction(style()->standardIcon(icon), text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(QStyle::SP_FileDialogNewFolder, QStringLiteral("创建邮件"), "NewMail", &MailClient::newMail);
    add(QStyle::SP_ArrowBack, QStringLiteral("答复"), "Reply", &MailClient::reply);
    add(QStyle::SP_ArrowForward, QStringLiteral("转发"), "Forward", &MailClient::forward);
    add(QStyle::SP_TrashIcon, QStringLiteral("删除"), "Delete", &MailClient::deleteMessage);
    bar->addSeparator();
    QAction* sr = bar->addAction(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("发送/接收"));
    sr->setObjectName(QStringLiteral("SendReceive"));
    connect(sr, &QAction::triggered, this, [this] { statusBar()->showMessage(QStringLiteral("没有新邮件。"), 3000); });
    add(QStyle::SP_FileDialogContentsView, QStringLiteral("地址"), "AddressBook", &MailClient::addressBook);

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    connect(file->addAction(QStringLiteral("新建邮件(&N)")), &QAction::triggered, this, &MailClient::newMail);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    connect(edit->addAction(QStringLiteral("删除(&D)")), &QAction::triggered, this, &MailClient::deleteMessage);
    QMenu* tools = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    connect(tools->addAction(QStringLiteral("通讯簿(&B)...")), &QAction::triggered, this, &MailClient::addressBook);
    QMenu* mail = menuBar()->addMenu(QStringLiteral("邮件(&M)"));
    connect(mail->addAction(QStringLiteral("新邮件(&N)")), &QAction::triggered, this, &MailClient::newMail);
    connect(mail->addAction(QStringLiteral("答复发件人(&R)")), &QAction::triggered, this, &MailClient::reply);
    connect(mail->addAction(QStringLiteral("转发(&F)")), &QAction::triggered, this, &MailClient::forward);
    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    connect(help->addAction(QStringLiteral("关于电子邮件(&A)")), &QAction::triggered, this, [this] {
        MessageBox::information(QStringLiteral("电子邮件\n练习用模拟程序，邮件不会真正发出。"), this);
    });

    m_folders = new QListWidget;
    m_folders->setObjectName(QStringLiteral("Folders"));
    const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString& f : MailState::folderNames())
        m_folders->addItem(new QListWidgetItem(dir, f));
    m_folders->setCurrentRow(0);
    connect(m_folders, &QListWidget::currentRowChanged, this, &MailClient::showFolder);

    m_messages = new QTreeWidget;
    m_messages->setObjectName(QStringLiteral("Messages"));
    m_messages->setRootIsDecorated(false);
    m_messages->setHeaderLabels({QStringLiteral("发件人"), QStringLiteral("主题"), QStringLiteral("时间")});
    m_messages->header()->resizeSection(0, 170);
    m_messages->header()->resizeSection(1, 230);
    connect(m_messages, &QTreeWidget::currentItemChanged, this, &MailClient::showMessage);
    m_preview = new QTextBrowser;
    m_preview->setObjectName(QStringLiteral("Preview"));

    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(m_messages);
    right->addWidget(m_preview);
    auto* split = new QSplitter;
    split->addWidget(m_folders);
    split->addWidget(right);
    split->setSizes({150, 650});
    setCentralWidget(split);
    statusBar()->showMessage(QStringLiteral("已连接"));

    connect(&m_state, &MailState::changed, this, [this] { showFolder(m_folder); });
    showFolder(0);
}

void MailClient::showFolder(int index)
{
    if (index < 0)
        return;
    m_folder = index;
    if (m_folders->currentRow() != index)
        m_folders->setCurrentRow(index);
    const bool outgoing = index == 1 || index == 2 || index == 4;
    m_messages->headerItem()->setText(0, outgoing ? QStringLiteral("收件人") : QStringLiteral("发件人"));
    m_messages->clear();
    for (const Mail& m : m_state.folder(index)) {
        auto* item = new QTreeWidgetItem(m_messages, {outgoing ? m.to : m.from, m.subject, m.time});
        if (!m.attachments.isEmpty())
            item->setIcon(1, style()->standardIcon(QStyle::SP_FileIcon));
    }
    if (m_messages->topLevelItemCount() > 0)
        m_messages->setCurrentItem(m_messages->topLevelItem(0));
    showMessage();
    setWindowTitle(MailState::folderNames().value(index) + QStringLiteral(" - 电子邮件"));
}

int MailClient::selectedMessage() const
{
    QTreeWidgetItem* item = m_messages->currentItem();
    return item ? m_messages->indexOfTopLevelItem(item) : -1;
}

void MailClient::showMessage()
{
    const int i = selectedMessage();
    const QList<Mail>& list = m_state.folder(m_folder);
    if (i < 0 || i >= list.size()) {
        m_preview->clear();
        return;
    }
    const Mail& m = list.at(i);
    QString html = QStringLiteral("<p><b>发件人:</b> %1<br><b>收件人:</b> %2<br>").arg(m.from.toHtmlEscaped(), m.to.toHtmlEscaped());
    if (!m.cc.isEmpty())
        html += QStringLiteral("<b>抄送:</b> %1<br>").arg(m.cc.toHtmlEscaped());
    html += QStringLiteral("<b>主题:</b> %1</p>").arg(m.subject.toHtmlEscaped());
    if (!m.attachments.isEmpty())
        html += QStringLiteral("<p><b>附件:</b> %1</p>").arg(m.attachments.join(QStringLiteral("; ")).toHtmlEscaped());
    html += QStringLiteral("<hr><div style='white-space:pre-wrap'>%1</div>").arg(m.body.toHtmlEscaped());
    m_preview->setHtml(html);
}

void MailClient::newMail()
{
    ComposeDialog d(m_state, Mail{}, this);
    MessageBox::exec(&d);
}

void MailClient::reply()
{
    const int i = selectedMessage();
    if (i < 0) {
        MessageBox::information(QStringLiteral("请先选择要答复的邮件。"), this);
        return;
    }
    const Mail& m = m_state.folder(m_folder).at(i);
    Mail draft;
    draft.to = m_folder == 0 || m_folder == 3 ? m.from : m.to;
    draft.subject = QStringLiteral("Re: ") + m.subject;
    draft.body = quoted(m);
    ComposeDialog d(m_state, draft, this);
    MessageBox::exec(&d);
}

void MailClient::forward()
{
    const int i = selectedMessage();
    if (i < 0) {
        MessageBox::information(QStringLiteral("请先选择要转发的邮件。"), this);
        return;
    }
    const Mail& m = m_state.folder(m_folder).at(i);
    Mail draft;
    draft.subject = QStringLiteral("Fw: ") + m.subject;
    draft.body = quoted(m);
    draft.attachments = m.attachments;
    ComposeDialog d(m_state, draft, this);
    MessageBox::exec(&d);
}

void MailClient::deleteMessage()
{
    const int i = selectedMessage();
    if (i < 0) {
        MessageBox::information(QStringLiteral("请先选择要删除的邮件。"), this);
        return;
    }
    QList<Mail>& list = m_state.folder(m_folder);
    if (m_folder == 3) {
        if (!MessageBox::question(QStringLiteral("确实要永久删除此邮件吗？"), this))
            return;
        list.removeAt(i);
    } else {
        m_state.deleted.append(list.takeAt(i));
    }
    m_state.notify();
}

void MailClient::addressBook()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("AddressBookDialog"));
    d.setWindowTitle(QStringLiteral("通讯簿"));
    d.setProperty("modalText", QStringLiteral("通讯簿"));
    d.resize(460, 300);
    auto* h = new QHBoxLayout(&d);
    auto* list = new QTreeWidget(&d);
    list->setObjectName(QStringLiteral("Contacts"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("姓名"), QStringLiteral("电子邮件地址")});
    auto fill = [this, list] {
        list->clear();
        for (const Contact& c : m_state.contacts)
            new QTreeWidgetItem(list, {c.name, c.email});
    };
    fill();
    h->addWidget(list, 1);
    auto* col = new QVBoxLayout;
    auto* add = new QPushButton(QStringLiteral("新建联系人(&N)..."), &d);
    add->setObjectName(QStringLiteral("NewContact"));
    auto* del = new QPushButton(QStringLiteral("删除(&D)"), &d);
    del->setObjectName(QStringLiteral("DeleteContact"));
    auto* close = new QPushButton(QStringLiteral("关闭"), &d);
    close->setObjectName(QStringLiteral("Close"));
    col->addWidget(add);
    col->addWidget(del);
    col->addStretch(1);
    col->addWidget(close);
    h->addLayout(col);
    connect(close, &QPushButton::clicked, &d, &QDialog::accept);
    connect(del, &QPushButton::clicked, &d, [this, list, fill, &d] {
        QTreeWidgetItem* item = list->currentItem();
        if (!item)
            return;
        if (!MessageBox::question(QStringLiteral("确实要删除联系人“%1”吗？").arg(item->text(0)), &d))
            return;
        m_state.contacts.removeAt(list->indexOfTopLevelItem(item));
        m_state.notify();
        fill();
    });
    connect(add, &QPushButton::clicked, &d, [this, fill, &d] {
        QDialog c(&d);
        c.setObjectName(QStringLiteral("ContactDialog"));
        c.setWindowTitle(QStringLiteral("新建联系人"));
        c.setProperty("modalText", QStringLiteral("新建联系人"));
        auto* form = new QFormLayout(&c);
        auto* name = new QLineEdit(&c);
        name->setObjectName(QStringLiteral("ContactName"));
        auto* email = new QLineEdit(&c);
        email->setObjectName(QStringLiteral("ContactEmail"));
        form->addRow(QStringLiteral("姓名(&N):"), name);
        form->addRow(QStringLiteral("电子邮件(&M):"), email);
        auto* bb = new QDialogButtonBox(&c);
        bb->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
        bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
        connect(bb, &QDialogButtonBox::rejected, &c, &QDialog::reject);
        connect(bb, &QDialogButtonBox::accepted, &c, [&c, name, email] {
            if (name->text().trimmed().isEmpty()) {
                MessageBox::information(QStringLiteral("请输入联系人的姓名。"), &c);
                return;
            }
            if (!validAddress(email->text().trimmed())) {
                MessageBox::information(QStringLiteral("请输入正确的电子邮件地址，例如 name@example.com。"), &c);
                return;
            }
            c.accept();
        });
        form->addRow(bb);
        if (MessageBox::exec(&c) != QDialog::Accepted)
            return;
        m_state.contacts.append({name->text().trimmed(), email->text().trimmed()});
        m_state.notify();
        fill();
    });
    MessageBox::exec(&d);
}
