/*
 * Builds the frame window out of clickable pictures, turns their clicks into module changes and
 * refuses closes that Alt+F4 asked for. The table kButtons ties a button's number to its object
 * name, picture stem and x position. A click first passes refuseWhileQuestionOpen, then the button
 * pictures are reset, the chosen one is marked, and a long-lived form or a new ChapterBrowser goes
 * into Panel3. The first show event clears column jc of table sbsti, opens guided practice if that
 * succeeded, and starts the update check.
 */
#include "app/MainWindow.h"

#include "ui/Errors.h"
#include "app/ExitBox.h"
#include "app/Forms.h"
#include "app/UpdateCheck.h"
#include "app/VersionDialog.h"
#include "ui/ImageArea.h"
#include "ui/MessageBox.h"
#include "ui/ModuleForm.h"
#include "ui/WindowDrag.h"
#include "host/QuestionHost.h"
#include "bank/Settings.h"
#include "content/ExamGuide.h"
#include "content/StudyPlan.h"
#include "content/Classroom.h"
#include "exam/ExamCatalogue.h"
#include "platform/HotKey.h"
#include "ui/WebAddress.h"
#include "practice/ChapterBrowser.h"
#include "ui/NoticeBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace {
struct ButtonSpec {
    int n;
    const char* name;
    const char* stem;
    int x;
};
// Module buttons and the update button, 75 x 75 at y = 30.
constexpr ButtonSpec kButtons[] = {
    {1, "Image1", "学习计划", 34},  {2, "Image2", "网络课堂", 126}, {3, "Image3", "手把手教学", 217},
    {5, "Image5", "模拟考场", 309}, {7, "Image7", "考试指南", 401}, {8, "Image8", "在线升级", 492},
};

// Looks the number up in kButtons and builds the triple from the picture stem; a number outside
// the table, such as 4, yields a default triple.
Pictures::Triple triple(int n)
{
    for (const ButtonSpec& b : kButtons)
        if (b.n == n)
            return {QString::fromUtf8(b.stem)};
    return {};
}

const QString kQuestionOpen = QStringLiteral("请您关闭正在做的题!");
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setFixedSize(1020, 758);

    // Alt+F4 is taken for the whole desktop while the trainer runs. A window
    // manager that binds the key keeps it: then it turns Alt+F4 into a close
    // request for the active window, which every window of ours refuses.
    // Other programs' windows it closes as usual: beyond our reach there.
    hotKeyId = platform::hotKeys().atomId(QStringLiteral("MyHotKey"));
    holdsAltF4 = platform::hotKeys().grabAltF4(hotKeyId);
    if (!holdsAltF4)
        qApp->installEventFilter(this);

    // The offsets are half of 1024 x 768, not of the window's own 1020 x 758: a 1920 x 1080 screen
    // gives the position (448, 156).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.width() / 2 - 512, screen.height() / 2 - 384);

    // Runs before the update callbacks are set, since showVersionDialog needs button 8 to exist.
    buildControls();
    m_connection.useBank();
    Errors::reported([this] { m_connection.open(); });

    updateCheck = new UpdateCheck(this);
    // Idle: no question program open and no exam (its screens are modal) running.
    updateCheck->learnerIdle = [this] {
        return questionState == QuestionState::None && !QApplication::activeModalWidget();
    };
    updateCheck->showVersionDialog = [this] { showVersionDialog(); };
    updateCheck->showNotice = [](const QString& text) { NoticeBox::instance()->showNotice(text); };
}

MainWindow::~MainWindow()
{
    // The grab belongs to this window; it must not outlive it.
    platform::hotKeys().release(hotKeyId);
}

