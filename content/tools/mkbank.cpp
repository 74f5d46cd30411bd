// Builds the encrypted question bank from the text sources:
//   mkbank OUT.db PASSWORD [--chapters FILE --tasks DIR] [--lessons DIR] FILE.sql...
// keyed as the trainer opens it (bank/BankKey).
// The SQL files run in the order given, each as one script. With --chapters
// and --tasks the practice chapters (sbslist), the questions (sbsti) and the
// ten fixed papers (gdks, with their catalogue lines in mnkc) are made from
// the chapters file and the task files: a task's question number is its file
// name, its text the file's first line ("; <text>"). With --lessons the
// classroom's video lessons (wlktsp) are made from the lesson files: each
// names its title and its topic (a wlkt row of the SQL files), and its video
// is Vide1/<file name>.swf, which the build records from the same file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

#include "bank/BankKey.h"

namespace {
constexpr int kPapers = 10;
constexpr int kPaperSize = 40;

struct Chapter {
    int position = 0;
    QString title;
    QList<int> questions;   // indexes into the question list, in th order
};

struct Question {
    int th = 0;
    QString text;
    int chapter = 0;   // position
    int paper = 0;     // 1..10, 0 for none
};

[[noreturn]] void die(const QString& message)
{
    std::fprintf(stderr, "mkbank: %s\n", message.toLocal8Bit().constData());
    std::exit(1);
}

void note(const QString& message) { std::printf("mkbank: %s\n", message.toLocal8Bit().constData()); }

QString readUtf8(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        die(QStringLiteral("cannot read %1").arg(path));
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(f.readAll());
    if (decode.hasError())
        die(QStringLiteral("%1 is not UTF-8 text").arg(path));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// "<position> <title>" per line; blank lines and lines starting with # are skipped.
QMap<int, Chapter> readChapters(const QString& path)
{
    QMap<int, Chapter> chapters;
    const QStringList lines = readUtf8(path).split(QLatin1Char('\n'));
    static const QRegularExpression line(QStringLiteral("^\\s*([1-9][0-9]?)\\s+(\\S.*?)\\s*$"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString l = lines.at(i).trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const auto m = line.match(l);
        if (!m.hasMatch())
            die(QStringLiteral("%1:%2: expected \"<position> <chapter title>\"").arg(path).arg(i + 1));
        const int position = m.captured(1).toInt();
        if (chapters.contains(position))
            die(QStringLiteral("%1:%2: chapter %3 is listed twice").arg(path).arg(i + 1).arg(position));
        chapters[position] = {position, m.captured(2), {}};
    }
    if (chapters.isEmpty())
        die(QStringLiteral("%1 lists no chapters").arg(path));
    return chapters;
}

QList<Question> readTasks(const QString& dir, QMap<int, Chapter>& chapters, const QString& chaptersPath)
{
    QList<Question> questions;
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]*$"));
    const QDir d(dir);
    for (const QString& file : d.entryList({QStringLiteral("*.ini")}, QDir::Files)) {
        const QString base = file.chopped(4);
        if (!number.match(base).hasMatch())
            continue;   // not a question's file (the build says so when it stages the tasks)
        const QString path = d.filePath(file);
        const QString first = readUtf8(path).section(QLatin1Char('\n'), 0, 0).trimmed();
        const QString text = first.startsWith(QLatin1Char(';')) ? first.mid(1).trimmed() : QString();
        if (text.isEmpty() || text.contains(QChar::ReplacementCharacter))
            die(QStringLiteral("%1: the first line must be \"; <the task text>\"").arg(path));
        const int th = base.toInt();
        const int chapter = th / 100;
        if (th % 100 == 0 || !chapters.contains(chapter))
            die(QStringLiteral("%1: question %2 is outside the chapters of %3 (number = chapter x 100 + index, index from 1)")
                    .arg(path)
                    .arg(th)
                    .arg(chaptersPath));
        questions.append({th, text, chapter, 0});
    }
    std::sort(questions.begin(), questions.end(), [](const Question& a, const Question& b) { return a.th < b.th; });
    for (int i = 0; i < questions.size(); ++i)
        chapters[questions.at(i).chapter].questions << i;
    return questions;
}

struct Lesson {
    QString title;
    QString topic;
    QString video;   // spname
    QString path;
};

// "title:" and "topic:" of each lesson file, in file name order.
QList<Lesson> readLessons(const QString& dir)
{
    QList<Lesson> lessons;
    const QDir d(dir);
    for (const QString& file : d.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        Lesson lesson;
        lesson.path = d.filePath(file);
        lesson.video = file.chopped(4) + QStringLiteral(".swf");
        for (const QString& raw : readUtf8(lesson.path).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1String("==")))
                break;
            if (line.startsWith(QLatin1String("title:")))
                lesson.title = line.mid(6).trimmed();
            else if (line.startsWith(QLatin1String("topic:")))
                lesson.topic = line.mid(6).trimmed();
        }
        if (lesson.title.isEmpty() || lesson.topic.isEmpty())
            die(QStringLiteral("%1: a lesson names its \"title:\" and \"topic:\" before its first part").arg(lesson.path));
        lessons << lesson;
    }
    return lessons;
}

