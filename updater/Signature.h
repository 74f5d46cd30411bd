#pragma once
#include <QByteArray>
#include <QString>

// A signature in minisign's format (Ed25519, checked with libsodium): the
// maker signs an update's file list with the private key it alone keeps;
// the updater knows the public key (a setting with a built-in default).
//
//   public key      base64 of "Ed" + 8-byte key id + 32-byte Ed25519 key
//                   (the second line of a minisign .pub file, or the whole file)
//   signature file  untrusted comment: <text>
//                   base64 of "ED" + key id + 64-byte signature of the BLAKE2b-512
//                   hash of the contents ("Ed": of the contents themselves)
//                   trusted comment: <text>
//                   base64 of a 64-byte signature of (signature + trusted comment)
struct SignatureCheck {
    bool valid = false;
    QString trustedComment;   // only when valid
    QString problem;          // what is wrong, for the log (when not valid)
};

namespace Signature {
SignatureCheck verify(const QByteArray& contents, const QByteArray& signatureFile, const QString& publicKey);
}
