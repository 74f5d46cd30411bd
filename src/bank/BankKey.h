#pragma once
#include <QByteArray>
#include <QString>

// The cipher key of the bank file, made from the bank password setting: one
// SHA-256 over a fixed application salt and the password, given to the engine
// as a raw key (x'…'), so opening the bank costs no key derivation. The
// password stands in plain text in orvanta.ini beside the bank: the cipher
// keeps the bank from being read by a program that does not know it, not from
// someone who can read the installation folder. The bank builder keys new
// banks the same way.
QByteArray bankKey(const QString& password);