// Largest remainder: whole numbers near total * weight / sum, adding up to total.
QMap<int, int> apportion(const QMap<int, int>& weights, int total)
{
    int sum = 0;
    for (int w : weights)
        sum += w;
    QMap<int, int> out;
    QList<QPair<double, int>> remainders;
    int given = 0;
    for (auto it = weights.cbegin(); it != weights.cend(); ++it) {
        const double exact = sum ? double(total) * it.value() / sum : 0.0;
        out[it.key()] = int(exact);
        given += int(exact);
        remainders.append({exact - int(exact), it.key()});
    }
    // Larger remainder first; on a tie the larger chapter, then the earlier one.
    std::stable_sort(remainders.begin(), remainders.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        return weights[a.second] > weights[b.second];
    });
    for (int i = 0; given < total && i < remainders.size(); ++i, ++given)
        ++out[remainders.at(i).second];
    return out;
}

// The ten fixed papers: each of `size` questions, every chapter in proportion
// to its number of questions, no question in two papers. Returns the size.
int assignPapers(QList<Question>& questions, const QMap<int, Chapter>& chapters)
{
    const int size = std::min<int>(kPaperSize, int(questions.size()) / kPapers);
    if (size == 0)
        return 0;
    QMap<int, int> sizes;
    for (const Chapter& c : chapters)
        if (!c.questions.isEmpty())
            sizes[c.position] = int(c.questions.size());
    // How many questions of each chapter the ten papers take together.
    const QMap<int, int> totals = apportion(sizes, size * kPapers);
    // Each paper takes floor(total / 10) of a chapter; the remaining ones are
    // dealt round the papers in turn, so every paper gets the same number.
    QMap<int, QList<int>> quota;   // chapter -> per paper
    int turn = 0;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        QList<int> q(kPapers, it.value() / kPapers);
        for (int extra = 0; extra < it.value() % kPapers; ++extra, ++turn)
            ++q[turn % kPapers];
        quota[it.key()] = q;
    }
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        const QList<int>& members = chapters[it.key()].questions;
        const int n = int(members.size());
        const int take = it.value();
        // Questions spread evenly over the chapter, then dealt round the papers
        // that still need one of this chapter, starting at a different paper for
        // each chapter.
        QList<int> left = quota[it.key()];
        int paper = (it.key() * 3) % kPapers;
        for (int j = 0; j < take; ++j) {
            const int pick = members.at(int((j + 0.5) * n / take));
            while (left[paper] == 0)
                paper = (paper + 1) % kPapers;
            questions[pick].paper = paper + 1;
            --left[paper];
            paper = (paper + 1) % kPapers;
        }
    }
    return size;
}

QString escapeHtml(const QString& s) { return s.toHtmlEscaped(); }

