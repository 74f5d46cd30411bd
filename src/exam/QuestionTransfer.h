#pragma once
#include "exam/FullScreenForm.h"

#include <memory>

class ExamRoom;
class QLabel;
class QProgressBar;
class QTimer;
class QWidget;

// The question transfer (design form Tmnks2): the examinee card with the
// seat and identity numbers, "试题传输中......" and a progress run of about
// two seconds; then the exam room is prepared, with its first question
// program, while this form stays on screen, and shown.
class QuestionTransfer : public FullScreenForm {
    Q_OBJECT
public:
    QuestionTransfer(const QString& paperLine, const QString& seat, const QString& identity, QWidget* parent = nullptr);
    ~QuestionTransfer() override;

    QWidget* Panel1 = nullptr;            // the card, centred
    QLabel* Image1 = nullptr;             // its picture
    QLabel* Label5 = nullptr;             // seat number
    QLabel* Label2 = nullptr;             // subject
    QLabel* Label4 = nullptr;             // identity number
    QLabel* Label3 = nullptr;             // exam date
    QLabel* Label1 = nullptr;             // 试题传输中......
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;             // one second before the transfer starts

    static constexpr int kRunMs = 2000;   // the progress run: 0.5 s, 0.5 s, then 1 s at the full bar

protected:
    void build() override;
    void showEvent(QShowEvent* event) override;

private:
    void transfer();        // Timer1
    void runProgress();     // painted, but no input is taken meanwhile

    void buildRoom();       // its controls only: made while the first second passes

    std::unique_ptr<ExamRoom> m_room;
    QString m_paperLine;
    QString m_seat;
    QString m_identity;
};
