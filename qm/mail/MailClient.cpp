/*
 * Runs a simulated mail and news program: a main window that lists folders, messages and a
 * preview, and a compose dialog for mails and news posts. Both work directly on one shared
 * MailState held by reference, so there is no separate model to keep in step. User commands change
 * that state and call notify(); when the state signals a change, the window rebuilds the folder
 * list, then the message list, then the preview. Sending and receiving only move Mail records
 * between lists inside the state. Pointers and row numbers taken from the lists hold only until
 * the next change, so methods copy what they still need afterwards.
 */
#include "MailClient.h"

#include "MailDialogs.h"
#include "sim/SimForms.h"
#include "ui/MessageBox.h"

#include <QActionGroup>
#include <QComboBox>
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
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace SimForms;

namespace {
// The four values go into a single arg() call, which replaces the markers in one pass. With
// chained calls, a "%1" inside someone's subject or body would be filled in as if it were a
// marker. The leading blank lines leave room above the quote for the answer.
QString quoted(const Mail& m)
{
    return QStringLiteral("\n\n----- 原始邮件 -----\n发件人: %1\n发送时间: %2\n主题: %3\n\n%4")
        .arg(m.from, m.time, m.subject, m.body);
}

// Year first and zero padded, so comparing two of these strings as text also puts them in time
// order. showFolder() relies on this when it sorts by time: "09:30" comes before "10:05" on the
// same day.
QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

// Returns the action it was given, so creating, naming and storing one fits in a single
// expression. An empty key sequence leaves the action without a shortcut.
QAction* named(QAction* a, const char* name, const QKeySequence& keys = {})
{
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty())
        a->setShortcut(keys);
    return a;
}
}  // namespace

// The draft only supplies starting values and is never written back; the result is read from the
// widgets by composed(). Attachments and the way marker have no editable widget, so they are
// copied into members here.
ComposeDialog::ComposeDialog(MailState& state, const Mail& draft, QWidget* parent, Target target)
    : QDialog(parent), m_state(state), m_target(target), m_files(draft.attachments), m_way(draft.way)
{
    setObjectName(QStringLiteral("Compose"));
    const bool news = target == Target::News;
    // An existing subject becomes the window title, so a reply shows its "Re: ..." line. The
    // generic titles are used only for a draft without a subject, and the title is set just this
    // once.
    const QString title = draft.subject.isEmpty() ? (news ? QStringLiteral("新邮件 (新闻)") : QStringLiteral("新邮件")) : draft.subject;
    setWindowTitle(title);
    setProperty("modalText", news ? QStringLiteral("新投递") : QStringLiteral("新邮件"));
    resize(620, 470);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 0, 4, 4);
    auto* menus = new QMenuBar(this);
    v->setMenuBar(menus);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QAction* sendAction = named(bar->addAction(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("发送")), "Send",
                                QKeySequence(QStringLiteral("Alt+S")));
    QAction* saveAction = named(new QAction(QStringLiteral("保存(&S)"), this), "SaveDraft", QKeySequence::Save);
    // Save has no toolbar button, so the action is added to the dialog itself to tie its shortcut
    // to the dialog.
    addAction(saveAction);
    QAction* attachAction = named(bar->addAction(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("附件")), "Attach");
    QAction* cancelAction =
        named(bar->addAction(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("取消")), "Cancel");
    bar->addSeparator();

    // Must be set before the loop below, which checks the entry equal to it. A value matching none
    // of the three levels leaves all entries unchecked and is passed on unchanged by composed()
    // unless the user picks one.
    m_priority = draft.priority;
    auto* priorities = new QActionGroup(this);
    QMenu* priorityMenu = new QMenu(QStringLiteral("优先级(&P)"), this);
    const QList<std::pair<const char*, QString>> levels = {
        {"PriorityHigh", QStringLiteral("高")}, {"PriorityNormal", QStringLiteral("普通")}, {"PriorityLow", QStringLiteral("低")}};
    for (const auto& [name, level] : levels) {
        QAction* a = named(priorityMenu->addAction(QStringLiteral("%1优先级").arg(level)), name);
        a->setCheckable(true);
        a->setChecked(level == m_priority);
        priorities->addAction(a);
        // The init capture copies the string into the lambda, because the list that level refers
        // to is gone once the constructor ends.
        connect(a, &QAction::triggered, this, [this, level = level] { m_priority = level; });
    }
    QAction* priorityButton = bar->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QStringLiteral("优先级"));
    priorityButton->setObjectName(QStringLiteral("PriorityButton"));
    priorityButton->setMenu(priorityMenu);

    m_receipt = named(new QAction(QStringLiteral("请求阅读回执(&R)"), this), "RequestReceipt");
    m_receipt->setCheckable(true);
    // Either source is enough: the draft can ask for a receipt itself, or the general option can
    // turn it on for each mail. The user can still uncheck it before sending.
    m_receipt->setChecked(draft.receipt || m_state.options.value(QStringLiteral("AlwaysReceipt")) == QLatin1String("1"));

    auto* formats = new QActionGroup(this);
    QAction* rich = named(new QAction(QStringLiteral("多信息文本 (HTML)(&H)"), this), "RichText");
    m_plain = named(new QAction(QStringLiteral("纯文本(&X)"), this), "PlainText");
    for (QAction* a : {rich, m_plain}) {
        a->setCheckable(true);
        formats->addAction(a);
    }
    // Only the exact plain-text value selects plain text. A missing or unknown option therefore
    // starts the dialog in rich text.
    const bool html = m_state.options.value(QStringLiteral("Format")) != QStringLiteral("纯文本");
    (html ? rich : m_plain)->setChecked(true);
    // Stationery belongs to rich text only, so a plain start leaves it empty whatever the option
    // says.
    m_stationery = html ? m_state.options.value(QStringLiteral("Stationery")) : QString();

    QMenu* file = menus->addMenu(QStringLiteral("文件(&F)"));
    file->addAction(sendAction);
    file->addAction(saveAction);
    file->addSeparator();
    file->addAction(cancelAction);
    QMenu* insert = menus->addMenu(QStringLiteral("插入(&I)"));
    insert->addAction(attachAction);
    QAction* signature = named(insert->addAction(QStringLiteral("签名(&S)")), "InsertSignature");
    QMenu* format = menus->addMenu(QStringLiteral("格式(&O)"));
    format->addAction(rich);
    format->addAction(m_plain);
    QMenu* tools = menus->addMenu(QStringLiteral("工具(&T)"));
    tools->addAction(m_receipt);
    QMenu* message = menus->addMenu(QStringLiteral("邮件(&M)"));
    message->addMenu(priorityMenu);

    auto* form = new QFormLayout;
    m_to = lineEdit(this, "To", draft.to);
    m_cc = lineEdit(this, "Cc", draft.cc);
    m_bcc = lineEdit(this, "Bcc", draft.bcc);
    m_subject = lineEdit(this, "Subject", draft.subject);
    m_attachments = lineEdit(this, "Attachments");
    // The field only displays m_files, which is the real list. Changes have to go through
    // attach(), or the text and the sent attachments would differ.
    m_attachments->setReadOnly(true);
    m_attachments->setText(m_files.join(QStringLiteral("; ")));
    form->addRow(news ? QStringLiteral("新闻组:") : QStringLiteral("收件人:"), m_to);
    form->addRow(QStringLiteral("抄送:"), m_cc);
    form->addRow(QStringLiteral("密件抄送:"), m_bcc);
    form->addRow(QStringLiteral("主题:"), m_subject);
    form->addRow(QStringLiteral("附件:"), m_attachments);
    // A post goes to a group, so the copy fields are hidden together with their labels. The
    // widgets still exist, which lets composed() read them without asking which kind of message
    // this is.
    if (news) {
        form->labelForField(m_cc)->hide();
        m_cc->hide();
        form->labelForField(m_bcc)->hide();
        m_bcc->hide();
    }
    v->addWidget(bar);
    v->addLayout(form);
    m_body = new QTextEdit(this);
    m_body->setObjectName(QStringLiteral("Body"));
    m_body->setAccessibleName(QStringLiteral("邮件正文"));
    // Pasted text loses its formatting here. The body is stored as plain text in both formats;
    // choosing rich text affects the html flag and the stationery of the composed mail.
    m_body->setAcceptRichText(false);
    QString body = draft.body;
    const QString sig = m_state.options.value(QStringLiteral("Signature"));
    // A message counts as fresh only when both subject and body are empty. With the automatic
    // signature on, a fresh message is always signed, while a "Re: " or "Fw: " one is signed
    // unless SignatureReply is "1". A draft titled "Report" is neither, so nothing is added to it.
    const bool fresh = draft.subject.isEmpty() && draft.body.isEmpty();
    const bool answer = draft.subject.startsWith(QLatin1String("Re: ")) || draft.subject.startsWith(QLatin1String("Fw: "));
    if (!sig.isEmpty() && m_state.options.value(QStringLiteral("SignatureAll")) == QLatin1String("1")
        && (fresh || (answer && m_state.options.value(QStringLiteral("SignatureReply")) != QLatin1String("1"))))
        body = QStringLiteral("\n\n") + sig + body;
    // By now the signature, if any, stands in front of the quoted text, so it ends up above the
    // original message and not below it.
    m_body->setPlainText(body);
    // The tint only signals that some stationery is chosen; the colour is the same for each
    // choice.
    if (!m_stationery.isEmpty())
        m_body->setStyleSheet(QStringLiteral("QTextEdit{background:#eef4ff;}"));
    v->addWidget(m_body, 1);
    connect(sendAction, &QAction::triggered, this, &ComposeDialog::send);
    connect(saveAction, &QAction::triggered, this, &ComposeDialog::saveDraft);
    connect(attachAction, &QAction::triggered, this, &ComposeDialog::chooseAttachment);
    connect(cancelAction, &QAction::triggered, this, &QDialog::reject);
    connect(signature, &QAction::triggered, this, [this] {
        // Looked up when the command is triggered, and inserted at the cursor whatever the
        // automatic signature options say. An empty signature does nothing.
        const QString s = m_state.options.value(QStringLiteral("Signature"));
        if (!s.isEmpty())
            m_body->insertPlainText(s);
    });
    // Connected after the initial check marks are set, so building the dialog does not run this.
    // Switching to plain text drops the stationery for good: going back to rich text finds it
    // already empty, which is why the tint is removed in both directions.
    connect(m_plain, &QAction::toggled, this, [this](bool plain) {
        if (plain)
            m_stationery.clear();
        m_body->setStyleSheet(QString());
    });
}

