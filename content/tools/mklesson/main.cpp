// Records one lesson of the online classroom from its text:
//   mklesson --tasks DIR LESSON.txt OUT.swf [--limits] [--frames DIR]
// The simulations run offscreen (QT_QPA_PLATFORM=offscreen unless set).
// --limits: the lesson must last 1 to 4 minutes and take at most 2 MB a
// minute. --frames: every video frame as PNG and lesson.info, for tests.
#include "LessonRecorder.h"
#include "LessonScript.h"
#include "Narration.h"

#include "ui/Translations.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QSaveFile>
#include <cstdio>

namespace {
// Returns the exit code 1, so that main can report and leave in one statement; wrong usage exits
// with 2 instead.
int fail(const QString& message)
{
    std::fprintf(stderr, "mklesson: %s\n", message.toLocal8Bit().constData());
    return 1;
}
}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, whose constructor picks the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    // Otherwise closing the last simulation window would ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // The question program's own font, so the simulations look as they do there.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSizeF(9.5);
    QApplication::setFont(font);
    useToolkitTranslation();

    QStringList args = app.arguments().mid(1);
    QString tasksDir, framesDir;
    bool limits = false;
    // i moves on only past arguments that stay, since a removal shifts the next one into its
    // place. An option that lacks its value at the end stays too: "a.txt b.swf --frames" leaves
    // three arguments, and the count below turns that into the usage message.
    for (int i = 0; i < args.size();) {
        if (args.at(i) == QLatin1String("--tasks") && i + 1 < args.size()) {
            tasksDir = args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--frames") && i + 1 < args.size()) {
            framesDir = args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--limits")) {
            limits = true;
            args.remove(i);
        } else {
            ++i;
        }
    }
    if (args.size() != 2 || tasksDir.isEmpty()) {
        std::fprintf(stderr, "usage: mklesson --tasks DIR LESSON.txt OUT.swf [--limits] [--frames DIR]\n");
        return 2;
    }
    const QString lessonPath = args.at(0);
    const QString outPath = args.at(1);

    QElapsedTimer clock;
    // Started after Qt is up, so the printed time covers reading and recording but not the
    // program's start.
    clock.start();
    QString error;
    const LessonScript script = LessonScript::read(lessonPath, tasksDir, &error);
    // A script without parts is the sign of failure; error then goes to the user.
    if (script.parts.isEmpty())
        return fail(error);
    Narrator narrator;
    if (!narrator.isReady())
        return fail(narrator.error());
    if (!framesDir.isEmpty() && !QDir().mkpath(framesDir))
        return fail(QStringLiteral("cannot make %1").arg(framesDir));

    LessonRecorder::Options options;
    options.framesDir = framesDir;
    LessonRecorder recorder(script, narrator, options);
    if (!recorder.record(&error))
        return fail(QStringLiteral("%1: %2").arg(lessonPath, error));

    const QByteArray movie = recorder.movie();
    const double minutes = recorder.seconds() / 60.0;
    // Decimal megabytes: 5,000,000 bytes over 120 s are 2.5 MB a minute, which --limits rejects.
    const double megabytes = movie.size() / 1e6;
    std::printf("mklesson: %s: %d:%02d, %d frames (%d video), %.2f MB, %.2f MB/min, recorded in %.1f s\n",
                qPrintable(QFileInfo(outPath).fileName()), int(recorder.seconds()) / 60, int(recorder.seconds()) % 60,
                recorder.frameCount(), recorder.videoFrameCount(), megabytes, megabytes / minutes,
                clock.elapsed() / 1000.0);
    // Both limits are tested before the output is opened, so a rejected lesson leaves an existing
    // OUT.swf as it was. The test uses the exact length while the message cuts it to whole
    // seconds: 240.5 s fails and is reported as 240.
    if (limits && (recorder.seconds() < 60 || recorder.seconds() > 240))
        return fail(QStringLiteral("%1 lasts %2 s; a lesson lasts 1 to 4 minutes").arg(lessonPath).arg(int(recorder.seconds())));
    if (limits && megabytes / minutes > 2.0)
        return fail(QStringLiteral("%1 takes %2 MB a minute, more than 2").arg(lessonPath).arg(megabytes / minutes, 0, 'f', 2));

    // The result is not needed here: without the directory, open() below fails and reports it.
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    QSaveFile out(outPath);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a short
    // write or a full disk does not leave half a movie under the final name.
    if (!out.open(QIODevice::WriteOnly) || out.write(movie) != movie.size() || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(outPath));
    return 0;
}
