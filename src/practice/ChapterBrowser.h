#pragma once
#include "ui/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

#include <QString>

class ImageArea;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class HtmlView;

// The chapter browser of guided practice (form Tsbsjx): chapters, the
// questions of the selected chapter with their status, and the start of the
// practice player.
// Chapter practice when the main window's xs is 2, wrong-question practice
// ("错题练习", the wrong questions of the last mock exam) when it is 4.
class ChapterBrowser : public ModuleForm {
    Q_OBJECT
public:
    explicit ChapterBrowser(QWidget* parent = nullptr);
    ~ChapterBrowser() override;

    void showChapters();     // on show: run mode, chapter list, first chapter, news view
    void selectChapter();    // question list and hint of the selected chapter
    // Selects the chapter of that title (without blanks around it) and lists
    // its questions; false, and the selection as it was, when there is none.
    bool showChapter(const QString& title);
    void restartChapter();   // 重新学习
    void beginPractice();    // 开始练习

    bool wrongQuestionMode() const;   // the main window's xs is 4
    QString chapterTitle() const;     // text of the selected chapter entry
    // The check boxes of the question list: off except from the chooser's
    // transfer until the player it starts has stopped.
    bool checkBoxes() const { return m_checkBoxes; }
    void setCheckBoxes(bool on);
    bool isChecked(int row) const;
    void setChecked(int row, bool on);

    QString chapterName;                     // listti: trimmed name of the selected chapter

    QLabel* titlePicture = nullptr;          // Image2: strip above the chapter list (loaded by the main window)
    QListWidget* chapterList = nullptr;      // ListBox1: chapters
    QTreeWidget* questionList = nullptr;     // ListView1: questions of the chapter
    QTextEdit* requirementBox = nullptr;     // RichEdit1: requirement of the selected question
    QTextEdit* hintBox = nullptr;            // RichEdit2: hint box
    QPushButton* chooseButton = nullptr;     // BitBtn1 自选题目
    QPushButton* startButton = nullptr;      // BitBtn2 开始练习
    QPushButton* restartButton = nullptr;    // BitBtn3 重新学习
    ImageArea* siteLink1 = nullptr;          // Label1: link areas over the side picture
    ImageArea* siteLink2 = nullptr;          // Label2
    HtmlView* newsView = nullptr;            // WebBrowser1, created when the vendor's site answers

protected:
    void formShow() override;
    void formClose() override;

private:
    void buildControls();
    void questionRowSelected();
    void questionListClicked();
    void questionListDoubleClicked();
    void chooseQuestions();
    void checkNews();
    void showNews(bool online);
    void styleNewsPage();
    void releaseNews();              // a newer browser covers this one for good

    Connection m_connection;
    Query m_query{m_connection};
    bool m_checkBoxes = false;
    bool m_filling = false;          // the chapter list is being filled: no selection handler
    int m_shownRow = -1;             // chapter whose questions are listed
    bool m_newsReleased = false;     // covered by a newer browser: no news view any more
};
