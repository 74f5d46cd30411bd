// Scales the program's drawn icon to the sizes of the desktop's icon theme:
//   mkicons ICON.png OUTDIR   writes OUTDIR/<n>x<n>/apps/orvanta.png
// Each size is halved down from the large picture step by step, which keeps
// the small sizes sharp.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkicons ICON.png OUTDIR\n");
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull() || icon.width() != icon.height()) {
        std::fprintf(stderr, "mkicons: %s is not a square picture\n", argv[1]);
        return 1;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage img = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        while (img.width() / 2 >= size)
            img = img.scaled(img.width() / 2, img.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (img.width() != size)
            img = img.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(dir) || !img.convertToFormat(QImage::Format_ARGB32).save(dir + QStringLiteral("/orvanta.png"))) {
            std::fprintf(stderr, "mkicons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
