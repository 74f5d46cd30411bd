#pragma once
#include "ui/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

#include <QDateTime>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class HtmlView;

// The study plan "学习计划": chapters of xxjh with their study pages, marked
// finished or reopened, and the days left before the exam.
class StudyPlan : public ModuleForm {
    Q_OBJECT
public:
    explicit StudyPlan(QWidget* parent = nullptr);
    ~StudyPlan() override;

    QLabel* Image1 = nullptr;              // picture above the chapter list
    QListWidget* ListBox1 = nullptr;       // chapters in id order
    QLabel* Label1 = nullptr;              // "距考试还有"
    QLabel* Label2 = nullptr;              // days left, as stored in rq
    QLabel* Label3 = nullptr;              // "天"
    QPushButton* Button1 = nullptr;        // 设置考试时间
    QPushButton* Button2 = nullptr;        // 重修
    QPushButton* Button3 = nullptr;        // 完成
    QPushButton* Button4 = nullptr;        // 进入手把手
    HtmlView* WebBrowser1 = nullptr; // created when the form is first shown

    std::function<QDateTime()> now;        // clock of the countdown

    static const QString kDone;            // "|已完成|"
    // The title after "重修": the 100 characters from the first "|" cut out.
    static QString reopenedTitle(const QString& entry);

protected:
    void build() override;
    void formShow() override;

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

    Connection m_connection;
    Query m_query{m_connection};
};
