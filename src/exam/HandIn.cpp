#include "exam/HandIn.h"

#include "exam/ExamHistory.h"
#include "exam/ExamQuestionWindow.h"
#include "exam/ExamResult.h"
#include "exam/ExamRoom.h"
#include "exam/HandInBox.h"
#include "ui/Errors.h"
#include "ui/MessageBox.h"

#include <QPointer>
#include <exception>
#include <memory>

namespace {
constexpr int kExamMinutes = 50;
const QString kTimeUp = QStringLiteral("考试时间到,强制交卷!");

// How far one exam's ending has got: the confirmation on screen, and whether
// the result has been reached (by a hand-in or by the clock, only once).
class Ending : public QObject {
public:
    explicit Ending(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("handInEnding")); }
    QPointer<HandInBox> open;
    bool over = false;
};

Ending& endingOf(ExamQuestionWindow& window)
{
    if (QObject* found = window.findChild<QObject*>(QStringLiteral("handInEnding"), Qt::FindDirectChildrenOnly))
        return *static_cast<Ending*>(found);
    return *new Ending(&window);
}

void showResult(ExamQuestionWindow& window)
{
    endingOf(window).over = true;
    ExamRoom* room = window.room();
    const int minutesUsed = kExamMinutes - window.remainingMinutes();
    // Nothing runs on behind the result: the clock cannot force a second hand-in.
    window.stopClock();

    std::unique_ptr<ExamResult> result(new ExamResult(&window, room->parentWidget()));
    try {
        result->score();
    } catch (const std::exception& e) {
        // The exam is over all the same: the room and its question program go,
        // the candidate is back at the catalogue; no record of this exam.
        Errors::show(Errors::messageOf(e));
        Errors::reported([room] { room->closeRoom(); });
        return;
    }
    Errors::reported([&] {
        Connection connection;
        connection.useBank();
        ExamHistory::append(connection, result->record(minutesUsed, window.endedByClock()));
    });
    Errors::reported([room] { room->closeRoom(); });
    MessageBox::exec(result.get());
}
}  // namespace

void HandIn::confirm(ExamQuestionWindow& window)
{
    Ending& ending = endingOf(window);
    if (ending.over)
        return;
    for (HandInBox::Step step : {HandInBox::Step::First, HandInBox::Step::Second, HandInBox::Step::Third}) {
        HandInBox box(step, window.room());
        ending.open = &box;
        const int answer = MessageBox::exec(&box);
        ending.open = nullptr;
        if (ending.over)
            return;   // the clock has ended the exam meanwhile
        if (answer != HandInBox::HandInPaper) {
            window.showAgain();
            return;
        }
    }
    window.setEndedByClock(false);
    showResult(window);
}

void HandIn::timeUp(ExamQuestionWindow& window)
{
    Ending& ending = endingOf(window);
    if (ending.over)
        return;
    // From here no box's 交  卷 can hand in a second time.
    ending.over = true;
    if (ending.open)
        ending.open->dismiss();
    MessageBox::information(kTimeUp, window.room());
    window.setEndedByClock(true);
    showResult(window);
}
