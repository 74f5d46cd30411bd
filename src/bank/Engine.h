#pragma once
// The bank engine (SQLCipher, with the crypto library it brings) is loaded on
// first use instead of with the program: a worker started before the first
// window loads it while the toolkit connects to the display, so the program
// itself starts without it. The functions are the engine's own, by name.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>
#include <sqlite3.h>

namespace bank {
struct Engine {
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close) close;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_key) key;
    decltype(&sqlite3_busy_timeout) busy_timeout;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_errstr) errstr;
    decltype(&sqlite3_errcode) errcode;
    decltype(&sqlite3_file_control) file_control;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_column_count) column_count;
    decltype(&sqlite3_column_name) column_name;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_double) column_double;
    decltype(&sqlite3_bind_parameter_count) bind_parameter_count;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_bind_null) bind_null;
    decltype(&sqlite3_bind_int64) bind_int64;
    decltype(&sqlite3_last_insert_rowid) last_insert_rowid;
    // SHA-1 of the crypto library the engine uses (the key derivation).
    decltype(&SHA1_Init) sha1_init;
    decltype(&SHA1_Update) sha1_update;
    decltype(&SHA1_Final) sha1_final;
    decltype(&SHA1) sha1;
};

// Loads the engine on the first call (from any thread; later calls wait for
// it). Throws BankError when the engine is not installed.
const Engine& engine();

// Does the crypto library's first-use work that the first keyed read of a
// connection would otherwise do (its configuration, the cipher and hash
// implementations it looks up once): some milliseconds, moved to the worker
// that prepares the bank key. Loads the engine; quietly does nothing when a
// function is missing.
void warmUpCrypto();
}  // namespace bank
