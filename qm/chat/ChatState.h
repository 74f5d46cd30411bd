#pragma once
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The simulated instant-messaging client "云聊": buddy groups, buddies, what
// was sent and the client's own settings; the chat task checks read only this.
struct Buddy {
    QString account;   // e-mail style account
    QString remark;    // the name shown
    QString group;
};

struct ChatLine {
    QString to;     // account
    QString text;   // a message, or the file name for a file sent
    bool file = false;
};

class ChatState : public QObject {
    Q_OBJECT
public:
    ChatState();

    static QString blacklist() { return QStringLiteral("黑名单"); }
    static QStringList statuses();                       // 在线, 忙碌, 离开, 隐身
    static QMap<QString, QString> directory();           // accounts one can find -> nickname
    int indexOf(const QString& accountOrRemark) const;

    QStringList groups;
    QList<Buddy> buddies;
    QList<ChatLine> sent;
    QMap<QString, QString> profile;   // Status, Signature, AutoReply, AutoReplyText, AutoLogin, Nickname

    void notify() { emit changed(); }

signals:
    void changed();
};