QString paperDescription(int paper, int size, const QList<Question>& questions, const QMap<int, Chapter>& chapters)
{
    int total = 0;
    for (const Question& q : questions)
        total += q.paper == paper;
    // What the paper stresses: the chapters where it has more than its share.
    QStringList stressed;
    QString rows;
    QString content;
    for (const Chapter& c : chapters) {
        QStringList texts;
        for (int i : c.questions)
            if (questions.at(i).paper == paper)
                texts << questions.at(i).text;
        if (texts.isEmpty())
            continue;
        const double share = double(size) * c.questions.size() / questions.size();
        if (texts.size() > share + 0.01)
            stressed << c.title;
        rows += QStringLiteral("<tr><th>%1</th><td>%2 题</td></tr>\n").arg(escapeHtml(c.title)).arg(texts.size());
        content += QStringLiteral("<h3>%1</h3>\n<ul>\n").arg(escapeHtml(c.title));
        for (const QString& t : texts)
            content += QStringLiteral("<li>%1</li>\n").arg(escapeHtml(t));
        content += QStringLiteral("</ul>\n");
    }
    const QString focus = stressed.isEmpty() ? QStringLiteral("各章题数与题库比例一致")
                                             : QStringLiteral("侧重：") + stressed.join(QStringLiteral("、"));
    QString html;
    html += QStringLiteral("<h1>模拟考试 %1<small>固定试卷 · %2</small></h1>\n").arg(paper).arg(escapeHtml(focus));
    html += QStringLiteral("<p class=\"lead\">本卷共 %1 题，按各章题量的比例从每一章抽题，十套固定试卷之间没有重复的题目。"
                           "每次进入题目相同，便于反复练习直到熟练。</p>\n")
                .arg(total);
    html += QStringLiteral("<table><caption>考试基本信息</caption>\n"
                           "<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>\n"
                           "<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>\n"
                           "<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>\n"
                           "<tr><th>组卷</th><td>固定试卷：第 %1 套</td></tr>\n</table>\n")
                .arg(paper);
    if (!stressed.isEmpty())
        html += QStringLiteral("<div class=\"tip\"><p>本卷比其他试卷多考一题的章节：%1。做完后对照得分，"
                               "再回到“手把手教学”专项练习这些章节。</p></div>\n")
                    .arg(escapeHtml(stressed.join(QStringLiteral("、"))));
    html += QStringLiteral("<table><caption>各章题数</caption>\n") + rows + QStringLiteral("</table>\n");
    html += QStringLiteral("<h2>本卷考查内容</h2>\n") + content;
    html += QStringLiteral("<div class=\"warn\"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>");
    return html;
}

class Bank {
public:
    sqlite3* db = nullptr;
    QByteArray tmpName;

