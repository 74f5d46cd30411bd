/*
 * Lists the chapters of the question bank and the questions of the selected one, marks in the
 * table sbsti which questions are to be practised, and puts a PracticePlayer in the module panel.
 * Showing the form runs showChapters, which fills the chapter list and calls selectChapter; later
 * changes of row reach selectChapter through the list's signals. One Query serves all passes over
 * the tables, so a pass ends with deactivate before the next SQL text is set. beginPractice
 * matches records to list rows by position alone, so its SQL order must stay that of
 * selectChapter. The news view runs beside all this, through a timer and a network answer.
 */
#include "practice/ChapterBrowser.h"

#include "ui/Errors.h"
#include "ui/ImageArea.h"
#include "ui/ModuleHost.h"
#include "ui/MessageBox.h"
#include "ui/Pictures.h"
#include "bank/Settings.h"
#include "ui/HtmlView.h"
#include "platform/NetworkState.h"
#include "practice/PracticeLook.h"
#include "practice/PracticePlayer.h"
#include "practice/QuestionChooser.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

namespace {
const QString kWrongQuestions = QStringLiteral("错题练习");
// Counted from checkNews. The check after it may take another 1500 ms, so the news can appear some
// 2000 ms after the chapters are listed.
constexpr int kNewsDelayMs = 500;
constexpr int kNewsCheckMs = 1500;   // the news view is decoration: do not wait long for it
// Measured in the form: the view of 168 x 97 pixels placed here ends at 992, 636, just inside the
// form's 1016 x 637.
const QPoint kNewsPlace{824, 539};
// Beyond the right and the bottom edge of the fixed form size, so a view moved here is out of
// sight even apart from hide().
const QPoint kNewsAway{1024, 1024};

// A read-only box never keeps a selection.
void dropSelections(QTextEdit* box)
{
    // Setting the cleared cursor emits selectionChanged once more; the hasSelection test ends that
    // second round. textCursor() hands out a copy, so clearing it does nothing until it is set
    // back.
    QObject::connect(box, &QTextEdit::selectionChanged, box, [box] {
        QTextCursor c = box->textCursor();
        if (c.hasSelection()) {
            c.clearSelection();
            box->setTextCursor(c);
        }
    });
}

QTextEdit* readOnlyBox(QWidget* parent, const char* name, const QRect& geometry, const QFont& font)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setFont(font);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has to follow setReadOnly, which sets interaction flags of its own that still let the user
    // select text.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    // The mouse is over the viewport, a child with its own text cursor shape; an arrow set on the
    // box itself would not show.
    box->viewport()->setCursor(Qt::ArrowCursor);
    dropSelections(box);
    return box;
}

}  // namespace