// A file already in the list is not added twice. The display text is rebuilt from the whole list
// instead of being extended, so it cannot drift from m_files.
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
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // A double click makes the row current and accepts at once, so it takes the same path below as
    // selecting a file and pressing the button.
    connect(list, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
    v->addWidget(bb);
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    // The dialog can be accepted with nothing selected. The picker has already closed by then, so
    // the user gets a message and has to open it again.
    if (!list->currentItem()) {
        MessageBox::information(QStringLiteral("请先选择要插入的文件。"), this);
        return;
    }
    attach(list->currentItem()->text());
}

// Takes a snapshot of the widgets and validates nothing, because saveDraft() must be able to store
// unfinished mail. The header fields are trimmed while the body is kept as typed. The time is that
// of this call, so a reopened draft gets a new one.
Mail ComposeDialog::composed() const
{
    Mail m;
    m.from = MailState::ownAddress();
    m.to = m_to->text().trimmed();
    m.cc = m_cc->text().trimmed();
    m.bcc = m_bcc->text().trimmed();
    m.subject = m_subject->text().trimmed();
    m.body = m_body->toPlainText();
    m.attachments = m_files;
    m.time = now();
    m.priority = m_priority;
    m.receipt = m_receipt->isChecked();
    m.html = !m_plain->isChecked();
    // Checked against the format once more, so a plain mail never carries stationery.
    m.stationery = m.html ? m_stationery : QString();
    // Records how the message was started, such as "reply" or "forward", and passes it through
    // untouched so it ends up in the stored mail.
    m.way = m_way;
    return m;
}

// Saving closes the dialog with accept(), just as sending does. openDraft() depends on that: an
// accepted dialog means a newer copy is stored and the old one can go.
void ComposeDialog::saveDraft()
{
    m_state.box(QStringLiteral("草稿")).append(composed());
    m_state.notify();
    accept();
}

// Each failed check returns without accept(), so the dialog stays open with the user's text
// intact. Nothing is stored until the checks have passed.
void ComposeDialog::send()
{
    if (m_target == Target::News) {
        const QString group = m_to->text().trimmed();
        // A group counts as known if it is subscribed or already has an entry in newsPosts, so
        // posting to an unsubscribed group works as long as that entry exists.
        if (!m_state.subscribed.contains(group) && !m_state.newsPosts.contains(group)) {
            MessageBox::information(QStringLiteral("新闻服务器上没有新闻组“%1”。").arg(group), this);
            return;
        }
        if (m_subject->text().trimmed().isEmpty()) {
            MessageBox::information(QStringLiteral("请为新闻邮件输入主题。"), this);
            return;
        }
        // The index operator creates an empty list on first use, which covers a subscribed group
        // that has no entry yet.
        m_state.newsPosts[group].append(composed());
        m_state.notify();
        accept();
        return;
    }
    const QStringList to = addressList(m_to->text());
    // Cc and Bcc are joined only for the address check; composed() still stores them separately.
    // They do not count as the required recipient, so a mail with only a Cc address is refused
    // below.
    const QStringList cc = addressList(m_cc->text()) + addressList(m_bcc->text());
    if (to.isEmpty()) {
        MessageBox::information(QStringLiteral("邮件必须至少有一个收件人。请在“收件人”框中输入收件人。"), this);
        return;
    }
    // Stops at the first address that fails and names it, so several bad ones are reported one per
    // attempt.
    for (const QString& a : to + cc)
        if (!validAddress(a)) {
            MessageBox::information(QStringLiteral("无法识别收件人“%1”，请检查电子邮件地址是否正确。").arg(a), this);
            return;
        }
    // A missing subject is only a question here, while a news post without one is refused. The
    // question is asked only when the subject really is empty, because the second operand is
    // skipped otherwise.
    if (m_subject->text().trimmed().isEmpty()
        && !MessageBox::question(QStringLiteral("此邮件没有主题。确实要发送吗？"), this))
        return;
    // The mail goes straight to the sent folder and does not pass through the outbox that
    // sendReceive() empties.
    m_state.box(QStringLiteral("已发送邮件")).append(composed());
    m_state.notify();
    accept();
}

