#include "bank/KeyDerivation.h"

// The hash's block-level interface is marked deprecated in the crypto
// library's 3.x headers but is kept there; it is what makes this fast.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>

QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds, int keyBytes)
{
    constexpr int kBlock = SHA_CBLOCK;          // 64
    constexpr int kDigest = SHA_DIGEST_LENGTH;  // 20

    unsigned char key[kBlock] = {};
    if (password.size() > kBlock)
        SHA1(reinterpret_cast<const unsigned char*>(password.constData()), size_t(password.size()), key);
    else
        std::memcpy(key, password.constData(), size_t(password.size()));
    unsigned char ipad[kBlock];
    unsigned char opad[kBlock];
    for (int i = 0; i < kBlock; ++i) {
        ipad[i] = key[i] ^ 0x36;
        opad[i] = key[i] ^ 0x5c;
    }
    SHA_CTX inner;
    SHA_CTX outer;
    SHA1_Init(&inner);
    SHA1_Update(&inner, ipad, kBlock);
    SHA1_Init(&outer);
    SHA1_Update(&outer, opad, kBlock);

    QByteArray out;
    out.reserve(keyBytes);
    for (quint32 block = 1; out.size() < keyBytes; ++block) {
        const unsigned char index[4] = {static_cast<unsigned char>(block >> 24), static_cast<unsigned char>(block >> 16),
                                        static_cast<unsigned char>(block >> 8), static_cast<unsigned char>(block)};
        unsigned char u[kDigest];
        SHA_CTX c = inner;
        SHA1_Update(&c, salt.constData(), size_t(salt.size()));
        SHA1_Update(&c, index, sizeof index);
        SHA1_Final(u, &c);
        c = outer;
        SHA1_Update(&c, u, kDigest);
        SHA1_Final(u, &c);

        unsigned char t[kDigest];
        std::memcpy(t, u, kDigest);
        for (int round = 1; round < rounds; ++round) {
            c = inner;
            SHA1_Update(&c, u, kDigest);
            SHA1_Final(u, &c);
            c = outer;
            SHA1_Update(&c, u, kDigest);
            SHA1_Final(u, &c);
            for (int j = 0; j < kDigest; ++j)
                t[j] ^= u[j];
        }
        out.append(reinterpret_cast<const char*>(t), std::min<qsizetype>(kDigest, keyBytes - out.size()));
    }
    return out;
}
