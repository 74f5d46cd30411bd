/*
 * Lets the user pick a date on a month calendar whose controls are built late. A date given
 * beforehand is kept and used when the calendar is built, or applied at once if it already exists.
 * Confirming, by button or on the calendar itself, stores the selected day and accepts the dialog;
 * cancelling leaves the day confirmed earlier as it was.
 */
#include "content/ExamDateDialog.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>

ExamDateDialog::ExamDateDialog(QWidget* parent)
    : LazyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("szsj"));
    setWindowTitle(QStringLiteral("设置考试时间"));
    setProperty("modalText", QStringLiteral("设置考试时间"));
    setFixedSize(338, 224);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(13);
    setFont(font);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred across the screen and 60 pixels above the middle. On a 1920 x 1080 screen: x = (1920
    // - 338) / 2 = 791, y = (1080 - 224) / 2 - 60 = 368. The fixed size must be set first, since
    // width() and height() enter here.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2 - 60);
}

QCalendarWidget* ExamDateDialog::calendar()
{
    ensureBuilt();
    return monthCalendar;
}

void ExamDateDialog::openOn(const QDate& date)
{
    m_openOn = date;
    // Tests the pointer instead of calling calendar(), which would build the controls just to
    // store a date. When nothing is built yet, build() picks up m_openOn.
    if (monthCalendar)
        calendar()->setSelectedDate(date.isValid() ? date : QDate::currentDate());
}

void ExamDateDialog::build()
{
    monthCalendar = new QCalendarWidget(this);
    monthCalendar->setObjectName(QStringLiteral("MonthCalendar1"));
    // Six week rows below the month bar and the day names: every day of every month is there.
    monthCalendar->setAccessibleName(QStringLiteral("考试日期"));
    // Ends at 4 + 186 = 190, four pixels above the buttons. These leave 82 pixels free on either
    // side: 181 + 75 = 256, and 338 - 256 = 82.
    monthCalendar->setGeometry(8, 4, 322, 186);
    monthCalendar->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    monthCalendar->setFirstDayOfWeek(Qt::Monday);
    monthCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    monthCalendar->setGridVisible(false);
    QFont days = font();
    days.setPixelSize(12);
    monthCalendar->setFont(days);
    monthCalendar->setSelectedDate(m_openOn.isValid() ? m_openOn : QDate::currentDate());
    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    today.setForeground(QColor(0x1d, 0x4e, 0x89));
    monthCalendar->setDateTextFormat(QDate::currentDate(), today);
    connect(monthCalendar, &QCalendarWidget::activated, this, &ExamDateDialog::confirm);  // double click or Enter
    writeMonthBarTheChineseWay();

    okButton = new QPushButton(QStringLiteral("确定"), this);
    okButton->setObjectName(QStringLiteral("Button1"));
    okButton->setGeometry(82, 194, 75, 26);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &ExamDateDialog::confirm);

    cancelButton = new QPushButton(QStringLiteral("取消"), this);
    cancelButton->setObjectName(QStringLiteral("Button2"));
    cancelButton->setGeometry(181, 194, 75, 26);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ExamDateDialog::writeMonthBarTheChineseWay()
{
    // The calendar names its page month first ("十二月 2026") whatever its
    // locale; a Chinese reader expects the year first: 2026年 十二月.
    auto* bar = monthCalendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    auto* month = monthCalendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    auto* year = monthCalendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* yearEdit = monthCalendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    auto* row = bar ? qobject_cast<QBoxLayout*>(bar->layout()) : nullptr;
    if (!row || !month || !year || !yearEdit)
        return;   // another make of the calendar: it stays as it is
    row->removeWidget(year);
    row->removeWidget(yearEdit);
    // Taken after the removals, so it is right whether the year stood before or after the month.
    // Both inserts use the same index: with the month at 2, the edit box goes to 2 and then the
    // button to 2, giving button, edit box, month.
    const int at = row->indexOf(month);
    row->insertWidget(at, yearEdit);
    row->insertWidget(at, year);
    // The calendar writes the bare year on the button whenever the page
    // changes and after the year was typed (its box reads the number alone).
    const auto stamp = [this, year] { year->setText(QString::number(monthCalendar->yearShown()) + QStringLiteral("年")); };
    stamp();
    connect(monthCalendar, &QCalendarWidget::currentPageChanged, year, stamp);
    // Queued so that it runs after the calendar's own handling of the typed year; run earlier, its
    // text could be overwritten by the bare number.
    connect(yearEdit, &QAbstractSpinBox::editingFinished, year, stamp, Qt::QueuedConnection);
}

void ExamDateDialog::showEvent(QShowEvent* event)
{
    // The base class comes first: the calendar must exist before it can take the focus, which lets
    // the arrow keys move the date at once.
    LazyDialog::showEvent(event);
    monthCalendar->setFocus();
}

void ExamDateDialog::confirm()
{
    // Stored before accept(), so whoever is told of the acceptance already reads the new date.
    confirmedDate = calendar()->selectedDate();
    accept();
}
