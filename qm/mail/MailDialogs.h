#pragma once
#include "MailState.h"

#include <functional>

class QWidget;

// The mail client's dialogs that edit its state: each works on a copy and
// writes it back only on 确定, so 取消 leaves everything as it was.
namespace MailDialogs {
QString chooseFolder(const MailState& state, QWidget* parent, const QString& verb);   // empty when cancelled
QString askFolderName(const MailState& state, QWidget* parent, const QString& title, const QString& current);
QString saveFile(QWidget* parent, const QString& title, const QString& fileName, const QStringList& types);   // "位置/文件名"
QStringList saveAttachments(QWidget* parent, const QStringList& files);
bool openAttachment(QWidget* parent, const QString& file);
void findMessages(MailState& state, QWidget* parent);
void messageRules(MailState& state, QWidget* parent, int tab);   // 0 邮件规则, 1 阻止发件人
void accounts(MailState& state, QWidget* parent);
void options(MailState& state, QWidget* parent);
void newsgroups(MailState& state, QWidget* parent);
void addressBook(MailState& state, QWidget* parent, std::function<void(const Mail&)> compose);
}