// Actions come first because menus, toolbar and context menus share them. The widgets follow, and
// the first fillFolders() comes last, since it touches the lists, the preview pane and the status
// bar.
MailClient::MailClient(MailState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    setWindowFlags(Qt::Widget);   // a part of the task, not a window of its own
    setObjectName(QStringLiteral("MailClient"));

    auto* bar = addToolBar(QStringLiteral("工具栏"));
    bar->setObjectName(QStringLiteral("MailToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Creates a command that fires only while the focus is in this window or one of its children,
    // so the embedded client does not take keys such as Ctrl+N from its surroundings. That context
    // needs the action to be added to this widget, not just to a menu.
    auto act = [this](const QString& text, const char* name, auto slot, const QKeySequence& keys = {}) {
        QAction* a = named(new QAction(text, this), name, keys);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // The icon text gives the toolbar a short label of its own, while menus go on showing the full
    // text with its mnemonic.
    auto tool = [&](QStyle::StandardPixmap icon, QAction* a, const QString& text) {
        a->setIcon(style()->standardIcon(icon));
        a->setIconText(text);
        bar->addAction(a);
    };
    // In this and several later lambdas the local action has the same name as the method and hides
    // it, so the call must be written with this->.
    QAction* newMail = act(QStringLiteral("新邮件(&N)"), "NewMail", [this] { this->newMail(); }, QKeySequence::New);
    QAction* reply = act(QStringLiteral("答复发件人(&R)"), "Reply", [this] { this->reply(); }, QKeySequence(QStringLiteral("Ctrl+R")));
    QAction* replyAll = act(QStringLiteral("全部答复(&L)"), "ReplyAll", [this] { this->replyAll(); },
                            QKeySequence(QStringLiteral("Ctrl+Shift+R")));
    QAction* forward = act(QStringLiteral("转发(&F)"), "Forward", [this] { this->forward(); }, QKeySequence(QStringLiteral("Ctrl+F")));
    QAction* del = act(QStringLiteral("删除(&D)"), "Delete", [this] { deleteMessage(); }, QKeySequence::Delete);
    QAction* sendReceive = act(QStringLiteral("发送和接收(&S)"), "SendReceive", [this] { this->sendReceive(); },
                               QKeySequence(QStringLiteral("Ctrl+M")));
    QAction* book = act(QStringLiteral("通讯簿(&B)..."), "AddressBook", [this] { addressBook(); },
                        QKeySequence(QStringLiteral("Ctrl+Shift+B")));
    QAction* find = act(QStringLiteral("查找邮件(&M)..."), "FindMessage", [this] { findMessages(); },
                        QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    tool(QStyle::SP_FileDialogNewFolder, newMail, QStringLiteral("创建邮件"));
    tool(QStyle::SP_ArrowBack, reply, QStringLiteral("答复"));
    tool(QStyle::SP_ArrowLeft, replyAll, QStringLiteral("全部答复"));
    tool(QStyle::SP_ArrowForward, forward, QStringLiteral("转发"));
    tool(QStyle::SP_TrashIcon, del, QStringLiteral("删除"));
    bar->addSeparator();
    tool(QStyle::SP_BrowserReload, sendReceive, QStringLiteral("发送/接收"));
    tool(QStyle::SP_FileDialogContentsView, book, QStringLiteral("地址"));
    tool(QStyle::SP_FileDialogDetailedView, find, QStringLiteral("查找"));

    QAction* saveAs = act(QStringLiteral("另存为(&A)..."), "SaveMessageAs", [this] { saveMessageAs(); });
    QAction* saveAtt = act(QStringLiteral("保存附件(&V)..."), "SaveAttachments", [this] { saveAttachments(); });
    QAction* newFolder = act(QStringLiteral("文件夹(&F)..."), "NewFolder", [this] { this->newFolder(); },
                             QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    QAction* renameFolder = act(QStringLiteral("重命名(&R)..."), "RenameFolder", [this] { this->renameFolder(); });
    QAction* deleteFolder = act(QStringLiteral("删除文件夹(&D)"), "DeleteFolder", [this] { this->deleteFolder(); });
    // Moving and copying share one method; the flag is true for a copy.
    QAction* moveTo = act(QStringLiteral("移动到文件夹(&V)..."), "MoveToFolder", [this] { moveMessage(false); },
                          QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    QAction* copyTo = act(QStringLiteral("复制到文件夹(&C)..."), "CopyToFolder", [this] { moveMessage(true); });
    QAction* markRead = act(QStringLiteral("标记为已读(&R)"), "MarkRead", [this] { mark(true); }, QKeySequence(QStringLiteral("Ctrl+Q")));
    QAction* markUnread = act(QStringLiteral("标记为未读(&U)"), "MarkUnread", [this] { mark(false); });
    QAction* flag = act(QStringLiteral("标记邮件(&G)"), "FlagMessage", [this] { this->flag(); });
    QAction* block = act(QStringLiteral("阻止发件人(&K)..."), "BlockSender", [this] { blockSender(); });
    QAction* addSender = act(QStringLiteral("将发件人添加到通讯簿(&B)"), "AddSenderToBook", [this] { addSenderToBook(); });
    QAction* rules = act(QStringLiteral("邮件规则(&R)..."), "MessageRules", [this] { messageRules(); });
    QAction* accounts = act(QStringLiteral("帐户(&A)..."), "Accounts", [this] { this->accounts(); });
    QAction* options = act(QStringLiteral("选项(&O)..."), "Options", [this] { this->options(); });
    QAction* newsgroups = act(QStringLiteral("新闻组(&W)..."), "Newsgroups", [this] { this->newsgroups(); },
                              QKeySequence(QStringLiteral("Ctrl+W")));
    QAction* newPost = act(QStringLiteral("新邮件(新闻)(&P)"), "NewPost", [this] { this->newPost(); });
    QAction* replyGroup = act(QStringLiteral("答复组(&G)"), "ReplyGroup", [this] { this->replyGroup(); },
                              QKeySequence(QStringLiteral("Ctrl+G")));

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    QMenu* fileNew = file->addMenu(QStringLiteral("新建(&N)"));
    fileNew->addAction(newMail);
    fileNew->addAction(newPost);
    fileNew->addAction(newFolder);
    file->addAction(saveAs);
    file->addAction(saveAtt);
    file->addSeparator();
    QMenu* folderMenu = file->addMenu(QStringLiteral("文件夹(&O)"));
    folderMenu->addAction(renameFolder);
    folderMenu->addAction(deleteFolder);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    edit->addAction(del);
    edit->addAction(moveTo);
    edit->addAction(copyTo);
    edit->addSeparator();
    edit->addAction(markRead);
    edit->addAction(markUnread);
    edit->addSeparator();
    edit->addAction(find);

    QMenu* view = menuBar()->addMenu(QStringLiteral("查看(&V)"));
    QMenu* current = view->addMenu(QStringLiteral("当前视图(&C)"));
    auto* viewGroup = new QActionGroup(this);
    // The visible text is also the value stored in the option and compared in showFolder().
    // Rewording a label here without changing it there would silently switch the filter off.
    for (const auto& [name, text] : QList<std::pair<const char*, QString>>{{"ViewAll", QStringLiteral("显示所有邮件")},
                                                                           {"ViewHideRead", QStringLiteral("隐藏已读邮件")}}) {
        QAction* a = named(current->addAction(text), name);
        a->setCheckable(true);
        a->setChecked(m_state.options.value(QStringLiteral("View")) == text);
        viewGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, text = text] { setOption(QStringLiteral("View"), text); });
    }
    QMenu* sort = view->addMenu(QStringLiteral("排序方式(&Y)"));
    auto* sortGroup = new QActionGroup(this);
    // These texts double as the stored sort column and must match the ones used by the header
    // click handler and by showFolder().
    for (const auto& [name, text] : QList<std::pair<const char*, QString>>{{"SortByFrom", QStringLiteral("发件人")},
                                                                           {"SortBySubject", QStringLiteral("主题")},
                                                                           {"SortByTime", QStringLiteral("接收时间")}}) {
        QAction* a = named(sort->addAction(text), name);
        a->setCheckable(true);
        a->setChecked(m_state.options.value(QStringLiteral("SortColumn")) == text);
        sortGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, text = text] { setOption(QStringLiteral("SortColumn"), text); });
    }
    sort->addSeparator();
    auto* orderGroup = new QActionGroup(this);
    for (const auto& [name, text] : QList<std::pair<const char*, QString>>{{"SortAscending", QStringLiteral("升序")},
                                                                           {"SortDescending", QStringLiteral("降序")}}) {
        // The mnemonic is added only to the label, giving for example 升序(&A). The option stores
        // the bare text, which is what the comparisons expect.
        QAction* a = named(sort->addAction(QStringLiteral("%1(&%2)").arg(text, text == QStringLiteral("升序") ? "A" : "D")), name);
        a->setCheckable(true);
        a->setChecked(m_state.options.value(QStringLiteral("SortOrder")) == text);
        orderGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, text = text] { setOption(QStringLiteral("SortOrder"), text); });
    }
    view->addSeparator();
    QAction* previewPane = named(view->addAction(QStringLiteral("预览窗格(&P)")), "ViewPreviewPane");
    previewPane->setCheckable(true);
    // Checked before the signal is connected, so setting up the menu does not write the option or
    // trigger a refresh.
    previewPane->setChecked(true);
    connect(previewPane, &QAction::toggled, this,
            [this](bool on) { setOption(QStringLiteral("PreviewPane"), on ? QStringLiteral("1") : QStringLiteral("0")); });
    QAction* statusBarAction = named(view->addAction(QStringLiteral("状态栏(&B)")), "ViewStatusBar");
    statusBarAction->setCheckable(true);
    statusBarAction->setChecked(true);
    connect(statusBarAction, &QAction::toggled, this,
            [this](bool on) { setOption(QStringLiteral("StatusBar"), on ? QStringLiteral("1") : QStringLiteral("0")); });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    tools->addAction(sendReceive);
    tools->addSeparator();
    tools->addAction(book);
    QMenu* rulesMenu = tools->addMenu(QStringLiteral("邮件规则(&R)"));
    rulesMenu->addAction(rules);
    // Opens the same dialog as messageRules() does, but with 1 instead of 0 as the last argument.
    QAction* blockedList = act(QStringLiteral("阻止发件人名单(&B)..."), "BlockedSenders", [this] {
        MailDialogs::messageRules(m_state, this, 1);
    });
    rulesMenu->addAction(blockedList);
    tools->addAction(newsgroups);
    tools->addSeparator();
    tools->addAction(accounts);
    tools->addAction(options);
    QMenu* message = menuBar()->addMenu(QStringLiteral("邮件(&M)"));
    message->addAction(newMail);
    message->addAction(newPost);
    message->addSeparator();
    message->addAction(reply);
    message->addAction(replyAll);
    message->addAction(replyGroup);
    message->addAction(forward);
    message->addSeparator();
    message->addAction(flag);
    message->addAction(block);
    message->addAction(addSender);
    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    connect(help->addAction(QStringLiteral("关于电子邮件(&A)")), &QAction::triggered, this, [this] {
        MessageBox::information(QStringLiteral("电子邮件\n练习用模拟程序，邮件不会真正发出。"), this);
    });

    // The widgets from here on are created without a parent. They get one when they are put into
    // the splitters and layouts below, and setCentralWidget() then gives the whole tree to this
    // window.
    m_folders = new QListWidget;
    m_folders->setObjectName(QStringLiteral("Folders"));
    m_folders->setAccessibleName(QStringLiteral("文件夹"));
    // With this policy the context menu is made of the widget's own actions. They are the same
    // objects as in the menu bar, so each command has a single handler.
    m_folders->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_folders->addActions({newFolder, renameFolder, deleteFolder});
    connect(m_folders, &QListWidget::currentRowChanged, this, &MailClient::showFolder);

    m_messages = new QTreeWidget;
    m_messages->setObjectName(QStringLiteral("Messages"));
    m_messages->setAccessibleName(QStringLiteral("邮件列表"));
    m_messages->setRootIsDecorated(false);
    m_messages->setHeaderLabels({QStringLiteral("发件人"), QStringLiteral("主题"), QStringLiteral("接收时间")});
    m_messages->header()->resizeSection(0, 170);
    m_messages->header()->resizeSection(1, 230);
    m_messages->header()->setSectionsClickable(true);
    // Clicking the column already sorted by flips the order; clicking another one changes the
    // column and keeps the order. Sorted ascending by 主题, a second click on 主题 gives descending,
    // and a click on 发件人 then sorts by sender, still descending. The order is written directly
    // because setOption() below sends the one notification for both changes.
    connect(m_messages->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        const QString column = QStringList{QStringLiteral("发件人"), QStringLiteral("主题"), QStringLiteral("接收时间")}.value(section);
        if (m_state.options.value(QStringLiteral("SortColumn")) == column)
            m_state.options[QStringLiteral("SortOrder")] =
                m_state.options.value(QStringLiteral("SortOrder")) == QStringLiteral("升序") ? QStringLiteral("降序") : QStringLiteral("升序");
        setOption(QStringLiteral("SortColumn"), column);
    });
    m_messages->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* sep = new QAction(this);
    sep->setSeparator(true);
    m_messages->addActions({reply, replyAll, forward, sep, markRead, markUnread, flag, moveTo, copyTo, del, block, addSender});
    connect(m_messages, &QTreeWidget::currentItemChanged, this, &MailClient::showMessage);
    // Selecting a mail only previews it. A double click marks it as read, or in the drafts folder
    // opens it for editing instead.
    connect(m_messages, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!inNewsGroup() && m_state.folderNames.value(m_folder) == QStringLiteral("草稿")) {
            openDraft();
            return;
        }
        // Already read mail is left alone, which avoids a pointless rebuild of the lists.
        if (Mail* m = currentMail(); m && !m->read) {
            m->read = true;
            m_state.notify();
        }
    });
    m_preview = new QTextBrowser;
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_attachmentList = new QListWidget;
    m_attachmentList->setObjectName(QStringLiteral("AttachmentList"));
    m_attachmentList->setAccessibleName(QStringLiteral("附件"));
    m_attachmentList->setFlow(QListView::LeftToRight);
    m_attachmentList->setMaximumHeight(34);
    m_attachmentList->setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* openAtt = named(new QAction(QStringLiteral("打开(&O)"), this), "OpenAttachment");
    connect(openAtt, &QAction::triggered, this, [this] {
        if (m_attachmentList->currentItem())
            openAttachment(m_attachmentList->currentItem()->text());
    });
    m_attachmentList->addActions({openAtt, saveAtt});
    connect(m_attachmentList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openAttachment(item->text()); });
    // Groups the attachment strip with the preview so that the preview option hides both at once.
    m_previewPane = new QWidget;
    auto* pv = new QVBoxLayout(m_previewPane);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(0);
    pv->addWidget(m_attachmentList);
    pv->addWidget(m_preview, 1);

    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(m_messages);
    right->addWidget(m_previewPane);
    auto* split = new QSplitter;
    split->addWidget(m_folders);
    split->addWidget(right);
    split->setSizes({170, 630});
    setCentralWidget(split);
    statusBar()->showMessage(QStringLiteral("已连接"));

    // The one place where the window learns of changes, including those made by dialogs that hold
    // the same state. Commands therefore need not refresh any widget themselves.
    connect(&m_state, &MailState::changed, this, [this] { fillFolders(); });
    fillFolders();
}

