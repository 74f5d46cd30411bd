#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The simulated mail client's folders and address book; the mail task
// checks read only this.
struct Mail {
    QString from;
    QString to;
    QString cc;
    QString subject;
    QString body;
    QStringList attachments;
    QString time;
};

struct Contact {
    QString name;
    QString email;
};

class MailState : public QObject {
    Q_OBJECT
public:
    MailState();

    static QString ownAddress() { return QStringLiteral("xuesheng@orvanta.cn"); }
    static QStringList folderNames();   // 收件箱, 发件箱, 已发送邮件, 已删除邮件, 草稿
    static QStringList attachableFiles();  // what the attachment chooser offers

    QList<Mail>& folder(int index);
    QList<Mail> inbox;
    QList<Mail> outbox;
    QList<Mail> sent;
    QList<Mail> deleted;
    QList<Mail> drafts;
    QList<Contact> contacts;
    void notify() { emit changed(); }

signals:
    void changed();
};

// Recipient lists compare without blanks and case, in any order.
QStringList addressList(const QString& field);
