/*
 * Holds one process-wide folder string, taken from the executable's location at the first request
 * unless set() came earlier, and prefixes it to relative paths.
 */
#include "platform/InstallDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#ifdef Q_OS_WIN
#include <iterator>
#include <windows.h>
#endif

namespace {
QString& folder()
{
    static QString f;
    return f;
}
}  // namespace

namespace {
// The executable's folder, also before the application object exists.
QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#if defined(Q_OS_LINUX)
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
#elif defined(Q_OS_WIN)
    wchar_t buffer[32768];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, DWORD(std::size(buffer)));
    return QFileInfo(QString::fromWCharArray(buffer, int(n))).absolutePath();
#else
    return QDir::currentPath();
#endif
}
}  // namespace

QString InstallDir::path()
{
    // Empty means not chosen yet; set() stores at least "/", so the lookup runs once.
    if (folder().isEmpty())
        set(executableFolder());
    return folder();
}

void InstallDir::set(const QString& dir)
{
    // cleanPath drops a trailing slash except on the root: "/opt/a/" becomes "/opt/a" and regains
    // one below, while "/" stays single.
    QString f = QDir::cleanPath(QDir(dir).absolutePath());
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    folder() = f;
}

QString InstallDir::file(const QString& relative) { return path() + relative; }
