#pragma once
#include "ui/BuiltOnShow.h"

#include <QPointer>

class QLabel;
class QPushButton;

// The examinee information form (design form Tmnksksxx): a borderless card
// with the candidate's details, shown (not modally) over the exam room at the
// question window's place, for the candidate to check: the seat and identity
// numbers are the ones entered at admission, the rest is the card's own.
// Made once at start; "返回" hides it.
class ExamineeInfo : public LazyDialog {
    Q_OBJECT
public:
    explicit ExamineeInfo(QWidget* parent = nullptr);
    ~ExamineeInfo() override;

    static ExamineeInfo* instance();
    // Shows the card over room with its top-left corner at the global point
    // at, with the seat and identity numbers of this exam; the card is then
    // part of the room, whose modal run must not block it.
    static void showOver(QWidget* room, const QPoint& at, const QString& seat, const QString& identity);
    // The room is going: the card goes back to where it was made.
    static void release(QWidget* room);

    static constexpr QSize kClientSize{322, 239};

    QLabel* Image1 = nullptr;        // the card
    QLabel* seatLabel = nullptr;     // 座位号 value
    QLabel* Label1 = nullptr;        // 档案号 value
    QLabel* Label2 = nullptr;        // 身份证号 value
    QPushButton* BitBtn1 = nullptr;  // 返回

    void showExaminee(const QString& seat, const QString& identity);

protected:
    void build() override;

private:
    QPointer<QWidget> m_home;   // the parent it was made with
};
