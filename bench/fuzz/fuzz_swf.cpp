// libFuzzer target: reads a movie, draws its first, middle and last frames
// and decodes some of its stream sound, as the lesson player would.
#include "swf/SwfMedia.h"
#include "swf/SwfMovie.h"
#include "swf/SwfRenderer.h"

#include <QGuiApplication>
#include <QPainter>

// Feeds each input to the movie reader as a whole file, draws a few frames into a small image and
// decodes the sounds. The static application object is made once, before the first input, and
// serves all later ones.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Has to precede the application object, which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto movie = swf::SwfMovie::fromData(file);
    swf::SwfRenderer renderer(movie);
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const int last = movie->frameCount() - 1;
    // For ten frames this draws 0, 4, 9 and 3, so the renderer is also taken backwards.
    for (int frame : {0, last / 2, last, last / 2 - 1})
        renderer.render(painter, frame, QRectF(0, 0, 160, 120));
    painter.end();
    if (movie->hasStreamSound) {
        swf::SoundDecoder sound(movie->streamFormat);
        std::vector<int16_t> samples;
        for (int f = 0; f < std::min(movie->root.frameCount(), 50); ++f)
            sound.decodeStreamBlock(movie->slice(movie->root.frames[size_t(f)].soundBlock), samples);
    }
    for (auto it = movie->sounds.cbegin(); it != movie->sounds.cend(); ++it) {
        // A new decoder for each sound, so no state carries over.
        swf::SoundDecoder sound(it->format);
        std::vector<int16_t> samples;
        sound.decodeEventSound(movie->slice(it->data), samples);
    }
    return 0;
}