// Does not touch the widgets: the new value takes effect when fillFolders() and showFolder() read
// the options again during the refresh.
void MailClient::setOption(const QString& key, const QString& value)
{
    m_state.options[key] = value;
    m_state.notify();
}

// Lists the mail folders first and the subscribed newsgroups after them. inNewsGroup() and
// currentGroup() calculate with that order, so a row added anywhere else would make them pick the
// wrong list.
void MailClient::fillFolders()
{
    // Clearing and refilling would otherwise report row changes and call showFolder() on a
    // half-built list, overwriting m_folder on the way.
    const QSignalBlocker block(m_folders);
    const int row = m_folder;
    m_folders->clear();
    const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString& f : m_state.folderNames) {
        int unread = 0;
        for (const Mail& m : m_state.box(f))
            unread += m.read ? 0 : 1;
        auto* item = new QListWidgetItem(dir, f);
        // Only the inbox is shown in bold for unread mail, although the count is taken for each
        // folder.
        if (unread && f == QStringLiteral("收件箱")) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        m_folders->addItem(item);
    }
    const QIcon net = style()->standardIcon(QStyle::SP_DriveNetIcon);
    for (const QString& g : m_state.subscribed)
        m_folders->addItem(new QListWidgetItem(net, g));
    // The list may have become shorter since the row was remembered, for instance after
    // unsubscribing from a group. With 6 rows left, a remembered row 7 becomes 5. The call is made
    // directly because the list's signals are still blocked here.
    showFolder(qBound(0, row, m_folders->count() - 1));
    // Only an explicit "0" hides these two, so they are visible when the option was never set.
    m_previewPane->setVisible(m_state.options.value(QStringLiteral("PreviewPane")) != QLatin1String("0"));
    statusBar()->setVisible(m_state.options.value(QStringLiteral("StatusBar")) != QLatin1String("0"));
}

