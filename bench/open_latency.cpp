// Opening latency of the question host: 20 switches between two questions in
// a host panel, against the floor of a bare question program started alone
// (start to its window mapped, which under a server without compositor is the
// moment it is exposed). Prints medians, the CPU used while waiting, and last
// "ratio: X.XX" (host over floor).
#include "BenchCommon.h"
#include "bank/Connection.h"
#include "bank/Query.h"
#include "host/QuestionHost.h"
#include "bank/Settings.h"
#include "platform/ChildProcess.h"
#include "platform/InstallDir.h"
#include "platform/ForeignWindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kRuns = 20;
constexpr int kWarmUp = 2;
using bench::bareRun;
using bench::median;

// A private installation folder: the staged bank and settings, two questions.
QStringList prepare(const QString& dir)
{
    bench::prepareInstall(dir, false);
    Connection c;
    c.useBank();
    Query q(c);
    q.setSql(QStringLiteral("select * from sbsti order by id"));
    q.activate();
    QStringList ths;
    while (!q.eof() && ths.size() < 2) {
        ths << q.fieldText(QStringLiteral("th")).trimmed();
        q.next();
    }
    q.deactivate();
    for (const QString& th : ths) {
        bench::linkQuestion(dir, th);
        q.setSql(QStringLiteral("select * from sbsti where th=?"), {th});
        q.activate();
        q.edit();
        q.setField(QStringLiteral("dqwz"), QStringLiteral("0"));
        q.setField(QStringLiteral("jc"), QString());
        q.post();
        q.deactivate();
    }
    return ths;
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QStringList ths = prepare(tmp.path());
    if (ths.size() < 2) {
        std::printf("the staged bank has fewer than two questions\n");
        return 1;
    }

    // A form with an 800 x 600 host panel.
    QWidget form;
    form.setWindowFlag(Qt::FramelessWindowHint);
    form.resize(1000, 660);
    auto* panel = new QWidget(&form);
    panel->setGeometry(199, 0, 800, 600);
    form.show();
    QTest::qWaitForWindowExposed(&form);
    Connection connection;
    connection.useBank();
    QuestionHost host(panel, connection);

    // Interleaved, so that a change of the machine's load hits both sides alike:
    // a bare program started alone (the floor), then a switch of the host.
    QList<double> floor, latency;
    qint64 cpuUs = 0, wallUs = 0;
    int failures = 0;
    for (int i = 0; i < kRuns + kWarmUp; ++i) {
        const QString th = ths[i % 2];
        const double bare = bareRun(tmp.path() + "/qmti/Internet" + ths[(i + 1) % 2] + "/qm");
        bench::clearJc(ths[(i + 1) % 2]);
        if (!host.openQuestionProgram(th.toInt())) {
            ++failures;
            continue;
        }
        QTest::qWait(300);   // the learner looks at the question
        if (i < kWarmUp)
            continue;
        if (bare >= 0)
            floor << bare;
        latency << host.lastTiming().launchToEmbeddedUs / 1000.0;
        cpuUs += host.lastTiming().waitCpuUs;
        wallUs += host.lastTiming().waitWallUs;
    }
    host.closeQuestionProgram();

    const double hostMs = median(latency);
    const double floorMs = median(floor);
    std::printf("questions: %s, %s; switches measured: %lld; failed openings: %d\n", qPrintable(ths[0]),
                qPrintable(ths[1]), (long long)latency.size(), failures);
    std::printf("host launch-to-embedded, median: %.1f ms\n", hostMs);
    std::printf("bare qm start-to-exposed (floor), median: %.1f ms\n", floorMs);
    std::printf("cpu while waiting: %.1f %% of one core\n", wallUs ? 100.0 * cpuUs / wallUs : 0.0);
    std::printf("ratio: %.2f\n", floorMs > 0 ? hostMs / floorMs : 0.0);
    return failures ? 1 : 0;
}
