/*
 * Thin helpers that pass the exam forms' font requests on to the shared Fonts functions and set a
 * widget's background colour or a value label's text.
 */
#include "exam/ExamLook.h"

#include "ui/Fonts.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

QFont ExamLook::sans(int pixelSize, bool bold)
{
    return Fonts::sans(pixelSize, bold);
}

QFont ExamLook::song(int pixelSize, bool bold)
{
    return Fonts::serif(pixelSize, bold);
}

QFont ExamLook::kai(int pixelSize, bool bold)
{
    return Fonts::face({QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")},
                pixelSize, bold);
}

void ExamLook::fill(QWidget* widget, const QColor& colour)
{
    // Without auto-fill Qt does not paint a plain child widget's Window colour, and the parent
    // shows through.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

void ExamLook::showValue(QLabel* label, const QString& caption, const QString& value)
{
    label->setText(value);
    label->setAccessibleName(caption);
    label->setAccessibleDescription(value);
}
