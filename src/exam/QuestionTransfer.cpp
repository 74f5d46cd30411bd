/*
 * Shows the examinee card with a timed progress run, then prepares the exam room and runs it
 * modally on top. Showing the form starts a one-second timer and queues the making of the room, so
 * that this work falls into the waiting time. When the timer fires, transfer() plays the progress
 * bar, takes the room over, sets it up and shows it. The bar follows the clock and does not
 * measure any loading. The form finishes as rejected if the set-up throws or the paper is empty,
 * otherwise as accepted once the room's modal run is over.
 */
#include "exam/QuestionTransfer.h"

#include "exam/ExamLook.h"
#include "exam/ExamRoom.h"
#include "ui/DateText.h"
#include "ui/Errors.h"
#include "ui/MessageBox.h"
#include "ui/Pictures.h"

#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <exception>
#include <memory>

namespace {
const QString kEmptyPaper = QStringLiteral("本套试卷暂无试题，请选择其他试卷。");
const QString kSubject = QStringLiteral("Internet应用");
// The captions the card's picture draws left of the values.
const QString kSeatCaption = QStringLiteral("座位号");
const QString kSubjectCaption = QStringLiteral("报考科目");
const QString kIdentityCaption = QStringLiteral("身份证号");
const QString kDateCaption = QStringLiteral("考试日期");
constexpr int kMaximum = 1000;

QLabel* cardLabel(QWidget* parent, const char* name, const QPoint& at, int height, const QString& placeholder)
{
    auto* l = new QLabel(placeholder, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(ExamLook::kai(height, true));
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setStyleSheet(QStringLiteral("background:transparent;color:#000000;"));
    l->move(at);
    // A provisional size, wide enough for a value; showEvent() fits Label3, Label4 and Label5 to
    // their texts once these are set.
    l->resize(360, height + 6);
    return l;
}
}  // namespace

QuestionTransfer::QuestionTransfer(const QString& paperLine, const QString& seat, const QString& identity, QWidget* parent)
    : FullScreenForm(parent), m_paperLine(paperLine), m_seat(seat), m_identity(identity)
{
    setObjectName(QStringLiteral("Tmnks2"));
    setWindowTitle(QStringLiteral("试题传输"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // One shot for each showing: transfer() runs an event loop of its own, in which a repeating
    // timer could start it again.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &QuestionTransfer::transfer);
}

QuestionTransfer::~QuestionTransfer() = default;

void QuestionTransfer::build()
{
    ExamLook::fill(this, QColor(16, 62, 128));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->resize(803, 602);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(1, 1, 801, 600);
    Image1->setScaledContents(true);
    // The lines of the card that the picture itself carries.
    Image1->setAccessibleName(QStringLiteral("考生信息"));
    Image1->setAccessibleDescription(QStringLiteral("姓名：考生甲，场次：01，档案号：2026010100028"));

    Label5 = cardLabel(Panel1, "Label5", QPoint(322, 141), 20, QStringLiteral("Label5"));
    Label2 = cardLabel(Panel1, "Label2", QPoint(205, 282), 19, kSubject);
    Label4 = cardLabel(Panel1, "Label4", QPoint(205, 316), 19, QStringLiteral("Label4"));
    Label3 = cardLabel(Panel1, "Label3", QPoint(205, 388), 19, QStringLiteral("Label3"));
    ExamLook::showValue(Label2, kSubjectCaption, kSubject);

    Label1 = new QLabel(QStringLiteral("试题传输中......"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ExamLook::sans(13, true));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->move(189, 534);
    Label1->adjustSize();

    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(QStringLiteral("试题传输进度"));
    ProgressBar1->setGeometry(100, 564, 351, 17);
    ProgressBar1->setRange(0, kMaximum);
    ProgressBar1->setValue(1);
    ProgressBar1->setTextVisible(false);

    Errors::reported([this] { Pictures::show(Image1, QStringLiteral("mnks2.jpg")); });
}

void QuestionTransfer::showEvent(QShowEvent* event)
{
    // The base call comes first: the controls used below are made by build() and must exist by
    // now.
    FullScreenForm::showEvent(event);
    ProgressBar1->setValue(1);
    Timer1->start();
    const QRect screen = screenGeometry();
    // 401 and 301 are half of the panel's 803x602, rounded down. On a 1920x1080 screen the card's
    // corner is at (559, 239). The form covers the screen, so the screen's own offset is not
    // added.
    Panel1->move(screen.width() / 2 - 401, screen.height() / 2 - 301);
    // The date in Chinese, as the rest of the card, whatever the system's locale.
    ExamLook::showValue(Label3, kDateCaption, DateText::date(QDate::currentDate()));
    ExamLook::showValue(Label4, kIdentityCaption, m_identity);
    ExamLook::showValue(Label5, kSeatCaption, m_seat);
    for (QLabel* l : {Label3, Label4, Label5})
        l->adjustSize();
    // The room's controls and windows are made while the first second passes;
    // its set-up waits for the end of the run.
    QTimer::singleShot(0, this, &QuestionTransfer::buildRoom);
}

void QuestionTransfer::buildRoom()
{
    // Called from the queued shot and again by transfer(), whichever comes first. The check keeps
    // the second call from replacing a room that is already made.
    if (!m_room) {
        m_room.reset(new ExamRoom(m_paperLine, parentWidget()));
        m_room->setExaminee(m_seat, m_identity);
    }
}

void QuestionTransfer::runProgress()
{
    // Half the bar in the first half second, the rest in the next, then a
    // second at the full bar.
    QElapsedTimer run;
    run.start();
    QEventLoop loop;
    QTimer frame;
    connect(&frame, &QTimer::timeout, &loop, [&] {
        const qint64 ms = run.elapsed();
        // At 250 ms the value is 1 + 249 = 250, at 750 ms it is 500 + 250 = 750, and from 1000 ms
        // on the bar stays full. Reading the elapsed time instead of counting ticks keeps the pace
        // when ticks come late.
        const int value = ms < 500 ? 1 + int(ms * 499 / 500) : ms < 1000 ? 500 + int((ms - 500) * 500 / 500) : kMaximum;
        ProgressBar1->setValue(std::min(value, kMaximum));
    });
    QTimer end;
    end.setSingleShot(true);
    // A coarse timer may be off by some five percent, about 100 ms in this run.
    end.setTimerType(Qt::PreciseTimer);
    connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    frame.start(15);
    end.start(kRunMs);
    // Timers and painting go on in this loop, while user input stays queued until a later loop
    // takes it. The loop must end before the locals that the lambda holds by reference go out of
    // scope.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Late or missed ticks could leave the bar short, so the end value is set outright.
    ProgressBar1->setValue(kMaximum);
}

void QuestionTransfer::transfer()
{
    Timer1->stop();
    runProgress();

    // The exam room is prepared while this form stays on screen.
    buildRoom();
    // From here the room belongs to this call and m_room is empty, so a further showing of the
    // form would make a new room.
    std::unique_ptr<ExamRoom> room = std::move(m_room);
    ExamRoom::SetUp outcome = ExamRoom::SetUp::EmptyPaper;
    try {
        outcome = room->setUp();
    } catch (const std::exception& e) {
        // Nothing is left running: the room and its question program go.
        room.reset();
        Errors::show(Errors::messageOf(e));
        finish(QDialog::Rejected);
        return;
    }
    // The room is destroyed before the message appears, and Rejected tells the caller that no exam
    // took place.
    if (outcome == ExamRoom::SetUp::EmptyPaper) {
        room.reset();
        MessageBox::information(kEmptyPaper, this);
        finish(QDialog::Rejected);
        return;
    }
    // Blocks until the room's modal run ends. The room itself is destroyed only when this function
    // returns, after finish().
    MessageBox::exec(room.get());
    // Accepted means that the room was shown; it says nothing about the score or how the exam
    // ended.
    finish(QDialog::Accepted);
}
