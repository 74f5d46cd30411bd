/*
 * Runs the candidate's side of an exam sitting: a movable window inside the exam room that steps
 * through the paper, shows each question's requirement and counts down the minutes. A button or a
 * pad position is turned into a row with xz='1', the row is flagged as opened in fw, and the
 * room's host opens the program for its th. While that happens idleFlag bars a second change and
 * m_changing holds back clock ticks, which afterChange replays. The room's one Query serves all
 * these steps, so each step deactivates it before the next statement.
 */
#include "exam/ExamQuestionWindow.h"

#include "exam/ExamLook.h"
#include "exam/ExamRoom.h"
#include "exam/ExamineeInfo.h"
#include "exam/HandIn.h"
#include "exam/OperationTips.h"
#include "ui/MessageBox.h"
#include "ui/QuestionPad.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
// The paper in id order; the pad's statements are written without the blank.
const QString kPaper = QStringLiteral("select * from sbsti where xz='1' order by id");
const QString kPadPaper = QStringLiteral("select * from sbsti where xz='1'order by id");
const QString kPadCount = QStringLiteral("select * from sbsti where xz='1'");
const QString kQuestion = QStringLiteral("select * from sbsti where th=?");
// kMark is what markQuestion stores in bs; kMarkLine is only appended to the text on screen, with
// the same five blanks that showRequirement puts before bs.
const QString kMark = QStringLiteral("(已标识)");
const QString kMarkLine = QStringLiteral("     (已标识)");

// Empty or non-numeric text gives 0, the value jumpFromPad takes to mean that no question was
// found.
int thOf(const Query& q) { return q.fieldText(QStringLiteral("th")).trimmed().toInt(); }

QString positionCaption(int position) { return QStringLiteral("第") + QString::number(position) + QStringLiteral("题"); }

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(text);
    b->setGeometry(geometry);
    b->setFont(ExamLook::sans(12));
    // The Tab key reaches the button, but a mouse click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QLabel* statusLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(ExamLook::sans(12));
    l->setStyleSheet(QStringLiteral("background:transparent;"));
    return l;
}

// A thin vertical bevel of the status bar.
void divider(QWidget* bar, int x)
{
    auto* line = new QFrame(bar);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    line->setGeometry(x, 3, 2, 22);
}

// Ends a change of question however it ends: the host panel is seen again,
// and a clock tick held back meanwhile runs once the handler has returned.
class ChangeScope {
public:
    // changing is kept by reference, so the flag must outlive the scope. panel may be null, as for
    // a jump from the pad, when nothing has been hidden.
    ChangeScope(bool& changing, QWidget* panel, QObject* context, std::function<void()> after)
        : m_changing(changing), m_panel(panel), m_context(context), m_after(std::move(after))
    {
        m_changing = true;
    }
    ~ChangeScope()
    {
        m_changing = false;
        if (m_panel)
            m_panel->show();
        // The zero timer fires only from the event loop, after the handler has unwound and set its
        // idle flag. With the window as context, the call is dropped if the window is destroyed
        // first.
        if (m_context)
            QTimer::singleShot(0, m_context, m_after);
    }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

private:
    bool& m_changing;
    QPointer<QWidget> m_panel;
    QPointer<QObject> m_context;
    std::function<void()> m_after;
};
}  // namespace

int ExamQuestionWindow::s_tickMs = ExamQuestionWindow::kMinuteMs;

// Affects only windows built afterwards, because buildControls copies the value into Timer1's
// interval. Zero or a negative value brings back the real minute.
void ExamQuestionWindow::setTickMsForTests(int ms) { s_tickMs = ms > 0 ? ms : kMinuteMs; }
int ExamQuestionWindow::tickMs() { return s_tickMs; }

ExamQuestionWindow::ExamQuestionWindow(ExamRoom* room) : QWidget(room), m_room(room)
{
    setObjectName(QStringLiteral("Tmnks4"));
    setAccessibleName(QStringLiteral("答题窗口"));
    // Promises Qt that paintEvent covers the whole widget, which its fillRect over rect() does; Qt
    // then skips erasing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    // Its own native window: it has to lie above the question program's window.
    setAttribute(Qt::WA_NativeWindow);
    // A single border around the caption bar and the client area.
    resize(kClientSize.width() + 2, kClientSize.height() + kCaptionHeight + 2);
    buildControls();

    m_endedByClock = false;
    buildInputMethodMenu();
    // The pad's buttons are not built here but when the pad is first opened, where
    // toggleQuestionPad counts the paper.
    padPending = true;
    idleFlag = QuestionHost::IdleFlag::Idle;
}

