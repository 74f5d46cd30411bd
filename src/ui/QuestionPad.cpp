/*
 * Lays out a grid of numbered buttons and colours them by state. No list of the pad is kept here:
 * every button carries its position and state as dynamic properties, and buttons() finds the pad
 * again by searching the panel. recolour() relies on the order of that result to match states to
 * buttons, and paint() is where state and style sheet change together.
 */
#include "ui/QuestionPad.h"

#include <QPushButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {
const char* const kStateProperty = "padState";
const char* const kPositionProperty = "padPosition";

QString styleFor(QuestionPad::State state)
{
    const QColor c = QuestionPad::colour(state);
    const QColor text = (state == QuestionPad::State::Open || state == QuestionPad::State::Unopened) ? QColor(0, 0, 0) : QColor(255, 255, 255);
    // Flat face in the state colour; the border lights up under the pointer (hot tracking).
    return QStringLiteral("QPushButton{background-color:%1;color:%2;border:1px solid %3;border-radius:2px;padding:0;}"
                          "QPushButton:hover{border:1px solid #ffffff;}"
                          "QPushButton:pressed{border:1px solid #1d4e89;}")
        .arg(c.name(), text.name(), c.darker(140).name());
}
}  // namespace

QColor QuestionPad::colour(State state)
{
    switch (state) {
    case State::Done: return QColor(0, 0, 255);
    case State::Current: return QColor(255, 0, 0);
    case State::Unopened: return QColor(255, 255, 255);
    case State::Opened: return QColor(0, 128, 0);
    case State::Open: break;
    }
    return QColor(192, 220, 192);
}

QList<QPushButton*> QuestionPad::build(QWidget* panel, int count, const Layout& layout,
                                       const std::function<void(int)>& clicked, const QWidget* textStyle)
{
    // Deleted at once, so that buttons() cannot find old and new ones side by side.
    qDeleteAll(buttons(panel));
    QList<QPushButton*> made;
    const int perRow = std::max(1, layout.perRow);
    for (int p = 1; p <= count; ++p) {
        // With the default layout button 8 has c = 1 and r = 1, so it stands at 38, 61.
        const int c = (p - 1) % perRow;
        const int r = (p - 1) / perRow;
        auto* b = new QPushButton(QString::number(p), panel);
        b->setObjectName(QStringLiteral("a") + QString::number(p));
        b->setProperty(kPositionProperty, p);
        b->setGeometry(layout.left + layout.leftStep * c, layout.top + layout.topStep * r, layout.width, layout.height);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        if (textStyle)
            b->setFont(textStyle->font());
        paint(b, State::Open);
        if (clicked)
            QObject::connect(b, &QPushButton::clicked, panel, [clicked, p] { clicked(p); });
        // A child added to a panel already on screen stays hidden until it is shown.
        b->show();
        made << b;
    }
    return made;
}

QList<QPushButton*> QuestionPad::buttons(QWidget* panel)
{
    QList<QPushButton*> out;
    // Other buttons in the panel have no position property and are passed over.
    for (QPushButton* b : panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (b->property(kPositionProperty).isValid())
            out << b;
    // Sorted as numbers; by name a10 would come before a2.
    std::sort(out.begin(), out.end(), [](QPushButton* a, QPushButton* b) {
        return a->property(kPositionProperty).toInt() < b->property(kPositionProperty).toInt();
    });
    return out;
}

QPushButton* QuestionPad::button(QWidget* panel, int position)
{
    for (QPushButton* b : buttons(panel))
        if (b->property(kPositionProperty).toInt() == position)
            return b;
    return nullptr;
}

void QuestionPad::paint(QPushButton* button, State state)
{
    if (!button)
        return;
    // A new button has no state property, and stateOf() would read that as 0, which is Open.
    // Without the isValid() test the first paint(b, State::Open) would return with no style set.
    if (button->property(kStateProperty).isValid() && stateOf(button) == state)
        return;
    button->setProperty(kStateProperty, int(state));
    button->setStyleSheet(styleFor(state));
}

void QuestionPad::recolour(QWidget* panel, const QList<State>& states)
{
    const QList<QPushButton*> all = buttons(panel);
    for (int i = 0; i < all.size() && i < states.size(); ++i)
        paint(all.at(i), states.at(i));
}

QuestionPad::State QuestionPad::stateOf(const QPushButton* button)
{
    return State(button->property(kStateProperty).toInt());
}
