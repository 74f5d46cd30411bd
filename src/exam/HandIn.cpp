#include "exam/HandIn.h"

#include "exam/ExamQuestionWindow.h"
#include "exam/ExamRoom.h"
#include "ui/MessageBox.h"

// Until the confirmations and the scoring are in place an exam simply ends.
void HandIn::confirm(ExamQuestionWindow& window)
{
    if (MessageBox::question(QStringLiteral("您确定是否要交卷?"), window.window()))
        window.room()->closeRoom();
    else
        window.showAgain();
}

void HandIn::timeUp(ExamQuestionWindow& window)
{
    MessageBox::information(QStringLiteral("考试时间到,强制交卷!"), window.window());
    window.setEndedByClock(true);
    window.room()->closeRoom();
}