ExamQuestionWindow::~ExamQuestionWindow() = default;

void ExamQuestionWindow::buildControls()
{
    captionBar = new QWidget(this);
    captionBar->setObjectName(QStringLiteral("captionBar"));
    captionBar->setGeometry(1, 1, kClientSize.width(), kCaptionHeight);
    captionBar->setAutoFillBackground(true);
    captionBar->setCursor(Qt::SizeAllCursor);
    captionBar->setStyleSheet(QStringLiteral(
        "#captionBar{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #0a246a,stop:1 #a6caf0);}"));
    captionBar->installEventFilter(this);
    captionText = new QLabel(QStringLiteral("第1题"), captionBar);
    captionText->setObjectName(QStringLiteral("captionText"));
    captionText->setGeometry(6, 0, 200, kCaptionHeight);
    captionText->setFont(ExamLook::sans(12, true));
    captionText->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    // Lets a press on the caption text fall through to captionBar, so that the window can be
    // dragged by its title as well.
    captionText->setAttribute(Qt::WA_TransparentForMouseEvents);
    minimiseButton = new QToolButton(captionBar);
    minimiseButton->setObjectName(QStringLiteral("minimiseButton"));
    minimiseButton->setGeometry(kClientSize.width() - 20, 3, 17, 16);
    minimiseButton->setFocusPolicy(Qt::NoFocus);
    minimiseButton->setCursor(Qt::ArrowCursor);
    minimiseButton->setAccessibleName(QStringLiteral("最小化"));
    minimiseButton->setToolTip(QStringLiteral("最小化"));
    minimiseButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    minimiseButton->setIconSize(QSize(12, 12));
    minimiseButton->setStyleSheet(QStringLiteral(
        "QToolButton{background:#d4d0c8;border:1px solid #808080;padding:0;}"
        "QToolButton:pressed{background:#bfbbb3;}"));
    connect(minimiseButton, &QToolButton::clicked, this, [this] { setMinimised(!m_minimised); });

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(1, 1 + kCaptionHeight, kClientSize.width(), kClientSize.height());

    BitBtn1 = button(client, "BitBtn1", QStringLiteral("上一题"), QRect(1, 0, 57, 25));
    BitBtn2 = button(client, "BitBtn2", QStringLiteral("下一题"), QRect(64, 0, 57, 25));
    BitBtn3 = button(client, "BitBtn3", QStringLiteral("重做本题"), QRect(125, 0, 57, 25));
    BitBtn4 = button(client, "BitBtn4", QStringLiteral("标识本题"), QRect(188, 0, 57, 25));
    BitBtn5 = button(client, "BitBtn5", QStringLiteral("选题"), QRect(251, 0, 57, 25));

    RichEdit1 = new QTextEdit(client);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAccessibleName(QStringLiteral("题目要求"));
    RichEdit1->setGeometry(1, 31, 312, 117);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFont(ExamLook::song(15));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    BitBtn6 = button(client, "BitBtn6", QStringLiteral("结束考试"), QRect(1, 148, 57, 25));
    BitBtn7 = button(client, "BitBtn7", QStringLiteral("考生信息"), QRect(116, 148, 57, 25));
    BitBtn8 = button(client, "BitBtn8", QStringLiteral("操作提示"), QRect(232, 148, 57, 25));

    // This Panel1 is the window's status bar; m_room->Panel1 is a different widget, the overlay
    // that carries the question pad.
    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, kClientSize.height() - 28, kClientSize.width(), 28);
    Panel1->setFrameStyle(QFrame::NoFrame);
    // The text has blanks in its middle, and Label4, created afterwards and so lying above, fills
    // that gap with the number of minutes.
    timeFrame = statusLabel(Panel1, "timeFrame", QStringLiteral("剩余    分钟"), QRect(2, 5, 64, 16));
    Label4 = statusLabel(Panel1, "Label4", QString::number(kExamMinutes), QRect(26, 5, 14, 16));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setStyleSheet(QStringLiteral("background:transparent;color:#c00000;"));
    Label4->setAccessibleName(QStringLiteral("剩余分钟"));
    divider(Panel1, 65);
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(69, 2, 110, 20);
    // Counts used minutes upwards from 0 while Label4 counts the remaining ones down from
    // kExamMinutes.
    ProgressBar1->setRange(0, kExamMinutes);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(QStringLiteral("已用时间"));
    divider(Panel1, 184);
    Label2 = statusLabel(Panel1, "Label2", QStringLiteral("考生甲"), QRect(190, 5, 50, 16));
    divider(Panel1, 247);
    Label3 = statusLabel(Panel1, "Label3", QStringLiteral("输入法"), QRect(253, 3, 41, 16));
    Label3->setAccessibleName(QStringLiteral("输入法"));
    Label3->setToolTip(QStringLiteral("选择输入法"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setStyleSheet(QStringLiteral("background:transparent;color:#0000c0;text-decoration:underline;"));
    Label3->installEventFilter(this);

    RzBitBtn1 = new QPushButton(client);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setFont(ExamLook::sans(12, true));
    RzBitBtn1->hide();

    // Only configured here; the clock starts running in showEvent, when the window first appears.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(s_tickMs);
    connect(Timer1, &QTimer::timeout, this, &ExamQuestionWindow::tick);

    connect(BitBtn1, &QPushButton::clicked, this, &ExamQuestionWindow::previousQuestion);
    connect(BitBtn2, &QPushButton::clicked, this, &ExamQuestionWindow::nextQuestion);
    connect(BitBtn3, &QPushButton::clicked, this, &ExamQuestionWindow::redoQuestion);
    connect(BitBtn4, &QPushButton::clicked, this, &ExamQuestionWindow::markQuestion);
    connect(BitBtn5, &QPushButton::clicked, this, &ExamQuestionWindow::toggleQuestionPad);
    connect(BitBtn6, &QPushButton::clicked, this, &ExamQuestionWindow::endExam);
    connect(BitBtn7, &QPushButton::clicked, this, &ExamQuestionWindow::showExamineeInfo);
    connect(BitBtn8, &QPushButton::clicked, this, &ExamQuestionWindow::showOperationTips);
}

void ExamQuestionWindow::buildInputMethodMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setFont(ExamLook::sans(12));
    // An action group is exclusive by default, so choosing one input method unchecks the one
    // chosen before.
    auto* group = new QActionGroup(PopupMenu1);
    for (const QString& name : QuestionHost::inputMethodItems(QuestionHost::InputMethodRule::Exam)) {
        QAction* item = PopupMenu1->addAction(name);
        item->setCheckable(true);
        group->addAction(item);
        // name is captured by copy, since the list it refers to is gone by the time the candidate
        // picks an item.
        connect(item, &QAction::triggered, this, [this, name] { chooseInputMethod(name); });
    }
    // setChecked does not emit triggered, so the first item is ticked without chooseInputMethod
    // being run.
    if (!group->actions().isEmpty())
        group->actions().first()->setChecked(true);
}

void ExamQuestionWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(QColor(64, 64, 64));
    // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height;
    // without the adjustment the right and bottom borders would fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_minimised) {
        // The status bar's top edge.
        const int y = 1 + kCaptionHeight + Panel1->y();
        p.setPen(QColor(160, 160, 160));
        p.drawLine(1, y, width() - 2, y);
    }
}

// Starts the clock on the first show and leaves it off once stopClock has run or no minutes
// remain. Hiding the window does not stop Timer1, so minutes keep passing while the question pad
// covers the room.
void ExamQuestionWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing never restarts a running minute.
    if (!Timer1->isActive() && remainingMinutes() > 0 && !m_clockStopped)
        Timer1->start();
}

void ExamQuestionWindow::closeEvent(QCloseEvent* event)
{
    // The window is only hidden and shown: a close request always stays unanswered.
    event->ignore();
}

// Filters two widgets: Label3 behaves like a button that opens the input method menu, and
// captionBar moves the window. Returning true consumes the event, false lets the widget handle it
// as usual.
bool ExamQuestionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label3) {
        // The label takes the press, so that the release (the click) comes back to it.
        if (event->type() == QEvent::MouseButtonPress)
            return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            popUpInputMethods();
        return false;
    }
    if (watched != captionBar)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            m_dragging = true;
            // The pointer's distance from the window's top left corner, which dragTo subtracts
            // again. Grabbed at (40, 8), a pointer at (500, 300) puts the corner at (460, 292) on
            // the screen instead of jumping to the pointer.
            m_grab = e->globalPosition().toPoint() - mapToGlobal(QPoint(0, 0));
            raise();
            return true;   // the caption bar keeps the pointer until the release
        }
        return false;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            dragTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_dragging = false;
        return false;
    // Qt sends the second press of a double click as this event instead of a MouseButtonPress, so
    // no new drag begins. A double click only restores; it does not minimise an open window.
    case QEvent::MouseButtonDblClick:
        m_dragging = false;
        if (m_minimised)
            setMinimised(false);
        return false;
    default:
        return false;
    }
}

