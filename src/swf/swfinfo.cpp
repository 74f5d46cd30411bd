// swfinfo: what the lesson player reads from an SWF file, and one frame of it
// as the player draws it.
//   swfinfo FILE
//   swfinfo --frame N --png OUT FILE
#include "swf/SwfMovie.h"
#include "swf/SwfRenderer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // The platform plugin is picked while QGuiApplication is constructed, so the variable must be
    // set before that. A platform the caller has already chosen is kept; otherwise no display is
    // needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Shows what the lesson player reads from an SWF file."));
    args.addHelpOption();
    QCommandLineOption frameOption(QStringLiteral("frame"), QStringLiteral("Frame to draw (from 0)."), QStringLiteral("N"));
    QCommandLineOption pngOption(QStringLiteral("png"), QStringLiteral("Write the frame as a PNG file."), QStringLiteral("OUT"));
    args.addOption(frameOption);
    args.addOption(pngOption);
    args.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The SWF file."));
    args.process(app);
    // showHelp() prints the usage and exits with status 2, so below here exactly one file name
    // exists.
    if (args.positionalArguments().size() != 1)
        args.showHelp(2);

    const auto movie = swf::SwfMovie::fromFile(args.positionalArguments().first());
    // The choice of mode rests on --png alone: --frame without it has no effect and the listing is
    // printed.
    if (args.isSet(pngOption)) {
        bool ok = false;
        const int frame = args.value(frameOption).toInt(&ok);
        // Without --frame the value is an empty string, for which toInt() gives 0 and clears ok,
        // so frame 0 is drawn. "--frame abc" also clears ok, but the option is set, so the run
        // ends with status 2.
        if (args.isSet(frameOption) && !ok) {
            std::fprintf(stderr, "bad frame number\n");
            return 2;
        }
        swf::SwfRenderer renderer(movie);
        if (!renderer.renderFrame(frame).save(args.value(pngOption), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args.value(pngOption)));
            return 1;
        }
        // A movie with a read error still gets its picture written; only the message and status 1
        // tell of the error.
        if (!movie->error.isEmpty())
            std::fprintf(stderr, "error: %s\n", qPrintable(movie->error));
        return movie->error.isEmpty() ? 0 : 1;
    }

    // A zero signature byte would put a NUL into the output, so it prints as "?WS".
    std::printf("signature: %cWS\n", movie->signature ? movie->signature : '?');
    std::printf("version: %d\n", movie->version);
    std::printf("size: %d x %d\n", movie->size().width(), movie->size().height());
    std::printf("frame rate: %.2f\n", movie->frameRate);
    std::printf("frames: %d (header %d)\n", movie->root.frameCount(), movie->headerFrameCount);
    std::printf("background: %s\n", qPrintable(movie->background.name()));
    if (movie->hasStreamSound)
        std::printf("stream sound: compression %d, %d Hz, %s\n", movie->streamFormat.compression,
                    movie->streamFormat.rate, movie->streamFormat.stereo ? "stereo" : "mono");
    std::printf("tags:\n");
    for (auto it = movie->tagCounts.cbegin(); it != movie->tagCounts.cend(); ++it)
        std::printf("  %3d: %d\n", it.key(), it.value());
    for (const QString& u : movie->unhandled)
        std::printf("not handled: %s\n", qPrintable(u));
    // The error comes after the listing and on the same stream, so whatever was read is still
    // shown before status 1.
    if (!movie->error.isEmpty()) {
        std::printf("error: %s\n", qPrintable(movie->error));
        return 1;
    }
    return 0;
}
