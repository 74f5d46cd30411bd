#pragma once
#include <QString>

// Builds a learner's bank for a newer shipped bank: `into` is a fresh copy of
// the shipped bank (its schema, questions, texts and papers); the learner's own
// rows of `learnerBank` are carried into it:
//  - the learner's tables whole: the days left and the exam date (rq, ksrq),
//    the input method and panel positions (srf, jl, jl1), the exam history
//    (ksjl), and every table the shipped bank does not have;
//  - in sbsti, every column but the content ones (id, th, ti, list, gdks) of
//    each question the shipped bank still has, matched by th; jc is cleared;
//  - the study plan's "|已完成|" marks in xxjh, matched by title.
// Every other table is content and comes from the shipped bank. A column or
// table that holds the learner's state belongs in the lists of BankMerge.cpp.
// Both banks are keyed with password. Throws BankError; `into` is then unusable.
void mergeLearnerBank(const QString& into, const QString& learnerBank, const QString& password);
