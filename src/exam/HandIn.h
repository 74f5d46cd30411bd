#pragma once

class ExamQuestionWindow;

// How a mock exam ends: the three hand-in confirmations (design boxes
// Tmnksts1, Tmnksts2, Tmnksts3), or the clock running out; both end at the
// exam result (Tmnksts4), which scores the paper and closes the exam room.
namespace HandIn {

// 结束考试: the question window has hidden itself. Shows the confirmations
// in order; 继续答题 in any of them shows the question window again with its
// clock still running.
void confirm(ExamQuestionWindow& window);

// The exam clock reached 0: the question window is hidden and its clock
// stopped. Closes any confirmation still open, tells "考试时间到,强制交卷!",
// marks the exam as ended by the clock (sjwt) and shows the result, once.
void timeUp(ExamQuestionWindow& window);

}  // namespace HandIn
