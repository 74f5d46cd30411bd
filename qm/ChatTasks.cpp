// The task kinds worked in the simulated instant-messaging client.
#include "FreeText.h"
#include "TaskKind.h"
#include "chat/ChatTask.h"

namespace {
QString val(const TaskDefinition& t, const char* key) { return t.value(QLatin1String(key)).trimmed(); }
bool has(const TaskDefinition& t, const char* key) { return !val(t, key).isEmpty(); }

void add(const char* name, ChatTask::Check check)
{
    TaskKind k;
    k.name = QLatin1String(name);
    k.create = [check](const TaskDefinition& task, QWidget* parent) { return new ChatTask(task, check, parent); };
    TaskKinds::add(k);
}
}  // namespace

void registerChatKinds()
{
    // A buddy with that Account (Group, Remark when given); Exists=0: no longer a buddy.
    add("chat.buddy", [](const ChatState& s, const TaskDefinition& t) {
        const int i = s.indexOf(val(t, "Account"));
        if (val(t, "Exists") == QLatin1String("0"))
            return i < 0;
        if (i < 0)
            return false;
        const Buddy& b = s.buddies.at(i);
        return (!has(t, "Group") || b.group == val(t, "Group")) && (!has(t, "Remark") || FreeText::same(b.remark, val(t, "Remark")));
    });
    add("chat.group", [](const ChatState& s, const TaskDefinition& t) { return s.groups.contains(val(t, "Group")); });
    // A message (text contained) or, with File, a file sent to the buddy of that Account.
    add("chat.sent", [](const ChatState& s, const TaskDefinition& t) {
        for (const ChatLine& l : s.sent)
            if (l.to.compare(val(t, "To"), Qt::CaseInsensitive) == 0
                && (has(t, "File") ? l.file && l.text == val(t, "File") : !l.file && FreeText::contains(l.text, val(t, "Text"))))
                return true;
        return false;
    });
    // The client's own settings: every given key of Status, Signature, AutoReply, AutoReplyText, AutoLogin.
    add("chat.profile", [](const ChatState& s, const TaskDefinition& t) {
        const QString absent = QStringLiteral("\x01");
        for (const char* key : {"Status", "Signature", "AutoReply", "AutoReplyText", "AutoLogin"}) {
            const QString wanted = t.value(QLatin1String(key), absent);
            if (wanted != absent && !FreeText::same(s.profile.value(QLatin1String(key)), wanted))
                return false;
        }
        return true;
    });
}
