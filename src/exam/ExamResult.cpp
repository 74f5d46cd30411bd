/*
 * Scores a finished paper from its bank rows, shows the outcome and acts on the candidate's
 * answer. One pass in score() over the rows marked xz='1' fills m_solved and m_outcomes; the
 * result line, the history record and the choice between practice and the catalogue draw on these,
 * so score() has to run before them. Scoring goes through the exam room's connection and query,
 * while clearing the marks uses the form's own pair. Both answers stop the exam clock and end the
 * form through finish().
 */
#include "exam/ExamResult.h"

#include "exam/ExamLook.h"
#include "exam/ExamPaper.h"
#include "exam/ExamQuestionWindow.h"
#include "exam/ExamRoom.h"
#include "ui/Errors.h"
#include "ui/MessageBox.h"
#include "ui/ModuleHost.h"
#include "ui/QuestionPad.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

const QString ExamResult::kNoWrongQuestions =
    QStringLiteral("打开过的题目都做对了，没有要练习的错题。\n没有打开过的题目不算做对，也按错题计分。");
const QString ExamResult::kAllSolved = QStringLiteral("全部题目都做对了，没有要练习的错题。");

namespace {
constexpr double kPointsPerQuestion = 2.5;
const QColor kResultGreen{0, 128, 0};
const QColor kBackdrop{16, 62, 128};

// Ten buttons 28 wide at a step of 35 reach from 20 to 363, inside the panel's 387. Forty
// questions take four rows, the last ending at 115 + 23 = 138, clear of Label1 at 170. A larger
// paper or step has to be checked against that label.
QuestionPad::Layout padLayout()
{
    QuestionPad::Layout layout;
    layout.left = 20;
    layout.leftStep = 35;
    layout.top = 25;
    layout.topStep = 30;
    layout.width = 28;
    layout.height = 23;
    layout.perRow = 10;
    return layout;
}

QPushButton* answerButton(QWidget* parent, const char* name, const QString& text, const QPoint& at)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(text);
    b->setGeometry(QRect(at, QSize(75, 25)));
    b->setFont(ExamLook::sans(13, true));
    b->setCursor(Qt::PointingHandCursor);
    // Money green, the border lighting up under the pointer.
    b->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:#1a1a1a;border:1px solid #7f9f7f;border-radius:2px;}"
                                    "QPushButton:hover{border:1px solid #ffffff;}"
                                    "QPushButton:pressed{background:#a9c9a9;}")
                         .arg(ExamLook::kMoneyGreen.name()));
    return b;
}
}  // namespace

ExamResult::ExamResult(ExamQuestionWindow* questionWindow, QWidget* parent)
    : FullScreenForm(parent), m_window(questionWindow)
{
    setObjectName(QStringLiteral("Tmnksts4"));
    setWindowTitle(QStringLiteral("错题训练"));
    // The paper line is copied now because m_window is a guarded pointer and may be null later,
    // when record() and clearFixedMarks() still need the line.
    if (questionWindow && questionWindow->room())
        m_paperLine = questionWindow->room()->paperLine();
    m_connection.useBank();   // opened only to clear the marks
}

ExamResult::~ExamResult() = default;

void ExamResult::build()
{
    ExamLook::fill(this, kBackdrop);
    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->resize(387, 264);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ExamLook::fill(Panel3, QColor(236, 233, 216));

    RzBitBtn1 = new QPushButton(Panel3);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setFont(ExamLook::sans(12, true));
    RzBitBtn1->hide();

    Label1 = new QLabel(Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(32, 170, 345, 17);
    Label1->setFont(ExamLook::song(13));
    Label1->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(kResultGreen.name()));

    Label2 = new QLabel(QStringLiteral("是否错题练习？"), Panel3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 210, 153, 33);
    Label2->setFont(ExamLook::kai(16, true));
    // Takes over the style set on Label1 above, so Label1 has to be styled first.
    Label2->setStyleSheet(Label1->styleSheet());

    RzBitBtn2 = answerButton(Panel3, "RzBitBtn2", QStringLiteral("是"), QPoint(184, 209));
    RzBitBtn3 = answerButton(Panel3, "RzBitBtn3", QStringLiteral("否"), QPoint(288, 209));
    connect(RzBitBtn2, &QPushButton::clicked, this, &ExamResult::trainWrongQuestions);
    connect(RzBitBtn3, &QPushButton::clicked, this, &ExamResult::backToCatalogue);
}

// Seven solved questions give 17.5 and eight give 20: the shortest form drops needless zeros.
// Group separators are omitted whatever the locale.
QString ExamResult::scoreText(int solved, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(solved * kPointsPerQuestion, 'f', QLocale::FloatingPointShortest);
}

QString ExamResult::resultLine(int solved, const QLocale& locale)
{
    return QStringLiteral("蓝色-正确(%1)题,红色-错误(%2)题,得分：%3分.")
        .arg(solved)
        .arg(kQuestionsCounted - solved)
        .arg(scoreText(solved, locale));
}

