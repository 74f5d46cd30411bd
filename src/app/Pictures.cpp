#include "app/Pictures.h"

#include "platform/InstallDir.h"

#include <QLabel>
#include <stdexcept>

QPixmap Pictures::load(const QString& fileName)
{
    const QString relative = QStringLiteral("images/") + fileName;
    QPixmap pixmap(InstallDir::file(relative));
    if (pixmap.isNull())
        throw std::runtime_error(
            QStringLiteral("无法加载图片“%1”：文件不存在或已损坏。").arg(relative).toStdString());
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
