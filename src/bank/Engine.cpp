#include "bank/Engine.h"

#include "bank/BankError.h"

#include "platform/Modules.h"

#include <QString>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <mutex>
#include <optional>

namespace bank {
namespace {
struct Loaded {
    Engine engine{};
    void* library = nullptr;
    QString error;   // empty when loaded
};

Loaded load()
{
    Loaded result;
    // Never unloaded: the engine lives as long as the program. The worker that
    // prepares the bank key loads it while the toolkit loads its plugins.
    void* library = platform::openSystemLibrary("sqlcipher", 0, &result.error);
    result.library = library;
    if (!library)
        return result;
    bool complete = true;
    auto resolve = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(platform::systemSymbol(library, name));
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
        result.error = QStringLiteral("libsqlcipher: %1").arg(result.error);
    return result;
}

const Loaded& loaded()
{
    static const Loaded once = load();   // thread-safe, once
    return once;
}
}  // namespace

const Engine& engine()
{
    if (!loaded().error.isEmpty())
        throw BankError(QStringLiteral("无法加载题库引擎（请重新安装本软件）：%1").arg(loaded().error));
    return loaded().engine;
}

void warmUpCrypto()
{
    const Loaded& state = loaded();
    if (!state.error.isEmpty())
        return;
    // The crypto library is the engine's dependency: its functions are found
    // through the engine, as the hash functions are.
    auto find = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(platform::systemSymbol(state.library, name));
        return slot != nullptr;
    };
    decltype(&OPENSSL_init_crypto) init;
    decltype(&EVP_get_cipherbyname) cipherByName;
    decltype(&EVP_CIPHER_CTX_new) newContext;
    decltype(&EVP_CipherInit_ex) cipherInit;
    decltype(&EVP_CIPHER_CTX_free) freeContext;
    decltype(&EVP_sha1) sha1;
    decltype(&HMAC) hmac;
    decltype(&PKCS5_PBKDF2_HMAC_SHA1) pbkdf2;
    if (!find(init, "OPENSSL_init_crypto") || !find(cipherByName, "EVP_get_cipherbyname")
        || !find(newContext, "EVP_CIPHER_CTX_new") || !find(cipherInit, "EVP_CipherInit_ex")
        || !find(freeContext, "EVP_CIPHER_CTX_free") || !find(sha1, "EVP_sha1") || !find(hmac, "HMAC")
        || !find(pbkdf2, "PKCS5_PBKDF2_HMAC_SHA1"))
        return;
    // What the engine asks for when it keys a connection: the library set up
    // with its configuration, AES-256-CBC for the pages, HMAC-SHA1 for their
    // checks and the short derivation of the check key.
    init(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS | OPENSSL_INIT_LOAD_CONFIG, nullptr);
    unsigned char key[32] = {};
    unsigned char iv[16] = {};
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int outLength = 0;
    if (EVP_CIPHER_CTX* context = newContext()) {
        cipherInit(context, cipherByName("aes-256-cbc"), nullptr, key, iv, 0);
        freeContext(context);
    }
    hmac(sha1(), key, sizeof key, iv, sizeof iv, out, &outLength);
    pbkdf2("", 0, iv, sizeof iv, 2, sizeof key, out);
}
}  // namespace bank
