#include "ui/Pictures.h"

#include "platform/InstallDir.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <stdexcept>

namespace {
// Decoded pictures by path, with the file's size and time of change: the
// buttons reload their pictures on every pointer move, and a file changed or
// removed meanwhile must still count.
struct Cached {
    qint64 size = 0;
    QDateTime modified;
    QPixmap pixmap;
};
QHash<QString, Cached>& cache()
{
    static QHash<QString, Cached> c;
    return c;
}
}  // namespace

QPixmap Pictures::load(const QString& fileName)
{
    const QString relative = QStringLiteral("images/") + fileName;
    const QString path = InstallDir::file(relative);
    const QFileInfo file(path);
    QPixmap pixmap;
    if (file.isFile()) {
        const auto hit = cache().constFind(path);
        if (hit != cache().constEnd() && hit->size == file.size() && hit->modified == file.lastModified())
            return hit->pixmap;
        pixmap = QPixmap(path);
    }
    if (pixmap.isNull())
        throw std::runtime_error(
            QStringLiteral("无法加载图片“%1”：文件不存在或已损坏。").arg(relative).toStdString());
    cache().insert(path, {file.size(), file.lastModified(), pixmap});
    return pixmap;
}

void Pictures::show(QLabel* label, const QString& fileName)
{
    label->setPixmap(load(fileName));
    label->setProperty("picture", fileName);  // which picture shows, for tests and readers
}

void Pictures::clear(QLabel* label)
{
    label->clear();
    label->setProperty("picture", QString());
}
