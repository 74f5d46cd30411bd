/*
 * Fills a simulated mailbox with its starting contents and supplies the fixed name lists that go
 * with it. The constructor sets up the standard folders first and then puts mail into them by
 * name, so the folder literals here have to match standardFolders() character for character.
 * Accounts, options, contacts, groups and news articles follow as plain data, with no signal
 * emitted. addressList() stands apart from the state: it brings a recipient field into a form that
 * can be compared with ==.
 */
#include "MailState.h"

#include <QRegularExpression>

namespace {
// Sender and time go through QLatin1String, so they must be plain ASCII; subject and body come as
// QString because they hold Chinese. Fields not set here keep the defaults of Mail: normal
// priority, HTML, no receipt, not flagged, empty way.
Mail received(const char* from, const QString& subject, const QString& body, const char* time, bool read = true)
{
    Mail m;
    m.from = QLatin1String(from);
    m.to = MailState::ownAddress();
    m.subject = subject;
    m.body = body;
    m.time = QLatin1String(time);
    m.read = read;
    return m;
}
}  // namespace

MailState::MailState()
{
    // folderNames carries the display order, which the QMap cannot, since it sorts by key. A
    // folder therefore needs its name in the list and its entry in the map.
    folderNames = standardFolders();
    for (const QString& f : folderNames)
        folders.insert(f, {});
    Mail photos = received("lili@orvanta.cn", QStringLiteral("春游照片"),
                           QStringLiteral("上周春游的照片发给你，请查收附件。\n\n李丽"), "2026-12-16 20:05", false);
    // received() has no parameter for attachments or cc, so these two messages are completed here
    // before they are copied into the inbox list.
    photos.attachments = {QStringLiteral("春游.jpg")};
    Mail table = received("liuwei@xingyun-tech.cn", QStringLiteral("项目进度表"),
                          QStringLiteral("附件是本月的项目进度表，请各位按计划完成。\n\n刘伟"), "2026-12-13 10:30");
    table.attachments = {QStringLiteral("进度表.xls")};
    table.cc = QStringLiteral("zhangming@orvanta.cn");
    // inbox() returns a reference into folders, so this assignment replaces the whole list. The
    // messages are not in time order: they run 12-14, 12-15, 12-01, 12-16, 12-13, 12-16.
    inbox() = {
        received("wanglaoshi@orvanta.cn", QStringLiteral("考试安排通知"),
                 QStringLiteral("各位同学：\n\n本学期计算机应用能力考试定于下月第二周进行，请大家按时参加练习。\n\n王老师"),
                 "2026-12-14 09:12"),
        received("zhangming@orvanta.cn", QStringLiteral("周末聚会"),
                 QStringLiteral("你好！周六下午三点在学校图书馆门口集合，一起去参观科技馆。\n\n张明"), "2026-12-15 18:40"),
        received("service@orvanta.cn", QStringLiteral("欢迎使用电子邮件"),
                 QStringLiteral("欢迎使用电子邮件！您可以在这里收发邮件、管理通讯簿。"), "2026-12-01 08:00"),
        photos,
        table,
        received("ad@cuxiao-mall.com", QStringLiteral("限时特价大促销"), QStringLiteral("全场商品一折起，机会难得！"),
                 "2026-12-16 07:45", false),
    };
    // Built by hand because received() would put the learner's own address in the To field, while
    // a draft has it as sender.
    Mail draft;
    draft.from = ownAddress();
    draft.to = QStringLiteral("zhaoqiang@orvanta.cn");
    draft.subject = QStringLiteral("读书笔记");
    draft.body = QStringLiteral("这是我这个月的读书笔记，");
    draft.time = QStringLiteral("2026-12-12 21:10");
    // operator[] creates a missing key without complaint, so a misspelt name here would give a
    // folder that folder(index) cannot reach, as it is absent from folderNames.
    folders[QStringLiteral("草稿")] = {draft};
    // Appended after the five standard names, so this folder has index 5 and the standard indexes
    // 0 to 4 stay as they are.
    folderNames << QStringLiteral("旧邮件");
    folders[QStringLiteral("旧邮件")] = {received("wanglaoshi@orvanta.cn", QStringLiteral("上学期课程表"),
                                                  QStringLiteral("上学期的课程表见正文。"), "2026-06-20 16:00")};
    blocked = {QStringLiteral("tuiguang@guanggao-mail.com")};
    // Kept apart from the inbox and marked unread; the inbox starts with six messages and does not
    // count this one.
    waiting = {received("chenjing@orvanta.cn", QStringLiteral("图书馆借书提醒"),
                        QStringLiteral("你借的《网络基础》将于本周五到期，请及时归还或续借。\n\n陈静"), "2026-12-17 08:20",
                        false)};

    // All values are text, flags being "1" or "0". Default is set once per Kind: the first of the
    // two mail accounts and the single news account. The news account has Server and NeedLogon in
    // place of the Pop3 and Smtp keys.
    accounts = {{{QStringLiteral("Kind"), QStringLiteral("邮件")},
                 {QStringLiteral("Name"), QStringLiteral("mail.orvanta.cn")},
                 {QStringLiteral("DisplayName"), QStringLiteral("学生")},
                 {QStringLiteral("Email"), ownAddress()},
                 {QStringLiteral("Pop3"), QStringLiteral("pop3.orvanta.cn")},
                 {QStringLiteral("Smtp"), QStringLiteral("smtp.orvanta.cn")},
                 {QStringLiteral("User"), QStringLiteral("xuesheng")},
                 {QStringLiteral("Remember"), QStringLiteral("1")},
                 {QStringLiteral("SmtpAuth"), QStringLiteral("0")},
                 {QStringLiteral("LeaveCopy"), QStringLiteral("0")},
                 {QStringLiteral("Default"), QStringLiteral("1")}},
                {{QStringLiteral("Kind"), QStringLiteral("邮件")},
                 {QStringLiteral("Name"), QStringLiteral("pop3.huaxia-net.cn")},
                 {QStringLiteral("DisplayName"), QStringLiteral("学生")},
                 {QStringLiteral("Email"), QStringLiteral("xuesheng@huaxia-net.cn")},
                 {QStringLiteral("Pop3"), QStringLiteral("pop3.huaxia-net.cn")},
                 {QStringLiteral("Smtp"), QStringLiteral("smtp.huaxia-net.cn")},
                 {QStringLiteral("User"), QStringLiteral("xuesheng")},
                 {QStringLiteral("Remember"), QStringLiteral("1")},
                 {QStringLiteral("SmtpAuth"), QStringLiteral("0")},
                 {QStringLiteral("LeaveCopy"), QStringLiteral("0")},
                 {QStringLiteral("Default"), QStringLiteral("0")}},
                {{QStringLiteral("Kind"), QStringLiteral("新闻")},
                 {QStringLiteral("Name"), QStringLiteral("news.orvanta.cn")},
                 {QStringLiteral("DisplayName"), QStringLiteral("学生")},
                 {QStringLiteral("Email"), ownAddress()},
                 {QStringLiteral("Server"), QStringLiteral("news.orvanta.cn")},
                 {QStringLiteral("NeedLogon"), QStringLiteral("0")},
                 {QStringLiteral("Default"), QStringLiteral("1")}}};
    // Has to be spelt like a key of newsPosts, or looking up the group's articles finds none.
    subscribed = {QStringLiteral("orvanta.study.computer")};
    // Numbers and switches are stored as text too, so a check compares CheckMinutes with "30" or
    // converts it first.
    options = {{QStringLiteral("CheckMail"), QStringLiteral("1")},
               {QStringLiteral("CheckMinutes"), QStringLiteral("30")},
               {QStringLiteral("PlaySound"), QStringLiteral("1")},
               {QStringLiteral("SaveSent"), QStringLiteral("1")},
               {QStringLiteral("EmptyDeleted"), QStringLiteral("0")},
               {QStringLiteral("AlwaysReceipt"), QStringLiteral("0")},
               {QStringLiteral("Format"), QStringLiteral("HTML")},
               {QStringLiteral("Stationery"), QString()},
               {QStringLiteral("Signature"), QString()},
               {QStringLiteral("SignatureAll"), QStringLiteral("0")},
               {QStringLiteral("SignatureReply"), QStringLiteral("0")},
               {QStringLiteral("PreviewPane"), QStringLiteral("1")},
               {QStringLiteral("StatusBar"), QStringLiteral("1")},
               {QStringLiteral("SortColumn"), QStringLiteral("接收时间")},
               {QStringLiteral("SortOrder"), QStringLiteral("降序")},
               {QStringLiteral("View"), QStringLiteral("显示所有邮件")}};

    // The name needs fromUtf8 because the literal holds UTF-8 bytes: "王老师" is 9 bytes and becomes
    // 3 characters, where QLatin1String would make 9 wrong ones. The address is ASCII, so Latin-1
    // is enough.
    auto contact = [](const char* name, const char* email, Properties more = {}) {
        return Contact{QString::fromUtf8(name), QLatin1String(email), more};
    };
    contacts = {contact("王老师", "wanglaoshi@orvanta.cn", {{QStringLiteral("Company"), QStringLiteral("星河中学")}}),
                contact("张明", "zhangming@orvanta.cn", {{QStringLiteral("Mobile"), QStringLiteral("13800001234")}}),
                contact("赵强", "zhaoqiang@orvanta.cn"),
                contact("刘伟", "liuwei@xingyun-tech.cn", {{QStringLiteral("Company"), QStringLiteral("星云科技")}})};
    // Members refer to contacts by name, so these must equal names in the list above. memberWays
    // is left out and starts empty.
    groups = {{QStringLiteral("同学"), {QStringLiteral("张明"), QStringLiteral("赵强")}}};

    // Mail is filled by position here: from, to, cc, bcc, subject, body, attachments, time.
    // Reordering or inserting fields in the struct would shift these values. The To field holds
    // the group name.
    newsPosts = {
        {QStringLiteral("orvanta.study.computer"),
         {Mail{QStringLiteral("sunhao@orvanta.cn"), QStringLiteral("orvanta.study.computer"), {}, {},
               QStringLiteral("如何设置代理服务器"), QStringLiteral("请问浏览器中怎样设置代理服务器？谢谢！"), {},
               QStringLiteral("2026-12-10 14:00")}}},
        {QStringLiteral("orvanta.study.english"), {}},
        {QStringLiteral("orvanta.life.travel"), {}},
        {QStringLiteral("orvanta.life.sports"), {}},
    };
}

