#pragma once
#include "ui/BuiltOnShow.h"
#include "ui/LongLived.h"

#include <QDate>

class QCalendarWidget;
class QPushButton;

// The exam date dialog "设置考试时间" (form Tszsj): a month calendar, "确定"
// and "取消". Created once at start; its caller stores the confirmed date and
// turns it into days left.
class ExamDateDialog : public LazyDialog, public LongLived<ExamDateDialog> {
    Q_OBJECT
public:
    explicit ExamDateDialog(QWidget* parent = nullptr);

    // The day shown selected when the dialog opens next (today when invalid).
    void openOn(const QDate& date);
    // The day confirmed last with "确定" (invalid until then).
    QDate confirmedDate;  // kssj

    // The controls are built when the dialog is first shown (or its calendar
    // first asked for): the calendar is the slowest control to create and most
    // starts never open this dialog.
    QCalendarWidget* calendar();
    QPushButton* okButton = nullptr;      // Button1 确定
    QPushButton* cancelButton = nullptr;  // Button2 取消

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build() override;
    void confirm();
    void writeMonthBarTheChineseWay();

    QCalendarWidget* monthCalendar = nullptr;  // MonthCalendar1
    QDate m_openOn;
};
