// The task kinds worked in the simulated mail client (mail, address book, news).
// A task whose text names a way (Way=...) is done only when the result came
// about that way: a mail begun by 全部答复 or from the address book, a group
// member typed into the group, a news group subscribed from a filtered list.
#include "FreeText.h"
#include "TaskKind.h"
#include "mail/MailTask.h"

#include <QRegularExpression>

namespace {
using Check = MailTask::Check;

bool sameRecipients(const QString& actual, const QString& wanted) { return addressList(actual) == addressList(wanted); }
bool yes(const QString& v) { return v.trimmed() == QLatin1String("1"); }
bool has(const TaskDefinition& t, const char* key) { return !t.value(QLatin1String(key)).trimmed().isEmpty(); }
QString val(const TaskDefinition& t, const char* key) { return t.value(QLatin1String(key)).trimmed(); }

// The optional keys Cc, Bcc, Body (text the body must contain), Attachment,
// Priority (高 普通 低), Receipt (0/1), Format (HTML/纯文本) and Stationery.
bool extrasMatch(const Mail& m, const TaskDefinition& t)
{
    if (has(t, "Cc") && !sameRecipients(m.cc, val(t, "Cc")))
        return false;
    if (has(t, "Bcc") && !sameRecipients(m.bcc, val(t, "Bcc")))
        return false;
    if (has(t, "Body") && !FreeText::contains(m.body, val(t, "Body")))
        return false;
    // Every name in the list must be attached, with the same spelling; further attachments do no
    // harm. "a.txt; b.txt" is split and trimmed into two names.
    if (has(t, "Attachment"))
        for (const QString& a : val(t, "Attachment").split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!m.attachments.contains(a.trimmed()))
                return false;
    if (has(t, "Priority") && m.priority != val(t, "Priority"))
        return false;
    if (has(t, "Receipt") && m.receipt != yes(val(t, "Receipt")))
        return false;
    // Only the exact value HTML asks for an HTML mail; any other non-blank value asks for one that
    // is not.
    if (has(t, "Format") && m.html != (val(t, "Format") == QLatin1String("HTML")))
        return false;
    if (has(t, "Stationery") && m.stationery != val(t, "Stationery"))
        return false;
    return true;
}

// One and the same mail has to meet all the conditions; they are not gathered from several mails.
bool sentMail(const MailState& s, const TaskDefinition& t)
{
    for (const Mail& m : s.sent())
        if (sameRecipients(m.to, val(t, "To")) && FreeText::same(m.subject, val(t, "Subject")) && extrasMatch(m, t) && t.wayMatches(m.way))
            return true;
    return false;
}

// Finds a mail by its subject: folders first, in the order of folderNames, then the news posts;
// the first hit wins. The pointer leads into the state's own lists, so it holds only while they
// stay unchanged.
const Mail* original(const MailState& s, const TaskDefinition& t)
{
    const QString subject = val(t, "Original");
    for (const QString& f : s.folderNames)
        for (const Mail& m : *s.folders.constFind(f))
            if (FreeText::same(m.subject, subject))
                return &m;
    for (const QList<Mail>& group : s.newsPosts)
        for (const Mail& m : group)
            if (FreeText::same(m.subject, subject))
                return &m;
    return nullptr;
}

// Every key of the task but Kind and the selecting ones compares with the
// properties (0/1 flags, numbers and free text).
bool propertiesMatch(const Properties& p, const TaskDefinition& t, const QStringList& keys)
{
    for (const QString& k : keys) {
        const QString wanted = t.value(k).trimmed();
        // The default tells a missing key from a blank one: without the key the marker comes back
        // and the property is not tested, while a Signature given as blank demands an empty
        // signature.
        if (wanted.isEmpty() && t.value(k, QStringLiteral("\x01")) == QLatin1String("\x01"))
            continue;   // not in the task
        // FreeText evens out punctuation but minds case, the second comparison ignores case, and
        // either is enough: "HTML" matches "html".
        if (!FreeText::same(p.value(k), wanted) && p.value(k).compare(wanted, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// The only keys mail.option looks at; a task key not in this list is passed over, not failed.
const QStringList& optionKeys()
{
    static const QStringList keys = {
        QStringLiteral("CheckMail"), QStringLiteral("CheckMinutes"), QStringLiteral("PlaySound"), QStringLiteral("SaveSent"),
        QStringLiteral("EmptyDeleted"), QStringLiteral("AlwaysReceipt"), QStringLiteral("Format"), QStringLiteral("Stationery"),
        QStringLiteral("Signature"), QStringLiteral("SignatureAll"), QStringLiteral("SignatureReply"), QStringLiteral("PreviewPane"),
        QStringLiteral("StatusBar"), QStringLiteral("SortColumn"), QStringLiteral("SortOrder"), QStringLiteral("View")};
    return keys;
}

const QStringList& accountKeys()
{
    static const QStringList keys = {
        QStringLiteral("Kind"), QStringLiteral("Name"), QStringLiteral("DisplayName"), QStringLiteral("Organization"),
        QStringLiteral("Email"), QStringLiteral("ReplyTo"), QStringLiteral("Pop3"), QStringLiteral("Smtp"), QStringLiteral("Incoming"),
        QStringLiteral("User"), QStringLiteral("Password"), QStringLiteral("Remember"), QStringLiteral("SmtpAuth"),
        QStringLiteral("LeaveCopy"), QStringLiteral("SmtpPort"), QStringLiteral("Pop3Port"), QStringLiteral("Timeout"),
        QStringLiteral("Server"), QStringLiteral("NeedLogon"), QStringLiteral("NewsPort"), QStringLiteral("Default"),
        QStringLiteral("IncludeInSync")};
    return keys;
}

QStringList prefixed(const QStringList& keys, const QString& prefix)
{
    QStringList out;
    for (const QString& k : keys)
        out << prefix + k;
    return out;
}

// Account keys are written "Account.Email=…" in a task (Kind is the task's own key).
bool accountMatches(const Properties& a, const TaskDefinition& t)
{
    for (const QString& k : accountKeys()) {
        const QString key = QStringLiteral("Account.") + k;
        const QString marker = QStringLiteral("\x01");
        // The account must fit every key given, a blank one included: an empty Account.ReplyTo
        // wants an empty ReplyTo.
        const QString wanted = t.value(key, marker);
        if (wanted == marker)
            continue;
        if (!FreeText::same(a.value(k), wanted) && a.value(k).compare(wanted.trimmed(), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// True when nothing given contradicts the contact, so with no key given any contact matches. Name
// and Email are skipped when blank; the keys in more go through propertiesMatch, where a blank one
// demands a blank value.
bool contactMatches(const Contact& c, const TaskDefinition& t)
{
    static const QStringList more = {QStringLiteral("Surname"), QStringLiteral("Given"), QStringLiteral("Nickname"),
                                     QStringLiteral("Phone"), QStringLiteral("Mobile"), QStringLiteral("Address"),
                                     QStringLiteral("Postcode"), QStringLiteral("Company"), QStringLiteral("Title"),
                                     QStringLiteral("Department"), QStringLiteral("WorkPhone"), QStringLiteral("Notes")};
    if (has(t, "Name") && !FreeText::same(c.name, val(t, "Name")))
        return false;
    if (has(t, "Email") && c.email.compare(val(t, "Email"), Qt::CaseInsensitive) != 0)
        return false;
    return propertiesMatch(c.more, t, more);
}

bool inFolder(const MailState& s, const QString& folder, const QString& subject)
{
    for (const Mail& m : s.folders.value(folder))
        if (FreeText::same(m.subject, subject))
            return true;
    return false;
}

const Mail* findMail(const MailState& s, const QString& subject)
{
    for (const QString& f : s.folderNames)
        for (const Mail& m : *s.folders.constFind(f))
            if (FreeText::same(m.subject, subject))
                return &m;
    return nullptr;
}

// The check is copied into the lambda, which hands it to each MailTask it makes. Kinds whose check
// calls wayMatches pass their ways; the others leave the list empty.
void add(const char* name, Check check, const QStringList& ways = {})
{
    TaskKind k;
    k.name = QLatin1String(name);
    k.create = [check](const TaskDefinition& task, QWidget* parent) { return new MailTask(task, check, parent); };
    k.ways = ways;
    TaskKinds::add(k);
}

// How a mail was begun (Mail::way).
const QStringList& mailWays()
{
    static const QStringList ways = {QStringLiteral("new"),     QStringLiteral("reply"), QStringLiteral("reply-all"),
                                     QStringLiteral("forward"), QStringLiteral("draft"), QStringLiteral("address-book")};
    return ways;
}
}  // namespace

// Each check reads the state as it stands and, with both arguments const, leaves it alone, so it
// can be asked again after every step.
void registerMailKinds()
{
    add("mail.send", sentMail, mailWays());
    // Reply (All=1: to the sender and every other recipient, Cc kept).
    add("mail.reply", [](const MailState& s, const TaskDefinition& t) {
        const Mail* o = original(s, t);
        if (!o)
            return false;
        // The sender comes first; with All=1 the other To and Cc addresses of the original join,
        // without the learner's own and without repeats. From a, To own and b, Cc c gives a, b, c.
        QStringList everyone = addressList(o->from);
        if (yes(val(t, "All"))) {
            for (const QString& a : addressList(o->to + QLatin1Char(';') + o->cc))
                if (a != MailState::ownAddress() && !everyone.contains(a))
                    everyone << a;
            // Lists are equal only when their order is too. This one is sorted after the
            // additions, while got keeps the order addressList gives, so the comparison below
            // relies on that order being sorted.
            everyone.sort();
        }
        for (const Mail& m : s.sent()) {
            QStringList got = addressList(m.to + QLatin1Char(';') + m.cc);
            // To and Cc are taken together and an address in both counts once, so with All=1 it
            // does not matter in which field a recipient stands.
            got.removeDuplicates();
            // Without All only the To field is compared with the sender; a Cc is then tested by
            // extrasMatch alone, if the task gives one.
            const bool recipients = yes(val(t, "All")) ? got == everyone : sameRecipients(m.to, o->from);
            if (recipients && FreeText::same(m.subject, QStringLiteral("Re: ") + o->subject) && extrasMatch(m, t) && t.wayMatches(m.way))
                return true;
        }
        return false;
    }, mailWays());
    add("mail.forward", [](const MailState& s, const TaskDefinition& t) {
        const Mail* o = original(s, t);
        if (!o)
            return false;
        for (const Mail& m : s.sent())
            if (sameRecipients(m.to, val(t, "To")) && FreeText::same(m.subject, QStringLiteral("Fw: ") + o->subject) && extrasMatch(m, t)
                && t.wayMatches(m.way))
                return true;
        return false;
    }, mailWays());
    // A draft saved, not sent.
    add("mail.draft", [](const MailState& s, const TaskDefinition& t) {
        for (const Mail& m : s.box(QStringLiteral("草稿")))
            if (sameRecipients(m.to, val(t, "To")) && FreeText::same(m.subject, val(t, "Subject")) && extrasMatch(m, t) && t.wayMatches(m.way))
                return true;
        return false;
    }, mailWays());
    add("mail.contact", [](const MailState& s, const TaskDefinition& t) {
        const bool wanted = !has(t, "Exists") || yes(val(t, "Exists"));
        // The first match settles it in both directions: done if the contact is wanted, not done
        // if it should be gone.
        for (const Contact& c : s.contacts)
            if (contactMatches(c, t))
                return wanted;
        // No contact matched. That is success only when Exists asks for it to be gone and the task
        // says whom it means by Name or Email; Exists=0 alone stays undone.
        return !wanted && (has(t, "Name") || has(t, "Email"));
    });
    add("mail.delete", [](const MailState& s, const TaskDefinition& t) {
        const QString subject = val(t, "Subject");
        // Both halves are needed: a mail still in 收件箱 is not deleted, and one emptied out of 已删除邮件
        // no longer counts.
        return !inFolder(s, QStringLiteral("收件箱"), subject) && inFolder(s, QStringLiteral("已删除邮件"), subject);
    });
    // The mail is in Folder (moved, copied, received, filed); with From, no longer there.
    add("mail.infolder", [](const MailState& s, const TaskDefinition& t) {
        const QString subject = val(t, "Subject");
        if (!inFolder(s, val(t, "Folder"), subject))
            return false;
        // Without From a copy is as good as a move; with it, a copy fails because the mail is
        // still in the old folder.
        return !has(t, "From") || !inFolder(s, val(t, "From"), subject);
    });
    // Read (0/1) and Flagged (0/1) of a mail.
    add("mail.mark", [](const MailState& s, const TaskDefinition& t) {
        // Of several mails with this subject only the first in folder order is judged.
        const Mail* m = findMail(s, val(t, "Subject"));
        return m && (!has(t, "Read") || m->read == yes(val(t, "Read"))) && (!has(t, "Flagged") || m->flagged == yes(val(t, "Flagged")));
    });
    // The client's options, views and sorting: every given key of the options.
    add("mail.option", [](const MailState& s, const TaskDefinition& t) { return propertiesMatch(s.options, t, optionKeys()); });
    // An account with all the given Account.* values; Exists=0: none such.
    add("mail.account", [](const MailState& s, const TaskDefinition& t) {
        const bool wanted = !has(t, "Exists") || yes(val(t, "Exists"));
        for (const Properties& a : s.accounts)
            if (accountMatches(a, t))
                return wanted;
        // No account carries all the given values. One that differs in a single value does not
        // match, so it does not stand in the way of Exists=0.
        return !wanted;
    });
    // A folder of that name exists (Exists=0: gone); Parent is always 本地文件夹.
    add("mail.folder", [](const MailState& s, const TaskDefinition& t) {
        const bool wanted = !has(t, "Exists") || yes(val(t, "Exists"));
        const bool there = s.folderNames.contains(val(t, "Folder"));
        // A rename: the new name must be there and the old one gone, so creating a second folder
        // is not enough. With Exists=0, Old is not looked at.
        if (wanted && has(t, "Old"))
            return there && !s.folderNames.contains(val(t, "Old"));
        return there == wanted;
    });
    add("mail.rule", [](const MailState& s, const TaskDefinition& t) {
        for (const Properties& r : s.rules)
            if (propertiesMatch(r, t, {QStringLiteral("Name"), QStringLiteral("Field"), QStringLiteral("Text"),
                                      QStringLiteral("Action"), QStringLiteral("Target")}))
                return true;
        return false;
    });
    add("mail.block", [](const MailState& s, const TaskDefinition& t) {
        const bool wanted = !has(t, "Exists") || yes(val(t, "Exists"));
        return s.blocked.contains(val(t, "Address"), Qt::CaseInsensitive) == wanted;
    });
    // A file saved: an attachment or a whole mail, "Location/Name".
    add("mail.savefile", [](const MailState& s, const TaskDefinition& t) {
        return s.savedFiles.contains(val(t, "Location") + QLatin1Char('/') + val(t, "File"), Qt::CaseInsensitive);
    });
    add("mail.openattachment", [](const MailState& s, const TaskDefinition& t) { return s.openedFiles.contains(val(t, "Attachment")); });
    // A search run with exactly these conditions (Folder, From, To, Subject, Body, HasAttachment, Name, Email).
    add("mail.find", [](const MailState& s, const TaskDefinition& t) {
        static const QStringList keys = {QStringLiteral("Folder"), QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Subject"),
                                         QStringLiteral("Body"), QStringLiteral("HasAttachment"), QStringLiteral("Name"), QStringLiteral("Email")};
        for (const Properties& search : s.searches) {
            bool same = true;
            // A key missing from the task reads as blank and must be blank in the search too, so a
            // search with an extra condition does not count. This is stricter than
            // propertiesMatch, which skips missing keys.
            for (const QString& k : keys)
                same = same && FreeText::same(search.value(k), t.value(k));
            if (same)
                return true;
        }
        return false;
    });
    add("mail.group", [](const MailState& s, const TaskDefinition& t) {
        for (const ContactGroup& g : s.groups) {
            if (!FreeText::same(g.name, val(t, "Group")))
                continue;
            // With Exists=0 a group that is found means not done; success comes from the return
            // after the loop, when no group has the name.
            if (has(t, "Exists") && !yes(val(t, "Exists")))
                return false;
            QStringList wanted = val(t, "Members").split(QRegularExpression(QStringLiteral("[;；,，]")), Qt::SkipEmptyParts);
            for (QString& w : wanted)
                w = w.trimmed();
            QStringList got = g.members;
            // The order of the members does not matter, so both lists are sorted before they are
            // compared: "b；a" in the task equals the members a, b.
            wanted.sort();
            got.sort();
            // Every member the task names must have come in by the task's way. Without Members
            // this loop has nothing to do, and the group's being there is enough.
            for (const QString& w : std::as_const(wanted))
                if (!t.wayMatches(g.memberWays.value(w)))
                    return false;
            return !has(t, "Members") || wanted == got;
        }
        return has(t, "Exists") && !yes(val(t, "Exists"));
    }, {QStringLiteral("direct"), QStringLiteral("select")});
    add("mail.export", [](const MailState& s, const TaskDefinition& t) {
        // An entry reads "format|path". The format needs only begin with the task's Format;
        // everything after the first bar is the path, compared without regard to case.
        for (const QString& e : s.exports)
            if (e.section(QLatin1Char('|'), 0, 0).startsWith(val(t, "Format"))
                && e.section(QLatin1Char('|'), 1).compare(val(t, "Location") + QLatin1Char('/') + val(t, "File"), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    });
    add("news.subscribe", [](const MailState& s, const TaskDefinition& t) {
        const bool wanted = !has(t, "Exists") || yes(val(t, "Exists"));
        // The way is asked for only when the group should be subscribed; for Exists=0 its absence
        // from the list is enough.
        return s.subscribed.contains(val(t, "Group")) == wanted && (!wanted || t.wayMatches(s.subscribeWays.value(val(t, "Group"))));
    }, {QStringLiteral("list"), QStringLiteral("filter:")});
    // An article posted to Group (Original: a reply to that article).
    add("news.post", [](const MailState& s, const TaskDefinition& t) {
        // For a reply, Subject is not read: Original=Plan looks for an article "Re: Plan".
        const QString subject = has(t, "Original") ? QStringLiteral("Re: ") + val(t, "Original") : val(t, "Subject");
        for (const Mail& m : s.newsPosts.value(val(t, "Group")))
            if (m.from == MailState::ownAddress() && FreeText::same(m.subject, subject) && extrasMatch(m, t))
                return true;
        return false;
    });
}
