#pragma once
#include <QByteArray>

// PBKDF2 with HMAC-SHA1 (RFC 8018), the key derivation of the bank's cipher.
// The general-purpose routine of the crypto library spends most of its time
// outside the hash; this one keeps the two HMAC pad states and only hashes,
// which makes opening the bank for the first time about twice as fast.
QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds, int keyBytes);