    void exec(const QByteArray& sql, const QString& where)
    {
        char* err = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            const QString message = QStringLiteral("%1: %2").arg(where, QString::fromUtf8(err ? err : "?"));
            sqlite3_free(err);
            fail(message);
        }
    }
    void insert(const char* sql, const QStringList& values, const QString& where)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            fail(QStringLiteral("%1: %2").arg(where, QString::fromUtf8(sqlite3_errmsg(db))));
        for (int i = 0; i < values.size(); ++i) {
            const QByteArray v = values.at(i).toUtf8();
            sqlite3_bind_text(st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            fail(QStringLiteral("%1: %2").arg(where, QString::fromUtf8(sqlite3_errmsg(db))));
    }
    [[noreturn]] void fail(const QString& message)
    {
        sqlite3_close(db);
        QFile::remove(QString::fromUtf8(tmpName));
        die(message);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QString chaptersPath, tasksDir, lessonsDir;
    for (int i = 1; i + 1 < args.size();) {
        if (args.at(i) == QLatin1String("--chapters")) {
            chaptersPath = args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--tasks")) {
            tasksDir = args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--lessons")) {
            lessonsDir = args.at(i + 1);
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    if (args.size() < 4 || chaptersPath.isEmpty() != tasksDir.isEmpty()) {
        std::fprintf(stderr, "usage: mkbank OUT.db PASSWORD [--chapters FILE --tasks DIR] [--lessons DIR] FILE.sql...\n");
        return 2;
    }

    // The questions first: a bad task file stops the build before anything is written.
    QMap<int, Chapter> chapters;
    QList<Question> questions;
    int paperSize = 0;
    if (!chaptersPath.isEmpty()) {
        chapters = readChapters(chaptersPath);
        questions = readTasks(tasksDir, chapters, chaptersPath);
        if (questions.isEmpty())
            die(QStringLiteral("%1 holds no task files").arg(tasksDir));
        paperSize = assignPapers(questions, chapters);
    }
    const QList<Lesson> lessons = lessonsDir.isEmpty() ? QList<Lesson>() : readLessons(lessonsDir);

    const QString out = args.at(1);
    Bank bank;
    bank.tmpName = (out + QStringLiteral(".tmp")).toUtf8();
    QFile::remove(QString::fromUtf8(bank.tmpName));
    QFile::remove(QString::fromUtf8(bank.tmpName) + QStringLiteral("-wal"));
    QFile::remove(QString::fromUtf8(bank.tmpName) + QStringLiteral("-shm"));
    if (sqlite3_open(bank.tmpName.constData(), &bank.db) != SQLITE_OK) {
        std::fprintf(stderr, "mkbank: cannot create %s\n", bank.tmpName.constData());
        return 1;
    }
    const QByteArray key = bankKey(args.at(2));
    sqlite3_key(bank.db, key.constData(), key.size());
    bank.exec("BEGIN", QStringLiteral("begin"));
    for (int i = 3; i < args.size(); ++i) {
        QFile f(args.at(i));
        if (!f.open(QIODevice::ReadOnly))
            bank.fail(QStringLiteral("cannot read %1").arg(args.at(i)));
        bank.exec(f.readAll(), args.at(i));
    }

    if (!chaptersPath.isEmpty()) {
        // Chapters up to the last one that has questions: an empty chapter in
        // between keeps its place, since a question's number carries it.
        const int last = questions.last().chapter;
        int id = 0;
        for (const Chapter& c : chapters) {
            if (c.position > last)
                break;
            if (c.position != ++id)
                bank.fail(QStringLiteral("%1: chapter %2 is missing (positions count from 1 without gaps)")
                              .arg(chaptersPath)
                              .arg(id));
            bank.insert("INSERT INTO sbslist (id, list) VALUES (?, ?)", {QString::number(c.position), c.title},
                        QStringLiteral("chapter %1").arg(c.position));
            if (c.questions.isEmpty())
                note(QStringLiteral("chapter %1 (%2) has no questions yet").arg(c.position).arg(c.title));
        }
        for (int i = 0; i < questions.size(); ++i) {
            const Question& q = questions.at(i);
            bank.insert("INSERT INTO sbsti (id, th, ti, list, gdks) VALUES (?, ?, ?, ?, ?)",
                        {QString::number(i + 1), QString::number(q.th), q.text, chapters[q.chapter].title,
                         q.paper ? QString::number(q.paper) : QString()},
                        QStringLiteral("question %1").arg(q.th));
        }
        for (int p = 1; p <= kPapers; ++p)
            bank.insert("INSERT INTO mnkc (id, list, wy) VALUES (?, ?, ?)",
                        {QString::number(p + 1), QStringLiteral("模拟考试 %1").arg(p),
                         paperDescription(p, paperSize, questions, chapters)},
                        QStringLiteral("paper %1").arg(p));
        note(QStringLiteral("%1 questions in %2 chapters").arg(questions.size()).arg(id));
        if (paperSize < kPaperSize)
            note(QStringLiteral("only %1 questions (fewer than %2): the %3 fixed papers have %4 questions each "
                                "(%5 each once there are %2)")
                     .arg(questions.size())
                     .arg(kPapers * kPaperSize)
                     .arg(kPapers)
                     .arg(paperSize)
                     .arg(kPaperSize));
    }

    if (!lessonsDir.isEmpty()) {
        int id = 0;
        for (const Lesson& l : lessons) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(bank.db, "SELECT count(*) FROM wlkt WHERE list = ?", -1, &st, nullptr);
            const QByteArray topic = l.topic.toUtf8();
            sqlite3_bind_text(st, 1, topic.constData(), int(topic.size()), SQLITE_TRANSIENT);
            const bool known = st && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
            sqlite3_finalize(st);
            if (!known)
                bank.fail(QStringLiteral("%1: the topic \"%2\" is not a classroom topic (wlkt)").arg(l.path, l.topic));
            bank.insert("INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (?, ?, ?, ?)",
                        {QString::number(++id), l.topic, l.title, l.video}, l.path);
        }
        note(QStringLiteral("%1 video lessons").arg(lessons.size()));
    }

    bank.exec("COMMIT", QStringLiteral("commit"));
    bank.exec("PRAGMA journal_mode=WAL", QStringLiteral("wal"));
    sqlite3_close(bank.db);
    QFile::remove(out);
    QFile::remove(out + QStringLiteral("-wal"));
    QFile::remove(out + QStringLiteral("-shm"));
    if (!QFile::rename(QString::fromUtf8(bank.tmpName), out)) {
        std::fprintf(stderr, "mkbank: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
