#pragma once
#include <QString>

class QDate;
class QDateTime;

// Every date the learner sees, written the Chinese way whatever the locale
// of the system: 2026年12月18日. The screens are all Chinese, so an English
// system must not turn a date into "18 Dec 2026".
namespace DateText {
QString date(const QDate& date);                 // 2026年12月18日
QString dateAndTime(const QDateTime& when);      // 2026年12月18日 14:05
QString monthAndDay(const QDate& date);          // 12月18日
}
