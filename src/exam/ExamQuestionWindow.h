#pragma once
#include <QWidget>

class ExamRoom;
class QLabel;
class QPushButton;
class QTextEdit;

// The question window (design form Tmnks4): a child window of the exam room
// with a caption bar of its own, lying over the embedded question program.
// It shows the number and the requirement of the current question.
class ExamQuestionWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExamQuestionWindow(ExamRoom* room);

    void setCaption(const QString& caption);   // "第" + position + "题"
    QString caption() const;
    // "要求:", two blanks + ti, and five blanks + bs when bs is not empty.
    void showRequirement(const QString& ti, const QString& bs);
    void enableNavigation();   // the exam room's re-enable timer

    ExamRoom* room() const { return m_room; }
    // The exam clock (Timer1): stopped by the time-out itself or by the result.
    void stopClock();
    int remainingMinutes() const;   // Label4
    // sjwt: the exam was ended by the clock (1) or handed in (0).
    bool endedByClock() const { return m_endedByClock; }
    void setEndedByClock(bool byClock) { m_endedByClock = byClock; }
    // 继续答题: shown again; the clock keeps running.
    void showAgain();

    static constexpr int kCaptionHeight = 22;
    static constexpr QSize kClientSize{316, 201};

    QWidget* captionBar = nullptr;    // caption bar
    QLabel* captionText = nullptr;
    QTextEdit* RichEdit1 = nullptr;   // requirement
    QPushButton* BitBtn6 = nullptr;   // 结束考试

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void endExam();   // 结束考试

    ExamRoom* m_room;
    bool m_endedByClock = false;   // sjwt
};
