// Content page switches in the running trainer and its memory with the
// browser engine's helper processes. Prints figures; the last line is
// "pss_mb: N". Run through content_switch.sh.
#include "app/Application.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "ui/MessageBox.h"
#include "content/ExamGuide.h"
#include "content/StudyPlan.h"
#include "platform/InstallDir.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
// Times how long the trainer's main window takes to open two modules and step through their lists,
// then adds up the memory of the whole process tree. main() copies the stage to a temporary folder
// and sets that as the installation before the forms are created. It runs no application event
// loop of its own: painting and timers get their turn inside wait(). Memory is read after the
// switches, with family() finding the processes and pssKb() giving the share of each.
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir())
            copyTree(fi.absoluteFilePath(), target);
        else
            QFile::copy(fi.absoluteFilePath(), target);
    }
}

// Proportional share in kB: a page shared by several processes is divided among them, so a sum
// over the family does not count it twice. The colon in the prefix keeps out lines such as
// Pss_Anon. A process that has ended or cannot be read counts as 0.
qint64 pssKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toLongLong();
    return 0;
}

// This process and every process below it (the engine's zygote and renderers).
QList<qint64> family(qint64 root)
{
    QMultiHash<qint64, qint64> children;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name may itself hold spaces or a ')', so the split starts after the last
        // one. "7 (a b) S 3 ..." gives S as field 0 and the parent, 3, as field 1.
        const int close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields.at(1).toLongLong(), pid);
    }
    QList<qint64> all{root};
    // The list grows while it is walked, which is how grandchildren are reached; size() has to be
    // read afresh on each pass.
    for (int i = 0; i < all.size(); ++i)
        all += children.values(all.at(i));
    return all;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : (v.size() % 2 ? v.at(v.size() / 2) : (v.at(v.size() / 2 - 1) + v.at(v.size() / 2)) / 2);
}

// Nearest value without interpolation: for 50 values and p = 0.9 the index is 45, the 46th
// smallest. The min() keeps p = 1 on the last value.
double percentile(QList<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(std::min<qsizetype>(v.size() - 1, qsizetype(p * v.size())));
}

// Steps down the list and wraps to row 0 after the last; the list needs at least one row for the
// modulus. The clock stops when setCurrentRow() returns, so painting done later in wait() is not
// counted.
QList<double> switches(QListWidget* list, int n)
{
    QList<double> ms;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        list->setCurrentRow((list->currentRow() + 1) % list->count());
        ms << t.nsecsElapsed() / 1e6;
        wait(20);  // let the page paint, as between a learner's clicks
    }
    return ms;
}
}  // namespace

int main(int argc, char** argv)
{
    prepareWebEngineEnvironment();
    OrvantaApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setQuitOnLastWindowClosed(false);
    MessageBox::setAutoAnswer(true);

    // A copy of the staged installation: the trainer writes to its bank.
    QTemporaryDir dir;
    for (const char* part : {"data", "images", "sound"})
        if (QFileInfo::exists(QStringLiteral(ORVANTA_STAGE_DIR "/") + QLatin1String(part)))
            copyTree(QStringLiteral(ORVANTA_STAGE_DIR "/") + QLatin1String(part), dir.path() + QLatin1Char('/') + QLatin1String(part));
    // Every file beside the trainer: template, settings, the browser engine's module.
    for (const QFileInfo& file : QDir(QStringLiteral(ORVANTA_STAGE_DIR)).entryInfoList(QDir::Files))
        QFile::copy(file.absoluteFilePath(), dir.path() + QLatin1Char('/') + file.fileName());
    InstallDir::set(dir.path());

    Forms::createAll();
    MainWindow* main = Forms::main;
    main->show();
        wait(300);

    QElapsedTimer t;
    t.start();
    main->moduleButton(1);
    const double firstPlan = t.nsecsElapsed() / 1e6;
    if (!Forms::xxjh->pageView) {
        std::fprintf(stderr, "content_switch: the study plan has no page view (%s)\n",
                     qPrintable(MessageBox::shown().join(QLatin1Char(' '))));
        return 1;
    }
    wait(300);
    t.restart();
    main->moduleButton(7);
    // Opened second, so this figure leaves out any start-up cost already paid by the study plan.
    const double firstGuide = t.nsecsElapsed() / 1e6;
    wait(300);

    const QList<double> guide = switches(Forms::kszn->topicList, 50);
    main->moduleButton(1);
    wait(100);
    const QList<double> plan = switches(Forms::xxjh->chapterList, 50);
    wait(1000);

    qint64 kb = 0;
    const QList<qint64> pids = family(QCoreApplication::applicationPid());
    for (qint64 pid : pids)
        kb += pssKb(pid);

    std::printf("first_open_study_plan_ms: %.1f\n", firstPlan);
    std::printf("first_open_exam_guide_ms: %.1f\n", firstGuide);
    std::printf("switch_median_ms (study plan, 50): %.1f\n", median(plan));
    std::printf("switch_p90_ms (study plan, 50): %.1f\n", percentile(plan, 0.9));
    std::printf("switch_median_ms (exam guide, 50): %.1f\n", median(guide));
    // The median of all 100 switches together, not the mean of the two medians.
    std::printf("switch_median_ms: %.1f\n", median(plan + guide));
    std::printf("processes: %d\n", int(pids.size()));
    std::printf("pss_mb: %lld\n", kb / 1024);
    std::fflush(stdout);
    Forms::destroyAll();
    return 0;
}
