#pragma once
#include <QWidget>
#include <functional>

// The question program's one top-level window: frameless, 900 x 700, placed
// by the program itself (the window manager is bypassed) so the host can take
// it over without anything flashing elsewhere. The learner sees the top-left
// 800 x 600 of it through the host panel; the simulation lives there.
class QLabel;

class QuestionWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 900;
    static constexpr int kHeight = 700;
    static constexpr int kVisibleWidth = 800;
    static constexpr int kVisibleHeight = 600;

    QuestionWindow();
    void setContent(QWidget* content);   // takes ownership, placed at 0,0 800 x 600

    // Practice only: a small "本题已完成" in the lower right corner of the
    // visible part for a few seconds; clicks go through it.
    void showDoneMark();
    static constexpr int kDoneMarkMs = 4000;

    // Asked on every close request; false keeps the window open.
    std::function<bool()> closeRequested;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_doneMark = nullptr;
};
