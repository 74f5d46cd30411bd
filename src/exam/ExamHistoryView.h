#pragma once
#include "exam/ExamHistory.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class ScoreChart;

// "成绩记录": the learner's past mock exams from the bank, newest first in a
// table, the scores over time in a small chart and the chapters with the
// most questions not solved (opened or not). Opened from the exam catalogue.
class ExamHistoryView : public QDialog {
    Q_OBJECT
public:
    explicit ExamHistoryView(QWidget* parent = nullptr);

    // Reads the history from the bank of the installation. Throws BankError.
    void load();
    const QList<ExamHistory::Record>& records() const { return m_records; }

    QLabel* emptyNotice = nullptr;     // shown while there is no record
    QLabel* summary = nullptr;         // exams, best, latest and average score
    QTableWidget* table = nullptr;
    ScoreChart* chart = nullptr;
    QLabel* weakChapters = nullptr;
    QPushButton* closeButton = nullptr;

    static const QString kEmptyText;

private:
    QList<ExamHistory::Record> m_records;
};
