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
