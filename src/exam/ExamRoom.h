#pragma once
#include "exam/ExamQuestionWindow.h"
#include "exam/FullScreenForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QuestionHost;

// The exam room (design form Tmnks3): covers the screen, holds the host
// panel Panel2 into which the current question program is embedded, the
// waiting banner beneath it, the hidden question-pad overlay and the question
// window. Its set-up prepares the bank for a new exam, assembles the paper
// and opens the first question.
class ExamRoom : public FullScreenForm {
    Q_OBJECT
public:
    enum class SetUp { Ready, EmptyPaper };

    // paperLine: the catalogue line the candidate selected (compared exactly).
    explicit ExamRoom(const QString& paperLine, QWidget* parent = nullptr);
    ~ExamRoom() override;

    // The exam set-up, before the room is shown. An empty paper is refused
    // before anything is written. A first question program that cannot be
    // opened has been reported by the question host; the room is usable all
    // the same. Throws BankError.
    SetUp setUp();
    // The close step: ends the question program, closes the bank, ends the modal run.
    void closeRoom();

    QString paperLine() const { return m_paperLine; }
    // The seat and identity numbers entered at admission, for the examinee card.
    void setExaminee(const QString& seat, const QString& identity);
    QString seat() const { return m_seat; }
    QString identity() const { return m_identity; }
    QuestionHost* host() const { return m_host; }
    Connection& connection() { return m_connection; }
    Query& query() { return m_query; }
    ExamQuestionWindow* questionWindow() const { return m_questionWindow; }   // mnks4

    // Where the host panel stands: form coordinates, and on the screen (jl1).
    static QPoint panelPosition(const QRect& screen);

    QLabel* Image4 = nullptr;         // waiting banner, seen while Panel2 is hidden
    QWidget* Panel2 = nullptr;        // host panel, 800 x 601
    QWidget* Panel1 = nullptr;        // question-pad overlay, hidden
    QFrame* Panel3 = nullptr;         // question-pad panel
    QLabel* Label1 = nullptr;         // legend of the pad colours
    QPushButton* BitBtn1 = nullptr;   // 关闭选题
    QTimer* Timer1 = nullptr;         // navigation re-enable, 1000 ms

    static constexpr QPoint kQuestionWindowOffset{660, 367};   // from Panel2

protected:
    void build() override;
    void showEvent(QShowEvent* event) override;

private:
    void closePad();        // 关闭选题
    void stackOverlays();   // the pad and the question window above the program's window

    QString m_paperLine;
    QString m_seat;
    QString m_identity;
    Connection m_connection;
    Query m_query{m_connection};
    QuestionHost* m_host = nullptr;
    QPointer<ExamQuestionWindow> m_questionWindow;
};