ChapterBrowser::ChapterBrowser(QWidget* parent) : ModuleForm(parent)
{
    setObjectName(QStringLiteral("sbsjx"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(1016, 637);
    // Built before the bank is opened, so the widgets exist when opening fails.
    buildControls();
    m_connection.useBank();
    Errors::reported([this] { m_connection.open(); });
}

ChapterBrowser::~ChapterBrowser() = default;

void ChapterBrowser::buildControls()
{
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(0, 0, 1016, 637);
    background->setScaledContents(true);

    auto* side = new QLabel(this);
    side->setObjectName(QStringLiteral("Image3"));
    side->setGeometry(825, 1, 173, 638);
    side->setScaledContents(true);

    siteLink1 = PracticeLook::vendorLink(this, QStringLiteral("Label1"), QRect(859, 236, 113, 29));
    siteLink2 = PracticeLook::vendorLink(this, QStringLiteral("Label2"), QRect(863, 189, 98, 31));
    siteLink1->setAccessibleName(QStringLiteral("访问官网"));   // the words of the side picture beneath
    siteLink2->setAccessibleName(QStringLiteral("最新资讯"));

    // Left column: title strip, chapters, strip, requirement of the selected question.
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Panel1"));
    left->setGeometry(-1, 1, 201, 645);
    PracticeLook::fill(left, PracticeLook::kSkyBlue);

    titlePicture = new QLabel(left);
    titlePicture->setObjectName(QStringLiteral("Image2"));
    titlePicture->setGeometry(1, -2, 194, 31);
    titlePicture->setScaledContents(true);
    titlePicture->setAccessibleName(QStringLiteral("手把手教学"));

    chapterList = new QListWidget(left);
    chapterList->setObjectName(QStringLiteral("ListBox1"));
    chapterList->setGeometry(1, 32, 193, 369);
    chapterList->setFont(PracticeLook::tahoma(13));
    chapterList->setAccessibleName(QStringLiteral("章节"));
    chapterList->setSelectionMode(QAbstractItemView::SingleSelection);
    chapterList->setStyleSheet(QStringLiteral(
        "QListWidget{background:#ffffff;border:1px solid #8fb3dc;}"
        "QListWidget::item{padding:5px 4px;border-bottom:1px dotted #c8d8ec;}"
        "QListWidget::item:selected{background:#3d7cc9;color:#ffffff;}"));
    // A click on the chapter already shown reloads it too.
    connect(chapterList, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling)
            selectChapter();
    });
    // currentRowChanged stays silent when the current row is clicked again, so re-reading the same
    // chapter hangs on this second signal.
    connect(chapterList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!m_filling && chapterList->row(item) == m_shownRow)
            selectChapter();
    });

    auto* strip = new QLabel(left);
    strip->setObjectName(QStringLiteral("Image4"));
    strip->setGeometry(1, 401, 193, 27);
    strip->setScaledContents(true);
    strip->setAccessibleName(QStringLiteral("题目要求"));

    requirementBox = readOnlyBox(left, "RichEdit1", QRect(1, 430, 193, 206), PracticeLook::tahoma(13));
    requirementBox->setAccessibleName(QStringLiteral("题目要求"));

    // Question list in its blue frame.
    auto* listPanel = new QWidget(this);
    listPanel->setObjectName(QStringLiteral("Panel2"));
    listPanel->setGeometry(194, 0, 630, 447);
    PracticeLook::fill(listPanel, QColor(61, 124, 201));
    questionList = new QTreeWidget(listPanel);
    questionList->setObjectName(QStringLiteral("ListView1"));
    questionList->setGeometry(0, 0, 631, 429);
    PracticeLook::styleQuestionList(questionList, 480, 100);
    // Must follow styleQuestionList, which sets this column to 50. The three columns then take 48
    // + 480 + 100 = 628 of the list's 631 pixels.
    questionList->setColumnWidth(0, 48);
    questionList->setAccessibleName(QStringLiteral("题目"));
    connect(questionList, &QTreeWidget::itemSelectionChanged, this, &ChapterBrowser::questionRowSelected);
    connect(questionList, &QTreeWidget::itemClicked, this, &ChapterBrowser::questionListClicked);
    connect(questionList, &QTreeWidget::itemDoubleClicked, this, &ChapterBrowser::questionListDoubleClicked);

    // Starts at 427, two pixels above the lower edge of the question list, and as the later
    // sibling is drawn over it. It ends at 427 + 162 = 589, where the button bar begins.
    hintBox = readOnlyBox(this, "RichEdit2", QRect(193, 427, 631, 162), PracticeLook::tahoma(16));
    // Replaces the permanent scroll bar that readOnlyBox gives; the requirement box keeps it.
    hintBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    hintBox->setAccessibleName(QStringLiteral("温馨提示"));

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel4"));
    bar->setGeometry(193, 589, 631, 49);
    PracticeLook::fill(bar, PracticeLook::kSkyBlue);
    chooseButton = PracticeLook::barButton(bar, "BitBtn1", QStringLiteral("自选题目"), QRect(73, 5, 92, 34));
    startButton = PracticeLook::barButton(bar, "BitBtn2", QStringLiteral("开始练习"), QRect(291, 5, 91, 34));
    restartButton = PracticeLook::barButton(bar, "BitBtn3", QStringLiteral("重新学习"), QRect(509, 5, 92, 34));
    connect(chooseButton, &QPushButton::clicked, this, &ChapterBrowser::chooseQuestions);
    connect(startButton, &QPushButton::clicked, this, &ChapterBrowser::beginPractice);
    connect(restartButton, &QPushButton::clicked, this, &ChapterBrowser::restartChapter);

    // A missing picture is an installation fault: say so once and carry on.
    Errors::reported([background, side, strip] {
        Pictures::show(background, QStringLiteral("sbsjx_bg.png"));
        Pictures::show(side, QStringLiteral("sbsjx_side.png"));
        Pictures::show(strip, QStringLiteral("sbsjx_strip.png"));
    });
    // Siblings created later are stacked above earlier ones; raising keeps the two links on top of
    // all that was built here, so that they get the clicks.
    siteLink1->raise();
    siteLink2->raise();
}

// Asked anew at each call and not stored, so the branches of one run follow the host's present
// mode. Without a host the answer is false, which means chapter practice.
bool ChapterBrowser::wrongQuestionMode() const
{
    return ModuleHost::instance() && ModuleHost::instance()->practiceMode() == ModuleHost::PracticeMode::WrongQuestions;
}