// m_folder is one index running over two lists. With 5 folders, rows 0 to 4 are folders and row 5
// is the first newsgroup.
bool MailClient::inNewsGroup() const { return m_folder >= m_state.folderNames.size(); }
// Continuing that numbering, row 6 gives 6 - 5 = 1, the second group. On a folder row the result
// is negative and value() returns an empty string.
QString MailClient::currentGroup() const { return m_state.subscribed.value(m_folder - m_state.folderNames.size()); }

// Returns the state's own list and not a copy, so edits through it are permanent. For a group
// without posts the index operator creates an empty list, so there is always something to refer
// to.
QList<Mail>& MailClient::currentList()
{
    if (inNewsGroup())
        return m_state.newsPosts[currentGroup()];
    return m_state.folder(m_folder);
}

void MailClient::showFolder(int index)
{
    // The list widget reports row -1 when it has no current row.
    if (index < 0)
        return;
    // Refilling the same folder after a change keeps the learner's selection.
    const int keep = index == m_folder ? selectedMessage() : -1;
    // Assigned only after the selection to keep has been worked out, because that test compares
    // the new index with the old m_folder.
    m_folder = index;
    // After a refill the widget has lost its current row. Signals are blocked while it is
    // restored, or this method would be entered again.
    if (m_folders->currentRow() != index) {
        const QSignalBlocker block(m_folders);
        m_folders->setCurrentRow(index);
    }
    const QString name = m_folders->item(index) ? m_folders->item(index)->text() : QString();
    // In these folders the sender is the user, so the first column shows the recipient instead,
    // and sorting by 发件人 uses the recipient too.
    const bool outgoing = !inNewsGroup() && (name == QStringLiteral("发件箱") || name == QStringLiteral("已发送邮件") || name == QStringLiteral("草稿"));
    m_messages->headerItem()->setText(0, outgoing ? QStringLiteral("收件人") : QStringLiteral("发件人"));
    const QString sortColumn = m_state.options.value(QStringLiteral("SortColumn"));
    const bool descending = m_state.options.value(QStringLiteral("SortOrder")) == QStringLiteral("降序");
    const bool hideRead = m_state.options.value(QStringLiteral("View")) == QStringLiteral("隐藏已读邮件");
    const QList<Mail>& list = currentList();
    // Sorting and filtering work on a list of positions, so the stored mails keep their order and
    // each row can still point back to its mail.
    QList<int> order;
    for (int i = 0; i < list.size(); ++i)
        if (!hideRead || !list.at(i).read)
            order << i;
    // Any value other than sender or subject, including an option that was never set, sorts by
    // time.
    auto key = [&](const Mail& m) {
        if (sortColumn == QStringLiteral("发件人"))
            return outgoing ? m.to : m.from;
        if (sortColumn == QStringLiteral("主题"))
            return m.subject;
        return m.time;
    };
    // Descending swaps the operands instead of negating the result, which keeps the comparison
    // strict for equal keys. With times 09:00, 10:00, 09:00 at positions 0, 1, 2, ascending gives
    // 0, 2, 1 and descending gives 1, 0, 2: equal mails stay in stored order both ways.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QString ka = key(list.at(a)), kb = key(list.at(b));
        return descending ? kb < ka : ka < kb;
    });
    m_messages->clear();
    const int column = QStringList{QStringLiteral("发件人"), QStringLiteral("主题"), QStringLiteral("接收时间")}.indexOf(sortColumn);
    m_messages->header()->setSortIndicatorShown(true);
    // This only draws the arrow. The tree's own sorting is not switched on, as the rows are added
    // already in order.
    m_messages->header()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    for (int i : order) {
        const Mail& m = list.at(i);
        auto* item = new QTreeWidgetItem(m_messages, {outgoing ? m.to : m.from, m.subject, m.time});
        // The row number cannot be used to find the mail again, because sorting and hiding read
        // mail shift the rows. The position in currentList() is kept on the item instead, and
        // selectedMessage() reads it back.
        item->setData(0, Qt::UserRole, i);
        if (!m.attachments.isEmpty())
            item->setIcon(1, style()->standardIcon(QStyle::SP_FileIcon));
        if (m.flagged)
            item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
        if (!m.read)
            for (int c = 0; c < 3; ++c) {
                QFont f = item->font(c);
                f.setBold(true);
                item->setFont(c, f);
            }
    }
    // The first row is the fallback when another folder was opened or the kept mail is no longer
    // listed. What is kept is a position, not a mail: after deleting the mail at position 2, the
    // one that moved up to position 2 is selected.
    QTreeWidgetItem* current = m_messages->topLevelItem(0);
    for (int row = 0; keep >= 0 && row < m_messages->topLevelItemCount(); ++row)
        if (m_messages->topLevelItem(row)->data(0, Qt::UserRole).toInt() == keep)
            current = m_messages->topLevelItem(row);
    if (current)
        m_messages->setCurrentItem(current);
    // Called explicitly because an empty folder has no item to make current, and the previous
    // preview would otherwise stay on screen.
    showMessage();
    setWindowTitle(name + QStringLiteral(" - 电子邮件"));
}

