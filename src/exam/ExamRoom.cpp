#include "exam/ExamRoom.h"

#include "exam/ExamLook.h"
#include "exam/ExamPaper.h"
#include "exam/ExamQuestionWindow.h"
#include "exam/ExamineeInfo.h"
#include "host/QuestionHost.h"
#include "ui/Errors.h"
#include "ui/Pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// A new exam leaves no trace of the last one.
const char* const kReset[] = {
    "update sbsti set xz=''", "update sbsti set dqwz='2'", "update sbsti set fw=''",
    "update sbsti set ks=''", "update sbsti set bs=''",   "update sbsti set jc=''",
};
const QString kLegend = QStringLiteral("说明：\n     红色代表已经标记的题，\n     绿色代表已经访问的题，\n     白色代表为没访问的题。");
}  // namespace

ExamRoom::ExamRoom(const QString& paperLine, QWidget* parent) : FullScreenForm(parent), m_paperLine(paperLine)
{
    setObjectName(QStringLiteral("Tmnks3"));
    setWindowTitle(QStringLiteral("模拟考场"));
    m_connection.useBank();
    ensureBuilt();
    m_host = new QuestionHost(Panel2, m_connection, this);
}

ExamRoom::~ExamRoom()
{
    // The examinee card lives on after the exam.
    ExamineeInfo::release(this);
}

void ExamRoom::setExaminee(const QString& seat, const QString& identity)
{
    m_seat = seat;
    m_identity = identity;
}

QPoint ExamRoom::panelPosition(const QRect& screen) { return {screen.width() / 2 - 395, screen.height() / 2 - 303}; }

void ExamRoom::build()
{
    const QRect screen = screenGeometry();
    const int w = screen.width(), h = screen.height();

    // The banner first: the host panel covers it except while a question changes.
    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(w / 2 - 180, h / 2 - 180, 490, 160);
    Image4->setScaledContents(true);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(QRect(panelPosition(screen), QSize(800, 601)));
    ExamLook::fill(Panel2, ExamLook::kMoneyGreen);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, w, h);
    ExamLook::fill(Panel1, palette().color(QPalette::Window));   // the program beneath is covered
    Panel1->hide();
    Panel3 = new QFrame(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(w / 2 - 194, h / 2 - 200, 373, 261);
    // A lowered bevel inside a raised one (light, dark at the top and left;
    // dark, light at the bottom and right): a dark line on all four sides.
    // A lowered bevel alone is light on the right and at the bottom, which
    // the light overlay around it swallows.
    Panel3->setFrameStyle(QFrame::Box | QFrame::Raised);
    Panel3->setLineWidth(1);
    Panel3->setMidLineWidth(0);
    ExamLook::fill(Panel3, palette().color(QPalette::Window));
    Label1 = new QLabel(kLegend, Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Four lines of this face need more than the 57 pixels of the design's face.
    Label1->setGeometry(32, 180, 233, 74);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(ExamLook::song(13));
    Label1->setStyleSheet(QStringLiteral("color:#008000;background:transparent;"));
    BitBtn1 = new QPushButton(QStringLiteral("关闭选题"), Panel3);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAccessibleName(QStringLiteral("关闭选题"));
    BitBtn1->setGeometry(271, 215, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &ExamRoom::closePad);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (m_questionWindow)
            m_questionWindow->enableNavigation();
    });

    Errors::reported([this] { Pictures::show(Image4, QStringLiteral("mnks_wait.jpg")); });
}

ExamRoom::SetUp ExamRoom::setUp()
{
    m_connection.open();
    const ExamPaper paper(m_paperLine);
    // Before anything is written: an empty paper keeps the last exam's marks.
    if (paper.availableRows(m_query) == 0)
        return SetUp::EmptyPaper;

    // Where the question programs are to stand: the host panel's screen point.
    const QRect screen = screenGeometry();
    const QPoint at = panelPosition(screen);
    QuestionHost::publishExamPosition(m_query, screen.x() + at.x(), screen.y() + at.y());

    for (const char* statement : kReset) {
        m_query.setSql(QString::fromLatin1(statement));
        m_query.execute();
        m_query.deactivate();
    }
    paper.mark(m_query);

    m_connection.close();
    m_query.setSql(QStringLiteral("select * from sbsti where xz='1' order by id"));
    m_query.activate();
    m_query.first();
    if (m_query.eof()) {
        m_query.deactivate();
        return SetUp::EmptyPaper;
    }
    m_query.edit();
    m_query.setField(QStringLiteral("fw"), QStringLiteral("1"));
    m_query.post();
    const int js = m_query.fieldText(QStringLiteral("th")).trimmed().toInt();
    const QString ti = m_query.fieldText(QStringLiteral("ti"));
    const QString bs = m_query.fieldText(QStringLiteral("bs"));
    m_query.deactivate();
    m_connection.close();
    m_connection.open();

    // The first opening closes nothing. A failure has been told; the room stays usable.
    m_host->openQuestionProgram(js);
    m_query.deactivate();
    m_connection.close();

    m_questionWindow = new ExamQuestionWindow(this);
    m_questionWindow->move(Panel2->pos() + kQuestionWindowOffset);
    m_questionWindow->show();
    m_questionWindow->showRequirement(ti, bs);
    stackOverlays();
    return SetUp::Ready;
}

void ExamRoom::stackOverlays()
{
    // The room's children are native windows (the host panel is one, and its
    // siblings follow); the window system stacks them in the order they were
    // made, whatever the order of the widgets. Stack them explicitly: the
    // banner under the host panel, the pad and the question window above the
    // program's window.
    Image4->lower();
    Panel2->raise();
    Panel1->winId();
    Panel1->raise();
    if (m_questionWindow) {
        m_questionWindow->winId();
        m_questionWindow->raise();
    }
}

void ExamRoom::showEvent(QShowEvent* event)
{
    FullScreenForm::showEvent(event);
    stackOverlays();
}

void ExamRoom::closePad()
{
    Panel1->hide();
    if (m_questionWindow)
        m_questionWindow->bringToFront();
}

void ExamRoom::closeRoom()
{
    ExamineeInfo::release(this);
    m_host->closeQuestionProgram();
    m_query.deactivate();
    m_connection.close();
    finish(QDialog::Accepted);
}
