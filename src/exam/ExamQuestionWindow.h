#pragma once
#include "host/QuestionHost.h"

#include <QPoint>
#include <QWidget>

class ExamRoom;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolButton;

// The question window (design form Tmnks4): a child window of the exam room
// with a caption bar of its own, lying over the embedded question program.
// The candidate drags it by its caption (always inside the room), minimises
// it to its caption and cannot close it. It shows the number and the
// requirement of the current question, moves between the questions of the
// paper through the exam room's host, marks questions, opens the question
// pad, runs the exam clock and offers the input methods.
class ExamQuestionWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExamQuestionWindow(ExamRoom* room);
    ~ExamQuestionWindow() override;

    void setCaption(const QString& caption);   // "第" + position + "题"
    QString caption() const;
    // "要求:", two blanks + ti, and five blanks + bs when bs is not empty.
    void showRequirement(const QString& ti, const QString& bs);
    void enableNavigation();   // the exam room's re-enable timer

    ExamRoom* room() const { return m_room; }
    // The exam clock (Timer1): stopped by the time-out itself or by the result.
    void stopClock();
    bool clockRunning() const;
    int remainingMinutes() const;   // Label4
    // sjwt: the exam was ended by the clock (1) or handed in (0).
    bool endedByClock() const { return m_endedByClock; }
    void setEndedByClock(bool byClock) { m_endedByClock = byClock; }
    // 继续答题: shown again, above the question program; the clock keeps running.
    void showAgain();

    // The candidate's buttons.
    void previousQuestion();    // 上一题
    void nextQuestion();        // 下一题
    void redoQuestion();        // 重做本题
    void markQuestion();        // 标识本题
    void toggleQuestionPad();   // 选题
    void jumpFromPad(int position);   // pad button
    void showExamineeInfo();    // 考生信息
    void showOperationTips();   // 操作提示
    void popUpInputMethods();   // Label3
    void chooseInputMethod(const QString& name);

    // Minimised to its caption bar, or restored.
    void setMinimised(bool minimised);
    bool isMinimised() const { return m_minimised; }
    // Shows the window above the embedded program's native window.
    void bringToFront();

    // Length of one clock tick. The program always runs on minutes; tests
    // shorten it before the window is made.
    static void setTickMsForTests(int ms);
    static int tickMs();

    static constexpr int kCaptionHeight = 22;
    static constexpr QSize kClientSize{316, 201};
    static constexpr int kExamMinutes = 50;
    static constexpr int kMinuteMs = 60000;

    QuestionHost::IdleFlag idleFlag = QuestionHost::IdleFlag::Idle;   // dd
    bool padPending = true;   // bs: the question pad is still to be built

    QWidget* captionBar = nullptr;     // caption bar
    QLabel* captionText = nullptr;
    QToolButton* minimiseButton = nullptr;
    QWidget* client = nullptr;         // the client area, 316 x 201
    QPushButton* BitBtn1 = nullptr;    // 上一题
    QPushButton* BitBtn2 = nullptr;    // 下一题
    QPushButton* BitBtn3 = nullptr;    // 重做本题
    QPushButton* BitBtn4 = nullptr;    // 标识本题
    QPushButton* BitBtn5 = nullptr;    // 选题
    QTextEdit* RichEdit1 = nullptr;    // requirement
    QPushButton* BitBtn6 = nullptr;    // 结束考试
    QPushButton* BitBtn7 = nullptr;    // 考生信息
    QPushButton* BitBtn8 = nullptr;    // 操作提示
    QFrame* Panel1 = nullptr;          // status bar
    QLabel* timeFrame = nullptr;       // "剩余    分钟"
    QLabel* Label4 = nullptr;          // remaining minutes
    QProgressBar* ProgressBar1 = nullptr;   // elapsed minutes
    QLabel* Label2 = nullptr;          // candidate name
    QLabel* Label3 = nullptr;          // 输入法: opens PopupMenu1
    QMenu* PopupMenu1 = nullptr;       // input methods
    QTimer* Timer1 = nullptr;          // exam clock
    QPushButton* RzBitBtn1 = nullptr;  // text style of the pad buttons (hidden)

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PaperRow {
        int th = 0;
        QString ti;
        QString bs;
        int position = 0;
    };
    void buildControls();
    void buildInputMethodMenu();
    void tick();
    void endExam();   // 结束考试
    // The paper row before or after the current question, with fw set; false
    // when the current question is the first or last.
    bool stepInPaper(bool forward, PaperRow* row);
    void recolourPad();
    void afterChange();   // a change of question has ended: a tick held back runs now
    void dragTo(const QPoint& globalPointer);

    ExamRoom* m_room;
    bool m_endedByClock = false;   // sjwt
    bool m_minimised = false;
    bool m_clockStopped = false;   // the exam is over: showing starts nothing
    bool m_changing = false;       // a change of question is being carried out
    int m_heldTicks = 0;           // ticks that fell due meanwhile
    bool m_dragging = false;
    QPoint m_grab;                 // pointer within the window at the press
    static int s_tickMs;
};