// Gives the text as the list holds it, blanks included; callers that compare it with the bank trim
// it first. Empty when no row is current. In wrong-question mode it is the fixed entry, not the
// name of a chapter.
QString ChapterBrowser::chapterTitle() const
{
    const QListWidgetItem* item = chapterList->currentItem();
    return item ? item->text() : QString();
}

void ChapterBrowser::formShow() { showChapters(); }

void ChapterBrowser::formClose()
{
    // The query works on this connection, so it is ended before the connection closes.
    m_query.deactivate();
    m_connection.close();
}

void ChapterBrowser::showChapters()
{
    if (!wrongQuestionMode()) {
        // Every question program is told that it runs in guided practice.
        m_query.setSql(QStringLiteral("select * from sbsti"));
        m_query.activate();
        m_query.first();
        while (!m_query.eof()) {
            m_query.edit();
            m_query.setField(QStringLiteral("dqwz"), QStringLiteral("0"));
            m_query.post();
            m_query.next();
        }
        m_query.deactivate();
    }

    m_connection.open();
    // clear() and setCurrentRow() below can emit currentRowChanged. With the flag set the handler
    // ignores that, and the questions are read once, by the direct call to selectChapter at the
    // end.
    m_filling = true;
    chapterList->clear();
    if (wrongQuestionMode()) {
        // The only entry in this mode. selectChapter then picks the questions by their marks and
        // not by this text.
        chapterList->addItem(kWrongQuestions);
    } else {
        try {
            m_query.setSql(QStringLiteral("select * from sbslist order by id"));
            m_query.activate();
            m_query.first();
            while (!m_query.eof()) {
                chapterList->addItem(m_query.fieldText(QStringLiteral("list")));
                m_query.next();
            }
            m_query.deactivate();
        } catch (...) {
            // Left set, the flag would make both list handlers ignore the user's clicks after a
            // failed read.
            m_filling = false;
            throw;
        }
    }
    if (chapterList->count() > 0)
        chapterList->setCurrentRow(0);
    m_filling = false;
    // Called for an empty list too: it then clears the questions of the earlier run and writes the
    // hint with a count.
    selectChapter();
    checkNews();
}

// Rebuilds the question list from the bank, so a changed status shows and ticks are lost. The
// first question becomes current, and through itemSelectionChanged its text reaches the
// requirement box.
void ChapterBrowser::selectChapter()
{
    const int n = chapterList->currentRow() + 1;   // chapter number, counted from 1
    // Remembered for the itemClicked handler, which reloads only when the clicked row is the one
    // listed.
    m_shownRow = chapterList->currentRow();
    if (wrongQuestionMode()) {
        m_query.setSql(QStringLiteral("select * from sbsti where (xz='1') and (fw='1')"));
    } else {
        // Only chapter practice sets chapterName; in wrong-question mode it keeps its former
        // value.
        chapterName = chapterTitle().trimmed();
        m_query.setSql(QStringLiteral("select * from sbsti where list=? order by id"), {chapterName});
    }
    m_query.activate();

    questionList->clear();
    // A chapter without questions selects no row, and questionRowSelected leaves the box alone
    // when nothing is selected, so the old text has to go here.
    requirementBox->clear();
    QList<QTreeWidgetItem*> rows;
    m_query.first();
    while (!m_query.eof()) {
        // The order follows the header: number, requirement, status. The tool tips and
        // questionRowSelected rely on the requirement being column 1.
        auto* item = new QTreeWidgetItem({m_query.fieldText(QStringLiteral("th")).trimmed(),
                                          m_query.fieldText(QStringLiteral("ti")),
                                          m_query.fieldText(QStringLiteral("zt"))});
        item->setTextAlignment(2, Qt::AlignCenter);
        // A long requirement is cut to the column: the whole of it anywhere on its row.
        for (int column = 0; column < 3; ++column)
            item->setToolTip(column, item->text(1));
        // An item shows a box once it has a check state; with the boxes off the role stays unset
        // and the number stands alone.
        if (m_checkBoxes)
            item->setCheckState(0, Qt::Unchecked);
        rows << item;
        m_query.next();
    }
    // Read while the query is still active; the hint below needs the count after it has ended.
    const int count = m_query.recordCount();
    m_query.deactivate();
    questionList->addTopLevelItems(rows);
    // Only after the rows are in the tree: an item outside it cannot become the current one.
    if (!rows.isEmpty())
        questionList->setCurrentItem(rows.first());

    // The number is the row's place in the list, not an id from the bank. The third row gives "3",
    // and the hint explains 301 as the first question of chapter 3. With no current row n is 0 and
    // the hint falls back to 1.
    const QString chapter = QString::number(std::max(n, 1));
    hintBox->setPlainText(QStringLiteral("温馨提示：\n本章共") + QString::number(count) + QStringLiteral("道题\n")
                            + chapter + QStringLiteral("01代表第") + chapter + QStringLiteral("章第一题"));
}

