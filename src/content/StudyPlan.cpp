#include "content/StudyPlan.h"

#include "ui/Errors.h"
#include "ui/ModuleHost.h"
#include "ui/MessageBox.h"
#include "content/ContentLook.h"
#include "ui/ContentPage.h"
#include "content/ExamDateDialog.h"
#include "content/TitleRows.h"
#include "ui/HtmlView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

const QString StudyPlan::kDone = QStringLiteral("|已完成|");

StudyPlan::StudyPlan(QWidget* parent) : ModuleForm(parent)
{
    setObjectName(QStringLiteral("xxjh"));
    setWindowTitle(QStringLiteral("学习计划"));
    setFixedSize(1000, 645);
    now = [] { return QDateTime::currentDateTime(); };

    m_connection.useBank();
    Errors::reported([this] { m_connection.open(); });
}

StudyPlan::~StudyPlan() = default;

void StudyPlan::build()
{
    headPicture = new QLabel(this);
    headPicture->setObjectName(QStringLiteral("Image1"));
    headPicture->setGeometry(0, 0, 201, 60);
    headPicture->setAccessibleName(QStringLiteral("学习计划"));

    chapterList = new QListWidget(this);
    chapterList->setObjectName(QStringLiteral("ListBox1"));
    chapterList->setGeometry(0, 60, 201, 585);
    ContentLook::styleList(chapterList);
    // One line per chapter: a title too long for the column gives up letters
    // in its middle, so that the chapter number and the "|已完成|" marker stay
    // in sight; the whole title is the entry's tooltip.
    chapterList->setWordWrap(false);
    chapterList->setTextElideMode(Qt::ElideMiddle);
    chapterList->setUniformItemSizes(true);
    chapterList->setAccessibleName(QStringLiteral("章节"));
    connect(chapterList, &QListWidget::currentRowChanged, this, [this] { selectEntry(); });

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    top->setGeometry(201, 0, 799, 48);
    ContentLook::styleBar(top);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(18, 0, 14, 0);
    topRow->setSpacing(6);
    countBefore = new QLabel(QStringLiteral("距考试还有"), top);
    countBefore->setObjectName(QStringLiteral("Label1"));
    daysLeftLabel = new QLabel(QStringLiteral("20"), top);
    daysLeftLabel->setObjectName(QStringLiteral("Label2"));
    daysLeftLabel->setMinimumWidth(40);
    daysLeftLabel->setAlignment(Qt::AlignCenter);
    countAfter = new QLabel(QStringLiteral("天"), top);
    countAfter->setObjectName(QStringLiteral("Label3"));
    for (QLabel* l : {countBefore, countAfter})
        ContentLook::styleBarLabel(l);
    // A screen reader reads the count as the value its caption labels.
    countBefore->setBuddy(daysLeftLabel);
    // The count stands out; empty until a date is set, it reads as a blank to fill in.
    daysLeftLabel->setStyleSheet(QStringLiteral(
        "font-family:'Noto Sans CJK SC'; font-size:22px; font-weight:bold; color:#0b3f8c;"
        " background:transparent; border-bottom:2px solid #0b3f8c; padding:0 4px;"));
    setDateButton = new QPushButton(QStringLiteral("设置考试时间"), top);
    setDateButton->setObjectName(QStringLiteral("Button1"));
    setDateButton->setToolTip(QStringLiteral("选择考试日期，计算距考试还有几天"));
    ContentLook::styleButton(setDateButton);
    topRow->addWidget(countBefore);
    topRow->addWidget(daysLeftLabel);
    topRow->addWidget(countAfter);
    topRow->addStretch(1);
    topRow->addWidget(setDateButton);
    connect(setDateButton, &QPushButton::clicked, this, &StudyPlan::setExamDate);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    bottom->setGeometry(201, 597, 799, 48);
    ContentLook::styleBar(bottom);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(14, 0, 14, 0);
    bottomRow->setSpacing(12);
    reopenButton = new QPushButton(QStringLiteral("重修"), bottom);
    reopenButton->setObjectName(QStringLiteral("Button2"));
    reopenButton->setToolTip(QStringLiteral("取消本章的完成标记，重新学习"));
    finishButton = new QPushButton(QStringLiteral("完成"), bottom);
    finishButton->setObjectName(QStringLiteral("Button3"));
    finishButton->setToolTip(QStringLiteral("把本章标记为已完成"));
    practiceButton = new QPushButton(QStringLiteral("进入手把手"), bottom);
    practiceButton->setObjectName(QStringLiteral("Button4"));
    practiceButton->setToolTip(QStringLiteral("进入手把手教学，动手练习"));
    for (QPushButton* b : {reopenButton, finishButton, practiceButton})
        ContentLook::styleButton(b);
    bottomRow->addStretch(1);
    bottomRow->addWidget(reopenButton);
    bottomRow->addWidget(finishButton);
    bottomRow->addSpacing(24);
    bottomRow->addWidget(practiceButton);
    connect(reopenButton, &QPushButton::clicked, this, &StudyPlan::reopenChapter);
    connect(finishButton, &QPushButton::clicked, this, &StudyPlan::finishChapter);
    connect(practiceButton, &QPushButton::clicked, this, &StudyPlan::enterPractice);
    reopenButton->setEnabled(false);
    finishButton->setEnabled(false);
}

