// Time into the exam room: the click on 登 录 of the admission to the exam
// room shown with its first question program embedded, through the real
// question transfer. The designed time is the transfer's 1 s timer and 2 s
// run plus a bare start of qm (start to its window mapped). Prints medians
// and last "ratio: X.XX" (measured over designed).
#include "BenchCommon.h"
#include "bank/Connection.h"
#include "bank/Query.h"
#include "exam/ExamAdmission.h"
#include "exam/ExamRoom.h"
#include "exam/QuestionTransfer.h"
#include "host/QuestionHost.h"
#include "platform/ChildProcess.h"
#include "platform/ForeignWindows.h"
#include "platform/InstallDir.h"
#include "ui/ImageArea.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kRuns = 5;
const QString kPaper = QStringLiteral("模拟考试 3");

using bench::bareRun;
using bench::median;

// A private installation folder: the staged bank, settings and pictures, every question linked.
QString prepare(const QString& dir)
{
    bench::prepareInstall(dir, true);
    Connection c;
    c.useBank();
    Query q(c);
    q.setSql(QStringLiteral("select * from sbsti order by id"));
    q.activate();
    QString firstOfPaper;
    while (!q.eof()) {
        const QString th = q.fieldText(QStringLiteral("th")).trimmed();
        bench::linkQuestion(dir, th);
        if (firstOfPaper.isEmpty() && q.fieldText(QStringLiteral("gdks")).trimmed() == QLatin1String("3"))
            firstOfPaper = th;
        q.next();
    }
    q.deactivate();
    return firstOfPaper;
}

struct Parts {
    QList<double> setUp;      // end of the transfer run to the room set up (bank work and the first question)
    QList<double> embedding;  // of which: qm launched to embedded
    QList<double> showing;    // room set up to shown
};
Parts parts;

// One entry: the click on 登 录 to the room shown with its question embedded; -1 on failure.
double entry()
{
    ExamAdmission admission(kPaper);
    admission.show();
    (void)QTest::qWaitForWindowExposed(&admission);
    QElapsedTimer t;
    double ms = -1;
    MessageBox::answerNext([](QDialog* d) { return d->exec(); });   // the transfer, for real
    MessageBox::answerNext([&](QDialog* d) {
        auto* room = qobject_cast<ExamRoom*>(d);
        if (!room)
            return int(QDialog::Rejected);
        const double setUp = t.nsecsElapsed() / 1e6;
        room->show();
        if (QTest::qWaitForWindowExposed(room, 10000) && room->host()->running())
            ms = t.nsecsElapsed() / 1e6;
        parts.setUp << setUp - 1000 - QuestionTransfer::kRunMs;
        parts.embedding << room->host()->lastTiming().launchToEmbeddedUs / 1000.0;
        parts.showing << ms - setUp;
        QTest::qWait(300);   // the candidate reads the first question
        room->closeRoom();
        return room->result();
    });
    t.start();
    QTest::mouseClick(admission.Label1, Qt::LeftButton);
    return ms;
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QTemporaryDir tmp;
    const QString first = prepare(tmp.path());
    if (first.isEmpty()) {
        std::printf("the staged bank has no question of paper 3\n");
        return 1;
    }
    QList<double> floor, measured;
    int failures = 0;
    for (int i = 0; i < kRuns; ++i) {
        const double bare = bareRun(tmp.path() + "/qmti/Internet" + first + "/qm");
        bench::clearJc();
        const double ms = entry();
        if (bare >= 0)
            floor << bare;
        if (ms < 0)
            ++failures;
        else
            measured << ms;
    }
    const double designed = 1000 + QuestionTransfer::kRunMs + median(floor);
    std::printf("paper: %s (first question %s); entries measured: %lld; failed: %d\n", qPrintable(kPaper),
                qPrintable(first), (long long)measured.size(), failures);
    std::printf("login click to exam room with the question embedded, median: %.1f ms\n", median(measured));
    std::printf("  of which after the 3 s of timer and transfer: set-up %.1f ms (qm launch to embedded %.1f ms), "
                "room shown %.1f ms (medians)\n", median(parts.setUp), median(parts.embedding), median(parts.showing));
    std::printf("bare qm start-to-exposed, median: %.1f ms\n", median(floor));
    std::printf("designed: 1000 ms timer + %d ms transfer + bare qm = %.1f ms\n", QuestionTransfer::kRunMs, designed);
    std::printf("ratio: %.2f\n", designed > 0 ? median(measured) / designed : 0.0);
    return failures ? 1 : 0;
}
