#pragma once
#include "ui/BuiltOnShow.h"
#include "ui/LongLived.h"

#include <QDateTime>

class QCalendarWidget;
class QPushButton;

// The exam date dialog "设置考试时间": a month calendar, "确定" and "取消".
// Created once at start; its caller turns the chosen date into days left.
class ExamDateDialog : public LazyDialog, public LongLived<ExamDateDialog> {
    Q_OBJECT
public:
    explicit ExamDateDialog(QWidget* parent = nullptr);

    double kssj = 0;  // date last confirmed this run, in days since 30 Dec 1899 (0 until then)

    // The controls are built when the dialog is first shown (or its calendar
    // first asked for): the calendar is the slowest control to create and most
    // starts never open this dialog.
    QCalendarWidget* calendar();
    QPushButton* Button1 = nullptr;  // 确定
    QPushButton* Button2 = nullptr;  // 取消

    // Local date-time as days since 30 December 1899 00:00, the time as the fraction.
    static double toDays(const QDateTime& t);
    // Whole days from now until kssj; 0 when kssj is not ahead.
    static int daysLeft(double kssj, double now);

private:
    void build() override;
    void confirm();
    QCalendarWidget* MonthCalendar1 = nullptr;
};
