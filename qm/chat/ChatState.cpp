/*
 * Sets up the starting data of the simulated chat client and answers lookups on it. Buddies refer
 * to their group by name, so each group named in the buddy list also stands in groups; sent starts
 * empty.
 */
#include "ChatState.h"

ChatState::ChatState()
{
    groups = {QStringLiteral("我的好友"), QStringLiteral("同学"), QStringLiteral("陌生人"), blacklist()};
    buddies = {{QStringLiteral("zhangming@orvanta.cn"), QStringLiteral("张明"), QStringLiteral("我的好友")},
               {QStringLiteral("zhaoqiang@orvanta.cn"), QStringLiteral("赵强"), QStringLiteral("我的好友")},
               {QStringLiteral("lili@orvanta.cn"), QStringLiteral("李丽"), QStringLiteral("同学")},
               {QStringLiteral("tuixiao@cuxiao-mall.com"), QStringLiteral("推销员"), QStringLiteral("陌生人")}};
    // Settings are kept as text, so the two switches start as "0" rather than false.
    profile = {{QStringLiteral("Nickname"), QStringLiteral("学生")},
               {QStringLiteral("Status"), QStringLiteral("在线")},
               {QStringLiteral("Signature"), QString()},
               {QStringLiteral("AutoReply"), QStringLiteral("0")},
               {QStringLiteral("AutoReplyText"), QString()},
               {QStringLiteral("AutoLogin"), QStringLiteral("0")}};
}

QStringList ChatState::statuses()
{
    return {QStringLiteral("在线"), QStringLiteral("忙碌"), QStringLiteral("离开"), QStringLiteral("隐身")};
}

QMap<QString, QString> ChatState::directory()
{
    return {{QStringLiteral("sunhao@orvanta.cn"), QStringLiteral("孙浩")},
            {QStringLiteral("zhoujie@orvanta.cn"), QStringLiteral("周洁")},
            {QStringLiteral("chenjing@orvanta.cn"), QStringLiteral("陈静")},
            {QStringLiteral("wulei@xingyun-tech.cn"), QStringLiteral("吴磊")}};
}

// Returns the index of the first buddy that fits, or -1. Accounts are compared without regard to
// case, remarks exactly; the third buddy's remark, or its account in capitals, gives 2.
int ChatState::indexOf(const QString& accountOrRemark) const
{
    for (int i = 0; i < buddies.size(); ++i)
        if (buddies.at(i).account.compare(accountOrRemark, Qt::CaseInsensitive) == 0 || buddies.at(i).remark == accountOrRemark)
            return i;
    return -1;
}
