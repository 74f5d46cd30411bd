#include "ui/DateText.h"

#include <QDateTime>
#include <QLocale>

namespace {
// Digits only: the formats need no names of months or days.
QLocale chinese() { return QLocale(QLocale::Chinese, QLocale::China); }
}  // namespace

QString DateText::date(const QDate& date) { return chinese().toString(date, QStringLiteral("yyyy年M月d日")); }

QString DateText::dateAndTime(const QDateTime& when)
{
    return chinese().toString(when, QStringLiteral("yyyy年M月d日 HH:mm"));
}

QString DateText::monthAndDay(const QDate& date) { return chinese().toString(date, QStringLiteral("M月d日")); }
