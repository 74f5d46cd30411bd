#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// Text of a profile (INI) file as Windows reads it on a Chinese system: a
// UTF-8 file (with or without its byte-order mark) as UTF-8, a UTF-16 file by
// its byte-order mark, anything else in the system's Chinese code page (GBK,
// read as its superset GB 18030). The byte-order mark is not part of the text.
QString decodeProfileText(const QByteArray& bytes);

}  // namespace platform
