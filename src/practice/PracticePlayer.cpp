/*
 * Plays a practice paper question by question: rows of the sbsti table are read through one shared
 * query, and each question is opened by number in its own program over Panel2. The constructor
 * lays out the form and opens the bank; startPractice then picks the first question, and the arrow
 * buttons and the pad both change currentTh and reopen. The paper is read afresh for each use, so
 * position and done marks follow the table. idleFlag keeps a second move or a stop from cutting
 * into one that is under way. Stopping closes the program, updates the browser and closes the
 * form, which deletes it.
 */
#include "practice/PracticePlayer.h"

#include "ui/Errors.h"
#include "ui/ImageArea.h"
#include "ui/ModuleHost.h"
#include "ui/NoticeBox.h"
#include "ui/Pictures.h"
#include "host/QuestionHost.h"
#include "bank/Settings.h"
#include "practice/ChapterBrowser.h"
#include "ui/NoticeBox.h"
#include "practice/PracticeLook.h"
#include "ui/QuestionPad.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

namespace {
const QString kFirst = QStringLiteral("已经是第一道题了!");
const QString kLast = QStringLiteral("已经是最后一道题了!");
const QString kEmptyChapter = QStringLiteral("本章暂无题目，请选择其他章节。");
const QString kNoWrongQuestions = QStringLiteral("暂无错题，请先参加模拟考试。");
// readPaper compares the trimmed zt text with this, so a row counts as done only on an exact
// match.
const QString kDone = QStringLiteral("已完成");

// Runs its step when the scope ends, however it ends (no throwing steps).
class OnExit {
public:
    explicit OnExit(std::function<void()> step) : m_step(std::move(step)) {}
    // A destructor is noexcept by default, so an exception leaving the step would end the program.
    ~OnExit() { m_step(); }
    // A copy would run the step a second time.
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    std::function<void()> m_step;
};


// Where the pad's buttons stand in Panel3: six 28 wide to a row, spread
// evenly over the panel's 199 pixels so that the sixth column is whole
// (5 + 32 × 5 + 28 = 193), in either practice; rows of 30 from y = 31, under
// the title picture.
QuestionPad::Layout padLayout()
{
    QuestionPad::Layout layout;
    layout.left = 5;
    layout.leftStep = 32;
    layout.top = 31;
    layout.topStep = 30;
    layout.perRow = 6;
    return layout;
}

QLabel* picture(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setScaledContents(true);
    return l;
}
}  // namespace

PracticePlayer::PracticePlayer(ChapterBrowser* browser, QWidget* parent) : ModuleForm(parent), m_browser(browser)
{
    setObjectName(QStringLiteral("sbs"));
    // close() therefore also deletes the player once control is back in the event loop; callbacks
    // that may outlive it need a guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(998, 645);
    if (browser) {
        m_chapter = browser->chapterName;
        m_title = browser->chapterTitle();
        // The selection is copied as text now, so startPractice does not depend on the browser
        // still having the row or existing at all.
        const QList<QTreeWidgetItem*> selected = browser->questionList->selectedItems();
        if (!selected.isEmpty())
            m_selectedTh = selected.first()->text(0).trimmed();
    }
    buildControls();
    // Needs Panel2, so it has to follow buildControls().
    m_host = new QuestionHost(Panel2, m_connection, this);

    m_connection.useBank();
    Errors::reported([this] {
        m_connection.open();
        // Where the question programs are to stand on the screen.
        publishPosition();
    });
}

PracticePlayer::~PracticePlayer() = default;

