/*
 * Reads a lesson file line by line into a LessonScript and checks it on the way. Lines before the
 * first "==" set the lesson's title and topic; after that each line goes to the part opened last,
 * and a "say:" in a simulation to its last step. Task texts and proof steps are fetched from the
 * task files during the reading. The first fault ends it with an empty script and a message naming
 * file and line.
 */
#include "LessonScript.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {
// *ok is false both when the file cannot be opened and when its bytes are not valid UTF-8.
QString readUtf8(const QString& path, bool* ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(f.readAll());
    *ok = !decode.hasError();
    // A byte order mark is not white space, so trimmed() would leave it and the first line would
    // match nothing.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// No space is put between the pieces, as suits Chinese text: "单击" and "工具" become "单击工具".
QString joined(const QString& before, const QString& more) { return before.isEmpty() ? more : before + more; }
}  // namespace

LessonScript LessonScript::read(const QString& path, const QString& tasksDir, QString* error)
{
    LessonScript script;
    bool ok = false;
    const QStringList lines = readUtf8(path, &ok).split(QLatin1Char('\n'));
    if (!ok) {
        *error = QStringLiteral("%1: cannot be read as UTF-8 text").arg(path);
        return {};
    }
    // The \b keeps a longer word such as "titles" from passing as "title".
    static const QRegularExpression partLine(QStringLiteral("^==\\s*(title|page|task|show|summary)\\b\\s*(.*)$"));
    static const QRegularExpression keyLine(QStringLiteral("^(title|topic|heading|text|say|do):\\s*(.*)$"));
    static const QRegularExpression proofRef(QStringLiteral("^proof\\s+([0-9]+)(?:\\s*-\\s*([0-9]+))?$"));

    auto fail = [&](int lineNo, const QString& what) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNo).arg(what);
        return LessonScript{};
    };
    LessonPart* part = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        // Trimming also takes off the carriage return of a file with Windows line ends.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (const auto m = partLine.match(line); m.hasMatch()) {
            LessonPart p;
            const QString kind = m.captured(1);
            const QString rest = m.captured(2).trimmed();
            p.kind = kind == QLatin1String("title")  ? LessonPart::Title
                   : kind == QLatin1String("page")   ? LessonPart::Page
                   : kind == QLatin1String("task")   ? LessonPart::Task
                   : kind == QLatin1String("show")   ? LessonPart::Show
                                                     : LessonPart::Summary;
            if (p.kind == LessonPart::Task || p.kind == LessonPart::Show) {
                bool number = false;
                p.th = rest.toInt(&number);
                if (!number || p.th <= 0)
                    return fail(lineNo, QStringLiteral("\"== %1\" needs a question number").arg(kind));
                p.taskFile = QDir(tasksDir).filePath(QStringLiteral("%1.ini").arg(p.th));
                bool read = false;
                // The first line of a task file must be a comment that holds the task's text: ";
                // 打开主页" yields "打开主页".
                const QString first = readUtf8(p.taskFile, &read).section(QLatin1Char('\n'), 0, 0).trimmed();
                if (!read || !first.startsWith(QLatin1Char(';')))
                    return fail(lineNo, QStringLiteral("no task file %1").arg(p.taskFile));
                p.taskText = first.mid(1).trimmed();
            } else if (p.kind == LessonPart::Page) {
                if (rest.isEmpty())
                    return fail(lineNo, QStringLiteral("\"== page\" needs a heading"));
                p.heading = rest;
            } else {
                p.heading = rest;
            }
            script.parts << p;
            // Appending may move the list's elements, so the pointer is taken anew after each
            // append and is good only until the next.
            part = &script.parts.last();
            continue;
        }
        // A bullet before the first part falls through to the key check and is refused there.
        if (part && line.startsWith(QLatin1String("- "))) {
            if (part->kind == LessonPart::Task || part->kind == LessonPart::Show)
                return fail(lineNo, QStringLiteral("bullets belong to a page"));
            // The "- " stays on, as it is what tells a bullet from a paragraph later.
            part->lines << line;
            continue;
        }
        const auto m = keyLine.match(line);
        if (!m.hasMatch())
            return fail(lineNo, QStringLiteral("expected \"key: value\", \"- bullet\" or \"== part\""));
        const QString key = m.captured(1);
        const QString value = m.captured(2).trimmed();
        if (value.isEmpty())
            return fail(lineNo, QStringLiteral("\"%1:\" without text").arg(key));
        if (!part) {
            if (key == QLatin1String("title"))
                script.title = value;
            else if (key == QLatin1String("topic"))
                script.topic = value;
            else
                return fail(lineNo, QStringLiteral("\"%1:\" before the first part").arg(key));
            continue;
        }
        const bool simulation = part->kind == LessonPart::Task || part->kind == LessonPart::Show;
        // Replaces a heading given on the "==" line. In a simulation "heading:" and "text:" end in
        // the error below.
        if (key == QLatin1String("heading") && !simulation) {
            part->heading = value;
        } else if (key == QLatin1String("text") && !simulation) {
            part->lines << value;
        } else if (key == QLatin1String("say")) {
            // Before the first "do:" the words belong to the simulation's start, afterwards to the
            // latest step. After "do: proof 1-3" they go to step 3, while steps 1 and 2 have their
            // captions read.
            if (simulation && !part->steps.isEmpty())
                part->steps.last().narration = joined(part->steps.last().narration, value);
            else
                part->narration = joined(part->narration, value);
        } else if (key == QLatin1String("do") && simulation) {
            if (const auto ref = proofRef.match(value); ref.hasMatch()) {
                const QList<ProofStep> proof = readProofSteps(part->taskFile, QStringLiteral("Proof"));
                const int from = ref.captured(1).toInt();
                const int to = ref.captured(2).isEmpty() ? from : ref.captured(2).toInt();
                // Step numbers count from 1. With 5 proof steps, "proof 0", "proof 4-2" and "proof
                // 3-6" are refused; a number too large for an int converts to 0 and is refused as
                // well.
                if (from < 1 || to < from || to > proof.size())
                    return fail(lineNo, QStringLiteral("task %1 has proof steps 1 to %2").arg(part->th).arg(proof.size()));
                for (int k = from; k <= to; ++k)
                    part->steps << LessonStep{proof.at(k - 1), {}};
            } else {
                part->steps << LessonStep{ProofStep::parse(value), {}};
            }
        } else {
            return fail(lineNo, QStringLiteral("\"%1:\" does not belong in this part").arg(key));
        }
    }
    if (script.title.isEmpty() || script.topic.isEmpty())
        return fail(1, QStringLiteral("the lesson needs \"title:\" and \"topic:\""));
    if (script.parts.isEmpty())
        return fail(lines.size(), QStringLiteral("the lesson has no parts"));
    // LessonRecorder relies on this: it finishes a last step after every simulation that succeeds,
    // so there must be one. Simulations may start without narration, pages may not.
    for (const LessonPart& p : script.parts) {
        if ((p.kind == LessonPart::Task || p.kind == LessonPart::Show) && p.steps.isEmpty())
            return fail(1, QStringLiteral("task %1 has no \"do:\" steps").arg(p.th));
        if (p.kind != LessonPart::Task && p.kind != LessonPart::Show && p.narration.isEmpty())
            return fail(1, QStringLiteral("every page needs a \"say:\" (%1)").arg(p.heading));
    }
    return script;
}
