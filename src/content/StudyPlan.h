#pragma once
#include "ui/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

#include <QDate>
#include <QDateTime>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class HtmlView;

// The study plan "学习计划" (form Txxjh): chapters of xxjh with their study
// pages, marked finished or reopened, and the days left before the exam.
// The confirmed exam date is kept in ksrq; rq holds the count as text.
class StudyPlan : public ModuleForm {
    Q_OBJECT
public:
    explicit StudyPlan(QWidget* parent = nullptr);
    ~StudyPlan() override;

    QLabel* headPicture = nullptr;         // Image1: picture above the chapter list
    QListWidget* chapterList = nullptr;    // ListBox1: chapters in id order
    QLabel* countBefore = nullptr;         // Label1 "距考试还有"
    QLabel* daysLeftLabel = nullptr;       // Label2: days left
    QLabel* countAfter = nullptr;          // Label3 "天"
    QPushButton* setDateButton = nullptr;  // Button1 设置考试时间
    QPushButton* reopenButton = nullptr;   // Button2 重修
    QPushButton* finishButton = nullptr;   // Button3 完成
    QPushButton* practiceButton = nullptr; // Button4 进入手把手
    HtmlView* pageView = nullptr;          // WebBrowser1, created when the form is first shown

    std::function<QDateTime()> now;        // clock of the countdown

    static const QString kDone;            // "|已完成|"
    // The title after "重修": the 100 characters from the first "|" cut out.
    static QString reopenedTitle(const QString& entry);
    // Calendar days from today until the exam: tomorrow is 1, today and past days 0.
    static int daysLeft(const QDate& exam, const QDate& today);

    // The count anew from the stored exam date (rq as it is when no date is stored).
    void refreshCount();

protected:
    void build() override;
    void formShow() override;
    bool event(QEvent* event) override;

private:
    void loadPlan();
    void selectEntry();
    void finishChapter();
    void reopenChapter();
    void setExamDate();
    void enterPractice();
    void findChapter(const QString& entry);
    void setButtons(bool finished);
    static void markItem(QListWidgetItem* item);
    QDate storedExamDate();
    void storeExamDate(const QDate& date);
    void storeCount(const QString& count);

    Connection m_connection;
    Query m_query{m_connection};
    bool m_dateTableReady = false;  // ksrq exists (made on first use in a bank made before it)
};
