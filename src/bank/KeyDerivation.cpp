/*
 * Turns a password and salt into key bytes with PBKDF2 over HMAC-SHA1, and packs or checks the
 * entry in which a derived key is kept. The derivation hashes the two HMAC pads once, computes the
 * first value of each output block through the engine's SHA-1 calls, then runs the remaining
 * rounds from copies of those pad states. The rounds go either to SHA instructions, two blocks at
 * a time, or to a plain loop over the same engine calls; both give the same bytes. The entry
 * functions share one layout: 32 bytes naming the bank, 32 bytes checking the password, then the
 * key.
 */
#include "bank/KeyDerivation.h"

// The hash's block-level interface (marked deprecated in the crypto library's
// 3.x headers but kept there) comes with the bank engine.
#include "bank/Engine.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// The intrinsics, cpuid.h and the target attribute used below need a GCC-compatible compiler on
// x86. Elsewhere the macro stays undefined and the plain loop in pbkdf2HmacSha1 does all the
// rounds.
#define ORVANTA_SHA_EXTENSIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {
#ifdef ORVANTA_SHA_EXTENSIONS
// The processor's SHA extensions (with SSSE3 and SSE4.1, used alongside).
bool haveShaExtensions()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Leaf 1 reports SSE4.1 and SSSE3 in ecx. __get_cpuid returns 0 when the processor lacks the
    // leaf, and the registers must not be read then.
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1) || !(c & bit_SSSE3))
        return false;
    // The SHA bit is in ebx of leaf 7, subleaf 0. This call overwrites the leaf 1 values, so those
    // have to be tested first.
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return (b & bit_SHA) != 0;
}

// One SHA-1 compression of the block (w0 … w15, big-endian words, w0 in the
// highest lane of m0) into the state (a, b, c, d in abcd, a highest; e in the
// highest lane of e). The standard sequence for the SHA extensions.
#define ORV_SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))

// Chaining state in the lane order the SHA instructions expect. The three lower lanes of e must
// stay zero, because hmacOfDigest ORs the padding bit into one of them.
struct ShaState {
    __m128i abcd;
    __m128i e;
};

// Compiled for SHA instructions whatever the build flags are, so it may run only after
// haveShaExtensions has returned true. The same goes for every function marked ORV_SHA_TARGET.
ORV_SHA_TARGET inline ShaState compress(ShaState s, __m128i m0, __m128i m1, __m128i m2, __m128i m3)
{
    const __m128i abcdSave = s.abcd;
    const __m128i eSave = s.e;
    __m128i abcd = s.abcd;
    // In the first four rounds e is used as it stands, so a plain addition is enough. Later groups
    // get e from the value of a four rounds earlier, rotated by 30 bits, which is what sha1nexte
    // computes; hence abcd is saved in e0 or e1 before each group.
    __m128i e0 = _mm_add_epi32(s.e, m0);
    __m128i e1;

    // Rounds 0-3
    e1 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 0);
    // Rounds 4-7
    e1 = _mm_sha1nexte_epu32(e1, m1);
    e0 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 0);
    // New message words follow W[t] = rol1(W[t-3] ^ W[t-8] ^ W[t-14] ^ W[t-16]), built in three
    // steps: msg1 joins t-16 and t-14, the xor adds t-8, msg2 adds t-3 and rotates. For m0 these
    // steps fall in rounds 4-15, after which it holds W16 to W19.
    m0 = _mm_sha1msg1_epu32(m0, m1);
    // Rounds 8-11
    e0 = _mm_sha1nexte_epu32(e0, m2);
    e1 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 0);
    m1 = _mm_sha1msg1_epu32(m1, m2);
    m0 = _mm_xor_si128(m0, m2);
    // Rounds 12-15
    e1 = _mm_sha1nexte_epu32(e1, m3);
    e0 = abcd;
    m0 = _mm_sha1msg2_epu32(m0, m3);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 0);
    m2 = _mm_sha1msg1_epu32(m2, m3);
    m1 = _mm_xor_si128(m1, m3);

