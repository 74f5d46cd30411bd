#include "bank/Engine.h"

#include "bank/BankError.h"

#include <QLibrary>
#include <QString>
#include <mutex>
#include <optional>

namespace bank {
namespace {
struct Loaded {
    Engine engine{};
    QString error;   // empty when loaded
};

Loaded load()
{
    Loaded result;
    // Never unloaded: the engine lives as long as the program.
    auto* library = new QLibrary(QStringLiteral("sqlcipher"), 0);
    if (!library->load()) {
        result.error = library->errorString();
        return result;
    }
    bool complete = true;
    auto resolve = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library->resolve(name));
        if (!slot) {
            complete = false;
            if (result.error.isEmpty())
                result.error = QString::fromLatin1(name);
        }
    };
    Engine& e = result.engine;
    resolve(e.open_v2, "sqlite3_open_v2");
    resolve(e.close, "sqlite3_close");
    resolve(e.close_v2, "sqlite3_close_v2");
    resolve(e.key, "sqlite3_key");
    resolve(e.busy_timeout, "sqlite3_busy_timeout");
    resolve(e.exec, "sqlite3_exec");
    resolve(e.errmsg, "sqlite3_errmsg");
    resolve(e.errstr, "sqlite3_errstr");
    resolve(e.errcode, "sqlite3_errcode");
    resolve(e.file_control, "sqlite3_file_control");
    resolve(e.prepare_v2, "sqlite3_prepare_v2");
    resolve(e.step, "sqlite3_step");
    resolve(e.finalize, "sqlite3_finalize");
    resolve(e.column_count, "sqlite3_column_count");
    resolve(e.column_name, "sqlite3_column_name");
    resolve(e.column_type, "sqlite3_column_type");
    resolve(e.column_text, "sqlite3_column_text");
    resolve(e.column_bytes, "sqlite3_column_bytes");
    resolve(e.column_int64, "sqlite3_column_int64");
    resolve(e.column_double, "sqlite3_column_double");
    resolve(e.bind_parameter_count, "sqlite3_bind_parameter_count");
    resolve(e.bind_text, "sqlite3_bind_text");
    resolve(e.bind_null, "sqlite3_bind_null");
    resolve(e.bind_int64, "sqlite3_bind_int64");
    resolve(e.last_insert_rowid, "sqlite3_last_insert_rowid");
    // The crypto library is the engine's own dependency: found through it.
    resolve(e.sha1_init, "SHA1_Init");
    resolve(e.sha1_update, "SHA1_Update");
    resolve(e.sha1_final, "SHA1_Final");
    resolve(e.sha1, "SHA1");
    if (!complete)
        result.error = QStringLiteral("%1: %2").arg(library->fileName(), result.error);
    return result;
}
}  // namespace

const Engine& engine()
{
    static const Loaded loaded = load();   // thread-safe, once
    if (!loaded.error.isEmpty())
        throw BankError(QStringLiteral("无法加载题库引擎（请重新安装本软件）：%1").arg(loaded.error));
    return loaded.engine;
}
}  // namespace bank
