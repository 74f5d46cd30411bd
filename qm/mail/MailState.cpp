#include "MailState.h"

#include <QRegularExpression>

MailState::MailState()
{
    inbox = {
        {QStringLiteral("wanglaoshi@orvanta.cn"), ownAddress(), {}, QStringLiteral("考试安排通知"),
         QStringLiteral("各位同学：\n\n本学期计算机应用能力考试定于下月第二周进行，请大家按时参加练习。\n\n王老师"),
         {}, QStringLiteral("2026-12-14 09:12")},
        {QStringLiteral("zhangming@orvanta.cn"), ownAddress(), {}, QStringLiteral("周末聚会"),
         QStringLiteral("你好！周六下午三点在学校图书馆门口集合，一起去参观科技馆。\n\n张明"), {},
         QStringLiteral("2026-12-15 18:40")},
        {QStringLiteral("service@orvanta.cn"), ownAddress(), {}, QStringLiteral("欢迎使用电子邮件"),
         QStringLiteral("欢迎使用电子邮件！您可以在这里收发邮件、管理通讯簿。"), {}, QStringLiteral("2026-12-01 08:00")},
    };
    contacts = {{QStringLiteral("王老师"), QStringLiteral("wanglaoshi@orvanta.cn")},
                {QStringLiteral("张明"), QStringLiteral("zhangming@orvanta.cn")}};
}

QStringList MailState::folderNames()
{
    return {QStringLiteral("收件箱"), QStringLiteral("发件箱"), QStringLiteral("已发送邮件"), QStringLiteral("已删除邮件"),
            QStringLiteral("草稿")};
}

QStringList MailState::attachableFiles()
{
    return {QStringLiteral("学习计划.doc"), QStringLiteral("成绩表.xls"), QStringLiteral("照片.jpg"),
            QStringLiteral("报名表.doc"), QStringLiteral("课程资料.zip")};
}

QList<Mail>& MailState::folder(int index)
{
    switch (index) {
    case 1: return outbox;
    case 2: return sent;
    case 3: return deleted;
    case 4: return drafts;
    default: return inbox;
    }
}

QStringList addressList(const QString& field)
{
    QStringList out;
    for (const QString& part : field.split(QRegularExpression(QStringLiteral("[;,；，\\s]+")), Qt::SkipEmptyParts))
        out << part.trimmed().toLower();
    out.sort();
    return out;
}