// Four rounds of function f with the message words cycling through m0 … m3.
#define ORV_ROUNDS(EA, EB, MA, MB, MC, MD, F)      \
    EA = _mm_sha1nexte_epu32(EA, MA);             \
    EB = abcd;                                    \
    MB = _mm_sha1msg2_epu32(MB, MA);              \
    abcd = _mm_sha1rnds4_epu32(abcd, EA, F);      \
    MD = _mm_sha1msg1_epu32(MD, MA);              \
    MC = _mm_xor_si128(MC, MA);

    // On each line e0 and e1 swap roles and the message registers move on by one. The last
    // argument selects the round function and constant and changes every 20 rounds: 0 up to round
    // 19, 1 up to 39, 2 up to 59, 3 to the end.
    ORV_ROUNDS(e0, e1, m0, m1, m2, m3, 0)   // 16-19
    ORV_ROUNDS(e1, e0, m1, m2, m3, m0, 1)   // 20-23
    ORV_ROUNDS(e0, e1, m2, m3, m0, m1, 1)   // 24-27
    ORV_ROUNDS(e1, e0, m3, m0, m1, m2, 1)   // 28-31
    ORV_ROUNDS(e0, e1, m0, m1, m2, m3, 1)   // 32-35
    ORV_ROUNDS(e1, e0, m1, m2, m3, m0, 1)   // 36-39
    ORV_ROUNDS(e0, e1, m2, m3, m0, m1, 2)   // 40-43
    ORV_ROUNDS(e1, e0, m3, m0, m1, m2, 2)   // 44-47
    ORV_ROUNDS(e0, e1, m0, m1, m2, m3, 2)   // 48-51
    ORV_ROUNDS(e1, e0, m1, m2, m3, m0, 2)   // 52-55
    ORV_ROUNDS(e0, e1, m2, m3, m0, m1, 2)   // 56-59
    ORV_ROUNDS(e1, e0, m3, m0, m1, m2, 3)   // 60-63
    ORV_ROUNDS(e0, e1, m0, m1, m2, m3, 3)   // 64-67
#undef ORV_ROUNDS
    // Rounds 68-71
    e1 = _mm_sha1nexte_epu32(e1, m1);
    e0 = abcd;
    m2 = _mm_sha1msg2_epu32(m2, m1);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 3);
    // From here the schedule steps thin out: no words beyond W79 are needed, so nothing more is
    // prepared in m0 and m1.
    m3 = _mm_xor_si128(m3, m1);
    // Rounds 72-75
    e0 = _mm_sha1nexte_epu32(e0, m2);
    e1 = abcd;
    m3 = _mm_sha1msg2_epu32(m3, m2);
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 3);
    // Rounds 76-79
    e1 = _mm_sha1nexte_epu32(e1, m3);
    e0 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 3);

    // e0 holds abcd from before the last four rounds, so sha1nexte yields the final e and adds the
    // saved one in a single step. It copies the lower lanes from eSave, which keeps them zero.
    return {_mm_add_epi32(abcd, abcdSave), _mm_sha1nexte_epu32(e0, eSave)};
}

ORV_SHA_TARGET ShaState stateOf(const SHA_CTX& c)
{
    // Takes the five chaining words and ignores buffered bytes and the length count. That is
    // enough only when whole blocks have been absorbed, as with the 64-byte pads.
    return {_mm_set_epi32(int(c.h0), int(c.h1), int(c.h2), int(c.h3)), _mm_set_epi32(int(c.h4), 0, 0, 0)};
}

ORV_SHA_TARGET ShaState stateOf(const unsigned char* digest)
{
    auto word = [digest](int i) {
        // Big-endian: bytes 01 02 03 04 become 0x01020304. The casts come before the shifts so
        // that a byte of 0x80 or more does not shift into the sign bit of an int.
        return int(quint32(digest[4 * i]) << 24 | quint32(digest[4 * i + 1]) << 16 | quint32(digest[4 * i + 2]) << 8
                   | quint32(digest[4 * i + 3]));
    };
    return {_mm_set_epi32(word(0), word(1), word(2), word(3)), _mm_set_epi32(word(4), 0, 0, 0)};
}

