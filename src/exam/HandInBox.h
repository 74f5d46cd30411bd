#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// One of the three hand-in confirmations (design boxes Tmnksts1, Tmnksts2,
// Tmnksts3): a caption bar without system menu or buttons, a text in bold
// 楷体 and the buttons "交  卷" and "继续答题". The caption bar is the box's
// own, not the window manager's, so that no desktop adds a close or minimise
// box to it; the box is dragged by it, and the second and third can be sized
// by a grip. It is centred on the exam's screen and can only be answered:
// Esc, Alt+F4 and a window manager's close request are refused.
class HandInBox : public QDialog {
    Q_OBJECT
public:
    enum class Step { First = 1, Second = 2, Third = 3 };
    // The result codes of a modal run.
    enum Answer { ContinueExam = QDialog::Rejected, HandInPaper = QDialog::Accepted };

    explicit HandInBox(Step step, QWidget* parent = nullptr);

    Step step() const { return m_step; }
    QString text() const;
    // Ends the modal run as if 继续答题 had been pressed; the clock's forced
    // hand-in closes the boxes this way.
    void dismiss();

    static constexpr int kCaptionHeight = 22;

    QWidget* captionBar = nullptr;
    QLabel* captionText = nullptr;
    QWidget* client = nullptr;       // the client area of the design's size
    QLabel* Label1 = nullptr;        // the question
    QPushButton* BitBtn1 = nullptr;  // 交  卷
    QPushButton* BitBtn2 = nullptr;  // 继续答题

    void reject() override {}   // Esc

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void answer(int code);
    void placeParts();   // caption bar, client area and grip after a change of size

    Step m_step;
    int m_border = 1;   // 3 for a sizeable box
    bool m_answering = false;
};
