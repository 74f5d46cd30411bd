#pragma once
#include <QByteArray>

// PBKDF2 with HMAC-SHA1 (RFC 8018), the key derivation of the bank's cipher.
// The general-purpose routine of the crypto library spends most of its time
// outside the hash; this one keeps the two HMAC pad states and only hashes.
// On processors with the SHA extensions the rounds run on them directly, two
// output blocks side by side (about four times the library's speed).
// Portable: without the processor's extensions (so the tests cover both ways).
enum class HashUnit { Fastest, Portable };
QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds, int keyBytes,
                          HashUnit unit = HashUnit::Fastest);

class QString;

// A derived bank key is kept for the user's session (platform::keepSecret)
// under this name, so that later processes (the trainer's next start, each
// question program) open the bank without deriving it again. The entry holds
// which bank the key belongs to (a hash of its path and salt), a check that
// it was derived from the password given (an HMAC of the password under the
// key) and the key. One entry at a time: a key for another bank replaces it.
inline constexpr char kKeptBankKeyName[] = "orvanta-bank-key";
inline constexpr int kKeptBankKeySeconds = 8 * 3600;
QByteArray keptBankKeyEntry(const QString& absolutePath, const QByteArray& salt, const QByteArray& password,
                            const QByteArray& key);
// The key of the entry when it belongs to this bank and password, else empty.
QByteArray keyOfKeptEntry(const QByteArray& entry, const QString& absolutePath, const QByteArray& salt,
                          const QByteArray& password);