// Trims both sides, as the entries hold the field text unchanged. The first match wins when titles
// repeat.
bool ChapterBrowser::showChapter(const QString& title)
{
    for (int row = 0; row < chapterList->count(); ++row) {
        if (chapterList->item(row)->text().trimmed() == title.trimmed()) {
            chapterList->setCurrentRow(row);   // lists its questions when it changes
            return true;
        }
    }
    return false;
}

void ChapterBrowser::restartChapter()
{
    // One click would otherwise erase a whole chapter's results.
    if (!MessageBox::question(QStringLiteral("确定要清除本章的练习记录，重新学习吗？"), window()))
        return;
    // Reads the records of the chapter by name, so ticks in the list play no part: all its
    // questions lose dycs and zt.
    m_query.setSql(QStringLiteral("select * from sbsti where list = ?"), {chapterTitle().trimmed()});
    m_query.activate();
    m_query.first();
    while (!m_query.eof()) {
        m_query.edit();
        m_query.setField(QStringLiteral("dycs"), QString());
        m_query.setField(QStringLiteral("zt"), QString());
        m_query.post();
        m_query.next();
    }
    m_query.deactivate();
    // The list holds copies of the field texts; reading the chapter again empties its status
    // column.
    selectChapter();
}

// Writes the choice to the bank first and creates the player last, so the marks are posted by the
// time the player exists.
void ChapterBrowser::beginPractice()
{
    m_connection.close();
    m_connection.open();
    if (wrongQuestionMode()) {
        // showChapters resets dqwz only for chapter practice; for the wrong questions it happens
        // here, and only on the marked records.
        m_query.setSql(QStringLiteral("update sbsti set dqwz='0' where xz='1'"));
        m_query.execute();
        m_query.deactivate();
    } else {
        const QString chapter = chapterTitle().trimmed();
        m_query.setSql(QStringLiteral("select * from sbsti where list=? order by id"), {chapter});
        m_query.activate();
        m_query.first();
        bool anyChecked = false;
        while (!m_query.eof()) {
            // recNo counts from 1 and list rows from 0, so record 1 belongs to row 0. This holds
            // as long as the list shows this same chapter in the order of id. With the boxes off
            // isChecked gives false throughout, which leads to the whole chapter below.
            const bool checked = isChecked(m_query.recNo() - 1);
            anyChecked = anyChecked || checked;
            m_query.edit();
            // Unticked questions are cleared as well, so marks of an earlier choice in this
            // chapter do not linger.
            m_query.setField(QStringLiteral("xz"), checked ? QStringLiteral("1") : QString());
            // Set for ticked questions only. The pass for a whole chapter marks xz alone, so xzti
            // still tells a hand-picked question from the rest.
            m_query.setField(QStringLiteral("xzti"), checked ? QStringLiteral("1") : QString());
            m_query.post();
            m_query.next();
        }
        m_query.deactivate();
        if (!anyChecked) {
            // Nothing ticked: the whole chapter is practised.
            m_query.setSql(QStringLiteral("select * from sbsti where list=? order by id"), {chapter});
            m_query.activate();
            m_query.first();
            while (!m_query.eof()) {
                m_query.edit();
                m_query.setField(QStringLiteral("xz"), QStringLiteral("1"));
                m_query.post();
                m_query.next();
            }
            m_query.deactivate();
        }
    }

    // Created in the module panel itself: its host panel becomes a native window there.
    ModuleHost* host = ModuleHost::instance();
    auto* player = new PracticePlayer(this, host->modulePanel());
    host->showModule(player);
}

