/*
 * Hashes the prefix, then the UTF-8 password; 32 bytes become 64 hex digits, 67 characters with
 * x''.
 */
#include "bank/BankKey.h"

#include <QCryptographicHash>

QByteArray bankKey(const QString& password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("orvanta-bank-key-1:"));
    hash.addData(password.toUtf8());
    return "x'" + hash.result().toHex() + "'";
}