// Gives the position in currentList(), not the visible row, or -1 when nothing is selected.
int MailClient::selectedMessage() const
{
    QTreeWidgetItem* item = m_messages->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// The pointer leads into the state's list and is only good until that list changes. The range
// check covers the time between an edit and the refresh, when an item may still carry a position
// past the end.
Mail* MailClient::currentMail()
{
    const int i = selectedMessage();
    QList<Mail>& list = currentList();
    return i >= 0 && i < list.size() ? &list[i] : nullptr;
}

void MailClient::showMessage()
{
    const Mail* m = currentMail();
    m_attachmentList->clear();
    if (!m) {
        m_preview->clear();
        m_attachmentList->hide();
        return;
    }
    // Mail text is escaped before it becomes part of the HTML, so a body containing "<b>" shows
    // those characters instead of turning bold. A new field added here needs the same treatment.
    QString html = QStringLiteral("<p><b>发件人:</b> %1<br><b>收件人:</b> %2<br>").arg(m->from.toHtmlEscaped(), m->to.toHtmlEscaped());
    if (!m->cc.isEmpty())
        html += QStringLiteral("<b>抄送:</b> %1<br>").arg(m->cc.toHtmlEscaped());
    html += QStringLiteral("<b>主题:</b> %1</p>").arg(m->subject.toHtmlEscaped());
    // HTML would merge line breaks and runs of spaces; pre-wrap keeps the plain-text layout of the
    // body and still wraps long lines.
    html += QStringLiteral("<hr><div style='white-space:pre-wrap'>%1</div>").arg(m->body.toHtmlEscaped());
    m_preview->setHtml(html);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& a : m->attachments)
        m_attachmentList->addItem(new QListWidgetItem(icon, a));
    m_attachmentList->setVisible(!m->attachments.isEmpty());
}

// Returns true when the user sent the message or saved it as a draft, since both accept the
// dialog. False means it was cancelled and nothing was stored.
bool MailClient::composeFrom(const Mail& draft)
{
    ComposeDialog d(m_state, draft, this);
    return MessageBox::exec(&d) == QDialog::Accepted;
}

void MailClient::openDraft()
{
    const int i = selectedMessage();
    if (i < 0)
        return;
    // A copy is needed because saving inside the dialog appends to this same list, which may move
    // its elements.
    Mail draft = currentList().at(i);
    draft.way = QStringLiteral("draft");
    // Sent or saved again: the old copy of the draft goes.
    if (composeFrom(draft)) {
        // New copies are appended at the end, so position i still means the old one. With 3
        // drafts, reopening number 1 and saving makes 4; removing number 1 leaves the two others
        // and the new copy.
        QList<Mail>& drafts = m_state.box(QStringLiteral("草稿"));
        if (i < drafts.size())
            drafts.removeAt(i);
        m_state.notify();
    }
}

void MailClient::addSenderToBook()
{
    const Mail* m = currentMail();
    if (!m)
        return;
    // A sender who is already in the contacts, in whatever letter case, ends the command without a
    // message. std::as_const keeps the loop from detaching the shared list.
    for (const Contact& c : std::as_const(m_state.contacts))
        if (c.email.compare(m->from, Qt::CaseInsensitive) == 0)
            return;
    // The contact name is the part of the address before the "@". An address without one is used
    // whole.
    m_state.contacts.append({m->from.section(QLatin1Char('@'), 0, 0), m->from, {}});
    m_state.notify();
    statusBar()->showMessage(QStringLiteral("已将 %1 添加到通讯簿。").arg(m->from), 3000);
}

