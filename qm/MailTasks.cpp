// The task kinds worked in the simulated mail client.
#include "FreeText.h"
#include "TaskKind.h"
#include "mail/MailTask.h"

namespace {
using Check = MailTask::Check;

bool sameRecipients(const QString& actual, const QString& wanted) { return addressList(actual) == addressList(wanted); }

// The optional keys Cc, Body (text the body must contain) and Attachment.
bool extrasMatch(const Mail& m, const TaskDefinition& t)
{
    const QString cc = t.value(QStringLiteral("Cc")).trimmed();
    const QString body = t.value(QStringLiteral("Body")).trimmed();
    const QString attachment = t.value(QStringLiteral("Attachment")).trimmed();
    return (cc.isEmpty() || sameRecipients(m.cc, cc)) && (body.isEmpty() || FreeText::contains(m.body, body))
        && (attachment.isEmpty() || m.attachments.contains(attachment));
}

bool sentMail(const MailState& s, const TaskDefinition& t)
{
    for (const Mail& m : s.sent)
        if (sameRecipients(m.to, t.value(QStringLiteral("To"))) && FreeText::same(m.subject, t.value(QStringLiteral("Subject")))
            && extrasMatch(m, t))
            return true;
    return false;
}

const Mail* original(const MailState& s, const TaskDefinition& t)
{
    const QString subject = t.value(QStringLiteral("Original")).trimmed();
    for (const Mail& m : s.inbox)
        if (FreeText::same(m.subject, subject))
            return &m;
    return nullptr;
}

void add(const char* name, Check check)
{
    TaskKind k;
    k.name = QLatin1String(name);
    k.create = [check](const TaskDefinition& task, QWidget* parent) { return new MailTask(task, check, parent); };
    TaskKinds::add(k);
}
}  // namespace

void registerMailKinds()
{
    add("mail.send", sentMail);
    add("mail.reply", [](const MailState& s, const TaskDefinition& t) {
        const Mail* o = original(s, t);
        if (!o)
            return false;
        for (const Mail& m : s.sent)
            if (sameRecipients(m.to, o->from) && FreeText::same(m.subject, QStringLiteral("Re: ") + o->subject) && extrasMatch(m, t))
                return true;
        return false;
    });
    add("mail.forward", [](const MailState& s, const TaskDefinition& t) {
        const Mail* o = original(s, t);
        if (!o)
            return false;
        for (const Mail& m : s.sent)
            if (sameRecipients(m.to, t.value(QStringLiteral("To"))) && FreeText::same(m.subject, QStringLiteral("Fw: ") + o->subject)
                && extrasMatch(m, t))
                return true;
        return false;
    });
    add("mail.contact", [](const MailState& s, const TaskDefinition& t) {
        for (const Contact& c : s.contacts)
            if (FreeText::same(c.name, t.value(QStringLiteral("Name")))
                && c.email.compare(t.value(QStringLiteral("Email")).trimmed(), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    });
    add("mail.delete", [](const MailState& s, const TaskDefinition& t) {
        const QString subject = t.value(QStringLiteral("Subject")).trimmed();
        for (const Mail& m : s.inbox)
            if (FreeText::same(m.subject, subject))
                return false;
        for (const Mail& m : s.deleted)
            if (FreeText::same(m.subject, subject))
                return true;
        return false;
    });
}