void StudyPlan::formShow()
{
    if (!pageView) {
        ContentLook::showColumnPicture(headPicture, QStringLiteral("xxjh_head.jpg"), QStringLiteral("学习计划"));
        // Without the browser engine the list still works; the pages stay away.
        pageView = ContentPage::createViewOrReport(this, QStringLiteral("WebBrowser1"));
        if (pageView) {
            pageView->setGeometry(201, 48, 799, 549);
            pageView->show();
        }
    }
    loadPlan();
}

void StudyPlan::loadPlan()
{
    refreshCount();

    TitleRows::fill(chapterList, m_query, QStringLiteral("select * from xxjh order by id"), {}, &StudyPlan::markItem);
    selectEntry();
}

void StudyPlan::findChapter(const QString& entry)
{
    TitleRows::find(m_query, QStringLiteral("select * from xxjh where list=?"), entry);
}

void StudyPlan::setButtons(bool finished)
{
    finishButton->setEnabled(!finished);
    reopenButton->setEnabled(finished);
}

void StudyPlan::markItem(QListWidgetItem* item)
{
    const bool finished = item->text().contains(QLatin1Char('|'));
    item->setForeground(finished ? QColor(0x2e, 0x7d, 0x32) : QColor(0x22, 0x36, 0x4f));
    item->setToolTip(item->text());
}

void StudyPlan::selectEntry()
{
    // The buttons follow the chapter also when no page can be shown (the
    // browser engine missing): they are set before the page.
    QListWidgetItem* item = chapterList->currentItem();
    if (!item) {
        // No chapter: the bare page, nothing to finish or reopen.
        reopenButton->setEnabled(false);
        finishButton->setEnabled(false);
        if (pageView)
            ContentPage::show(pageView, QString());
        return;
    }
    const QString entry = item->text();
    setButtons(entry.contains(QLatin1Char('|')));
    if (!pageView)
        return;
    findChapter(entry);
    const QString wy = m_query.fieldText(QStringLiteral("wy"));
    ContentPage::show(pageView, wy);
}

void StudyPlan::finishChapter()
{
    QListWidgetItem* item = chapterList->currentItem();
    if (!item)
        return;
    const QString entry = item->text();
    const QString title = entry + kDone;
    findChapter(entry);
    m_query.edit();
    m_query.setField(QStringLiteral("list"), title);
    m_query.post();
    m_query.deactivate();
    item->setText(title);
    markItem(item);
    setButtons(true);
}