// Creation order is stacking order: imgTitle covers the whole window, so it must come first, or it
// would lie over the buttons and take their mouse events.
void MainWindow::buildControls()
{
    imgTitle = new ImageArea(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setGeometry(0, 0, 1020, 758);
    imgTitle->setAccessibleName(QStringLiteral("Orvanta"));   // the title drawn on it; dragged by it
    Errors::reported([this] { Pictures::show(imgTitle, QStringLiteral("main.jpg")); });
    // The callback reads m_positionRewrite at the time of the drag, not now. The test is needed
    // because calling an empty std::function throws.
    new WindowDrag(this, imgTitle, [this] {
        if (m_positionRewrite)
            m_positionRewrite();
    });

    for (const ButtonSpec& b : kButtons) {
        auto* img = new ImageArea(this);
        img->setObjectName(QString::fromLatin1(b.name));
        img->setGeometry(b.x, 30, 75, 75);
        img->setCursor(Qt::PointingHandCursor);
        img->setAccessibleName(QString::fromUtf8(b.stem));   // the words on the picture
        const int n = b.n;
        Errors::reported([img, n] { Pictures::show(img, triple(n).normal()); });
        // Button 8 opens no module, so its hover pictures bypass selectedButton and hoverShown,
        // which hoverEnter and hoverLeave keep for the module buttons.
        if (n == 8) {
            connect(img, &ImageArea::entered, this, [img] { Pictures::show(img, triple(8).hover()); });
            connect(img, &ImageArea::left, this, [img] { Pictures::show(img, triple(8).normal()); });
            connect(img, &ImageArea::clicked, this, &MainWindow::updateButton);
            continue;
        }
        connect(img, &ImageArea::entered, this, [this, n] { hoverEnter(n); });
        connect(img, &ImageArea::left, this, [this, n] { hoverLeave(n); });
        connect(img, &ImageArea::pressed, this, [img, n] { Pictures::show(img, triple(n).selected()); });
        if (n == 3)
            connect(img, &ImageArea::clicked, this, &MainWindow::guidedPractice);
        else
            connect(img, &ImageArea::clicked, this, [this, n] { moduleButton(n); });
    }

    Image4 = new ImageArea(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(767, 26, 234, 75);
    Image4->setCursor(Qt::PointingHandCursor);
    Image4->setToolTip(QStringLiteral("在线咨询"));
    Image4->setAccessibleName(Image4->toolTip());
    Errors::reported([this] { Pictures::show(Image4, QStringLiteral("zixun.png")); });
    connect(Image4, &ImageArea::clicked, this, [this] { WebAddress::open(Settings::chatAddress(), this); });

    // Image11 and Image12 carry no picture until the pointer enters, and are cleared when it
    // leaves, so the background shows through in between.
    Image11 = new ImageArea(this);
    Image11->setObjectName(QStringLiteral("Image11"));
    Image11->setGeometry(956, 1, 28, 19);
    Image11->setToolTip(QStringLiteral("最小化"));
    Image11->setAccessibleName(Image11->toolTip());
    connect(Image11, &ImageArea::entered, this, [this] { Pictures::show(Image11, QStringLiteral("xiao.jpg")); });
    connect(Image11, &ImageArea::left, this, [this] { Pictures::clear(Image11); });
    connect(Image11, &ImageArea::clicked, this, &QWidget::showMinimized);

    Image12 = new ImageArea(this);
    Image12->setObjectName(QStringLiteral("Image12"));
    Image12->setGeometry(985, 1, 31, 22);
    Image12->setToolTip(QStringLiteral("关闭"));
    Image12->setAccessibleName(Image12->toolTip());
    connect(Image12, &ImageArea::entered, this, [this] { Pictures::show(Image12, QStringLiteral("guan.png")); });
    connect(Image12, &ImageArea::left, this, [this] { Pictures::clear(Image12); });
    connect(Image12, &ImageArea::clicked, this, &MainWindow::exitArea);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAccessibleName(QStringLiteral("模块"));
    Panel3->setGeometry(9, 109, 1016, 639);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // grey set below would not appear.
    Panel3->setAutoFillBackground(true);
    QPalette pal = Panel3->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    Panel3->setPalette(pal);
}

// Finds the picture by the object name buildControls gave it, so both must take the name from
// kButtons. Numbers outside the table give nullptr.
ImageArea* MainWindow::button(int n) const
{
    for (const ButtonSpec& b : kButtons)
        if (b.n == n)
            return findChild<ImageArea*>(QString::fromLatin1(b.name));
    return nullptr;
}

// The selected button keeps its selected picture, and while hoverShown is set no other button
// changes to its hover picture.
void MainWindow::hoverEnter(int n)
{
    if (selectedButton != n && !hoverShown) {
        hoverShown = true;
        Pictures::show(button(n), triple(n).hover());
    }
}

// The flag is cleared even for the selected button. For any other button this also undoes the
// picture set on press when the click was refused, because selectedButton did not change then.
void MainWindow::hoverLeave(int n)
{
    hoverShown = false;
    if (selectedButton != n)
        Pictures::show(button(n), triple(n).normal());
}

// True means the caller must stop; the learner has then already been told why.
bool MainWindow::refuseWhileQuestionOpen()
{
    if (questionState != QuestionState::Open)
        return false;
    NoticeBox::instance()->showNotice(kQuestionOpen);
    return true;
}

// Number 3 has no entry because showChapterBrowser makes a new form each time; it and unknown
// numbers give nullptr.
ModuleForm* MainWindow::moduleForm(int n) const
{
    switch (n) {
    case 1: return Forms::xxjh;
    case 2: return Forms::wlkt;
    case 5: return Forms::mnks;
    case 7: return Forms::kszn;
    default: return nullptr;
    }
}

// Every button is set to normal before the chosen one is marked, so no earlier number is needed:
// with 1 selected, a click on 5 leaves only 5 marked.
void MainWindow::moduleButton(int n)
{
    if (refuseWhileQuestionOpen())
        return;
    selectedButton = n;
    for (const ButtonSpec& b : kButtons)
        Pictures::show(button(b.n), triple(b.n).normal());
    Pictures::show(button(n), triple(n).selected());
    if (ModuleForm* form = moduleForm(n))
        showModule(form);
}

void MainWindow::guidedPractice()
{
    if (refuseWhileQuestionOpen())
        return;
    showChapterBrowser(PracticeMode::Chapters);
}

void MainWindow::openGuidedPractice(const QString& chapter)
{
    if (refuseWhileQuestionOpen())
        return;
    showChapterBrowser(PracticeMode::Chapters);
    // chapterBrowser is a QPointer and turns null if the browser is destroyed while being shown.
    // An empty chapter just opens the browser.
    if (chapterBrowser && !chapter.isEmpty())
        chapterBrowser->showChapter(chapter);
}

void MainWindow::wrongQuestionPractice()
{
    // The visible browser must be closed first: showChapterBrowser overwrites chapterBrowser, and
    // the old one could then no longer be reached through it.
    if (chapterBrowser && chapterBrowser->isVisible())
        chapterBrowser->close();
    showChapterBrowser(PracticeMode::WrongQuestions);
}

void MainWindow::showChapterBrowser(PracticeMode practice)
{
    selectedButton = 3;
    for (const ButtonSpec& b : kButtons)
        Pictures::show(button(b.n), triple(b.n).normal());
    Pictures::show(button(3), triple(3).selected());
    // Paints the new button state at once, before building the browser occupies the interface
    // thread.
    repaint();
    // The browser of an earlier press stays beneath, unreferenced.
    auto* browser = new ChapterBrowser();
    chapterBrowser = browser;
    // Set before showModule, so that practiceMode() already answers with the new mode while the
    // browser is being shown.
    mode = practice;
    Pictures::show(browser->titlePicture, QStringLiteral("shoubashou.jpg"));
    showModule(browser);
}

void MainWindow::updateButton()
{
    if (refuseWhileQuestionOpen())
        return;
    for (const ButtonSpec& b : kButtons)
        Pictures::show(button(b.n), triple(b.n).normal());
    Pictures::show(button(8), triple(8).selected());
    updateCheck->manualCheck();
}

// The dialog is placed relative to the window: with the window at (448, 156) it goes to (848,
// 456). Button 8 is reset only after exec returns.
void MainWindow::showVersionDialog()
{
    Forms::banben->move(x() + 400, y() + 300);
    MessageBox::exec(Forms::banben);
    Pictures::show(button(8), triple(8).normal());
}

void MainWindow::showModule(ModuleForm* form)
{
    form->showInPanel(Panel3);
}

void MainWindow::exitArea()
{
    if (refuseWhileQuestionOpen())
        return;
    // Any result other than Accepted leaves the program running.
    if (MessageBox::exec(Forms::tcrj) == QDialog::Accepted)
        qApp->quit();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events also come when a minimised window is restored. Without the flag, that would
    // reset the question state and reopen guided practice. It is set before the call, so a show
    // event arriving during firstShow does not start it again.
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        firstShow();
    }
}

void MainWindow::firstShow()
{
    questionState = QuestionState::None;
    m_positionRewrite = {};
    mode = PracticeMode::NotYet;
    bool passed = true;
    try {
        startupPass();
    } catch (...) {
        passed = false;  // the pass ends silently; guided practice is not opened
    }
    if (passed)
        guidedPractice();
    // Starts whether or not the pass succeeded; firstShown is emitted last, after guided practice
    // has been opened or skipped.
    updateCheck->startOnce();
    emit firstShown();
}

// Walks all rows of sbsti and writes an empty jc into each one, posting a row before moving to the
// next. An exception leaves the loop and is caught in firstShow.
void MainWindow::startupPass()
{
    // Window ids left over from an earlier run are stale.
    m_connection.open();
    m_query.setSql(QStringLiteral("select * from sbsti"));
    m_query.activate();
    m_query.first();
    while (!m_query.eof()) {
        m_query.edit();
        m_query.setField(QStringLiteral("jc"), QString());
        m_query.post();
        m_query.next();
    }
    m_query.deactivate();
    m_connection.close();
}

namespace {
// A window manager answers the key within milliseconds; a close from the
// taskbar or the window list is not preceded by Alt+F4 so closely.
constexpr qint64 kAltF4CloseMs = 1500;
}

// A negative time counts as no key press. 1499 ms still counts as following the key, 1500 ms does
// not.
bool MainWindow::closeFollowsAltF4() const
{
    const qint64 since = platform::hotKeys().msSinceAltF4();
    return since >= 0 && since < kAltF4CloseMs;
}

// Installed on the application only when the grab failed, so it sees the events of all its
// objects; isWidgetType must be tested before the cast to QWidget.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Close requests of the window system reach a widget as spontaneous close
    // events; the program's own close() calls do not.
    if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow() && closeFollowsAltF4()) {
        // Close events start out accepted, so returning true alone would stop delivery but still
        // let the window close.
        event->ignore();
        ++refusedCloses;
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// An accepted close ends the whole program. The explicit quit is needed because runTrainer turns
// off quitting with the last window.
void MainWindow::closeEvent(QCloseEvent* event)
{
    platform::hotKeys().release(hotKeyId);
    event->accept();
    qApp->quit();
}
