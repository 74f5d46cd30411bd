#include "content/ExamDateDialog.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTextCharFormat>
#include <cmath>

namespace {
const QDate kDayZero(1899, 12, 30);
}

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
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2 - 60);
}

QCalendarWidget* ExamDateDialog::calendar()
{
    ensureBuilt();
    return MonthCalendar1;
}

void ExamDateDialog::build()
{
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setAccessibleName(QStringLiteral("考试日期"));
    MonthCalendar1->setGeometry(8, 8, 322, 170);
    MonthCalendar1->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthCalendar1->setGridVisible(false);
    MonthCalendar1->setSelectedDate(QDate::currentDate());
    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    today.setForeground(QColor(0x1d, 0x4e, 0x89));
    MonthCalendar1->setDateTextFormat(QDate::currentDate(), today);
    connect(MonthCalendar1, &QCalendarWidget::activated, this, &ExamDateDialog::confirm);  // double click or Enter

    Button1 = new QPushButton(QStringLiteral("确定"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(82, 188, 75, 26);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &ExamDateDialog::confirm);

    Button2 = new QPushButton(QStringLiteral("取消"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(181, 188, 75, 26);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void ExamDateDialog::confirm()
{
    // The start of the chosen day: a date set today counts as no day left.
    kssj = toDays(calendar()->selectedDate().startOfDay());
    accept();
}

double ExamDateDialog::toDays(const QDateTime& t)
{
    const QDateTime local = t.toLocalTime();
    return double(kDayZero.daysTo(local.date())) + local.time().msecsSinceStartOfDay() / 86400000.0;
}

int ExamDateDialog::daysLeft(double kssj, double now)
{
    if (now - kssj > 0)
        return 0;
    return int(std::trunc(kssj - now));
}
