/*
 * Builds one hand-in confirmation from a fixed plan chosen by its step, draws its frame itself and
 * ends with one of two answer codes. The constructor makes the caption bar, client area and
 * buttons, and placeParts() fits the outer parts to the box now and after each resize. Both
 * buttons and dismiss() go through answer(), which raises the flag that closeEvent() checks, so a
 * close request from elsewhere is ignored. The border width decides the layout offsets as well as
 * how the frame is painted.
 */
#include "exam/HandInBox.h"

#include "exam/ExamLook.h"
#include "exam/FullScreenForm.h"
#include "ui/WindowDrag.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QWindow>

namespace {
// What differs between the three boxes. The size and the button positions are those of the client
// area, without border and caption bar.
struct BoxPlan {
    const char* name;
    QString caption;
    QSize client;
    QString text;
    QPoint handIn;     // 交  卷
    QPoint goOn;       // 继续答题
    bool sizeable;
};

const QString kQuestion = QStringLiteral("您确定是否要交卷?");

BoxPlan planOf(HandInBox::Step step)
{
    switch (step) {
    case HandInBox::Step::First:
        return {"Tmnksts1", QStringLiteral("信息提示"), {318, 182}, kQuestion, {48, 128}, {192, 128}, false};
    case HandInBox::Step::Second:
        return {"Tmnksts2", QStringLiteral("提示信息"), {523, 188},
                QStringLiteral("按\"交卷\"按钮将要退出考场,并且不能重新登陆!\n\n") + kQuestion, {96, 139}, {304, 139}, true};
    // Third leaves the switch for the return after it, which gives the function a result on every
    // path.
    case HandInBox::Step::Third:
        break;
    }
    return {"Tmnksts3", QStringLiteral("提示信息"), {287, 195},
            QStringLiteral("您还有题目未完成!\n\n") + kQuestion, {40, 136}, {170, 136}, true};
}

const QSize kButtonSize{75, 25};

QPushButton* boxButton(QWidget* parent, const char* name, const QString& text, const QPoint& at)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // The double space only spreads the letters on the button: "交  卷" gets the accessible name
    // "交卷".
    b->setAccessibleName(text.simplified().remove(QLatin1Char(' ')));
    b->setGeometry(QRect(at, kButtonSize));
    // With auto-default off, keyboard focus does not turn a button into the default one, so Enter
    // keeps meaning 继续答题, which the constructor makes the default.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    // Raised text: a light shadow under dark letters.
    b->setStyleSheet(QStringLiteral("QPushButton{font-weight:bold;color:#1a1a1a;}"));
    return b;
}
}  // namespace

HandInBox::HandInBox(Step step, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_step(step)
{
    const BoxPlan s = planOf(step);
    setObjectName(QString::fromLatin1(s.name));
    setWindowTitle(s.caption);
    setModal(true);
    setProperty("modalText", s.text);
    m_border = s.sizeable ? 3 : 1;
    // The border counts on both sides, the caption bar once. The first box has border 1, so its
    // 318x182 client gives a 320x206 window; the second has border 3, and 523x188 becomes 529x216.
    const QSize frame(2 * m_border, 2 * m_border + kCaptionHeight);
    if (s.sizeable) {
        resize(s.client + frame);
        // The grip can only enlarge the box: below the planned size the fixed button positions
        // would no longer fit.
        setMinimumSize(s.client + frame);
    } else {
        setFixedSize(s.client + frame);
    }

    captionBar = new QWidget(this);
    captionBar->setObjectName(QStringLiteral("captionBar"));
    captionBar->setAttribute(Qt::WA_StyledBackground);
    captionBar->setStyleSheet(QStringLiteral(
        "#captionBar{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #0a246a,stop:1 #a6caf0);}"));
    captionText = new QLabel(s.caption, captionBar);
    captionText->setObjectName(QStringLiteral("captionText"));
    captionText->setFont(ExamLook::sans(12, true));
    captionText->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    captionText->move(6, 0);
    captionText->resize(captionText->sizeHint().width(), kCaptionHeight);
    new WindowDrag(this, captionBar);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(m_border, m_border + kCaptionHeight, s.client.width(), s.client.height());

    Label1 = new QLabel(s.text, client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ExamLook::kai(20, true));
    Label1->setStyleSheet(QStringLiteral("color:#000000;"));
    Label1->setAlignment(Qt::AlignCenter);
    // The text fills the space above the buttons.
    Label1->setGeometry(8, 8, s.client.width() - 16, s.handIn.y() - 16);

    BitBtn1 = boxButton(client, "BitBtn1", QStringLiteral("交  卷"), s.handIn);
    BitBtn2 = boxButton(client, "BitBtn2", QStringLiteral("继续答题"), s.goOn);
    BitBtn2->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { answer(HandInPaper); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { answer(ContinueExam); });

    // The grip is created after the client area and so lies above it; the two overlap in the
    // bottom right corner.
    if (s.sizeable) {
        auto* grip = new QSizeGrip(this);
        grip->setObjectName(QStringLiteral("sizeGrip"));
        grip->resize(grip->sizeHint());
    }
    // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
    // done here.
    placeParts();
}

void HandInBox::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeParts();
}

// Only the caption bar, client area and grip follow the box's size. The text and the buttons keep
// their planned places inside the client area. Both captionBar and client must exist before this
// is called.
void HandInBox::placeParts()
{
    captionBar->setGeometry(m_border, m_border, width() - 2 * m_border, kCaptionHeight);
    client->resize(width() - 2 * m_border, height() - 2 * m_border - kCaptionHeight);
    if (auto* grip = findChild<QSizeGrip*>())
        grip->move(width() - grip->width(), height() - grip->height());
}

void HandInBox::paintEvent(QPaintEvent*)
{
    // A thin dark frame, or a raised one for the boxes that can be sized.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle's size, so
    // it is shrunk to stay visible.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(outer);
    // White along the top and left and grey along the bottom and right, one pixel inside the dark
    // line, make the frame look raised.
    if (m_border > 1) {
        p.setPen(QColor(255, 255, 255));
        p.drawLine(outer.topLeft() + QPoint(1, 1), outer.topRight() + QPoint(-1, 1));
        p.drawLine(outer.topLeft() + QPoint(1, 1), outer.bottomLeft() + QPoint(1, -1));
        p.setPen(QColor(128, 128, 128));
        p.drawLine(outer.bottomLeft() + QPoint(1, -1), outer.bottomRight() + QPoint(-1, -1));
        p.drawLine(outer.topRight() + QPoint(-1, 1), outer.bottomRight() + QPoint(-1, -1));
    }
}

QString HandInBox::text() const { return Label1->text(); }

// HandIn::timeUp() marks the exam as over before calling this, so HandIn::confirm() does not take
// the answer as a wish to go on and show the question window again.
void HandInBox::dismiss() { answer(ContinueExam); }

void HandInBox::answer(int code)
{
    m_answering = true;
    done(code);
    m_answering = false;
}

void HandInBox::closeEvent(QCloseEvent* event)
{
    if (m_answering)
        event->accept();
    else
        event->ignore();
}

void HandInBox::showEvent(QShowEvent* event)
{
    // Centred on the screen the exam runs on.
    const QRect screen = FullScreenForm::screenGeometry();
    // On a 1920x1080 screen at the origin the 320x206 box goes to (800, 437). Adding the screen's
    // own x and y keeps it right on a second monitor.
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
    if (QWindow* w = windowHandle())
        w->setScreen(FullScreenForm::examScreen());
    QDialog::showEvent(event);
}
