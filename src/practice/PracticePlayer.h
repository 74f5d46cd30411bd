#pragma once
#include "ui/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"
#include "host/QuestionHost.h"

#include <QList>
#include <QPointer>
#include <QString>

class ImageArea;
class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;
class ChapterBrowser;

// The practice player: runs the questions of one practice paper one at a
// time, each in its question program embedded in the host panel Panel2.
// Created by the chapter browser when practice starts, disposed of by "停  止".
class PracticePlayer : public ModuleForm {
    Q_OBJECT
public:
    // browser: the chapter browser that starts the practice (chapter, selection, reload).
    explicit PracticePlayer(ChapterBrowser* browser, QWidget* parent = nullptr);
    ~PracticePlayer() override;

    Query& query() { return m_query; }
    QuestionHost* host() const { return m_host; }
    ChapterBrowser* browser() const { return m_browser; }

    void startPractice();       // on show
    void previousQuestion();    // 上一题
    void nextQuestion();        // 下一题
    void showQuestionPad();     // 自选题目
    void chooseFromPad(int n);  // pad button n (position from 1)
    void stopPractice();        // 停  止
    void chooseInputMethod(const QString& name);

    bool wrongQuestionMode() const;   // practice entered on the wrong questions (xs = 4)
    void publishPosition();           // where the question programs are to stand (jl)

    int currentTh = 0;     // js: th of the current question
    int neighbourTh = 0;   // neighbourTh: chapter practice, th of the neighbour found by the last 上一题/下一题
    QuestionHost::IdleFlag idleFlag = QuestionHost::IdleFlag::Idle;   // dd
    bool padPending = true;   // bs: the question pad is still to be built

    QWidget* Panel1 = nullptr;       // side bar
    QWidget* Panel2 = nullptr;       // host panel
    QWidget* Panel3 = nullptr;       // question pad
    QWidget* Panel4 = nullptr;       // bottom bar
    QLabel* Label1 = nullptr;        // position of the question in the paper
    QLabel* Label5 = nullptr;        // chapter title
    ImageArea* Label2 = nullptr;     // link areas over the side picture
    ImageArea* Label4 = nullptr;
    QLabel* Image4 = nullptr;        // waiting banner behind the host panel
    ImageArea* Image6 = nullptr;     // pad close picture
    QPushButton* RzBitBtn1 = nullptr;   // template of the pad buttons (hidden)
    QTextEdit* RichEdit1 = nullptr;  // requirement
    QComboBox* ComboBox1 = nullptr;  // input method
    QPushButton* BitBtn1 = nullptr;  // 自选题目
    QPushButton* BitBtn2 = nullptr;  // 上一题
    QPushButton* BitBtn3 = nullptr;  // 下一题
    QPushButton* BitBtn4 = nullptr;  // 停  止

protected:
    void formShow() override;
    void formClose() override;

private:
    struct Row {
        int th = 0;
        QString ti;
        bool done = false;
    };
    void buildControls();
    QList<Row> readPaper();
    void showPosition();
    void showRequirement(const QString& requirement);
    void notice(const QString& text);
    void recolourPad();
    void navigate(bool forward);
    bool findNeighbour(bool forward, QString* requirement);
    void endEmptyPractice();

    QPointer<ChapterBrowser> m_browser;
    QString m_chapter;               // the browser's chapterName (listti): the chapter practised
    QString m_title;                 // the browser's chapter entry as listed
    QString m_selectedTh;            // caption of the browser's selected question row
    Connection m_connection;
    Query m_query{m_connection};
    QuestionHost* m_host = nullptr;
};
