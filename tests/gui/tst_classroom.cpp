// The online classroom and its lesson player, on a small fixture bank with
// lesson movies made by the SWF test helper: topic and lesson lookups, the
// player's buttons and ends of the list, lessons that cannot be played, the
// Flash prompt, and the player in the main window's module stack.
#include "SwfFixtures.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "common/WebViewScript.h"

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "content/Classroom.h"
#include "content/ExamGuide.h"
#include "content/FlashPrompt.h"
#include "content/LessonPlayer.h"
#include "platform/ShellOpen.h"
#include "swf/SwfPlayer.h"
#include "ui/ContentPage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace swftest;

namespace {

// Takes the place of the desktop's shell service through platform::setShell, so a test can read
// which addresses were asked for while nothing is opened. openAddress reports success;
// startDetached starts nothing and reports failure.
class FakeShell final : public platform::ShellService {
public:
    QStringList opened;
    bool openAddress(const QString& address) override
    {
        opened << address;
        return true;
    }
    bool startDetached(const QString&, const QStringList&) override { return false; }
};

// 60 frames (4 s at 15 frames/s) of a square moving right: long enough to
// step in and to see it move.
QByteArray longMovie()
{
    // The player tests count on these numbers: 15 frames a second and 60 frames give the "00:04"
    // total and a last frame numbered 59.
    SwfBuilder b(QSize(200, 150), 15);
    const int square = b.solidRect(QRect(0, 0, 10, 10), Qt::red);
    b.place(1, square);
    b.showFrame();
    // The frame shown above and the 59 made here add up to 60. At k = 59 the square stands at x =
    // 177 and ends at 187, still inside the 200 wide stage.
    for (int k = 1; k < 60; ++k) {
        b.move(1, QTransform::fromTranslate(k * 3, 0));
        b.showFrame();
    }
    return b.finish();
}

// Makes the parent folder first, so names such as "sub/moves.swf" work in a fresh install. A file
// already there is replaced. False means that the file could not be opened or took fewer bytes
// than given.
bool write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Row order and blanks around a text are kept, because the tests compare both.
QStringList texts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The ids found in the page tell which fragment is showing, for example "c1" for the first topic.
QString shownIds(HtmlView* view) { return pageState(view).value("ids").toString(); }

// Answers the next box, a standard one, noting its caption and icon.
void noteNextBox(QString* caption, int* icon)
{
    // The handler runs after this function has returned and holds copies of the two pointers, so
    // the caller's variables must live until the box has been answered. For a dialog that is no
    // QMessageBox they keep their old values.
    MessageBox::answerNext([=](QDialog* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            *caption = box->windowTitle();
            *icon = int(box->icon());
        }
        return int(QMessageBox::Ok);
    });
}

}  // namespace

// Drives the classroom as a user does: showClassroom opens the form in m_panel, enter picks a
// topic and presses the button, and the tests then work on the LessonPlayer that appears. init
// builds a new install and panel for each test, and what happened is read from the widgets,
// MessageBox::shown and the recorded shell addresses. Qt Test runs the slots in the order they are
// declared, which the first test depends on.
class TestClassroom : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Renewed for each test, so a dropped table or a removed module file does not reach the next
    // one.
    std::unique_ptr<TestInstall> m_install;
    // Plays the part of the main window's module panel. The forms shown in it go when it is reset,
    // so the tests do not delete them.
    std::unique_ptr<QWidget> m_panel;
    // platform::setShell is given the address of this member, so it has to stay alive until
    // cleanupTestCase takes it back.
    FakeShell m_shell;

    // The install path is joined without a separator, so it must end in a slash already.
    QString vide1(const QString& name) const { return m_install->path() + QStringLiteral("Vide1/") + name; }

    // Each call makes another classroom. The form starts without a parent and ends up inside
    // m_panel, whose reset in cleanup removes it.
    Classroom* showClassroom()
    {
        auto* form = new Classroom();
        form->showInPanel(m_panel.get());
        return form;
    }

    // The classroom with the topic of row selected, and "进入课堂" pressed.
    LessonPlayer* enter(int row, Classroom** classroom = nullptr)
    {
        Classroom* form = showClassroom();
        // The topic has to be chosen before the click, because the click opens the lessons of the
        // topic selected at that moment.
        form->topicList->setCurrentRow(row);
        QTest::mouseClick(form->enterButton, Qt::LeftButton);
        if (classroom)
            *classroom = form;
        // Players are looked for directly under the panel, beside the classroom and not inside it.
        // None is found when the Flash prompt came up instead, and the caller then gets null.
        const QList<LessonPlayer*> players = m_panel->findChildren<LessonPlayer*>(Qt::FindDirectChildrenOnly);
        return players.isEmpty() ? nullptr : players.last();
    }

    // Looks for the exact title, blanks included, and gives -1 when the lesson is not listed, so a
    // check for a row above 0 rules out a missing lesson as well as the first one.
    int row(LessonPlayer* player, const QString& lesson)
    {
        const auto found = player->lessonList->findItems(lesson, Qt::MatchExactly);
        return found.isEmpty() ? -1 : player->lessonList->row(found.first());
    }

