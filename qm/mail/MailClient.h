#pragma once
#include "MailState.h"

#include <QDialog>
#include <QMainWindow>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QTextEdit;
class QTreeWidget;

// "新邮件" (also 答复 and 转发): sending puts the mail into 已发送邮件.
class ComposeDialog : public QDialog {
    Q_OBJECT
public:
    ComposeDialog(MailState& state, const Mail& draft, QWidget* parent = nullptr);
    void attach(const QString& file);

private:
    void send();
    void chooseAttachment();

    MailState& m_state;
    QLineEdit* m_to;
    QLineEdit* m_cc;
    QLineEdit* m_subject;
    QTextEdit* m_body;
    QLineEdit* m_attachments;
    QStringList m_files;
};

// "电子邮件": folders, message list, preview, address book.
class MailClient : public QMainWindow {
    Q_OBJECT
public:
    MailClient(MailState& state, QWidget* parent = nullptr);

    void newMail();
    void reply();
    void forward();
    void deleteMessage();
    void addressBook();
    void showFolder(int index);
    int currentFolder() const { return m_folder; }

private:
    int selectedMessage() const;   // index in the current folder, -1 for none
    void showMessage();

    MailState& m_state;
    QListWidget* m_folders;
    QTreeWidget* m_messages;
    QTextBrowser* m_preview;
    int m_folder = 0;
};
