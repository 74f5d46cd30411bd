/*
 * Brings typed and wanted text to one form, character by character and then without outer blanks,
 * so that same and contains compare only what is left; letter case still counts.
 */
#include "FreeText.h"

namespace {
QChar halfWidth(QChar c)
{
    const char16_t u = c.unicode();
    // U+FF01 less 0xFEE0 is 0x21, "!", and U+FF5E gives 0x7E, "~".
    if (u >= 0xFF01 && u <= 0xFF5E)   // the full-width forms of ASCII: ！，：；？（）…
        return QChar(char16_t(u - 0xFEE0));
    switch (u) {
    case 0x3000: return QLatin1Char(' ');    // ideographic space
    case 0x3002: return QLatin1Char('.');    // 。
    case 0xFF61: return QLatin1Char('.');    // half-width 。
    case 0x3001: return QLatin1Char(',');    // 、
    case 0xFF64: return QLatin1Char(',');    // half-width 、
    case 0x201C:                             // “ ”
    case 0x201D: return QLatin1Char('"');
    case 0x2018:                             // ‘ ’
    case 0x2019: return QLatin1Char('\'');
    default: return c;
    }
}
}  // namespace

QString FreeText::normalized(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = halfWidth(c);
    return out.trimmed();
}

bool FreeText::same(const QString& typed, const QString& wanted) { return normalized(typed) == normalized(wanted); }

bool FreeText::contains(const QString& typed, const QString& wanted)
{
    // A wanted text of nothing but blanks is found in any typed text.
    return normalized(typed).contains(normalized(wanted));
}
