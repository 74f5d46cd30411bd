/*
 * Checks a minisign signature in one pass. The key and the four-line signature text are taken
 * apart and their key ids compared, then two Ed25519 checks run with the same public key: one over
 * the contents, one over the signature bytes joined with the trusted comment. Each step returns
 * with its reason as soon as it does not hold, so a caller gets the comment text only after both
 * checks have passed.
 */
#include "Signature.h"

#include <QList>
#include <sodium.h>

namespace {
constexpr int kKeyIdBytes = 8;
// Algorithm letters, key id, then the raw bytes: 2 + 8 + 32 = 42 bytes for a key and 2 + 8 + 64 =
// 74 for a signature.
constexpr qsizetype kPublicKeyBytes = 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES;
constexpr qsizetype kSignatureBytes = 2 + kKeyIdBytes + crypto_sign_BYTES;
const QByteArray kUntrusted = QByteArrayLiteral("untrusted comment:");
const QByteArray kTrusted = QByteArrayLiteral("trusted comment: ");

bool decode(const QByteArray& text, QByteArray* out)
{
    // Without the abort option Qt skips characters that are not base64 and would return bytes for
    // a damaged line.
    const auto result = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    *out = *result;
    return true;
}

SignatureCheck refused(const char* problem) { return {false, {}, QString::fromLatin1(problem)}; }
}  // namespace

SignatureCheck Signature::verify(const QByteArray& contents, const QByteArray& signatureFile, const QString& publicKey)
{
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure and repeated calls do no harm.
    if (sodium_init() < 0)
        return refused("the signature library cannot start");

    // The key: its base64 line alone, or a whole .pub file.
    QByteArray keyLine = publicKey.toLatin1().trimmed();
    // If the text has no newline, indexOf gives -1 and mid(0) keeps it whole; the colon in it then
    // makes decode refuse it.
    if (keyLine.startsWith(kUntrusted))
        keyLine = keyLine.mid(keyLine.indexOf('\n') + 1).trimmed();
    QByteArray key;
    if (!decode(keyLine, &key) || key.size() != kPublicKeyBytes || !key.startsWith("Ed"))
        return refused("the public key setting is not a minisign public key");

    QList<QByteArray> lines = signatureFile.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    if (lines.size() < 4 || !lines.at(0).startsWith(kUntrusted) || !lines.at(2).startsWith(kTrusted))
        return refused("not a minisign signature file");
    QByteArray signature;
    QByteArray global;
    if (!decode(lines.at(1), &signature) || signature.size() != kSignatureBytes || !decode(lines.at(3), &global)
        || global.size() != crypto_sign_BYTES)
        return refused("damaged signature");
    if (signature.mid(2, kKeyIdBytes) != key.mid(2, kKeyIdBytes))
        return refused("signed with another key");

    const auto* pk = reinterpret_cast<const unsigned char*>(key.constData() + 2 + kKeyIdBytes);
    const auto* sig = reinterpret_cast<const unsigned char*>(signature.constData() + 2 + kKeyIdBytes);
    const QByteArray algorithm = signature.left(2);
    int rc = -1;
    if (algorithm == "ED") {
        unsigned char hash[crypto_generichash_BYTES_MAX];
        crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(contents.constData()),
                           size_t(contents.size()), nullptr, 0);
        rc = crypto_sign_verify_detached(sig, hash, sizeof hash, pk);
    } else if (algorithm == "Ed") {
        rc = crypto_sign_verify_detached(sig, reinterpret_cast<const unsigned char*>(contents.constData()),
                                         size_t(contents.size()), pk);
    } else {
        return refused("unknown signature algorithm");
    }
    if (rc != 0)
        return refused("the signature does not match the contents");

    // The trusted comment is signed together with the signature itself.
    const QByteArray comment = lines.at(2).mid(kTrusted.size());
    // The signed bytes are the 64 signature bytes without letters and key id, followed by the
    // comment without its prefix. A "\r" left on the line would change them, which is why line
    // ends are cut above.
    const QByteArray signedComment = signature.mid(2 + kKeyIdBytes) + comment;
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global.constData()),
                                    reinterpret_cast<const unsigned char*>(signedComment.constData()),
                                    size_t(signedComment.size()), pk)
        != 0)
        return refused("the trusted comment does not match its signature");
    return {true, QString::fromUtf8(comment), {}};
}