private slots:
    void initTestCase()
    {
        // Settings and caches of this run go to a temporary folder, which is removed with m_home,
        // and stay out of the user's own home.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
        qputenv("XDG_CACHE_HOME", (m_home.path() + "/cache").toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
        // A generous limit keeps a slow first page load from failing tests that are not about
        // loading time.
        ContentPage::setTimeoutMs(15000);
        platform::setShell(&m_shell);
    }

    // Takes the fake away while it still exists; it is destroyed together with the test object.
    void cleanupTestCase() { platform::setShell(nullptr); }

    // The order matters: the install must stand before movies are written into it and before a
    // form reads the bank.
    void init()
    {
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("classroom.sql")});
        QVERIFY(m_install->isValid());
        QVERIFY(write(vide1(QStringLiteral("long.swf")), longMovie()));
        QVERIFY(write(vide1(QStringLiteral("moves.swf")), movesMovie()));
        // Plain text under a movie's name: the file is found and can be read, but it does not
        // start with an SWF header.
        QVERIFY(write(vide1(QStringLiteral("broken.swf")), QByteArray("这不是一个视频文件")));
        // Where the refused names would lead: real movies, never to be opened.
        QVERIFY(write(m_install->path() + QStringLiteral("moves.swf"), movesMovie()));
        // Because this file exists, a lesson naming it can only be turned down for its name, not
        // for a missing file.
        QVERIFY(write(vide1(QStringLiteral("sub/moves.swf")), movesMovie()));
        // The absolute path is known only once the install has been made, so it is put into the
        // bank here and not in classroom.sql.
        m_install->exec(QStringLiteral("update wlktsp set spname=? where id=8"), {m_install->path() + QStringLiteral("moves.swf")});
        m_panel = std::make_unique<QWidget>();
        m_panel->resize(1000, 645);
        m_panel->show();
        // The tests click on widgets and ask what lies at a point of the panel; both need the
        // window on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        // Both records grow from test to test, while the tests compare them whole, so they start
        // empty here.
        MessageBox::clearShown();
        m_shell.opened.clear();
    }

    void cleanup()
    {
        // The panel goes first, so that its forms and a movie still playing are gone before the
        // install they read from.
        m_panel.reset();
        m_install.reset();
    }

    // First of all: a player module once loaded stays loaded. Without it
    // "进入课堂" shows the Flash prompt and nothing else; "是" opens the
    // installer's address and leaves the prompt open, "否" closes it.
    void flashPromptWithoutPlayerModule()
    {
        // The file must be gone before the click on "进入课堂", which is where the player module is
        // asked for.
        QVERIFY(QFile::remove(m_install->path() + QStringLiteral("liborvanta_swf.so")));
        Classroom* form = showClassroom();
        form->topicList->setCurrentRow(2);
        bool openAfterYes = false;
        bool closedByNo = false;
        QString caption;
        MessageBox::answerNext([&](QDialog* d) {
            auto* prompt = qobject_cast<FlashPrompt*>(d);
            // exec below blocks until the prompt closes, so the clicks are queued beforehand and
            // run inside its event loop. The references stay valid because the click on
            // enterButton returns only after exec has ended; the prompt pointer is copied, as it
            // belongs to the handler.
            QTimer::singleShot(50, prompt, [&, prompt] {
                caption = prompt->windowTitle();
                QTest::mouseClick(prompt->yesButton, Qt::LeftButton);
                openAfterYes = prompt->isVisible();
                QTest::mouseClick(prompt->noButton, Qt::LeftButton);
                closedByNo = !prompt->isVisible();
            });
            return prompt->exec();
        });
        QTest::mouseClick(form->enterButton, Qt::LeftButton);
        // The whole list is compared, so a second box would fail the test as well as a missing
        // one.
        QCOMPARE(MessageBox::shown(), QStringList{FlashPrompt::kText});
        QCOMPARE(caption, QStringLiteral("Orvanta"));
        QCOMPARE(m_shell.opened.size(), 1);
        QVERIFY2(m_shell.opened.first().endsWith(QStringLiteral("/install_flash_player_ax.exe")),
                 qPrintable(m_shell.opened.first()));
        QVERIFY(openAfterYes);
        QVERIFY(closedByNo);
        // The classroom as it was, and no player left behind.
        QVERIFY(m_panel->findChildren<LessonPlayer*>().isEmpty());
        QVERIFY(form->isVisible());
        QCOMPARE(form->topicList->currentRow(), 2);
        QCOMPARE(shownIds(form->pageView), QStringLiteral("c3"));
    }

    // A bank that fails while the lessons load gives the same prompt.
    void flashPromptOnBankError()
    {
        // Only the table of lessons goes, before the classroom opens. The topics can still be
        // listed, and the single box expected comes from pressing "进入课堂".
        m_install->exec(QStringLiteral("drop table wlktsp"));
        QVERIFY(!enter(0));
        QCOMPARE(MessageBox::shown(), QStringList{FlashPrompt::kText});
    }

    void classroomListsTopicsWithTheirPages()
    {
        Classroom* form = showClassroom();
        // Rows 1 and 2 differ only in the blanks around the title and still stay two topics, in
        // the order of the bank.
        QCOMPARE(texts(form->topicList), (QStringList{QStringLiteral("第一课 认识浏览器"), QStringLiteral(" 第二课 电子邮件 "),
                                                       QStringLiteral("第二课 电子邮件"), QStringLiteral("第三课 暂无视频"),
                                                       QStringLiteral("第四课 文件问题")}));
        QCOMPARE(form->topicList->currentRow(), 0);
        QCOMPARE(form->selectedTopic, QStringLiteral("第一课 认识浏览器"));
        QCOMPARE(shownIds(form->pageView), QStringLiteral("c1"));

        // The field keeps the blanks; the page is looked up trimmed.
        form->topicList->setCurrentRow(1);
        QCOMPARE(form->selectedTopic, QStringLiteral(" 第二课 电子邮件 "));
        QCOMPARE(shownIds(form->pageView), QStringLiteral("c3"));
        // A topic without a page must empty the view; the page of the topic selected before may
        // not stay on show.
        form->topicList->setCurrentRow(4);
        QCOMPARE(pageState(form->pageView).value("children").toInt(), 0);

        // Shown again: loaded afresh, the first topic selected.
        form->hide();
        // The same form object is shown a second time, with row 4 still selected from before, so
        // row 0 afterwards proves the reload.
        form->showInPanel(m_panel.get());
        QCOMPARE(form->topicList->currentRow(), 0);
        QCOMPARE(form->selectedTopic, QStringLiteral("第一课 认识浏览器"));
        QCOMPARE(shownIds(form->pageView), QStringLiteral("c1"));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Lessons are those of the topic exactly as listed, in the bank's row order;
    // the first plays at once.
    void lessonList_data()
    {
        // The topic is given as its row in the classroom's list; the movie is the file of the
        // first lesson expected.
        QTest::addColumn<int>("topic");
        QTest::addColumn<QStringList>("lessons");
        QTest::addColumn<QString>("movie");
        QTest::newRow("row order, not title order")
            << 0 << QStringList{QStringLiteral("认识窗口"), QStringLiteral("打开网页"), QStringLiteral("保存网页")}
            << QStringLiteral("long.swf");
        // This topic and the next differ only in blanks and have different lessons, so a lookup by
        // trimmed title would mix them up. Both play moves.swf, which leaves the lesson titles to
        // tell them apart.
        QTest::newRow("topic with blanks") << 1 << QStringList{QStringLiteral("写邮件")} << QStringLiteral("moves.swf");
        QTest::newRow("the same topic trimmed") << 2 << QStringList{QStringLiteral("不属于列出的课堂")}
                                               << QStringLiteral("moves.swf");
    }

    void lessonList()
    {
        QFETCH(int, topic);
        QFETCH(QStringList, lessons);
        QFETCH(QString, movie);
        Classroom* classroom = nullptr;
        LessonPlayer* player = enter(topic, &classroom);
        QVERIFY(player);
        QVERIFY(player->isVisible());
        // The caption repeats the topic as listed, so for row 1 the blanks around the title are
        // expected in it too.
        QCOMPARE(player->captionLabel->text(), QStringLiteral("◆ ") + classroom->topicList->item(topic)->text());
        QCOMPARE(texts(player->lessonList), lessons);
        QCOMPARE(player->lessonList->currentRow(), 0);
        QCOMPARE(player->moviePlayer->movie(), vide1(movie));
        QVERIFY(player->moviePlayer->isPlaying());
        // isHidden looks at the label's own state, whatever the visibility of the widgets around
        // it.
        QVERIFY(player->noticeLabel->isHidden());
        // Above the classroom, which stays beneath.
        QVERIFY(classroom->isVisible());
        // The point lies near the middle of the 1000 by 645 panel. childAt gives the widget on top
        // there, so this fails if the classroom covers the player.
        QVERIFY(player->isAncestorOf(m_panel->childAt(500, 300)));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void endsOfTheList()
    {
        LessonPlayer* player = enter(0);
        QVERIFY(player);
        QString caption;
        // NoIcon has the value 0, so starting at -1 shows that the box was really seen and its
        // icon read.
        int icon = -1;
        // The answer must be set up before the click, because the box opens and is answered while
        // the click is being handled.
        noteNextBox(&caption, &icon);
        QTest::mouseClick(player->previousButton, Qt::LeftButton);
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("已经是第一节")});
        QCOMPARE(caption, QStringLiteral("Orvanta"));
        QCOMPARE(icon, int(QMessageBox::NoIcon));
        QCOMPARE(player->lessonList->currentRow(), 0);
        QVERIFY(player->moviePlayer->isPlaying());

        // The first topic has three lessons, with long.swf, moves.swf and long.swf in rows 0, 1
        // and 2, so each step changes the movie as well as the row.
        QTest::mouseClick(player->nextButton, Qt::LeftButton);
        QCOMPARE(player->lessonList->currentRow(), 1);
        QCOMPARE(player->moviePlayer->movie(), vide1(QStringLiteral("moves.swf")));
        QTest::mouseClick(player->nextButton, Qt::LeftButton);
        QCOMPARE(player->lessonList->currentRow(), 2);
        QCOMPARE(player->moviePlayer->movie(), vide1(QStringLiteral("long.swf")));
        QVERIFY(player->moviePlayer->isPlaying());

        // Drops the box of the first end, so that the list compared below holds only the one of
        // the last lesson.
        MessageBox::clearShown();
        noteNextBox(&caption, &icon);
        QTest::mouseClick(player->nextButton, Qt::LeftButton);
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("已经是最后一节")});
        QCOMPARE(caption, QStringLiteral("Orvanta"));
        QCOMPARE(player->lessonList->currentRow(), 2);
        QVERIFY(player->moviePlayer->isPlaying());

        QTest::mouseClick(player->previousButton, Qt::LeftButton);
        QCOMPARE(player->lessonList->currentRow(), 1);
        QCOMPARE(player->moviePlayer->movie(), vide1(QStringLiteral("moves.swf")));
    }

    void stepsBackAndForward()
    {
        LessonPlayer* player = enter(0);
        QVERIFY(player);
        SwfPlayer* movie = player->moviePlayer;
        QCOMPARE(movie->totalFrames(), 60);
        // The movie is stopped before each gotoFrame, so that it cannot run on between being
        // placed and the button being pressed.
        QTest::mouseClick(player->stopButton, Qt::LeftButton);
        QVERIFY(!movie->isPlaying());

        // Within the first 10 frames: to the start, playing, and no word of an error.
        movie->gotoFrame(3);
        // Ten frames back from 3 would be -7; the step ends at frame 0 instead.
        QTest::mouseClick(player->backButton, Qt::LeftButton);
        QCOMPARE(movie->frameNum(), 0);
        QVERIFY(movie->isPlaying());
        // Stepping back set the movie playing again, so it has to be stopped before the next
        // position is set.
        QTest::mouseClick(player->stopButton, Qt::LeftButton);
        movie->gotoFrame(20);
        QTest::mouseClick(player->backButton, Qt::LeftButton);
        QCOMPARE(movie->frameNum(), 10);
        QTest::mouseClick(player->stopButton, Qt::LeftButton);
        movie->gotoFrame(20);
        QTest::mouseClick(player->forwardButton, Qt::LeftButton);
        QCOMPARE(movie->frameNum(), 30);
        QTest::mouseClick(player->stopButton, Qt::LeftButton);
        movie->gotoFrame(55);
        // Ten frames on from 55 would be 65; the step ends at 59, the last of the 60 frames.
        QTest::mouseClick(player->forwardButton, Qt::LeftButton);
        QCOMPARE(movie->frameNum(), 59);
        QTest::mouseClick(player->stopButton, Qt::LeftButton);
        QTest::mouseClick(player->playButton, Qt::LeftButton);
        QVERIFY(movie->isPlaying());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The bar under the movie and the time beside it follow the movie; a
    // click on the bar moves the movie there.
    void positionBarAndTime()
    {
        LessonPlayer* player = enter(0);
        QVERIFY(player);
        SwfPlayer* movie = player->moviePlayer;
        QSlider* bar = player->positionBar;
        QVERIFY(bar->isEnabled());
        // Frames are numbered from 0, so 60 frames make a bar that runs from 0 to 59.
        QCOMPARE(bar->maximum(), 59);
        // At 15 frames a second, frame 16 lies past the first second, so the time shown has moved
        // on from 00:00.
        QTRY_VERIFY(movie->frameNum() >= 16);
        // Stopped before comparing: a running movie could change frame between reading the movie,
        // the bar and the label.
        QTest::mouseClick(player->stopButton, Qt::LeftButton);
        QCOMPARE(bar->value(), movie->frameNum());
        QCOMPARE(player->timeLabel->text(), LessonPlayer::timeText(movie->frameNum(), 60, 15));
        QVERIFY(player->timeLabel->text().endsWith(QStringLiteral(" / 00:04")));

        // Three quarters of the way along a bar ending at 59 is 44.25, hence frame 44. The 3
        // frames allowed either way leave room for how the style lays out the groove and handle.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, bar->height() / 2));
        QVERIFY2(std::abs(movie->frameNum() - 44) <= 3, qPrintable(QString::number(movie->frameNum())));
        QCOMPARE(bar->value(), movie->frameNum());
        QVERIFY(!movie->isPlaying());   // stopped, it stays stopped
        QTest::mouseClick(player->playButton, Qt::LeftButton);
        // A quarter of the way is about frame 15. The limit of 20 leaves room for a few frames
        // played since the click and still rules out the old place near 44.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 4, bar->height() / 2));
        QVERIFY(movie->isPlaying());    // playing, it plays on from there
        QVERIFY2(movie->frameNum() <= 20, qPrintable(QString::number(movie->frameNum())));
    }

    void timeText_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("expected");
        // Without frames there is no length to work out, and both times must read zero.
        QTest::newRow("no movie") << 0 << 0 << 12.0 << QStringLiteral("00:00 / 00:00");
        // At 15 frames a second 1245 frames are 83 seconds, or 01:23, and 2850 frames are 190
        // seconds, or 03:10.
        QTest::newRow("minutes") << 1245 << 2850 << 15.0 << QStringLiteral("01:23 / 03:10");
        // The position is rounded down and the length up: 59 / 15 is 3.93 and reads 00:03, while
        // 61 / 15 is 4.07 and reads 00:05.
        QTest::newRow("last frame of a part second") << 59 << 61 << 15.0 << QStringLiteral("00:03 / 00:05");
        // 3725 seconds are 1:02:05 and 3900 seconds are 1:05:00. From an hour on an hour part is
        // added, without a leading zero.
        QTest::newRow("an hour") << 15 * 3725 << 15 * 3900 << 15.0 << QStringLiteral("1:02:05 / 1:05:00");
    }

    void timeText()
    {
        QFETCH(int, frame);
        QFETCH(int, frames);
        QFETCH(double, rate);
        QFETCH(QString, expected);
        QCOMPARE(LessonPlayer::timeText(frame, frames, rate), expected);
    }

    // The lesson playing is stopped before the next is loaded: the new one
    // starts at its first frame, and one that cannot be played leaves none playing.
    void selectionChangeStopsTheOldLesson()
    {
        LessonPlayer* player = enter(0);
        QVERIFY(player);
        SwfPlayer* movie = player->moviePlayer;
        // The old movie must be well past its start, so that a late frame change of its own would
        // show up in the spy as a number other than 0.
        QTRY_VERIFY(movie->frameNum() >= 5);
        QSignalSpy frames(movie, &SwfPlayer::frameChanged);
        player->lessonList->setCurrentRow(1);
        QCOMPARE(movie->movie(), vide1(QStringLiteral("moves.swf")));
        // Checked before first() is called, which must not be used on an empty list.
        QVERIFY(!frames.isEmpty());
        QCOMPARE(frames.first().first().toInt(), 0);
        QVERIFY(movie->isPlaying());

        player->lessonList->setCurrentRow(2);
        // Lets the third lesson run for a moment, so that closing the player has a playing movie
        // to stop.
        QTRY_VERIFY(movie->frameNum() >= 3);
        player->close();   // 返回 below; here only that it stops
        QVERIFY(!movie->isPlaying());
    }

    // Lessons whose file is refused, missing or broken: a notice in place of
    // the movie naming the lesson, nothing opened or playing, the list usable.
    void lessonsThatCannotPlay_data()
    {
        // The second column holds only the part of the notice that gives the reason; the lesson's
        // title in it is checked separately.
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("says");
        QTest::newRow("parent folder") << QStringLiteral("上级目录") << QStringLiteral("无效");
        QTest::newRow("absolute path") << QStringLiteral("绝对路径") << QStringLiteral("无效");
        QTest::newRow("folder part") << QStringLiteral("子文件夹") << QStringLiteral("无效");
        QTest::newRow("backslash folder part") << QStringLiteral("反斜杠") << QStringLiteral("无效");
        QTest::newRow("no file name") << QStringLiteral("没有文件名") << QStringLiteral("还没有视频文件");
        // The reasons for a missing and for a broken file name the file; the refused names above
        // are only called invalid.
        QTest::newRow("missing file") << QStringLiteral("缺少文件") << QStringLiteral("找不到视频文件“missing.swf”");
        QTest::newRow("broken file") << QStringLiteral("损坏文件") << QStringLiteral("“broken.swf”已损坏");
    }

    void lessonsThatCannotPlay()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, says);
        LessonPlayer* player = enter(4);
        QVERIFY(player);
        SwfPlayer* movie = player->moviePlayer;
        // The first lesson is stored with blanks around its title: found as listed.
        QCOMPARE(player->lessonList->item(0)->text(), QStringLiteral(" 两边有空格 "));
        QCOMPARE(movie->movie(), vide1(QStringLiteral("moves.swf")));
        QVERIFY(movie->isPlaying());

        const int at = row(player, lesson);
        // Also makes sure that there is a lesson before this one for the step back further down.
        QVERIFY(at > 0);
        player->lessonList->setCurrentRow(at);
        QVERIFY(!player->noticeLabel->isHidden());
        QVERIFY2(player->noticeLabel->text().contains(QStringLiteral("“%1”").arg(lesson)), qPrintable(player->noticeLabel->text()));
        QVERIFY2(player->noticeLabel->text().contains(says), qPrintable(player->noticeLabel->text()));
        QVERIFY(!movie->isPlaying());
        // A broken file is left out of this check, because its damage shows only when the player
        // tries to load it.
        if (lesson != QStringLiteral("损坏文件"))
            QVERIFY(movie->movie().isEmpty());   // never handed to the player
        for (QPushButton* b : {player->playButton, player->stopButton, player->backButton, player->forwardButton})
            QVERIFY(!b->isEnabled());
        QVERIFY(MessageBox::shown().isEmpty());

        // The list goes on.
        QTest::mouseClick(player->previousButton, Qt::LeftButton);
        // The step goes to the neighbouring row, whether or not that lesson can be played itself;
        // several that cannot may follow each other.
        QCOMPARE(player->lessonList->currentRow(), at - 1);
        // A lesson that plays must undo all that the notice changed: the label hides and the
        // buttons work again.
        player->lessonList->setCurrentRow(0);
        QVERIFY(player->noticeLabel->isHidden());
        QCOMPARE(movie->movie(), vide1(QStringLiteral("moves.swf")));
        QVERIFY(movie->isPlaying());
        QVERIFY(player->playButton->isEnabled());
    }

    void topicWithoutLessons()
    {
        LessonPlayer* player = enter(3);
        QVERIFY(player);
        QCOMPARE(player->lessonList->count(), 0);
        QCOMPARE(player->noticeLabel->text(), LessonPlayer::kNoLessons);
        QVERIFY(!player->noticeLabel->isHidden());
        QCOMPARE(player->timeLabel->text(), QStringLiteral("00:00 / 00:00"));
        // Every button but 返回 is out of reach, and pressed anyway does nothing.
        for (QPushButton* b : {player->playButton, player->stopButton, player->backButton, player->forwardButton,
                               player->previousButton, player->nextButton}) {
            QVERIFY(!b->isEnabled());
            // click() on a disabled button sends no signal, so the boxes and the movie checked
            // below must be untouched.
            b->click();
        }
        QVERIFY(!player->positionBar->isEnabled());
        QVERIFY(!player->moviePlayer->isPlaying());
        QVERIFY(MessageBox::shown().isEmpty());
        QPointer<LessonPlayer> alive(player);
        QTest::mouseClick(player->returnButton, Qt::LeftButton);
        // The player is deleted from the event loop and not within the click, so the pointer turns
        // null only after some waiting.
        QTRY_VERIFY(!alive);
    }

    // "返回" stops the lesson and closes the player; the classroom is there as it was.
    void returnClosesThePlayer()
    {
        Classroom* classroom = nullptr;
        LessonPlayer* player = enter(1, &classroom);
        QVERIFY(player);
        QPointer<LessonPlayer> alive(player);
        QPointer<SwfPlayer> movie(player->moviePlayer);
        QVERIFY(movie->isPlaying());
        QTest::mouseClick(player->returnButton, Qt::LeftButton);
        // player can still be used here, as its deletion waits for the event loop, which the
        // QTRY_VERIFY below lets run.
        QVERIFY(!player->isVisible());
        QVERIFY(!movie->isPlaying());
        QTRY_VERIFY(!alive);
        QVERIFY(classroom->isVisible());
        QCOMPARE(classroom->topicList->currentRow(), 1);
        QVERIFY(classroom->isAncestorOf(m_panel->childAt(500, 300)));
        // With no player left over, the one found after the second click can only be a new one.
        QVERIFY(!m_panel->findChild<LessonPlayer*>());

        // The next 进入课堂 makes a new player.
        QTest::mouseClick(classroom->enterButton, Qt::LeftButton);
        LessonPlayer* again = m_panel->findChild<LessonPlayer*>();
        QVERIFY(again);
        QVERIFY(again->moviePlayer->isPlaying());
    }

    // In the main window: the player lies above the classroom in the module
    // panel, and plays on while another module is raised above it.
    void playsOnBehindAnotherModule()
    {
        Forms::createAll();
        MainWindow* main = Forms::main;
        // The spy has to exist before show(), or it could miss the one signal waited for.
        QSignalSpy shown(main, &MainWindow::firstShown);
        main->show();
        QTRY_COMPARE(shown.count(), 1);
        main->moduleButton(2);
        QVERIFY(Forms::wlkt->isVisible());
        QCOMPARE(Forms::wlkt->objectName(), QStringLiteral("Twlkt"));
        QCOMPARE(shownIds(Forms::wlkt->pageView), QStringLiteral("c1"));
        QTest::mouseClick(Forms::wlkt->enterButton, Qt::LeftButton);
        auto* player = main->Panel3->findChild<LessonPlayer*>(QStringLiteral("Twlkt2"));
        QVERIFY(player);
        QCOMPARE(player->parentWidget(), main->Panel3);
        QVERIFY(player->isAncestorOf(main->Panel3->childAt(500, 300)));
        SwfPlayer* movie = player->moviePlayer;
        QVERIFY(movie->isPlaying());

        main->moduleButton(7);
        // The exam guide must now be on top at the very point where the player was found before.
        QVERIFY(Forms::kszn->isAncestorOf(main->Panel3->childAt(500, 300)) || main->Panel3->childAt(500, 300) == Forms::kszn);
        // isVisible stays true for a widget that others cover, so this says that the player was
        // not hidden, only overlaid.
        QVERIFY(player->isVisible());
        const int before = movie->frameNum();
        // The movie starts over after its 60 frames, so a number below the earlier one also proves
        // that it ran on. Starting at 57, for example, it would not reach 62.
        QTRY_VERIFY(movie->frameNum() >= before + 5 || movie->frameNum() < before);
        QVERIFY(movie->isPlaying());
        // The forms made by createAll do not belong to m_panel, so they are removed here, before
        // cleanup releases the install.
        Forms::destroyAll();
    }
};

ORVANTA_TEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
