// Changes of question in the exam room: 20 changes on a fixed paper, by
// 下一题 and by the question pad in turn, each timed from the click to the
// next question program embedded (the click's handler returns only then).
// Against the floor of a bare question program started alone on a question
// of the same simulation as the one changed to (a mail client starts slower
// than a folder window), interleaved so that a change of the machine's load
// hits both sides alike; the floor of one fixed question is printed too.
// Prints medians and last "ratio: X.XX" (change over bare start).
#include "BenchCommon.h"
#include "bank/Connection.h"
#include "bank/Query.h"
#include "exam/ExamQuestionWindow.h"
#include "exam/ExamRoom.h"
#include "host/QuestionHost.h"
#include "ui/MessageBox.h"
#include "ui/QuestionPad.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QFrame>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
constexpr int kChanges = 20;
constexpr int kWarmUp = 2;
using bench::median;

struct Install {
    QString paperLine;   // the catalogue line of the largest fixed paper
    int paperSize = 0;
    QString outsider;    // a question outside that paper, for the bare starts
    // For each simulation (browser, mail, net, chat ...) a question outside the
    // paper that runs it: the bare start of the same simulation as the question
    // changed to, since a mail client starts slower than a folder window.
    QMap<QString, QString> outsiderBySimulation;
    QStringList paperSimulations;   // the simulation of each paper question, in order
};

// The simulation a question runs: the part of its task kind before the dot.
QString simulationOf(const QString& th)
{
    QFile f(bench::stage() + "/qmti/Internet" + th + "/task.ini");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.trimmed().startsWith("Kind="))
            return QString::fromUtf8(line.trimmed().mid(5)).section(QLatin1Char('.'), 0, 0);
    return {};
}