// Meant to run once for an exam: the solved rows lose xz on the way, so a second pass would no
// longer select them and would count them neither as solved nor in m_outcomes.
void ExamResult::score()
{
    ensureBuilt();
    const QRect screen = screenGeometry();
    // 194 is half the panel's width, so it stands centred across; 200 is more than half its height
    // of 264, so it sits 68 pixels above the middle. On a 1920 x 1080 screen it lands at 766, 340.
    Panel3->move(screen.width() / 2 - 194, screen.height() / 2 - 200);

    ExamRoom* room = m_window ? m_window->room() : nullptr;
    if (!room)
        return;
    Connection& connection = room->connection();
    Query& query = room->query();
    // The number of buttons must be known before any can be painted, so the rows are counted in a
    // query of their own, ahead of the scoring pass and before a solved row loses xz.
    if (m_padPending) {
        m_padPending = false;
        connection.open();
        query.setSql(QStringLiteral("select * from sbsti where xz='1'"));
        query.activate();
        const int count = query.recordCount();
        query.deactivate();
        connection.close();
        QuestionPad::build(Panel3, count, padLayout(), nullptr, RzBitBtn1);   // a click does nothing
    }

    connection.open();
    query.setSql(QStringLiteral("select * from sbsti where xz='1' order by id"));
    query.activate();
    query.first();
    m_solved = 0;
    m_outcomes.clear();
    // Counts rows in id order from 1 and picks the pad button for each. It has to advance for
    // unopened rows too, or every later colour would land on the wrong button.
    int position = 1;
    while (!query.eof()) {
        ExamHistory::QuestionOutcome outcome{query.fieldText(QStringLiteral("th")).trimmed().toInt()};
        QPushButton* button = QuestionPad::button(Panel3, position);
        // ks is tested before fw because a solved question may have been opened as well; it must
        // count as solved, not wrong. A row with neither mark keeps its button unpainted and its
        // default outcome, but still enters m_outcomes.
        if (query.fieldText(QStringLiteral("ks")).trimmed() == QStringLiteral("1")) {
            ++m_solved;
            outcome.outcome = ExamHistory::Outcome::Solved;
            QuestionPad::paint(button, QuestionPad::State::Done);
            query.edit();
            query.setField(QStringLiteral("xz"), QString());
            query.post();
        } else if (query.fieldText(QStringLiteral("fw")).trimmed() == QStringLiteral("1")) {
            outcome.outcome = ExamHistory::Outcome::Wrong;
            QuestionPad::paint(button, QuestionPad::State::Current);
        }
        m_outcomes << outcome;
        query.next();
        ++position;
    }
    query.deactivate();
    connection.close();
    ExamLook::showValue(Label1, QStringLiteral("考试结果"), resultLine(m_solved));
}

// Reads what score() left behind; the number of questions is that of the rows scored, not
// kQuestionsCounted.
ExamHistory::Record ExamResult::record(int minutesUsed, bool endedByClock) const
{
    ExamHistory::Record r;
    r.finishedAt = QDateTime::currentDateTime();
    r.paper = m_paperLine;
    r.questions = int(m_outcomes.size());
    r.solved = m_solved;
    r.score = m_solved * kPointsPerQuestion;
    r.minutesUsed = minutesUsed;
    r.endedByClock = endedByClock;
    r.outcomes = m_outcomes;
    return r;
}

void ExamResult::clearFixedMarks()
{
    const ExamPaper paper(m_paperLine);
    if (paper.kind() != ExamPaper::Kind::Fixed)
        return;   // a random paper keeps its marks until the next exam starts
    m_connection.open();
    // Selects by the paper's number rather than by xz, since scoring has already taken xz from the
    // solved rows. Only bs is emptied, so the xz and fw marks that define the wrong questions
    // survive.
    m_query.setSql(QStringLiteral("select * from sbsti where gdks=? order by id"), {QString::number(paper.fixedNumber())});
    m_query.activate();
    m_query.first();
    while (!m_query.eof()) {
        m_query.edit();
        m_query.setField(QStringLiteral("bs"), QString());
        m_query.post();
        m_query.next();
    }
    m_query.deactivate();
    m_connection.close();
}

// Can be lower than the count in the result line: with 40 rows, 30 solved and 6 more opened, the
// line says 10 wrong and this returns 6, as the 4 unopened ones are left out.
int ExamResult::wrongQuestions() const
{
    return int(std::count_if(m_outcomes.cbegin(), m_outcomes.cend(), [](const ExamHistory::QuestionOutcome& o) {
        return o.outcome == ExamHistory::Outcome::Wrong;
    }));
}

void ExamResult::trainWrongQuestions()
{
    // Wrong-question practice holds the questions opened and not solved; with
    // none of them it would open empty. Say why, and go back to the catalogue.
    if (wrongQuestions() == 0) {
        MessageBox::information(m_solved == m_outcomes.size() ? kAllSolved : kNoWrongQuestions, this);
        backToCatalogue();
        return;
    }
    if (m_window)
        m_window->stopClock();
    // The form cannot be closed otherwise: an error is told and the way goes on.
    Errors::reported([this] { clearFixedMarks(); });
    // Reported apart from the clearing above, so that a failure there does not keep the practice
    // from opening. Without a module host nothing opens, and the form still ends.
    Errors::reported([] {
        if (ModuleHost* host = ModuleHost::instance())
            host->openWrongQuestionPractice();
    });
    finish(QDialog::Accepted);
}

// Also the way out of trainWrongQuestions() when there is nothing to practise. Rejected tells the
// caller of the modal run that no practice was chosen.
void ExamResult::backToCatalogue()
{
    if (m_window)
        m_window->stopClock();
    Errors::reported([this] { clearFixedMarks(); });
    finish(QDialog::Rejected);
}
