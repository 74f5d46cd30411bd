#pragma once
#include "ProofPlayer.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class QWindow;
class QWidget;

// "演示" in practice: a small button in the visible part of the question
// window plays the task's proof slowly on the real widgets, with a pointer of
// its own drawn over them (the learner's pointer stays where it is) and each
// step's caption. While it plays the learner's own input is held back, except
// for "停止演示", which ends it at any step, also while a dialog of the
// simulation is open; when it ends the owner puts the simulation back as it was.
class Demonstration : public QObject {
    Q_OBJECT
public:
    // simulation() gives the simulation to play on when the button is pressed.
    Demonstration(QWidget* window, std::function<QWidget*()> simulation, QList<ProofStep> steps,
                  QObject* parent = nullptr);
    ~Demonstration() override;

    QPushButton* button() const { return m_button; }            // "演示", in the caption strip
    QPushButton* stopButton() const { return m_stopButton; }    // "停止演示", while the steps play
    QWidget* pointer() const { return m_pointer; }              // the drawn pointer, once played
    bool isPlaying() const { return m_player != nullptr; }
    void setDelays(int pointMs, int keyMs, int stepMs);   // slow by default; tests play fast
    void play();
    void stop();

signals:
    void started();
    void ended(bool ok, const QString& error);   // the simulation may be rebuilt now

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void point(int index, const QPoint& globalPos, const QString& caption);
    void showCaption(const QString& text);
    void placeOverlays();            // button, stop button and caption over the question window
    void followModal(QWindow* modal);   // the stop button is not blocked by the dialog the steps have open
    void finish(bool ok, const QString& error);

    QPointer<QWidget> m_window;
    std::function<QWidget*()> m_simulation;
    QList<ProofStep> m_steps;
    QPushButton* m_button = nullptr;
    // A small window of its own above the question window: a dialog that the
    // steps run modally blocks the question window, not this one.
    QPushButton* m_stopButton = nullptr;
    QWidget* m_pointer = nullptr;   // a drawn arrow, its own small window above everything
    QLabel* m_caption = nullptr;
    ProofPlayer* m_player = nullptr;
    int m_pointMs = 900, m_keyMs = 110, m_stepMs = 700;
};
