#include "exam/ExamLook.h"

#include <QPalette>
#include <QWidget>

namespace {
QFont face(const QStringList& families, int pixelSize, bool bold)
{
    QFont f(families.first());
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
}  // namespace

QFont ExamLook::sans(int pixelSize, bool bold)
{
    return face({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")}, pixelSize, bold);
}

QFont ExamLook::song(int pixelSize, bool bold)
{
    return face({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")}, pixelSize, bold);
}

QFont ExamLook::kai(int pixelSize, bool bold)
{
    return face({QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")},
                pixelSize, bold);
}

void ExamLook::fill(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}
