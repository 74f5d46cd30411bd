#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

// The question pad: numbered buttons "a1" … "aN" for the questions of a paper,
// built once into a panel and recoloured from the question states. The
// practice player, the exam's question window and the exam result share it.
namespace QuestionPad {

enum class State {
    Open,      // money green
    Done,      // blue: completed (practice) or answered
    Current,   // red: the question on screen (practice), marked or opened-and-unsolved (exam)
    Unopened,  // white: not opened in this exam
    Opened,    // green: opened in this exam
};

QColor colour(State state);

// Where the buttons go: column c = (p − 1) mod perRow, row r = (p − 1) div perRow,
// left = left + leftStep × c, top = top + topStep × r.
struct Layout {
    int left = 4;
    int leftStep = 34;
    int top = 31;
    int topStep = 30;
    int width = 28;
    int height = 23;
    int perRow = 6;
};

// Builds count buttons named "a1" … "aN", captioned 1 … N, money green, into
// panel. clicked gets the position (from 1) of the button pressed. A pad
// already built in the panel is removed first.
QList<QPushButton*> build(QWidget* panel, int count, const Layout& layout,
                          const std::function<void(int)>& clicked, const QWidget* textStyle = nullptr);

// The pad's buttons in position order (a1 first).
QList<QPushButton*> buttons(QWidget* panel);
QPushButton* button(QWidget* panel, int position);

// Colours one button; the state is kept in its property "padState".
void paint(QPushButton* button, State state);
// Colours button p from states[p − 1]; buttons beyond the list are left alone.
void recolour(QWidget* panel, const QList<State>& states);
State stateOf(const QPushButton* button);
}