// The same command writes a post when a newsgroup is open, so the toolbar button and Ctrl+N follow
// the current folder.
void MailClient::newMail()
{
    if (inNewsGroup()) {
        newPost();
        return;
    }
    Mail fresh;
    fresh.way = QStringLiteral("new");
    composeFrom(fresh);
}

// In a newsgroup this writes a private mail to the poster; replyGroup() answers in the group. The
// folder name is left empty there, so a post never counts as the user's own mail.
void MailClient::reply()
{
    const Mail* m = currentMail();
    if (!m) {
        MessageBox::information(QStringLiteral("请先选择要答复的邮件。"), this);
        return;
    }
    // Answering one's own sent mail or draft goes to its recipients, anything else to its sender.
    const QString name = inNewsGroup() ? QString() : m_state.folderNames.value(m_folder);
    const bool own = name == QStringLiteral("发件箱") || name == QStringLiteral("已发送邮件") || name == QStringLiteral("草稿");
    Mail draft;
    draft.to = own ? m->to : m->from;
    // ComposeDialog tests for exactly this prefix, and for "Fw: ", when it decides whether to add
    // a signature. The spelling has to stay the same in both places.
    draft.subject = QStringLiteral("Re: ") + m->subject;
    draft.body = quoted(*m);
    draft.way = QStringLiteral("reply");
    composeFrom(draft);
}

void MailClient::replyAll()
{
    const Mail* m = currentMail();
    if (!m) {
        MessageBox::information(QStringLiteral("请先选择要答复的邮件。"), this);
        return;
    }
    Mail draft;
    // The sender comes first, then the other recipients without the user's own address and without
    // repeats. A mail from A to the user, B and A is thus answered to "A; B".
    QStringList to = {m->from};
    for (const QString& a : addressList(m->to))
        if (a != MailState::ownAddress() && !to.contains(a))
            to << a;
    draft.to = to.join(QStringLiteral("; "));
    QStringList cc;
    for (const QString& a : addressList(m->cc))
        if (a != MailState::ownAddress())
            cc << a;
    draft.cc = cc.join(QStringLiteral("; "));
    draft.subject = QStringLiteral("Re: ") + m->subject;
    draft.body = quoted(*m);
    draft.way = QStringLiteral("reply-all");
    composeFrom(draft);
}

// Unlike a reply, this carries the attachments along and leaves the recipient empty, so send()
// refuses the mail until one is entered.
void MailClient::forward()
{
    const Mail* m = currentMail();
    if (!m) {
        MessageBox::information(QStringLiteral("请先选择要转发的邮件。"), this);
        return;
    }
    Mail draft;
    draft.subject = QStringLiteral("Fw: ") + m->subject;
    draft.body = quoted(*m);
    draft.attachments = m->attachments;
    draft.way = QStringLiteral("forward");
    composeFrom(draft);
}

void MailClient::newPost()
{
    // Also guards the call to first() below, which must not be made on an empty list.
    if (m_state.subscribed.isEmpty()) {
        MessageBox::information(QStringLiteral("请先订阅新闻组。"), this);
        return;
    }
    Mail draft;
    draft.to = inNewsGroup() ? currentGroup() : m_state.subscribed.first();
    ComposeDialog d(m_state, draft, this, ComposeDialog::Target::News);
    MessageBox::exec(&d);
}

void MailClient::replyGroup()
{
    // Outside a newsgroup the pointer stays null, so a selected ordinary mail leads to the same
    // message as no selection at all.
    const Mail* m = inNewsGroup() ? currentMail() : nullptr;
    if (!m) {
        MessageBox::information(QStringLiteral("请先在新闻组中选择要答复的邮件。"), this);
        return;
    }
    Mail draft;
    draft.to = currentGroup();
    draft.subject = QStringLiteral("Re: ") + m->subject;
    draft.body = quoted(*m);
    ComposeDialog d(m_state, draft, this, ComposeDialog::Target::News);
    MessageBox::exec(&d);
}

// Deleting works in two stages: a mail first moves to the deleted folder without a question, and
// deleting it there asks and then removes it for good. News posts cannot be deleted.
void MailClient::deleteMessage()
{
    const int i = selectedMessage();
    if (i < 0 || inNewsGroup()) {
        MessageBox::information(QStringLiteral("请先选择要删除的邮件。"), this);
        return;
    }
    QList<Mail>& list = currentList();
    if (m_state.folderNames.value(m_folder) == QStringLiteral("已删除邮件")) {
        if (!confirm(QStringLiteral("确实要永久删除此邮件吗？"), this))
            return;
        list.removeAt(i);
    } else {
        m_state.box(QStringLiteral("已删除邮件")).append(list.takeAt(i));
    }
    m_state.notify();
}

// First moves the outbox to the sent folder, then delivers the waiting mails one by one. For each
// mail the block list picks a starting folder, and the rules may then change it.
void MailClient::sendReceive()
{
    QList<Mail>& outbox = m_state.box(QStringLiteral("发件箱"));
    m_state.box(QStringLiteral("已发送邮件")).append(outbox);
    outbox.clear();
    int count = 0;
    for (const Mail& m : std::as_const(m_state.waiting)) {
        bool blocked = false;
        // An entry blocks either one full address or a whole domain. The "@" put in front makes
        // the domain match complete: the entry example.com blocks senders at example.com, while
        // ample.com does not.
        for (const QString& b : std::as_const(m_state.blocked))
            blocked = blocked || m.from.compare(b, Qt::CaseInsensitive) == 0 || m.from.endsWith(QLatin1Char('@') + b);
        QString target = blocked ? QStringLiteral("已删除邮件") : QStringLiteral("收件箱");
        // The loop does not stop at a match, so the last matching rule decides. If rule 1 moves a
        // mail to a folder and rule 2 deletes it, the mail is deleted; a later move rule likewise
        // overrides the block list.
        for (const Properties& r : std::as_const(m_state.rules)) {
            const QString field = r.value(QStringLiteral("Field"));
            const QString text = r.value(QStringLiteral("Text"));
            // Any field other than subject or recipient is tested against the sender.
            const QString value = field == QStringLiteral("主题") ? m.subject : field == QStringLiteral("收件人") ? m.to : m.from;
            // Every string contains the empty string, so a rule without text would match each
            // mail; it is skipped instead.
            if (!text.isEmpty() && value.contains(text, Qt::CaseInsensitive)) {
                // A move rule whose folder no longer exists leaves the target as it was, so the
                // mail is still delivered.
                if (r.value(QStringLiteral("Action")) == QStringLiteral("移动到指定的文件夹") && m_state.folderNames.contains(r.value(QStringLiteral("Target"))))
                    target = r.value(QStringLiteral("Target"));
                else if (r.value(QStringLiteral("Action")) == QStringLiteral("删除"))
                    target = QStringLiteral("已删除邮件");
            }
        }
        m_state.box(target).append(m);
        ++count;
    }
    // Emptied only after the loop, which runs over this list. Without it the same mails would
    // arrive again next time.
    m_state.waiting.clear();
    m_state.notify();
    statusBar()->showMessage(count ? QStringLiteral("收到 %1 封新邮件。").arg(count) : QStringLiteral("没有新邮件。"), 3000);
}