void PracticePlayer::buildControls()
{
    // Waiting banner first: the host panel covers it except while a question is opened.
    Image4 = picture(this, "Image4", QRect(432, 208, 490, 160));
    Image4->setAccessibleName(QStringLiteral("请稍等，正在读取文件..."));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 199, 645);
    PracticeLook::fill(Panel1, PracticeLook::kSkyBlue);
    QLabel* side = picture(Panel1, "Image1", QRect(0, 25, 199, 384));
    QLabel* title = picture(Panel1, "Image2", QRect(0, 0, 199, 25));
    QLabel* strip = picture(Panel1, "Image3", QRect(0, 409, 199, 36));

    Label5 = new QLabel(Panel1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(7, 2, 205, 22);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setFont(PracticeLook::tahoma(16));
    Label5->setAttribute(Qt::WA_TranslucentBackground);
    Label5->setStyleSheet(QStringLiteral("color:#ffffff;background:transparent;"));

    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(3, 420, 195, 16);
    Label1->setFont(PracticeLook::song(14, true));
    Label1->setStyleSheet(QStringLiteral("color:#0000ff;background:transparent;"));

    Label2 = PracticeLook::vendorLink(Panel1, QStringLiteral("Label2"), QRect(45, 220, 121, 33));
    Label4 = PracticeLook::vendorLink(Panel1, QStringLiteral("Label4"), QRect(51, 257, 121, 33));
    Label2->setAccessibleName(QStringLiteral("访问官网"));   // the words of the side picture beneath
    Label4->setAccessibleName(QStringLiteral("学习交流"));

    // The question pad, hidden until "自选题目".
    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(0, 26, 199, 383);
    PracticeLook::fill(Panel3, PracticeLook::kSkyBlue);
    Panel3->hide();
    QLabel* padTitle = picture(Panel3, "Image5", QRect(-2, -3, 193, 27));
    Image6 = new ImageArea(Panel3);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setGeometry(Panel3->width() - 25, 0, 25, 23);   // whole, at the panel's right edge
    Image6->setCursor(Qt::PointingHandCursor);
    Image6->setToolTip(QStringLiteral("关闭"));
    Image6->setAccessibleName(Image6->toolTip());
    // Closing merely hides the pad. Its buttons stay built, and showQuestionPad recolours them at
    // the next opening.
    connect(Image6, &ImageArea::clicked, Panel3, &QWidget::hide);
    RzBitBtn1 = new QPushButton(Panel3);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setFont(PracticeLook::tahoma(12, true));
    RzBitBtn1->hide();

    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(0, 445, 199, 200);
    RichEdit1->setReadOnly(true);
    RichEdit1->setAccessibleName(QStringLiteral("题目要求"));
    RichEdit1->setFont(PracticeLook::tahoma(13));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(199, -1, 800, 600);
    PracticeLook::fill(Panel2, PracticeLook::kGrey);

    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(198, 599, 804, 63);
    PracticeLook::fill(Panel4, PracticeLook::kSkyBlue);
    auto* imeLabel = new QLabel(QStringLiteral("输入法:"), Panel4);
    imeLabel->setObjectName(QStringLiteral("Label3"));
    imeLabel->setGeometry(23, 13, 62, 20);
    imeLabel->setFont(PracticeLook::tahoma(13));
    imeLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    ComboBox1 = new QComboBox(Panel4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(88, 10, 126, 24);
    ComboBox1->setFont(PracticeLook::tahoma(13));
    ComboBox1->setAccessibleName(QStringLiteral("输入法"));
    imeLabel->setBuddy(ComboBox1);   // screen readers on Linux name a list box by its label
    // A single entry for now; startPractice replaces it with the full list.
    ComboBox1->addItem(QuestionHost::englishItem(QuestionHost::InputMethodRule::Practice));
    // textActivated is sent for a user's choice and not for changes made in code, so refilling the
    // list in startPractice does not switch the input method.
    connect(ComboBox1, &QComboBox::textActivated, this, &PracticePlayer::chooseInputMethod);
    BitBtn1 = PracticeLook::barButton(Panel4, "BitBtn1", QStringLiteral("自选题目"), QRect(359, 4, 94, 34));
    BitBtn2 = PracticeLook::barButton(Panel4, "BitBtn2", QStringLiteral("上一题"), QRect(469, 4, 95, 34));
    BitBtn3 = PracticeLook::barButton(Panel4, "BitBtn3", QStringLiteral("下一题"), QRect(579, 4, 95, 34));
    BitBtn4 = PracticeLook::barButton(Panel4, "BitBtn4", QStringLiteral("停  止"), QRect(689, 4, 95, 34));
    connect(BitBtn1, &QPushButton::clicked, this, &PracticePlayer::showQuestionPad);
    connect(BitBtn2, &QPushButton::clicked, this, &PracticePlayer::previousQuestion);
    connect(BitBtn3, &QPushButton::clicked, this, &PracticePlayer::nextQuestion);
    connect(BitBtn4, &QPushButton::clicked, this, &PracticePlayer::stopPractice);

    // The order settles the stacking: Panel3 is raised last, so an open pad covers both link
    // areas, which lie inside its rectangle and would otherwise still take clicks.
    Label2->raise();
    Label4->raise();
    Panel3->raise();

    Errors::reported([=, this] {
        Pictures::show(side, QStringLiteral("sbs_side.jpg"));
        Pictures::show(title, QStringLiteral("sbs_title.jpg"));
        Pictures::show(strip, QStringLiteral("sbs_strip.jpg"));
        Pictures::show(padTitle, QStringLiteral("sbs_padtitle.jpg"));
        Pictures::show(Image6, QStringLiteral("sbs_padclose.png"));
        Pictures::show(Image4, QStringLiteral("wait.jpg"));
    });
}

bool PracticePlayer::wrongQuestionMode() const
{
    // Without a ModuleHost the player counts as being in chapter practice.
    return ModuleHost::instance() && ModuleHost::instance()->practiceMode() == ModuleHost::PracticeMode::WrongQuestions;
}

void PracticePlayer::publishPosition()
{
    // Panel2 stands at x = 199, so a window origin of (100, 50) publishes 100 + 199 + 9 = 308 and
    // 50 + 108 = 158.
    if (ModuleHost* host = ModuleHost::instance())
        QuestionHost::publishPracticePosition(m_query, host->windowOrigin().x() + Panel2->x() + 9, host->windowOrigin().y() + 108);
}

// Returns the paper in id order, and that order defines the positions used by the label, the
// arrows and the pad. It reuses m_query, so no caller may have a result open in it across this
// call.
QList<PracticePlayer::Row> PracticePlayer::readPaper()
{
    // Wrong-question practice gathers marked rows from all chapters and ignores m_chapter.
    if (wrongQuestionMode())
        m_query.setSql(QStringLiteral("select * from sbsti where (xz='1') and (fw='1') order by id"));
    else
        m_query.setSql(QStringLiteral("select * from sbsti where list=? and (xz='1') order by id"), {m_chapter});
    m_query.activate();
    QList<Row> rows;
    m_query.first();
    while (!m_query.eof()) {
        // A th that is not a number becomes 0.
        rows << Row{m_query.fieldText(QStringLiteral("th")).trimmed().toInt(), m_query.fieldText(QStringLiteral("ti")),
                    m_query.fieldText(QStringLiteral("zt")).trimmed() == kDone};
        m_query.next();
    }
    // Releases the shared query for the next statement.
    m_query.deactivate();
    return rows;
}

void PracticePlayer::formShow() { startPractice(); }

void PracticePlayer::formClose()
{
    // Takes back the callback that startPractice installed.
    if (ModuleHost* host = ModuleHost::instance())
        host->setPositionRewrite({});
}

void PracticePlayer::startPractice()
{
    ModuleHost* host = ModuleHost::instance();
    // The question programs stand where the panel is, also after the main window has moved.
    host->setPositionRewrite([self = QPointer<PracticePlayer>(this)] {
        // The host keeps this callback, and the player may be deleted before it is called.
        if (self)
            self->publishPosition();
    });
    host->setQuestionOpen(true);
    idleFlag = QuestionHost::IdleFlag::Idle;
    Label5->setText(m_title);
    // A long chapter title (第12章 网络安全与网上生活) takes a smaller type
    // instead of being cut off at the panel's edge.
    {
        // The title is centred in its label, which runs past the panel's edge.
        const int centre = Label5->x() + Label5->width() / 2;
        const int room = 2 * std::min(centre - Label5->x(), Panel1->width() - centre) - 4;
        QFont font = PracticeLook::tahoma(16);
        // Shrinks a pixel at a time and stops at 11, even if the title is still too wide.
        while (font.pixelSize() > 11 && QFontMetrics(font).horizontalAdvance(m_title) > room)
            font.setPixelSize(font.pixelSize() - 1);
        Label5->setFont(font);
    }

    const QList<Row> paper = readPaper();
    // Has to come before paper.first(), which requires a list that is not empty.
    if (paper.isEmpty()) {
        endEmptyPractice();
        return;
    }
    // The first row is the fallback when nothing was selected in the browser or the selected
    // number is not in this paper.
    Row start = paper.first();
    if (!wrongQuestionMode() && !m_selectedTh.isEmpty()) {
        for (const Row& r : paper)
            if (QString::number(r.th) == m_selectedTh)
                start = r;
    }
    // showPosition looks up currentTh, so it must be set first.
    currentTh = start.th;
    showRequirement(start.ti);
    showPosition();

    ComboBox1->clear();
    ComboBox1->addItems(QuestionHost::inputMethodItems(QuestionHost::InputMethodRule::Practice));
    // The paper may have another number of questions than before, so the pad is built again at its
    // next opening.
    padPending = true;

    // Held until the function returns, so that idleFlag covers the whole opening of the question
    // program.
    QuestionHost::IdleGuard idle(idleFlag);
    m_host->openQuestionProgram(currentTh);
    Panel2->show();
}

void PracticePlayer::endEmptyPractice()
{
    // Nothing to open: say so and give the browser back.
    notice(wrongQuestionMode() ? kNoWrongQuestions : kEmptyChapter);
    // Takes back the mark startPractice set before it knew the paper was empty.
    ModuleHost::instance()->setQuestionOpen(false);
    close();
}

void PracticePlayer::showRequirement(const QString& requirement)
{
    RichEdit1->setPlainText(QStringLiteral("要求:\n  ") + requirement);
}

// Reads the paper again to find the place of currentTh, counted from 1; it shows 0 if the question
// is not in the paper. Question 12 as third of 20 gives "题号：12  第3题/共20题".
void PracticePlayer::showPosition()
{
    const QList<Row> paper = readPaper();
    int position = 0;
    for (int i = 0; i < paper.size(); ++i)
        if (paper.at(i).th == currentTh)
            position = i + 1;
    Label1->setText(QStringLiteral("题号：") + QString::number(currentTh) + QStringLiteral("  第") + QString::number(position)
                    + QStringLiteral("题/共") + QString::number(paper.size()) + QStringLiteral("题"));
}

void PracticePlayer::notice(const QString& text)
{
    // Over the host panel, wherever the main window stands.
    NoticeBox::instance()->showNoticeAt(text, mapToGlobal(Panel2->pos() + QPoint(450, 350)));
}

void PracticePlayer::previousQuestion() { navigate(false); }
void PracticePlayer::nextQuestion() { navigate(true); }

// Moves currentTh to the next or previous question and fills in its requirement. When it returns
// false, both are left untouched, so the question on screen stays the current one.
bool PracticePlayer::findNeighbour(bool forward, QString* requirement)
{
    if (wrongQuestionMode()) {
        const QList<Row> paper = readPaper();
        int at = -1;
        for (int i = 0; i < paper.size(); ++i)
            if (paper.at(i).th == currentTh)
                at = i;
        const int to = forward ? at + 1 : at - 1;
        // at < 0 needs its own test: for a question not in the list, going forward would give to =
        // 0 and jump to the first row. With three rows and at = 2, forward gives 3 and ends the
        // search.
        if (at < 0 || to < 0 || to >= paper.size())
            return false;
        currentTh = paper.at(to).th;
        *requirement = paper.at(to).ti;
        return true;
    }

    const QList<Row> paper = readPaper();
    if (!paper.isEmpty()) {
        // Staying equal to currentTh is the sign that the paper has no neighbour on that side.
        neighbourTh = currentTh;
        for (int i = 0; i < paper.size(); ++i) {
            if (paper.at(i).th != currentTh)
                continue;
            const int to = forward ? i + 1 : i - 1;
            if (to >= 0 && to < paper.size())
                neighbourTh = paper.at(to).th;
        }
    }
    // By the numbering a neighbour number outside the paper never has xz set.
    int candidate = neighbourTh;
    // At either end the adjoining number is tried instead. In a paper of 101, 102 and 105, forward
    // from 102 gives 105; forward from 105 tries 106, and the query below decides whether that
    // exists.
    if (candidate == currentTh)
        candidate = forward ? currentTh + 1 : currentTh - 1;
    m_query.setSql(QStringLiteral("select * from sbsti where th=? and (xz='1') order by id"),
                   {QString::number(candidate)});
    m_query.activate();
    // Being at the end straight after opening means that no row matched.
    const bool found = !m_query.eof();
    if (found)
        *requirement = m_query.fieldText(QStringLiteral("ti"));
    m_query.deactivate();
    if (found)
        currentTh = candidate;
    return found;
}

// Shared path of both arrow buttons. At the end of the paper it disables the button pressed and
// shows a notice; after a real move it enables the opposite one, since the question just left lies
// on that side.
void PracticePlayer::navigate(bool forward)
{
    QuestionHost::IdleGuard idle(idleFlag);
    // Another move or an opening is still under way, so this click is dropped.
    if (!idle)
        return;
    QString requirement;
    if (!findNeighbour(forward, &requirement)) {
        (forward ? BitBtn3 : BitBtn2)->setEnabled(false);
        notice(forward ? kLast : kFirst);
        return;
    }
    (forward ? BitBtn2 : BitBtn3)->setEnabled(true);
    // Hiding the host panel uncovers the waiting banner. reveal is declared after idle and so is
    // destroyed first: the panel is back, even after an exception, before the guard ends.
    Panel2->hide();
    OnExit reveal([this] { Panel2->show(); });
    // A hidden pad can wait, because showQuestionPad recolours it when it opens.
    if (Panel3->isVisible())
        recolourPad();
    showPosition();
    m_host->openQuestionProgram(currentTh);
    showRequirement(requirement);
}

void PracticePlayer::showQuestionPad()
{
    Panel3->show();
    Panel3->raise();
    if (padPending) {
        // Read first: a failed read leaves the pad to be built at the next try.
        const int count = int(readPaper().size());
        padPending = false;
        QuestionPad::build(Panel3, count, padLayout(), [this](int p) { chooseFromPad(p); }, RzBitBtn1);
        // The new buttons are later children of Panel3 and would otherwise lie above the close
        // picture.
        Image6->raise();
    }
    recolourPad();
}

// States are listed in paper order, so entry i belongs to pad button i + 1. The current question
// is shown as current even if it is already done.
void PracticePlayer::recolourPad()
{
    QList<QuestionPad::State> states;
    for (const Row& r : readPaper())
        states << (r.th == currentTh ? QuestionPad::State::Current
                              : r.done ? QuestionPad::State::Done : QuestionPad::State::Open);
    QuestionPad::recolour(Panel3, states);
}

void PracticePlayer::chooseFromPad(int n)
{
    // The chosen question may lie anywhere in the paper, so both arrows are opened again; if it is
    // the first or last, the next click on the arrow finds that out.
    BitBtn2->setEnabled(true);
    BitBtn3->setEnabled(true);
    QuestionHost::IdleGuard idle(idleFlag);
    if (!idle)
        return;
    const QList<Row> paper = readPaper();
    // The pad was built from an earlier read, so n is checked against the paper as it is now.
    if (n < 1 || n > paper.size())
        return;
    // On the wrong questions the host panel stays visible during the change.
    if (!wrongQuestionMode())
        Panel2->hide();
    OnExit reveal([this] {
        Panel2->show();
        Panel2->repaint();
    });
    QList<QuestionPad::State> states;
    for (const Row& r : paper)
        states << (r.done ? QuestionPad::State::Done : QuestionPad::State::Open);
    // Every button first gets its plain state, which clears the old current mark; then button n
    // alone is painted as current.
    QuestionPad::recolour(Panel3, states);
    currentTh = paper.at(n - 1).th;
    QuestionPad::paint(QuestionPad::button(Panel3, n), QuestionPad::State::Current);

    m_query.setSql(QStringLiteral("select * from sbsti where th=?"), {QString::number(currentTh)});
    m_query.activate();
    const QString requirement = m_query.fieldText(QStringLiteral("ti"));
    m_query.deactivate();
    showPosition();
    m_host->openQuestionProgram(currentTh);
    showRequirement(requirement);
}

void PracticePlayer::stopPractice()
{
    // Stopping during an opening is ignored; the button has to be pressed again afterwards.
    if (idleFlag != QuestionHost::IdleFlag::Idle)
        return;
    // The player goes whatever the bank says on the way.
    OnExit leave([this] { close(); });
    m_host->closeQuestionProgram();
    ModuleHost* host = ModuleHost::instance();
    host->setQuestionOpen(false);
    // Tested before setPracticeMode below, which ends the very mode being asked about.
    if (wrongQuestionMode()) {
        if (m_browser)
            m_browser->close();
        host->setPracticeMode(ModuleHost::PracticeMode::WrongQuestionsEnded);
    } else if (m_browser) {
        // Back in the chapter list, the ticks are dropped and the old rows removed before
        // selectChapter runs again. m_browser turns null by itself if the browser has been
        // destroyed.
        m_browser->setCheckBoxes(false);
        m_browser->questionList->clear();
        m_browser->selectChapter();
    }
}

void PracticePlayer::chooseInputMethod(const QString& name)
{
    QuestionHost::chooseInputMethod(QuestionHost::InputMethodRule::Practice, m_query, name);
}