void ChapterBrowser::setCheckBoxes(bool on)
{
    // Kept as well as applied: selectChapter consults it for the rows it creates later.
    m_checkBoxes = on;
    for (int i = 0; i < questionList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = questionList->topLevelItem(i);
        // Removing the role takes the box away; the state Unchecked would leave an empty box on
        // the row.
        if (on)
            item->setCheckState(0, Qt::Unchecked);
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

bool ChapterBrowser::isChecked(int row) const
{
    if (!m_checkBoxes || row < 0 || row >= questionList->topLevelItemCount())
        return false;
    return questionList->topLevelItem(row)->checkState(0) == Qt::Checked;
}

// Does nothing while the boxes are off or the row does not exist. Ticks therefore come last: first
// the chapter, whose loading replaces the rows, then setCheckBoxes(true), which unticks them, then
// this.
void ChapterBrowser::setChecked(int row, bool on)
{
    if (!m_checkBoxes || row < 0 || row >= questionList->topLevelItemCount())
        return;
    questionList->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void ChapterBrowser::questionRowSelected()
{
    const QList<QTreeWidgetItem*> selected = questionList->selectedItems();
    if (selected.isEmpty())
        return;
    requirementBox->setPlainText(QStringLiteral("要求:\n  ") + selected.first()->text(1));
}

void ChapterBrowser::questionListClicked()
{
    // A click with Ctrl can take the selection off the only selected row; the first question is
    // then selected instead.
    if (questionList->selectedItems().isEmpty() && questionList->topLevelItemCount() > 0)
        questionList->setCurrentItem(questionList->topLevelItem(0));
}

void ChapterBrowser::questionListDoubleClicked()
{
    if (questionList->topLevelItemCount() == 0)
        return;
    // Without a selection a double click only selects the first question; it takes another one to
    // start the practice.
    if (questionList->selectedItems().isEmpty()) {
        questionList->setCurrentItem(questionList->topLevelItem(0));
        return;
    }
    beginPractice();
}

void ChapterBrowser::chooseQuestions()
{
    QuestionChooser* chooser = QuestionChooser::instance();
    // The chooser is not created for this browser, so it must learn before it opens which one it
    // works for.
    chooser->setBrowser(this);
    MessageBox::exec(chooser);
}

void ChapterBrowser::releaseNews()
{
    // An answer from the network may still be on its way; the flag makes showNews drop it instead
    // of creating a new view. Nothing here sets it back.
    m_newsReleased = true;
    if (newsView) {
        newsView->hide();
        newsView->deleteLater();
        newsView = nullptr;
    }
}

void ChapterBrowser::checkNews()
{
    // Browsers of earlier presses stay beneath this one: their news pages only cost memory.
    if (QWidget* panel = parentWidget()) {
        for (ChapterBrowser* older : panel->findChildren<ChapterBrowser*>(Qt::FindDirectChildrenOnly))
            if (older != this)
                older->releaseNews();
    }
    // Asked a moment after the browser is on the screen: the network stack
    // it loads would otherwise hold up the trainer's first picture, and the
    // answer takes a while anyway.
    QTimer::singleShot(kNewsDelayMs, this, [this] {
        // The timer is bound to this form and dies with it, but the network answer has no such
        // tie. The form deletes itself on close, so the callback holds a guarded pointer that
        // turns null.
        QPointer<ChapterBrowser> self(this);
        platform::network().checkConnection(Settings::vendorSiteAddress(), kNewsCheckMs, [self](bool online) {
            if (self)
                self->showNews(online);
        });
    });
    if (newsView) {
        // Until the answer comes the view keeps out of sight.
        newsView->hide();
        newsView->move(kNewsAway);
    }
}

void ChapterBrowser::showNews(bool online)
{
    if (m_newsReleased)
        return;
    if (!online) {
        if (newsView) {
            newsView->hide();
            newsView->move(kNewsAway);
        }
        return;
    }
    // Created at the first good answer and kept; a later one only shows it again and reloads the
    // page. The load listener is thus added once for each view.
    if (!newsView) {
        try {
            newsView = createHtmlView(this);
        } catch (const std::exception&) {
            return;   // without the browser engine the news simply stay away
        }
        newsView->setObjectName(QStringLiteral("WebBrowser1"));
        newsView->resize(168, 97);
        newsView->setContextMenuPolicy(Qt::NoContextMenu);
        newsView->addLoadListener(this, [this](bool finished, bool ok) {
            if (finished && ok)
                styleNewsPage();
        });
    }
    newsView->move(kNewsPlace);
    newsView->show();
    newsView->raise();
    // Comes after the listener is in place, so the end of the first load is not missed.
    newsView->load(QUrl(Settings::vendorNewsAddress()));
}

// The styles belong to the loaded document and vanish with it, so this runs after each successful
// load. A page without a body is left as it is.
void ChapterBrowser::styleNewsPage()
{
    // The news page sits in a small frame: no scroll bars, no border, no margin.
    newsView->runJavaScript(QStringLiteral(
        "(function(){var b=document.body;if(!b)return false;"
        "b.setAttribute('scroll','no');b.style.border='0';b.style.borderStyle='none';"
        "b.style.margin='0';b.style.padding='0';b.style.overflow='hidden';return true;})()"));
}