ORV_SHA_TARGET void digestOf(const ShaState& s, unsigned char* out)
{
    // Lane 3 is the highest and holds a, so the words come out in digest order a, b, c, d, e.
    const quint32 w[5] = {quint32(_mm_extract_epi32(s.abcd, 3)), quint32(_mm_extract_epi32(s.abcd, 2)),
                          quint32(_mm_extract_epi32(s.abcd, 1)), quint32(_mm_extract_epi32(s.abcd, 0)),
                          quint32(_mm_extract_epi32(s.e, 3))};
    for (int i = 0; i < 5; ++i) {
        out[4 * i] = static_cast<unsigned char>(w[i] >> 24);
        out[4 * i + 1] = static_cast<unsigned char>(w[i] >> 16);
        out[4 * i + 2] = static_cast<unsigned char>(w[i] >> 8);
        out[4 * i + 3] = static_cast<unsigned char>(w[i]);
    }
}

// HMAC of a 20-byte message u given the two pad states: the message block is
// u, the padding bit and the length of pad block plus digest (672 bits).
ORV_SHA_TARGET inline ShaState hmacOfDigest(const ShaState& inner, const ShaState& outer, const ShaState& u)
{
    // The fifth message word is the last digest word, in the highest lane of e; the padding bit
    // belongs in the sixth, one lane below.
    const __m128i pad = _mm_set_epi32(0, int(0x80000000u), 0, 0);
    const __m128i zero = _mm_setzero_si128();
    const __m128i length = _mm_set_epi32(0, 0, 0, (64 + 20) * 8);
    const ShaState t = compress(inner, u.abcd, _mm_or_si128(u.e, pad), zero, length);
    return compress(outer, t.abcd, _mm_or_si128(t.e, pad), zero, length);
}

// Rounds 2 … rounds of two output blocks at once (their chains are independent,
// so the processor overlaps them). u holds each block's first value and gets
// its result T.
ORV_SHA_TARGET void iteratePair(const SHA_CTX& innerCtx, const SHA_CTX& outerCtx, unsigned char* u1,
                                unsigned char* u2, int rounds)
{
    const ShaState inner = stateOf(innerCtx);
    const ShaState outer = stateOf(outerCtx);
    ShaState a = stateOf(u1), b = stateOf(u2);
    ShaState ta = a, tb = b;
    // The first value is already in u1 and u2, so rounds - 1 steps remain; with rounds = 1 both
    // blocks come back unchanged.
    for (int round = 1; round < rounds; ++round) {
        a = hmacOfDigest(inner, outer, a);
        b = hmacOfDigest(inner, outer, b);
        ta = {_mm_xor_si128(ta.abcd, a.abcd), _mm_xor_si128(ta.e, a.e)};
        tb = {_mm_xor_si128(tb.abcd, b.abcd), _mm_xor_si128(tb.e, b.e)};
    }
    digestOf(ta, u1);
    digestOf(tb, u2);
}
#endif
}  // namespace


QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds, int keyBytes, HashUnit unit)
{
    constexpr int kBlock = SHA_CBLOCK;          // 64
    constexpr int kDigest = SHA_DIGEST_LENGTH;  // 20
    const bank::Engine& sha = bank::engine();

    // Zero-filled because HMAC pads a short key with zeros to the block size. A password over 64
    // bytes is replaced by its 20-byte digest, while one of exactly 64 is used as it is.
    unsigned char key[kBlock] = {};
    if (password.size() > kBlock)
        sha.sha1(reinterpret_cast<const unsigned char*>(password.constData()), size_t(password.size()), key);
    else
        std::memcpy(key, password.constData(), size_t(password.size()));
    unsigned char ipad[kBlock];
    unsigned char opad[kBlock];
    for (int i = 0; i < kBlock; ++i) {
        ipad[i] = key[i] ^ 0x36;
        opad[i] = key[i] ^ 0x5c;
    }
    // Both contexts are templates from here on: each hash works on a copy, so the pads are
    // compressed once and not in every round.
    SHA_CTX inner;
    SHA_CTX outer;
    sha.sha1_init(&inner);
    sha.sha1_update(&inner, ipad, kBlock);
    sha.sha1_init(&outer);
    sha.sha1_update(&outer, opad, kBlock);

    // The first value of each output block, U1 = HMAC(salt || block index).
    const int blocks = (keyBytes + kDigest - 1) / kDigest;
    // For keyBytes = 50 there are 3 blocks and 4 slots of 20 bytes. The pairs are slots 0 and 1,
    // then 2 and 3; slot 3 is computed but never returned. Without the spare, the second pair
    // would write past the end.
    std::vector<unsigned char> u(std::size_t(blocks + 1) * kDigest);   // one spare for pairing
    for (int block = 1; block <= blocks; ++block) {
        const unsigned char index[4] = {static_cast<unsigned char>(block >> 24), static_cast<unsigned char>(block >> 16),
                                        static_cast<unsigned char>(block >> 8), static_cast<unsigned char>(block)};
        unsigned char* first = u.data() + std::size_t(block - 1) * kDigest;
        SHA_CTX c = inner;
        sha.sha1_update(&c, salt.constData(), size_t(salt.size()));
        sha.sha1_update(&c, index, sizeof index);
        sha.sha1_final(first, &c);
        // The inner digest lies in first for a moment; the outer hash reads it and then overwrites
        // it with U1.
        c = outer;
        sha.sha1_update(&c, first, kDigest);
        sha.sha1_final(first, &c);
    }

#ifdef ORVANTA_SHA_EXTENSIONS
    // The processor is asked once per process, at the first derivation.
    static const bool fast = haveShaExtensions();
    if (fast && unit == HashUnit::Fastest) {
        for (int block = 0; block < blocks; block += 2)
            iteratePair(inner, outer, u.data() + std::size_t(block) * kDigest,
                        u.data() + std::size_t(block + 1) * kDigest, rounds);
        // The blocks lie one after another, so taking keyBytes bytes cuts off both the tail of the
        // last block and the spare.
        return QByteArray(reinterpret_cast<const char*>(u.data()), keyBytes);
    }
#endif
    QByteArray out;
    out.reserve(keyBytes);
    for (int block = 0; block < blocks; ++block) {
        unsigned char* first = u.data() + std::size_t(block) * kDigest;
        unsigned char value[kDigest];
        unsigned char t[kDigest];
        // value is the running U of the chain and t the xor of every U so far; both start at U1.
        std::memcpy(value, first, kDigest);
        std::memcpy(t, first, kDigest);
        for (int round = 1; round < rounds; ++round) {
            SHA_CTX c = inner;
            sha.sha1_update(&c, value, kDigest);
            sha.sha1_final(value, &c);
            c = outer;
            sha.sha1_update(&c, value, kDigest);
            sha.sha1_final(value, &c);
            for (int j = 0; j < kDigest; ++j)
                t[j] ^= value[j];
        }
        // The last block may be cut: for keyBytes = 32 the first pass appends 20 bytes and the
        // second 12.
        out.append(reinterpret_cast<const char*>(t), std::min<qsizetype>(kDigest, keyBytes - out.size()));
    }
    return out;
}

namespace {
constexpr int kHashBytes = 32;   // SHA-256

QByteArray bankIdentity(const QString& absolutePath, const QByteArray& salt)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(absolutePath.toUtf8());
    // The zero byte separates path and salt, so "/a" with "bc" and "/ab" with "c" do not hash
    // alike. The length is given because "\0" read as a C string would be empty.
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(salt);
    return hash.result();
}

QByteArray passwordCheck(const QByteArray& key, const QByteArray& password)
{
    return QMessageAuthenticationCode::hash(password, key, QCryptographicHash::Sha256);
}
}  // namespace

QByteArray keptBankKeyEntry(const QString& absolutePath, const QByteArray& salt, const QByteArray& password,
                            const QByteArray& key)
{
    // The order is fixed by the offsets in keyOfKeptEntry; a 32-byte key makes an entry of 96
    // bytes.
    return bankIdentity(absolutePath, salt) + passwordCheck(key, password) + key;
}

QByteArray keyOfKeptEntry(const QByteArray& entry, const QString& absolutePath, const QByteArray& salt,
                          const QByteArray& password)
{
    // The size test must come first, since first() and sliced() require the bytes to exist. An
    // entry of exactly 64 bytes has no key and is refused too.
    if (entry.size() <= 2 * kHashBytes || entry.first(kHashBytes) != bankIdentity(absolutePath, salt))
        return {};
    const QByteArray key = entry.sliced(2 * kHashBytes);
    // The check is recomputed with the key from the entry itself, so another password or a changed
    // key gives a different value and the caller gets an empty result.
    if (entry.sliced(kHashBytes, kHashBytes) != passwordCheck(key, password))
        return {};
    return key;
}