Install prepare(const QString& dir)
{
    bench::prepareInstall(dir, true);
    Connection c;
    c.useBank();
    Query q(c);
    q.setSql(QStringLiteral("select * from sbsti order by id"));
    q.activate();
    QMap<int, int> sizes;
    QMap<int, QString> someTh;
    QStringList all;
    for (q.first(); !q.eof(); q.next()) {
        const QString th = q.fieldText(QStringLiteral("th")).trimmed();
        bench::linkQuestion(dir, th);
        all << th;
        bool ok = false;
        const int paper = q.fieldText(QStringLiteral("gdks")).trimmed().toInt(&ok);
        if (ok && paper >= 1 && paper <= 10) {
            ++sizes[paper];
            someTh[paper] = th;
        }
    }
    q.deactivate();
    Install install;
    int best = 0;
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        if (it.value() > install.paperSize) {
            best = it.key();
            install.paperSize = it.value();
        }
    install.paperLine = QStringLiteral("模拟考试 ") + QString::number(best);
    // Outside the paper: its own jc can be emptied without touching the exam's.
    q.setSql(QStringLiteral("select * from sbsti where gdks=? order by id"), {QString::number(best)});
    q.activate();
    for (q.first(); !q.eof(); q.next()) {
        install.paperSimulations << simulationOf(q.fieldText(QStringLiteral("th")).trimmed());
    }
    q.deactivate();
    q.setSql(QStringLiteral("select * from sbsti where gdks<>? or gdks is null order by id"), {QString::number(best)});
    q.activate();
    if (!q.eof())
        install.outsider = q.fieldText(QStringLiteral("th")).trimmed();
    for (q.first(); !q.eof(); q.next()) {
        const QString th = q.fieldText(QStringLiteral("th")).trimmed();
        const QString simulation = simulationOf(th);
        if (!install.outsiderBySimulation.contains(simulation))
            install.outsiderBySimulation.insert(simulation, th);
    }
    q.deactivate();
    return install;
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    MessageBox::setAutoAnswer(true);
    QTemporaryDir tmp;
    const Install install = prepare(tmp.path());
    if (install.paperSize < 3 || install.outsider.isEmpty()) {
        std::printf("the staged bank has no fixed paper of three questions and a question outside it\n");
        return 1;
    }
    const QString bare = tmp.path() + "/qmti/Internet" + install.outsider + "/qm";

    ExamRoom room(install.paperLine);
    if (room.setUp() != ExamRoom::SetUp::Ready || !room.host()->running()) {
        std::printf("the exam room could not be set up\n");
        return 1;
    }
    room.show();
    (void)QTest::qWaitForWindowExposed(&room);
    ExamQuestionWindow* window = room.questionWindow();

    QList<double> floor, byNext, byPad, launched;
    int failures = 0;
    int position = 1;   // in the paper
    QList<double> sameSimulationFloor;
    QMap<QString, int> simulations;
    for (int i = 0; i < kChanges + kWarmUp; ++i) {
        // In turn; the pad never lands on the last question, so 下一题 always moves.
        const bool byPadNow = i % 2 == 1 || position == install.paperSize;
        int to = position + 1;
        if (byPadNow)
            to = position + 2 <= install.paperSize - 1 ? position + 2 : 1;
        const QString simulation = install.paperSimulations.value(to - 1);
        const QString twin = install.outsiderBySimulation.value(simulation, install.outsider);
        const double floorMs = bench::bareRun(bare);
        bench::clearJc(install.outsider);
        const double twinMs = bench::bareRun(tmp.path() + "/qmti/Internet" + twin + "/qm");
        bench::clearJc(twin);
        QTest::qWait(300);   // the candidate looks at the question
        QPushButton* target = window->BitBtn2;
        if (byPadNow) {
            window->BitBtn5->click();   // 选题: the pad opens
            target = QuestionPad::button(room.Panel3, to);
        }
        const qint64 before = room.host()->processId();
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(target, Qt::LeftButton);
        const double ms = t.nsecsElapsed() / 1e6;
        const bool ok = room.host()->running() && room.host()->processId() != before;
        position = to;
        // The re-enable timer of the room gives 上一题 and 下一题 back.
        QTest::qWait(0);
        if (!window->BitBtn2->isEnabled())
            QTest::qWaitFor([&] { return window->BitBtn2->isEnabled(); }, 2000);
        if (i < kWarmUp)
            continue;
        if (!ok) {
            ++failures;
            continue;
        }
        if (floorMs >= 0)
            floor << floorMs;
        if (twinMs >= 0)
            sameSimulationFloor << twinMs;
        ++simulations[simulation];
        (byPadNow ? byPad : byNext) << ms;
        launched << room.host()->lastTiming().launchToEmbeddedUs / 1000.0;
    }
    room.closeRoom();

    const QList<double> changes = byNext + byPad;
    const double changeMs = median(changes);
    const double floorMs = median(floor);
    std::printf("paper: %s (%d questions); changes measured: %lld (下一题 %lld, pad %lld); failed: %d\n",
                qPrintable(install.paperLine), install.paperSize, (long long)changes.size(), (long long)byNext.size(),
                (long long)byPad.size(), failures);
    std::printf("click to next question embedded, median: %.1f ms (下一题 %.1f ms, pad %.1f ms)\n", changeMs,
                median(byNext), median(byPad));
    std::printf("  of which qm launched to embedded, median: %.1f ms (the rest: closing the last program, the bank)\n",
                median(launched));
    QStringList mix;
    for (auto it = simulations.cbegin(); it != simulations.cend(); ++it)
        mix << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    const double sameMs = median(sameSimulationFloor);
    std::printf("bare qm start-to-exposed of question %s, median: %.1f ms (change over it: %.2f)\n",
                qPrintable(install.outsider), floorMs, floorMs > 0 ? changeMs / floorMs : 0.0);
    std::printf("bare qm start-to-exposed of the same simulation as each question changed to (%s), median: %.1f ms\n",
                qPrintable(mix.join(QStringLiteral(", "))), sameMs);
    std::printf("ratio: %.2f\n", sameMs > 0 ? changeMs / sameMs : 0.0);
    return failures ? 1 : 0;
}
