/*
 * Resolves symbols from libraries loaded on demand, keeping each loaded library in a table by
 * module name so later calls skip the folder search.
 */
#include "platform/Modules.h"

#include "platform/InstallDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>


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
            // The first folder's reason is kept; a failure in the second doesn't overwrite it.
            if (reason.isEmpty())
                reason = candidate->errorString();
            delete candidate;
        }
        if (!library) {
            if (error)
                *error = reason;
            return nullptr;
        }
        // Only successes are stored, so a module that failed is searched for again at the next
        // call.
        loaded.insert(module, library);
    }
    // A missing symbol sets *error but leaves the module loaded.
    void* address = reinterpret_cast<void*>(library->resolve(symbol));
    if (!address && error)
        *error = library->errorString();
    return address;
}

}  // namespace platform
