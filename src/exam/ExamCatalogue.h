#pragma once
#include "ui/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

class HtmlView;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// The exam catalogue "模拟考试" (design form Tmnks): the lines of mnkc, the
// description of the selected exam as a content page, and "开始考试", which
// leads through the admission and the question transfer into the exam room.
class ExamCatalogue : public ModuleForm {
    Q_OBJECT
public:
    explicit ExamCatalogue(QWidget* parent = nullptr);
    ~ExamCatalogue() override;

    QString selectedLine() const;   // the selected catalogue line, as listed
    void showDescription();         // a line selected or double-clicked, and after loading
    void startExam();               // 开始考试
    void showHistory();             // 成绩记录

    QLabel* Image1 = nullptr;            // header picture 模拟考试
    QListWidget* ListBox1 = nullptr;     // catalogue lines in id order
    QLabel* Image2 = nullptr;            // strip below the list
    QLabel* Image3 = nullptr;            // product logo
    HtmlView* WebBrowser1 = nullptr;     // created when the form is first shown
    QWidget* Panel1 = nullptr;           // sky-blue bar under the page
    QPushButton* BitBtn1 = nullptr;      // 开始考试
    QPushButton* historyButton = nullptr;   // 成绩记录: the learner's past results

protected:
    void build() override;
    void formShow() override;
    void formClose() override;

private:
    void loadCatalogue();
    void lineSelected();    // by mouse or keyboard: its description is shown
    void skipHeading();     // the heading of the fixed exams is never the selection

    QString m_describedLine;        // the line the page describes
    bool m_settlePending = false;   // a selection waits for its highlight and page
    Connection m_connection;
    Query m_query{m_connection};
};