void ExamQuestionWindow::dragTo(const QPoint& globalPointer)
{
    QWidget* area = parentWidget();
    if (!area)
        return;
    // move() on a child widget takes the parent's coordinates, so the screen position is converted
    // first.
    QPoint at = area->mapFromGlobal(globalPointer - m_grab);
    // Always inside the exam room: the caption can be reached again.
    at.setX(std::clamp(at.x(), 0, std::max(0, area->width() - width())));
    // A room 700 high and a window 200 high allow y from 0 to 500. If the room is smaller than the
    // window the difference is negative, and max keeps the upper bound at 0, because std::clamp
    // requires that it not be below the lower one.
    at.setY(std::clamp(at.y(), 0, std::max(0, area->height() - height())));
    move(at);
}

// Not a minimise by the desktop: the client area is hidden and the window shrinks to its caption
// bar plus two border pixels, staying inside the room.
void ExamQuestionWindow::setMinimised(bool minimised)
{
    m_minimised = minimised;
    client->setVisible(!minimised);
    minimiseButton->setIcon(style()->standardIcon(minimised ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMinButton));
    minimiseButton->setToolTip(minimised ? QStringLiteral("还原") : QStringLiteral("最小化"));
    minimiseButton->setAccessibleName(minimiseButton->toolTip());
    // Must come before the clamping below, which reads height(). With the old, collapsed height a
    // window restored at the room's bottom edge would be left hanging out of it.
    resize(kClientSize.width() + 2, (minimised ? 0 : kClientSize.height()) + kCaptionHeight + 2);
    if (QWidget* area = parentWidget()) {
        // Restored near the room's lower edge, the whole window comes back into the room.
        QPoint at = pos();
        at.setX(std::clamp(at.x(), 0, std::max(0, area->width() - width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, area->height() - height())));
        move(at);
    }
    update();
}

void ExamQuestionWindow::bringToFront()
{
    show();
    raise();
    // raise() leaves a native window where it is when the widget is already
    // last among its siblings; the program's window must lie beneath.
    if (QWindow* w = windowHandle())
        w->raise();
}

void ExamQuestionWindow::setCaption(const QString& caption) { captionText->setText(caption); }
QString ExamQuestionWindow::caption() const { return captionText->text(); }

// Builds the heading, the indented question text and, if bs is not empty, the mark on a line of
// its own.
void ExamQuestionWindow::showRequirement(const QString& ti, const QString& bs)
{
    QString text = QStringLiteral("要求:\n  ") + ti;
    if (!bs.isEmpty())
        text += QStringLiteral("\n     ") + bs;
    RichEdit1->setPlainText(text);
}

// stepInPaper greys a button only when a click finds the paper's end. The pad can jump to any
// position, so an earlier greying may no longer hold; toggleQuestionPad enables both, and the next
// failing step greys the right one again.
void ExamQuestionWindow::enableNavigation()
{
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
}

// --- the exam clock ---

void ExamQuestionWindow::stopClock()
{
    // Stopping the timer alone is not enough: while minutes remain, the next showEvent would start
    // it again.
    m_clockStopped = true;
    Timer1->stop();
}

