#include "platform/InstallDir.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& folder()
{
    static QString f;
    return f;
}
}  // namespace

QString InstallDir::path()
{
    if (folder().isEmpty())
        set(QCoreApplication::applicationDirPath());
    return folder();
}

void InstallDir::set(const QString& dir)
{
    QString f = QDir::cleanPath(QDir(dir).absolutePath());
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    folder() = f;
}

QString InstallDir::file(const QString& relative) { return path() + relative; }
