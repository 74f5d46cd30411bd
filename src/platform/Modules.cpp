#include "platform/Modules.h"

#include "platform/InstallDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace platform {

void* moduleSymbol(const QString& module, const char* symbol, QString* error)
{
    static QHash<QString, QLibrary*> loaded;
    QLibrary* library = loaded.value(module);
    if (!library) {
        QStringList folders{QCoreApplication::applicationDirPath(), InstallDir::path()};
        folders.removeDuplicates();
        QString reason;
        for (const QString& folder : folders) {
            auto* candidate = new QLibrary(QDir(folder).filePath(module));
            if (candidate->load()) {
                library = candidate;
                break;
            }
            if (reason.isEmpty())
                reason = candidate->errorString();
            delete candidate;
        }
        if (!library) {
            if (error)
                *error = reason;
            return nullptr;
        }
        loaded.insert(module, library);
    }
    void* address = reinterpret_cast<void*>(library->resolve(symbol));
    if (!address && error)
        *error = library->errorString();
    return address;
}

void* openSystemLibrary(const char* baseName, int majorVersion, QString* error)
{
#ifdef Q_OS_WIN
    Q_UNUSED(majorVersion);
    const QString file = QString::fromLatin1(baseName) + QStringLiteral(".dll");
    void* library = LoadLibraryW(reinterpret_cast<const wchar_t*>(file.utf16()));
    if (!library && error)
        *error = QStringLiteral("%1: %2").arg(file).arg(GetLastError());
    return library;
#else
    const QByteArray file = QByteArrayLiteral("lib") + baseName + QByteArrayLiteral(".so.") + QByteArray::number(majorVersion);
    void* library = dlopen(file.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!library && error) {
        const char* reason = dlerror();
        *error = reason ? QString::fromLocal8Bit(reason) : QString::fromLatin1(file);
    }
    return library;
#endif
}

void* systemSymbol(void* library, const char* symbol)
{
    if (!library)
        return nullptr;
#ifdef Q_OS_WIN
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), symbol));
#else
    return dlsym(library, symbol);
#endif
}

}  // namespace platform