bool ExamQuestionWindow::clockRunning() const { return Timer1->isActive(); }

// Label4's text is the only store of the remaining time; there is no separate counter, so changing
// that text changes the clock. Text that is not a number reads as 0.
int ExamQuestionWindow::remainingMinutes() const { return Label4->text().trimmed().toInt(); }

void ExamQuestionWindow::showAgain() { bringToFront(); }

void ExamQuestionWindow::tick()
{
    if (m_changing) {
        // A question program is being opened: the minute counts once it is there.
        ++m_heldTicks;
        return;
    }
    Label4->setText(QString::number(remainingMinutes() - 1));
    ProgressBar1->setValue(std::min(ProgressBar1->maximum(), ProgressBar1->value() + 1));
    // The end is recognised only by the exact value 0, so the count has to go down one minute at a
    // time; this is why held ticks are replayed singly.
    if (Label4->text().trimmed() == QLatin1String("0")) {
        hide();
        // Stopped before control passes to HandIn, so that no later timeout counts on below 0.
        stopClock();
        HandIn::timeUp(*this);
    }
}

void ExamQuestionWindow::afterChange()
{
    // With 5 minutes left and 2 held ticks, this leaves 3. The m_changing test is essential, as
    // tick() would otherwise put back each tick taken off and the loop would not end. If a
    // replayed tick ends the exam, the stopped timer ends the loop too.
    while (m_heldTicks > 0 && !m_changing && Timer1->isActive()) {
        --m_heldTicks;
        tick();
    }
    // Ticks left over once the clock has stopped are dropped, not charged later.
    if (!Timer1->isActive())
        m_heldTicks = 0;
}

// --- changes of question ---

bool ExamQuestionWindow::stepInPaper(bool forward, PaperRow* row)
{
    // Finds the neighbour of the host's current question and fills *row with it. For a paper with
    // th 12, 40, 7 in id order and 40 current, forward gives 7 and backward gives 12. Returns
    // false, with the query deactivated and *row untouched, when there is no neighbour.
    Query& q = m_room->query();
    const int js = m_room->host()->currentTh;
    q.setSql(kPaper);
    q.activate();
    q.first();
    if (forward)
        while (!q.eof())
            q.next();   // stays on the last row
    if (q.recordCount() == 0) {
        q.deactivate();
        return false;
    }
    // The query now stands on the outermost row in the direction of travel. If that is the current
    // question there is nothing beyond it, and the button just used is greyed.
    if (thOf(q) == js) {
        q.deactivate();
        (forward ? BitBtn2 : BitBtn1)->setEnabled(false);
        return false;
    }
    (forward ? BitBtn1 : BitBtn2)->setEnabled(true);
    bool found = false;
    for (q.first(); !q.eof(); q.next()) {
        if (thOf(q) != js)
            continue;
        // Neither move can run off the paper, because the check above has already ruled out that
        // the current question is the outermost row on this side.
        if (forward)
            q.next();
        else
            q.prior();
        found = true;
        break;
    }
    if (!found) {
        // The current question is not in the paper: nothing to move to.
        q.deactivate();
        return false;
    }
    row->th = thOf(q);
    row->ti = q.fieldText(QStringLiteral("ti"));
    row->bs = q.fieldText(QStringLiteral("bs"));
    row->position = q.recNo();
    setCaption(positionCaption(row->position));
    // Records the question as opened before its program is started; recolourPad later reads fw to
    // choose the Opened state.
    q.edit();
    q.setField(QStringLiteral("fw"), QStringLiteral("1"));
    q.post();
    q.deactivate();
    return true;
}

// A click that arrives while a change is under way does not step; it only restarts the room's
// timer.
void ExamQuestionWindow::previousQuestion()
{
    if (idleFlag == QuestionHost::IdleFlag::Idle) {
        idleFlag = QuestionHost::IdleFlag::Busy;
        // Created before the panel is hidden, so its destructor shows the panel again even if
        // there is no neighbour or opening the program throws.
        ChangeScope scope(m_changing, m_room->Panel2, this, [this] { afterChange(); });
        PaperRow row;
        if (stepInPaper(false, &row)) {
            m_room->Panel2->hide();
            // repaint() draws at once, whereas update() would wait for the event loop, which is
            // not reached until the opening below has returned or runs it itself.
            m_room->repaint();
            m_room->host()->openQuestionProgram(row.th);
            bringToFront();
            showRequirement(row.ti, row.bs);
        }
        // A bank error above ends the handler and leaves the flag Busy.
        idleFlag = QuestionHost::IdleFlag::Idle;
    }
    // The room's own timer, not this window's minute clock. QTimer::start on a running timer
    // begins its interval anew.
    m_room->Timer1->start();
}