// The order counts: it becomes the start of folderNames, so index 0 is the inbox and index 4 the
// drafts.
QStringList MailState::standardFolders()
{
    return {QStringLiteral("收件箱"), QStringLiteral("发件箱"), QStringLiteral("已发送邮件"), QStringLiteral("已删除邮件"),
            QStringLiteral("草稿")};
}

QStringList MailState::attachableFiles()
{
    return {QStringLiteral("学习计划.doc"), QStringLiteral("成绩表.xls"), QStringLiteral("照片.jpg"),
            QStringLiteral("报名表.doc"), QStringLiteral("课程资料.zip"), QStringLiteral("简历.doc"),
            QStringLiteral("通讯录.txt")};
}

QStringList MailState::saveLocations()
{
    return {QStringLiteral("我的文档"), QStringLiteral("桌面"), QStringLiteral("考生文件夹")};
}

QStringList MailState::stationeryNames()
{
    return {QStringLiteral("冬季"), QStringLiteral("花园"), QStringLiteral("蓝色星空"), QStringLiteral("竹林"),
            QStringLiteral("节日")};
}

// The same four names are the keys of newsPosts in the constructor. The two lists are written
// separately, so a change to one has to be made in the other.
QStringList MailState::newsServerGroups()
{
    return {QStringLiteral("orvanta.study.computer"), QStringLiteral("orvanta.study.english"),
            QStringLiteral("orvanta.life.travel"), QStringLiteral("orvanta.life.sports")};
}

QStringList addressList(const QString& field)
{
    QStringList out;
    for (const QString& part : field.split(QRegularExpression(QStringLiteral("[;,；，\\s]+")), Qt::SkipEmptyParts))
        out << part.trimmed().toLower();
    out.sort();
    return out;
}
