#include "app/Pictures.h"

#include "app/PixelFile.h"
#include "platform/InstallDir.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <future>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {
// Decoded pictures by path, with the file's stamp: the buttons reload their
// pictures on every pointer move, and a file changed or removed meanwhile must
// still count.
struct Cached {
    platform::FileStamp stamp;
    QPixmap pixmap;
};
QHash<QString, Cached>& cache()
{
    static QHash<QString, Cached> c;
    return c;
}
// Paints a label whose picture fills it exactly, rectangle by rectangle of the
// part to paint. Over a background, the visible part is rarely one rectangle
// (the panels in front of it are cut out), and a picture drawn through such a
// clip goes row by row through the toolkit's worker threads, which the
// interface thread then waits for; each rectangle of it is a plain copy.
class WholePicturePainter : public QObject {
public:
    static WholePicturePainter* instance()
    {
        static auto* painter = new WholePicturePainter(qApp);
        return painter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* label = static_cast<QLabel*>(watched);
        const QPixmap pixmap = label->pixmap();
        // Anything a label would draw otherwise (a frame, margins, text, the
        // greyed picture of a disabled label) is left to the label.
        if (pixmap.isNull() || pixmap.deviceIndependentSize() != QSizeF(label->size())
            || label->contentsRect() != label->rect() || label->margin() != 0 || !label->text().isEmpty()
            || !label->isEnabled())
            return false;
        QPainter painter(label);
        const qreal ratio = pixmap.devicePixelRatio();
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
            painter.setClipRect(r);
            painter.drawPixmap(QRectF(r), pixmap,
                               QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
        }
        return true;
    }

private:
    using QObject::QObject;
};

// The first screen's large pictures are drawn straight from their mapped
// pixel files, and the first touch of each mapped page is most of what drawing
// them costs (on virtual machines that keep page tables of their own, some
// microseconds a page: about 3 ms of the first paint for the backgrounds).
// During the start a worker reads each such picture's pages as soon as it is
// mapped, while the interface thread builds the forms; the first paint then
// finds them in place. Each worker keeps its picture alive until it has been
// waited for, on the interface thread.
struct ReadAhead {
    QImage pixels;
    std::future<void> done;
};
bool readingAhead = false;
std::vector<ReadAhead>& readAheads()
{
    static std::vector<ReadAhead> pending;
    return pending;
}
// Smaller pictures cost less to draw than a worker costs to start.
constexpr qsizetype kReadAheadFrom = 256 * 1024;

QImage readAheadIfStarting(QImage pixels)
{
    if (readingAhead && pixels.sizeInBytes() >= kReadAheadFrom) {
        // constBits: the pixels are the mapped file's own; bits() would copy them.
        const uchar* bytes = pixels.constBits();
        const auto size = std::size_t(pixels.sizeInBytes());
        try {
            readAheads().push_back(
                {pixels, std::async(std::launch::async, [bytes, size] { platform::readEachPage(bytes, size); })});
        } catch (const std::system_error&) {
            // No worker to be had: the first paint touches the pages itself.
        }
    }
    return pixels;
}

bool isPixelFile(const QString& path) { return path.endsWith(QStringLiteral(".pix")); }

}  // namespace

QPixmap Pictures::load(const QString& fileName)
{
    const QString relative = QStringLiteral("images/") + fileName;
    const QString path = InstallDir::file(relative);
    const std::optional<platform::FileStamp> stamp = platform::fileStamp(path);
    QPixmap pixmap;
    if (stamp) {
        const auto hit = cache().constFind(path);
        if (hit != cache().constEnd() && hit->stamp == *stamp)
            return hit->pixmap;
        if (!isPixelFile(path)) {
            // The installation may hold the picture's pixels ready (a pixel copy).
            if (const QImage copy = PixelFile::mapCopyOf(path); !copy.isNull())
                pixmap = QPixmap::fromImage(readAheadIfStarting(copy));
        }
        if (pixmap.isNull())
            pixmap = isPixelFile(path) ? QPixmap::fromImage(readAheadIfStarting(PixelFile::map(path))) : QPixmap(path);
    }
    if (pixmap.isNull())
        throw std::runtime_error(
            QStringLiteral("无法加载图片“%1”：文件不存在或已损坏。").arg(relative).toStdString());
    cache().insert(path, {*stamp, pixmap});
    return pixmap;
}

void Pictures::show(QLabel* label, const QString& fileName)
{
    const QPixmap pixmap = load(fileName);
    label->setPixmap(pixmap);
    label->installEventFilter(WholePicturePainter::instance());   // once per label: a repeat is moved to the front
    label->setProperty("picture", fileName);  // which picture shows, for tests and readers
    // A picture without transparency that fills its label hides whatever lies
    // beneath: that is then not painted first (the large backgrounds).
    const bool covers = !pixmap.hasAlphaChannel() && (label->hasScaledContents() || pixmap.size() == label->size());
    label->setAttribute(Qt::WA_OpaquePaintEvent, covers && !label->frameWidth());
}

void Pictures::setReadingAhead(bool on)
{
    readingAhead = on;
    if (!on)
        readAheads().clear();   // each future waits for its worker as it goes
}

void Pictures::clear(QLabel* label)
{
    label->setAttribute(Qt::WA_OpaquePaintEvent, false);
    label->clear();
    label->setProperty("picture", QString());
}