void ExamQuestionWindow::nextQuestion()
{
    if (idleFlag == QuestionHost::IdleFlag::Idle) {
        idleFlag = QuestionHost::IdleFlag::Busy;
        ChangeScope scope(m_changing, m_room->Panel2, this, [this] { afterChange(); });
        PaperRow row;
        if (stepInPaper(true, &row)) {
            m_room->Panel2->hide();
            m_room->repaint();
            m_room->host()->openQuestionProgram(row.th);
            showRequirement(row.ti, row.bs);
            // The scope's destructor would show the panel too, but only after bringToFront;
            // showing it here lets the window be raised last.
            m_room->Panel2->show();
            bringToFront();
        }
    }
    // After a bank error the next 下一题 only makes the window idle again.
    idleFlag = QuestionHost::IdleFlag::Idle;
    m_room->Timer1->start();
}

void ExamQuestionWindow::redoQuestion()
{
    // A click while Busy does not reopen anything. It only clears the flag, so after a change that
    // failed with an error the following click works again.
    if (idleFlag != QuestionHost::IdleFlag::Idle) {
        idleFlag = QuestionHost::IdleFlag::Idle;
        return;
    }
    idleFlag = QuestionHost::IdleFlag::Busy;
    {
        ChangeScope scope(m_changing, m_room->Panel2, this, [this] { afterChange(); });
        m_room->Panel2->hide();
        m_room->repaint();
        // The closed program empties its jc; the new run writes its own.
        m_room->host()->openQuestionProgram(m_room->host()->currentTh);
        m_room->connection().close();
    }
    // Placed after the inner block so that the scope has already shown the panel when the window
    // is raised. The requirement text needs no update, since the question is the same.
    bringToFront();
    idleFlag = QuestionHost::IdleFlag::Idle;
}

void ExamQuestionWindow::markQuestion()
{
    Query& q = m_room->query();
    q.setSql(kQuestion, {QString::number(m_room->host()->currentTh)});
    q.activate();
    // Only a blank bs is written, so a second click neither changes the row nor adds a second mark
    // line; nothing here takes a mark away. The eof test covers a current question without a row.
    if (!q.eof() && q.fieldText(QStringLiteral("bs")).trimmed().isEmpty()) {
        q.edit();
        q.setField(QStringLiteral("bs"), kMark);
        q.post();
        QString text = RichEdit1->toPlainText();
        RichEdit1->setPlainText(text + QLatin1Char('\n') + kMarkLine);
    }
    q.deactivate();
}

void ExamQuestionWindow::toggleQuestionPad()
{
    enableNavigation();
    QWidget* overlay = m_room->Panel1;
    if (overlay->isVisible()) {
        overlay->hide();
    } else {
        overlay->show();
        overlay->raise();
        if (QWindow* w = overlay->windowHandle())
            w->raise();
        Query& q = m_room->query();
        // Done once per window: the number of pad positions is fixed at the first opening, and
        // later openings only recolour them.
        if (padPending) {
            m_room->connection().open();
            q.setSql(kPadCount);
            q.activate();
            const int count = q.recordCount();
            q.deactivate();
            m_room->connection().close();
            padPending = false;
            QuestionPad::Layout layout;
            layout.left = 20;
            layout.leftStep = 35;
            layout.top = 25;
            layout.topStep = 30;
            layout.perRow = 10;
            QuestionPad::build(m_room->Panel3, count, layout, [this](int p) { jumpFromPad(p); }, RzBitBtn1);
        }
        // Repeated at each opening, because fw and bs may have changed since the pad was last
        // seen.
        recolourPad();
    }
    // The window goes away whether the overlay was shown or hidden; after a choice on the pad,
    // jumpFromPad brings it back.
    hide();
}

