/*
 * Builds fonts sized in pixels from a list of families, in which a later family stands in when an
 * earlier one isn't installed.
 */
#include "ui/Fonts.h"

QFont Fonts::face(const QStringList& families, int pixelSize, bool bold)
{
    QFont f(families.first());
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QFont Fonts::sans(int pixelSize, bool bold)
{
    return face({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")}, pixelSize, bold);
}

QFont Fonts::serif(int pixelSize, bool bold)
{
    return face({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")}, pixelSize, bold);
}
