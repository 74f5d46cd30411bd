#pragma once
#include "MailState.h"

#include <QDialog>
#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QTextEdit;
class QTreeWidget;

// "新邮件" (also 答复, 全部答复, 转发 and a news article): 发送 puts the mail
// into 已发送邮件 (an article into its group), 保存 into 草稿.
class ComposeDialog : public QDialog {
    Q_OBJECT
public:
    enum class Target { Mail, News };
    ComposeDialog(MailState& state, const Mail& draft, QWidget* parent = nullptr, Target target = Target::Mail);
    void attach(const QString& file);

private:
    void send();
    void saveDraft();
    void chooseAttachment();
    Mail composed() const;

    MailState& m_state;
    Target m_target;
    QLineEdit* m_to;
    QLineEdit* m_cc;
    QLineEdit* m_bcc;
    QLineEdit* m_subject;
    QTextEdit* m_body;
    QLineEdit* m_attachments;
    QStringList m_files;
    QString m_priority;
    QAction* m_receipt;
    QAction* m_plain;
    QString m_stationery;
    QString m_way;   // Mail::way of what this box sends
};

// "电子邮件": folders and news groups, message list, preview, attachments.
class MailClient : public QMainWindow {
    Q_OBJECT
public:
    MailClient(MailState& state, QWidget* parent = nullptr);

    void newMail();
    void reply();
    void replyAll();
    void forward();
    void deleteMessage();
    void addressBook();
    void showFolder(int index);
    int currentFolder() const { return m_folder; }

private:
    int selectedMessage() const;   // index in the current folder, -1 for none
    Mail* currentMail();
    bool inNewsGroup() const;
    QString currentGroup() const;
    QList<Mail>& currentList();
    void showMessage();
    void fillFolders();
    void sendReceive();
    void moveMessage(bool copy);
    void newFolder();
    void renameFolder();
    void deleteFolder();
    void mark(bool read);
    void flag();
    void blockSender();
    void saveMessageAs();
    void saveAttachments();
    void openAttachment(const QString& file);
    void findMessages();
    void messageRules();
    void accounts();
    void options();
    void newsgroups();
    void newPost();
    void replyGroup();
    void setOption(const QString& key, const QString& value);
    bool composeFrom(const Mail& draft);
    void openDraft();
    void addSenderToBook();

    MailState& m_state;
    QListWidget* m_folders;
    QTreeWidget* m_messages;
    QTextBrowser* m_preview;
    QListWidget* m_attachmentList;
    QWidget* m_previewPane;
    int m_folder = 0;
};