void ExamQuestionWindow::recolourPad()
{
    Query& q = m_room->query();
    m_room->connection().open();
    q.setSql(kPadPaper);
    q.activate();
    // One state per question in the paper's id order. That order must match the one jumpFromPad
    // searches, or the colours would belong to other questions than the positions lead to.
    QList<QuestionPad::State> states;
    for (q.first(); !q.eof(); q.next()) {
        if (!q.fieldText(QStringLiteral("bs")).trimmed().isEmpty())
            states << QuestionPad::State::Current;   // marked: red wins
        else if (q.fieldText(QStringLiteral("fw")).trimmed() == QLatin1String("1"))
            states << QuestionPad::State::Opened;
        else
            states << QuestionPad::State::Unopened;
    }
    q.deactivate();
    m_room->connection().close();
    QuestionPad::recolour(m_room->Panel3, states);
}

void ExamQuestionWindow::jumpFromPad(int position)
{
    m_room->Panel1->hide();
    // Whatever happens below, the candidate gets the window back.
    struct ShowAgain {
        ExamQuestionWindow* window;
        ~ShowAgain() { window->bringToFront(); }
    } showAgain{this};
    QString ti;
    if (idleFlag == QuestionHost::IdleFlag::Idle) {
        idleFlag = QuestionHost::IdleFlag::Busy;
        // No panel is passed because this path does not hide Panel2; the scope is here only to
        // hold back the clock.
        ChangeScope scope(m_changing, nullptr, this, [this] { afterChange(); });
        Query& q = m_room->query();
        m_room->connection().open();
        q.setSql(kPadPaper);
        q.activate();
        // Stays 0 if no row has this position, and then no program is opened.
        int th = 0;
        for (q.first(); !q.eof(); q.next()) {
            if (q.recNo() != position)
                continue;
            th = thOf(q);
            q.edit();
            q.setField(QStringLiteral("fw"), QStringLiteral("1"));
            q.post();
            break;
        }
        setCaption(positionCaption(position));
        q.deactivate();
        m_room->connection().close();
        if (th != 0) {
            // Moves the starting point for 上一题 and 下一题, since stepInPaper looks for the neighbour
            // of currentTh.
            m_room->host()->currentTh = th;
            q.setSql(kQuestion, {QString::number(th)});
            q.activate();
            ti = q.fieldText(QStringLiteral("ti"));
            q.deactivate();
            // The host panel stays on screen; the current question reopens too.
            m_room->host()->openQuestionProgram(th);
            q.deactivate();
        }
    }
    // No marking line after a jump.
    RichEdit1->setPlainText(QStringLiteral("要求:\n  ") + ti);
    m_room->connection().close();
    idleFlag = QuestionHost::IdleFlag::Idle;
}

// --- the other buttons ---

void ExamQuestionWindow::endExam()
{
    // Only hides the window; Timer1 is not stopped here.
    hide();
    HandIn::confirm(*this);
}

void ExamQuestionWindow::showExamineeInfo()
{
    // The first argument is the top-level window around the room, while the point is this child
    // window's own corner on the screen.
    ExamineeInfo::showOver(window(), mapToGlobal(QPoint(0, 0)), m_room->seat(), m_room->identity());
}

void ExamQuestionWindow::showOperationTips()
{
    // Although the dialog has a parent, the unique_ptr deletes it when the handler returns;
    // otherwise each click would leave one more dialog behind until the parent goes. Deleting it
    // also removes it from the parent, so it is not deleted twice.
    auto tips = std::make_unique<OperationTips>(window());
    MessageBox::exec(tips.get());
}

void ExamQuestionWindow::popUpInputMethods()
{
    // Label3 is nested in Panel1 and client, so its x is mapped to this window first and then to
    // the screen. The y is a fixed distance from the window's top.
    PopupMenu1->popup(mapToGlobal(QPoint(Label3->mapTo(this, QPoint(0, 0)).x(), 175)));
}

void ExamQuestionWindow::chooseInputMethod(const QString& name)
{
    // Passes the same Exam rule that built the menu, so that name is looked up under the rule it
    // came from.
    QuestionHost::chooseInputMethod(QuestionHost::InputMethodRule::Exam, m_room->query(), name);
}
