#include "content/StudyPlan.h"

#include "ui/Errors.h"
#include "ui/ModuleHost.h"
#include "ui/MessageBox.h"
#include "content/ContentLook.h"
#include "ui/ContentPage.h"
#include "content/ExamDateDialog.h"
#include "ui/HtmlView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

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
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 201, 60);
    Image1->setAccessibleName(QStringLiteral("学习计划"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(0, 60, 201, 585);
    ContentLook::styleList(ListBox1);
    ListBox1->setAccessibleName(QStringLiteral("章节"));
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { selectEntry(); });

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    top->setGeometry(201, 0, 799, 48);
    ContentLook::styleBar(top);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(18, 0, 14, 0);
    topRow->setSpacing(6);
    Label1 = new QLabel(QStringLiteral("距考试还有"), top);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("20"), top);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumWidth(40);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = new QLabel(QStringLiteral("天"), top);
    Label3->setObjectName(QStringLiteral("Label3"));
    for (QLabel* l : {Label1, Label3})
        ContentLook::styleBarLabel(l);
    // The count stands out; empty until a date is set, it reads as a blank to fill in.
    Label2->setStyleSheet(QStringLiteral(
        "font-family:'Noto Sans CJK SC'; font-size:22px; font-weight:bold; color:#0b3f8c;"
        " background:transparent; border-bottom:2px solid #0b3f8c; padding:0 4px;"));
    Button1 = new QPushButton(QStringLiteral("设置考试时间"), top);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("选择考试日期，计算距考试还有几天"));
    ContentLook::styleButton(Button1);
    topRow->addWidget(Label1);
    topRow->addWidget(Label2);
    topRow->addWidget(Label3);
    topRow->addStretch(1);
    topRow->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &StudyPlan::setExamDate);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    bottom->setGeometry(201, 597, 799, 48);
    ContentLook::styleBar(bottom);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(14, 0, 14, 0);
    bottomRow->setSpacing(12);
    Button2 = new QPushButton(QStringLiteral("重修"), bottom);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(QStringLiteral("取消本章的完成标记，重新学习"));
    Button3 = new QPushButton(QStringLiteral("完成"), bottom);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setToolTip(QStringLiteral("把本章标记为已完成"));
    Button4 = new QPushButton(QStringLiteral("进入手把手"), bottom);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setToolTip(QStringLiteral("进入手把手教学，动手练习"));
    for (QPushButton* b : {Button2, Button3, Button4})
        ContentLook::styleButton(b);
    bottomRow->addStretch(1);
    bottomRow->addWidget(Button2);
    bottomRow->addWidget(Button3);
    bottomRow->addSpacing(24);
    bottomRow->addWidget(Button4);
    connect(Button2, &QPushButton::clicked, this, &StudyPlan::reopenChapter);
    connect(Button3, &QPushButton::clicked, this, &StudyPlan::finishChapter);
    connect(Button4, &QPushButton::clicked, this, &StudyPlan::enterPractice);
    Button2->setEnabled(false);
    Button3->setEnabled(false);
}

void StudyPlan::formShow()
{
    if (!WebBrowser1) {
        ContentLook::showColumnPicture(Image1, QStringLiteral("xxjh_head.jpg"), QStringLiteral("学习计划"));
        // Without the browser engine the list still works; the pages stay away.
        WebBrowser1 = ContentPage::createViewOrReport(this, QStringLiteral("WebBrowser1"));
        if (WebBrowser1) {
            WebBrowser1->setGeometry(201, 48, 799, 549);
            WebBrowser1->show();
        }
    }
    loadPlan();
}

void StudyPlan::loadPlan()
{
    m_query.setSql(QStringLiteral("select * from rq"));
    m_query.activate();
    m_query.first();
    Label2->setText(m_query.eof() ? QString() : m_query.fieldText(QStringLiteral("rq")));
    m_query.deactivate();

    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        m_query.setSql(QStringLiteral("select * from xxjh order by id"));
        m_query.activate();
        m_query.first();
        while (!m_query.eof()) {
            auto* item = new QListWidgetItem(m_query.fieldText(QStringLiteral("list")), ListBox1);
            markItem(item);
            m_query.next();
        }
        m_query.deactivate();
        if (ListBox1->count() > 0)
            ListBox1->setCurrentRow(0);
    }
    selectEntry();
}

void StudyPlan::findChapter(const QString& entry)
{
    m_query.setSql(QStringLiteral("select * from xxjh where list=?"), {entry.trimmed()});
    m_query.activate();
    // A stored title with blanks around it is found as it is listed.
    if (m_query.recordCount() == 0 && entry.trimmed() != entry) {
        m_query.setSql(QStringLiteral("select * from xxjh where list=?"), {entry});
        m_query.activate();
    }
    m_query.first();
}

void StudyPlan::setButtons(bool finished)
{
    Button3->setEnabled(!finished);
    Button2->setEnabled(finished);
}

void StudyPlan::markItem(QListWidgetItem* item)
{
    const bool finished = item->text().contains(QLatin1Char('|'));
    item->setForeground(finished ? QColor(0x2e, 0x7d, 0x32) : QColor(0x22, 0x36, 0x4f));
    item->setToolTip(item->text());
}

void StudyPlan::selectEntry()
{
    if (!WebBrowser1)
        return;  // the page is shown once the form is
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item) {
        // No chapter: the bare page, nothing to finish or reopen.
        Button2->setEnabled(false);
        Button3->setEnabled(false);
        ContentPage::show(WebBrowser1, QString());
        return;
    }
    const QString entry = item->text();
    setButtons(entry.contains(QLatin1Char('|')));
    findChapter(entry);
    const QString wy = m_query.fieldText(QStringLiteral("wy"));
    ContentPage::show(WebBrowser1, wy);
}

void StudyPlan::finishChapter()
{
    QListWidgetItem* item = ListBox1->currentItem();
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
    QListWidgetItem* item = ListBox1->currentItem();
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

void StudyPlan::setExamDate()
{
    ExamDateDialog* dialog = ExamDateDialog::instance();
    if (!dialog)
        return;
    MessageBox::exec(dialog);
    // Counted once here and stored; the shown number changes only when the date is set again.
    const int count = ExamDateDialog::daysLeft(dialog->kssj, ExamDateDialog::toDays(now()));
    Label2->setText(QString::number(count));
    m_query.setSql(QStringLiteral("select * from rq"));
    m_query.activate();
    m_query.first();
    m_query.edit();
    m_query.setField(QStringLiteral("rq"), Label2->text());
    m_query.post();
    m_query.deactivate();
}

void StudyPlan::enterPractice()
{
    if (ModuleHost* host = ModuleHost::instance())
        host->openGuidedPractice();
}
