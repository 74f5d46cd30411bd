#pragma once
// Measuring helpers shared by the question-opening benchmarks: medians, a
// private installation folder made from the staged one, and the floor every
// opening is compared with, a bare question program started alone.
#include "bank/Connection.h"
#include "bank/Query.h"
#include "platform/ChildProcess.h"
#include "platform/ForeignWindows.h"
#include "platform/InstallDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTest>

#include <algorithm>

namespace bench {

inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

inline QString stage() { return QStringLiteral(ORVANTA_STAGE_DIR); }

// A private installation folder in dir: the staged bank and settings, with
// the pictures when asked; the trainer's installation folder from now on.
inline void prepareInstall(const QString& dir, bool pictures)
{
    QDir().mkpath(dir + "/data");
    QFile::copy(stage() + "/data/qmzt.db", dir + "/data/qmzt.db");
    QFile::copy(stage() + "/orvanta.ini", dir + "/orvanta.ini");
    if (pictures) {
        QDir().mkpath(dir + "/images");
        for (const QString& f : QDir(stage() + "/images").entryList(QDir::Files))
            QFile::copy(stage() + "/images/" + f, dir + "/images/" + f);
    }
    InstallDir::set(dir);
}

// Question th's folder in the installation: the real qm and its task.
inline void linkQuestion(const QString& dir, const QString& th)
{
    const QString qm = QFileInfo(stage() + "/qmti/qm").canonicalFilePath();
    const QString folder = dir + "/qmti/Internet" + th;
    QDir().mkpath(folder);
    QFile::link(qm, folder + "/qm");
    QFile::copy(stage() + "/qmti/Internet" + th + "/task.ini", folder + "/task.ini");
}

// Empties jc of question th (or of every question), as a closed program leaves it.
inline void clearJc(const QString& th = {})
{
    Connection c;
    c.useBank();
    Query q(c);
    if (th.isEmpty())
        q.setSql(QStringLiteral("update sbsti set jc=''"));
    else
        q.setSql(QStringLiteral("update sbsti set jc='' where th=?"), {th});
    q.execute();
}

// Start of a bare question program to its window mapped, in ms; -1 on failure.
// The program is then given time to register and is closed as the host would.
inline double bareRun(const QString& program)
{
    QProcess process;
    QElapsedTimer t;
    double ms = -1;
    const quintptr window = platform::foreignWindows().firstMappedTopLevel([&] {
        t.start();
        platform::startTiedToParent(process, program);
    }, 10000);
    if (window)
        ms = t.nsecsElapsed() / 1e6;
    QTest::qWait(300);
    if (window)
        platform::foreignWindows().requestClose(window);
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
    }
    return ms;
}

}  // namespace bench