void MailClient::moveMessage(bool copy)
{
    Mail* m = currentMail();
    if (!m || inNewsGroup()) {
        MessageBox::information(QStringLiteral("请先选择要移动的邮件。"), this);
        return;
    }
    const QString target = MailDialogs::chooseFolder(m_state, this, copy ? QStringLiteral("复制") : QStringLiteral("移动"));
    // No folder chosen, or the one already open, changes nothing. This applies to copying as well,
    // so a mail cannot be duplicated within its own folder.
    if (target.isEmpty() || target == m_state.folderNames.value(m_folder))
        return;
    // Copied before the removal below, after which m no longer points to this mail.
    const Mail copyOf = *m;
    if (!copy)
        currentList().removeAt(selectedMessage());
    m_state.box(target).append(copyOf);
    m_state.notify();
}

void MailClient::newFolder()
{
    const QString name = MailDialogs::askFolderName(m_state, this, QStringLiteral("创建文件夹"), {});
    if (name.isEmpty())
        return;
    // folderNames holds the order and folders holds the mails by name. Both must be changed
    // together, before notify() makes the window read them.
    m_state.folderNames.append(name);
    m_state.folders.insert(name, {});
    m_state.notify();
}

void MailClient::renameFolder()
{
    // On a newsgroup row the index lies past the end of folderNames and value() gives an empty
    // string, so the check below rejects it too. Standard folders are protected because other
    // methods look them up by their fixed names.
    const QString old = m_state.folderNames.value(m_folder);
    if (old.isEmpty() || MailState::standardFolders().contains(old)) {
        MessageBox::information(QStringLiteral("不能重命名这个文件夹。"), this);
        return;
    }
    const QString name = MailDialogs::askFolderName(m_state, this, QStringLiteral("重命名文件夹"), old);
    if (name.isEmpty() || name == old)
        return;
    m_state.folderNames[m_folder] = name;
    // Takes the mails out under the old name and stores them under the new one. The name was
    // replaced in place, so the folder keeps its row.
    m_state.folders.insert(name, m_state.folders.take(old));
    m_state.notify();
}

void MailClient::deleteFolder()
{
    const QString old = m_state.folderNames.value(m_folder);
    if (old.isEmpty() || MailState::standardFolders().contains(old)) {
        MessageBox::information(QStringLiteral("不能删除这个文件夹。"), this);
        return;
    }
    if (!confirm(QStringLiteral("确实要删除文件夹“%1”吗？其中的邮件将移到“已删除邮件”。").arg(old), this))
        return;
    // The mails are taken out of the folder before its name disappears, so they survive in the
    // deleted folder.
    m_state.box(QStringLiteral("已删除邮件")).append(m_state.folders.take(old));
    m_state.folderNames.removeAt(m_folder);
    // Set before notify(), so the refresh opens the first folder and not whichever one has moved
    // up into the deleted row.
    m_folder = 0;
    m_state.notify();
}

// Works for news posts as well, since currentMail() covers both kinds of list. With read mail
// hidden, marking as read makes the mail drop out of the list at the next refresh.
void MailClient::mark(bool read)
{
    if (Mail* m = currentMail()) {
        m->read = read;
        m_state.notify();
    }
}

void MailClient::flag()
{
    if (Mail* m = currentMail()) {
        m->flagged = !m->flagged;
        m_state.notify();
    }
}

void MailClient::blockSender()
{
    const Mail* m = currentMail();
    if (!m || inNewsGroup()) {
        MessageBox::information(QStringLiteral("请先选择邮件。"), this);
        return;
    }
    // The address is copied because it is still needed after the question and after notify(), when
    // the mail behind m may have been replaced.
    const QString sender = m->from;
    if (!confirm(QStringLiteral("将“%1”添加到阻止发件人名单？以后来自该发件人的邮件将直接放入“已删除邮件”。").arg(sender), this))
        return;
    // Affects only later deliveries, as the block list is consulted in sendReceive(); mail already
    // received stays where it is. The check ignores letter case, as the block test for full
    // addresses does.
    if (!m_state.blocked.contains(sender, Qt::CaseInsensitive))
        m_state.blocked.append(sender);
    m_state.notify();
    statusBar()->showMessage(QStringLiteral("已阻止发件人 %1。").arg(sender), 3000);
}

void MailClient::saveMessageAs()
{
    const Mail* m = currentMail();
    if (!m) {
        MessageBox::information(QStringLiteral("请先选择要保存的邮件。"), this);
        return;
    }
    const QString path = MailDialogs::saveFile(this, QStringLiteral("邮件另存为"), m->subject + QStringLiteral(".eml"),
                                               {QStringLiteral("邮件 (*.eml)"), QStringLiteral("文本文件 (*.txt)"),
                                                QStringLiteral("HTML 文件 (*.htm)")});
    if (path.isEmpty())
        return;
    // Only the chosen path is recorded in the state; this method writes no file.
    m_state.savedFiles.append(path);
    m_state.notify();
}

void MailClient::saveAttachments()
{
    const Mail* m = currentMail();
    if (!m || m->attachments.isEmpty()) {
        MessageBox::information(QStringLiteral("所选邮件没有附件。"), this);
        return;
    }
    // Returns the list of saved names, which is recorded in the same way as a saved message. An
    // empty list leaves the state unchanged.
    const QStringList files = MailDialogs::saveAttachments(this, m->attachments);
    if (files.isEmpty())
        return;
    m_state.savedFiles.append(files);
    m_state.notify();
}

void MailClient::openAttachment(const QString& file)
{
    // The file is recorded as opened only if the dialog function returns true. It is identified by
    // the name shown in the attachment list.
    if (!MailDialogs::openAttachment(this, file))
        return;
    m_state.openedFiles.append(file);
    m_state.notify();
}

void MailClient::findMessages() { MailDialogs::findMessages(m_state, this); }
void MailClient::messageRules() { MailDialogs::messageRules(m_state, this, 0); }
void MailClient::accounts() { MailDialogs::accounts(m_state, this); }
void MailClient::options() { MailDialogs::options(m_state, this); }
void MailClient::newsgroups() { MailDialogs::newsgroups(m_state, this); }

void MailClient::addressBook()
{
    // The address book gets a callback, so it can start a mail without knowing the compose dialog.
    // The draft arrives by value, which lets the marker be set on it without touching the caller's
    // copy.
    MailDialogs::addressBook(m_state, this, [this](Mail draft) {
        draft.way = QStringLiteral("address-book");
        composeFrom(draft);
    });
}
