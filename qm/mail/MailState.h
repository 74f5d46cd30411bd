#pragma once
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The simulated mail client's folders, accounts, options, rules, address book
// and news groups; the mail and news task checks read only this.
struct Mail {
    QString from;
    QString to;
    QString cc;
    QString bcc;
    QString subject;
    QString body;
    QStringList attachments;
    QString time;
    QString priority = QStringLiteral("普通");   // 高, 普通, 低
    bool receipt = false;                          // 请求阅读回执
    bool html = true;                              // HTML or 纯文本
    QString stationery;                            // 信纸, empty for none
    bool read = true;
    bool flagged = false;
    QString way;   // how the learner's mail was begun: "new", "reply", "reply-all", "forward", "draft" (an opened draft), "address-book"
};

struct Contact {
    QString name;
    QString email;
    QMap<QString, QString> more;   // Surname, Given, Nickname, Mobile, Phone, Company, Title, Address, Notes
};

struct ContactGroup {
    QString name;
    QStringList members;                // contact names
    QMap<QString, QString> memberWays;  // member -> "direct" (姓名 and 电子邮件 typed in the group) or "select" (选择成员)
};

// A property sheet's values, keyed by ASCII names the task files use.
using Properties = QMap<QString, QString>;

class MailState : public QObject {
    Q_OBJECT
public:
    MailState();

    static QString ownAddress() { return QStringLiteral("xuesheng@orvanta.cn"); }
    static QStringList standardFolders();   // 收件箱, 发件箱, 已发送邮件, 已删除邮件, 草稿
    static QStringList attachableFiles();   // what the attachment chooser offers
    static QStringList saveLocations();     // 我的文档, 桌面, 考生文件夹
    static QStringList stationeryNames();
    static QStringList newsServerGroups();

    // Folders in the order the folder list shows them: the standard five, then the learner's.
    QStringList folderNames;
    QMap<QString, QList<Mail>> folders;
    QList<Mail>& folder(int index) { return folders[folderNames.value(index)]; }
    QList<Mail>& box(const QString& name) { return folders[name]; }
    const QList<Mail> box(const QString& name) const { return folders.value(name); }
    QList<Mail>& inbox() { return folders[QStringLiteral("收件箱")]; }
    const QList<Mail> sent() const { return box(QStringLiteral("已发送邮件")); }

    QList<Mail> waiting;          // on the server until 发送/接收
    Properties options;           // 选项, 签名, 信纸, 视图, 排序
    QList<Properties> accounts;   // Kind (邮件/新闻), Name, DisplayName, Email, Pop3, Smtp, User, ...
    QList<Properties> rules;      // Name, Field, Text, Action, Target
    QStringList blocked;          // 阻止发件人
    QList<Contact> contacts;
    QList<ContactGroup> groups;
    QStringList exports;          // "格式|文件"
    QStringList savedFiles;       // "位置/文件名"
    QStringList openedFiles;      // attachments opened
    QList<Properties> searches;   // 查找邮件: Field, Text, Folder
    QStringList subscribed;       // news groups
    QMap<QString, QString> subscribeWays;   // group -> "list", or "filter:<text>" when the list showed the groups containing that text
    QMap<QString, QList<Mail>> newsPosts;   // group -> articles

    void notify() { emit changed(); }

signals:
    void changed();
};

// Recipient lists compare without blanks and case, in any order.
QStringList addressList(const QString& field);