QString StudyPlan::reopenedTitle(const QString& entry)
{
    QString title = entry;
    const int bar = title.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        title.remove(bar, 100);
    return title;
}

void StudyPlan::reopenChapter()
{
    QListWidgetItem* item = chapterList->currentItem();
    if (!item)
        return;
    const QString entry = item->text();
    const QString title = reopenedTitle(entry);
    findChapter(entry);
    m_query.edit();
    m_query.setField(QStringLiteral("list"), title);
    m_query.post();
    m_query.deactivate();
    item->setText(title);
    markItem(item);
    setButtons(false);
}

int StudyPlan::daysLeft(const QDate& exam, const QDate& today)
{
    return std::max<qint64>(0, today.daysTo(exam));
}

QDate StudyPlan::storedExamDate()
{
    if (!m_dateTableReady) {
        // A bank made before the exam date was kept has no such table yet.
        m_query.setSql(QStringLiteral("create table if not exists ksrq (ksrq TEXT)"));
        m_query.execute();
        m_dateTableReady = true;
    }
    m_query.setSql(QStringLiteral("select * from ksrq"));
    m_query.activate();
    m_query.first();
    const QString text = m_query.eof() ? QString() : m_query.fieldText(QStringLiteral("ksrq")).trimmed();
    m_query.deactivate();
    return QDate::fromString(text, Qt::ISODate);
}

void StudyPlan::storeExamDate(const QDate& date)
{
    storedExamDate();   // the table exists from here on
    m_query.setSql(QStringLiteral("select * from ksrq"));
    m_query.activate();
    m_query.first();
    m_query.edit();   // inserts the row in an empty table
    m_query.setField(QStringLiteral("ksrq"), date.toString(Qt::ISODate));
    m_query.post();
    m_query.deactivate();
}

void StudyPlan::storeCount(const QString& count)
{
    m_query.setSql(QStringLiteral("select * from rq"));
    m_query.activate();
    m_query.first();
    if (m_query.eof() || m_query.fieldText(QStringLiteral("rq")) != count) {
        m_query.edit();
        m_query.setField(QStringLiteral("rq"), count);
        m_query.post();
    }
    m_query.deactivate();
}

void StudyPlan::refreshCount()
{
    if (!daysLeftLabel)
        return;
    const QDate exam = storedExamDate();
    if (!exam.isValid()) {
        // No date confirmed yet: the count as it is stored.
        m_query.setSql(QStringLiteral("select * from rq"));
        m_query.activate();
        m_query.first();
        daysLeftLabel->setText(m_query.eof() ? QString() : m_query.fieldText(QStringLiteral("rq")));
        m_query.deactivate();
        return;
    }
    const QString count = QString::number(daysLeft(exam, now().date()));
    daysLeftLabel->setText(count);
    storeCount(count);
}

bool StudyPlan::event(QEvent* event)
{
    // Raised above another module (or shown again): the days may have passed meanwhile.
    if (event->type() == QEvent::ZOrderChange && daysLeftLabel && isVisible())
        Errors::reported([this] { refreshCount(); });
    return ModuleForm::event(event);
}

void StudyPlan::setExamDate()
{
    ExamDateDialog* dialog = ExamDateDialog::instance();
    if (!dialog)
        return;
    dialog->openOn(storedExamDate());
    // 取消 and the close box leave the date and the count as they are.
    if (MessageBox::exec(dialog) != QDialog::Accepted || !dialog->confirmedDate.isValid())
        return;
    storeExamDate(dialog->confirmedDate);
    refreshCount();
}

void StudyPlan::enterPractice()
{
    // Practice starts at the chapter being read (the plan's title without
    // the marker); a page of no chapter ("考前冲刺") starts at the first one.
    const QListWidgetItem* item = chapterList->currentItem();
    if (ModuleHost* host = ModuleHost::instance())
        host->openGuidedPractice(item ? reopenedTitle(item->text()).trimmed() : QString());
}
