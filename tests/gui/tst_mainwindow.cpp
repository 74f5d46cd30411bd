// The main window: picture states of the module buttons, the module panel
// stack, the question-open guard, the exit box, missing and broken pictures,
// and the work that waits for the window's first paint.
#include "app/Application.h"
#include "app/ExitBox.h"
#include "app/Forms.h"
#include "ui/ImageArea.h"
#include "app/MainWindow.h"
#include "ui/ModuleForm.h"
#include "ui/Pictures.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "content/StudyPlan.h"
#include "exam/ExamCatalogue.h"
#include "practice/ChapterBrowser.h"

#include <QBackingStore>
#include <algorithm>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QHeaderView>
#include <QTreeWidget>
#include <QSaveFile>

namespace {
// Drives the real main window with synthesized pointer events and direct calls, and reads the
// outcome from the buttons' "picture" property, the selected button and the children of Panel3.
// For every test, init builds a fresh installation and fresh forms, so each starts with button 3
// selected and a chapter browser on top; cleanup takes them down again. A box that has to be
// answered gets its callback through MessageBox::answerNext before the action that opens it, and
// MessageBox::shown lists what was reported. Tests that look at messages therefore clear that list
// right before acting.
class CountingForm : public ModuleForm {
public:
    int shows = 0;

protected:
    void formShow() override { ++shows; }
};

// A widget without the property yields an empty string, so a wrong widget fails the comparison
// instead of crashing.
QString picture(QWidget* w) { return w->property("picture").toString(); }

// Replaces a file as installers do (a new file renamed over the old one): the
// trainer may still be drawing from the old one.
bool replaceFile(const QString& path, const QByteArray& content)
{
    // QSaveFile writes to a temporary file and only commit() renames it over the target. After a
    // short write the chain stops before commit, and the old file stays as it was.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() && f.commit();
}
}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    // Borrowed from Forms::main and set anew by each init, so it is valid only between init and
    // cleanup.
    MainWindow* m = nullptr;

    ImageArea* b(int n) { return m->button(n); }
    QWidget* topModule()
    {
        // Qt keeps sibling widgets in stacking order and raise() moves one to the end, so the
        // first visible widget from the back is the top one. The list is copied once so that both
        // iterators belong to the same container.
        const auto kids = m->Panel3->children();
        for (auto it = kids.crbegin(); it != kids.crend(); ++it)
            if (auto* w = qobject_cast<QWidget*>(*it); w && w->isVisible())
                return w;
        // Also the result while the main window itself is hidden, because isVisible() needs
        // visible ancestors.
        return nullptr;
    }
    void enter(QWidget* w)
    {
        // Sent straight to the widget, so the real cursor's position plays no part. sendEvent
        // returns after handling, which is why the event can live on the stack.
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(w, &e);
    }
    void leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }

private slots:
    void init()
    {
        // The installation must exist before the forms, since forms open the bank as they are
        // created.
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("small.sql")});
        MessageBox::clearShown();
        Forms::createAll();
        m = Forms::main;
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
    }
    void cleanup()
    {
        // The forms go first, while the installation they work on is still there.
        Forms::destroyAll();
        m_install.reset();
    }

    void startsWithGuidedPractice()
    {
        QCOMPARE(m->selectedButton, 3);
        QCOMPARE(m->mode, ModuleHost::PracticeMode::Chapters);
        QCOMPARE(m->questionState, MainWindow::QuestionState::None);
        // Needed before the next comparison: with no browser and an empty panel, both sides would
        // be null and compare equal.
        QVERIFY(m->chapterBrowser);
        QCOMPARE(topModule(), m->chapterBrowser.data());
        QCOMPARE(picture(b(3)), QStringLiteral("手把手教学1.png"));
        QCOMPARE(picture(m->chapterBrowser->titlePicture), QStringLiteral("shoubashou.jpg"));
        QCOMPARE(m->size(), QSize(1020, 758));
        QVERIFY(m->windowFlags() & Qt::FramelessWindowHint);
    }

    // Pointer events on the buttons, in order; the expected pictures after them.
    void pictureStates_data()
    {
        QTest::addColumn<QStringList>("events");   // e<N> enter, l<N> leave, p<N> press, c<N> click
        // The file suffix tells the state: none for normal, 2 for hovered, 1 for selected.
        QTest::addColumn<QStringList>("expected"); // N=file for buttons to check
        // 1 when hoverShown must be set at the end. The flag is one for the whole window, not one
        // per button.
        QTest::addColumn<int>("hover");
        QTest::newRow("hover and leave") << QStringList{"e1", "l1"} << QStringList{"1=学习计划.png"} << 0;
        QTest::newRow("hover shows hover picture") << QStringList{"e1"} << QStringList{"1=学习计划2.png"} << 1;
        QTest::newRow("straight onto the next") << QStringList{"e1", "l1", "e2"}
                                                << QStringList{"1=学习计划.png", "2=网络课堂2.png"} << 1;
        // Button 3 is selected from the start, so entering it neither changes its picture nor sets
        // the flag.
        QTest::newRow("selected never hovers") << QStringList{"e3"} << QStringList{"3=手把手教学1.png"} << 0;
        QTest::newRow("selected keeps picture on leave") << QStringList{"e3", "l3"} << QStringList{"3=手把手教学1.png"} << 0;
        // A press without release: the selected picture is there already, while the flag is still
        // set from entering.
        QTest::newRow("press shows selected") << QStringList{"e5", "p5"} << QStringList{"5=模拟考场1.png"} << 1;
        QTest::newRow("click selects, old returns") << QStringList{"e5", "c5", "l5"}
                                                    << QStringList{"5=模拟考场1.png", "3=手把手教学.png"} << 0;
        // Button 8 shows its hover picture but leaves hoverShown alone, hence 0 although the
        // pointer is on it.
        QTest::newRow("update button ignores state") << QStringList{"e8"} << QStringList{"8=在线升级2.png"} << 0;
        QTest::newRow("update button leave") << QStringList{"e8", "l8"} << QStringList{"8=在线升级.png"} << 0;
    }
    void pictureStates()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, expected);
        QFETCH(int, hover);
        for (const QString& ev : events) {
            // "e5" gives the letter e and button 5; everything after the letter is read as the
            // number.
            ImageArea* w = b(ev.mid(1).toInt());
            switch (ev.at(0).toLatin1()) {
            case 'e': enter(w); break;
            case 'l': leave(w); break;
            case 'p': QTest::mousePress(w, Qt::LeftButton); break;
            case 'c': QTest::mouseClick(w, Qt::LeftButton); break;
            }
        }
        for (const QString& exp : expected) {
            // "1=学习计划.png" splits into button 1 and the file it must show.
            const auto parts = exp.split(QLatin1Char('='));
            QCOMPARE(picture(b(parts[0].toInt())), parts[1]);
        }
        QCOMPARE(m->hoverShown, hover == 1);
    }

    // Button 3 is left to guidedPracticeGivesFreshBrowser, because its click makes a new browser.
    void moduleButtonsRaiseForms_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("study plan") << 1;
        QTest::newRow("classroom") << 2;
        QTest::newRow("mock exam") << 5;
        QTest::newRow("exam guide") << 7;
    }
    void moduleButtonsRaiseForms()
    {
        QFETCH(int, n);
        QTest::mouseClick(b(n), Qt::LeftButton);
        QCOMPARE(m->selectedButton, n);
        QWidget* top = topModule();
        QVERIFY(top && top != m->chapterBrowser.data());
        QCOMPARE(top->pos(), QPoint(0, 0));
        QVERIFY(m->chapterBrowser->isVisible());  // stacked, not hidden
        // Of these five buttons exactly one may show a selected picture, so the previously
        // selected button 3 must have gone back.
        for (int other : {1, 2, 3, 5, 7})
            if (other != n)
                QVERIFY(!picture(b(other)).endsWith(QStringLiteral("1.png")));
        QVERIFY(picture(b(n)).endsWith(QStringLiteral("1.png")));
    }

    void onShowRunsOncePerShowing()
    {
        CountingForm a;
        CountingForm other;
        // Only the first of these four calls counts. The form stays visible beneath the other one,
        // so raising it again is no new showing.
        m->showModule(&a);
        m->showModule(&a);
        m->showModule(&other);
        m->showModule(&a);
        QCOMPARE(a.shows, 1);
        // Closing hides the form, so the next showModule is a new showing and the count goes from
        // 1 to 2.
        a.close();
        m->showModule(&a);
        QCOMPARE(a.shows, 2);
        // The forms live on the stack and must not stay children of the panel, as a QObject parent
        // deletes its children.
        a.setParent(nullptr);
        other.setParent(nullptr);
    }

    void guidedPracticeGivesFreshBrowser()
    {
        QPointer<ChapterBrowser> first = m->chapterBrowser;
        // Set to another mode so that the check for Chapters below proves the click put it back.
        m->mode = ModuleHost::PracticeMode::WrongQuestions;
        QTest::mouseClick(b(3), Qt::LeftButton);
        QVERIFY(m->chapterBrowser && m->chapterBrowser != first);
        QCOMPARE(m->mode, ModuleHost::PracticeMode::Chapters);
        // The QPointer would be null had the old browser been deleted. As it still lives, the new
        // one cannot merely have reused its address.
        QVERIFY(first);  // kept beneath, unreferenced
        QCOMPARE(topModule(), m->chapterBrowser.data());
    }

    void guardWhileQuestionOpen_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("study plan") << 1;
        QTest::newRow("guided practice") << 3;
        QTest::newRow("mock exam") << 5;
        QTest::newRow("update") << 8;
        QTest::newRow("close area") << 12;
    }
    void guardWhileQuestionOpen()
    {
        QFETCH(int, n);
        m->setQuestionOpen(true);
        QWidget* before = topModule();
        QPointer<ChapterBrowser> browser = m->chapterBrowser;
        const int selected = m->selectedButton;
        // 12 is no module button but this table's code for the close area, which is found by
        // object name.
        QWidget* target = n == 12 ? static_cast<QWidget*>(m->findChild<ImageArea*>(QStringLiteral("Image12"))) : b(n);
        MessageBox::clearShown();
        QTest::mouseClick(target, Qt::LeftButton);
        // Compared as a whole list: exactly one notice, and nothing else.
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("请您关闭正在做的题!")});
        QCOMPARE(m->selectedButton, selected);
        QCOMPARE(topModule(), before);
        QCOMPARE(m->chapterBrowser, browser);
        QCOMPARE(picture(b(3)), QStringLiteral("手把手教学1.png"));
        // A click is a press and a release. The press sets the selected picture before the click
        // is refused, so button 1 shows 学习计划1.png until the pointer leaves, then 学习计划.png. Button
        // 3 was selected already, and 8 and 12 do not follow this pattern.
        if (n != 3 && n != 8 && n != 12) {
            QCOMPARE(picture(b(n)), triple(n) + QStringLiteral("1.png"));   // kept from the press
            leave(b(n));
            QCOMPARE(picture(b(n)), triple(n) + QStringLiteral(".png"));
        }
    }

    void exitBoxCancel()
    {
        auto* close = m->findChild<ImageArea*>(QStringLiteral("Image12"));
        bool cancelled = false;
        bool exitBox = false;
        // A failing QVERIFY is a plain return, which a lambda returning int cannot contain, so
        // flags carry the findings out to be checked after the click.
        MessageBox::answerNext([&](QDialog* d) -> int {
            exitBox = d == Forms::tcrj;
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
            // Read right after the click, so the rejection comes from Button2 itself and not from
            // the value returned here.
            cancelled = d->result() == QDialog::Rejected;
            return d->result();
        });
        const int selected = m->selectedButton;
        QWidget* top = topModule();
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(exitBox);
        QVERIFY(cancelled);
        QVERIFY(m->isVisible());
        QCOMPARE(m->selectedButton, selected);
        QCOMPARE(topModule(), top);
    }

    // Pictures are cached while their file is unchanged: a picture replaced
    // on disk shows at its next use.
    void pictureFollowsItsFile()
    {
        const QString path = m_install->path() + QStringLiteral("images/考试指南2.png");
        const QPixmap before = Pictures::load(QStringLiteral("考试指南2.png"));
        // Equal cache keys mean the same pixmap data, so the second load came from the cache.
        QCOMPARE(Pictures::load(QStringLiteral("考试指南2.png")).cacheKey(), before.cacheKey());
        QImage red(before.size(), QImage::Format_ARGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(red.save(&buffer, "PNG"));
        QVERIFY(replaceFile(path, png));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Set five seconds ahead, so that the modification time differs even if the file was
        // replaced within one step of the file system's clock. setFileTime needs the file open.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        const QImage after = Pictures::load(QStringLiteral("考试指南2.png")).toImage();
        QCOMPARE(after.pixelColor(after.width() / 2, after.height() / 2), QColor(Qt::red));
    }

    void missingPictureStopsHandler()
    {
        // The selected picture of button 5, removed after the start, so the click is what runs
        // into the gap.
        QVERIFY(QFile::remove(m_install->path() + QStringLiteral("images/模拟考场1.png")));
        QWidget* top = topModule();
        MessageBox::clearShown();
        QTest::mouseClick(b(5), Qt::LeftButton);
        // Checked first because the loop below would pass on an empty list.
        QVERIFY(!MessageBox::shown().isEmpty());
        for (const QString& text : MessageBox::shown())
            QVERIFY2(text.contains(QStringLiteral("images/模拟考场1.png")), qPrintable(text));
        QCOMPARE(topModule(), top);  // the module was not shown
    }

    // The standard boxes' buttons read in Chinese, also before the start has
    // installed the toolkit's own texts.
    void standardBoxButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("error") << 0 << QStringList{QStringLiteral("确定")};
        QTest::newRow("information") << 1 << QStringList{QStringLiteral("确定")};
        // In code point order, 否 before 是, to match the sorted list whatever the box's layout.
        QTest::newRow("question") << 2 << QStringList{QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")};
    }
    void standardBoxButtons()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, buttons);
        QStringList seen;
        // The button texts are collected while the box is up; returning 0 then answers it.
        MessageBox::answerNext([&seen](QDialog* box) {
            for (const QPushButton* b : box->findChildren<QPushButton*>())
                seen << b->text();
            return 0;
        });
        const QString text = QStringLiteral("题库已更新。");
        if (kind == 0)
            MessageBox::error(text);
        else if (kind == 1)
            MessageBox::information(text);
        else
            MessageBox::question(text);
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, buttons);
    }

    // Scroll bars and list headers are flat: plain colours, no gradient.
    void flatScrollBarsAndHeaders()
    {
        // Never shown: grab() renders it off screen. At value 0 the slider sits at the top, and a
        // page step of 10 against a range of 100 keeps it short, clear of the rows from 120 on.
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 100);
        bar.setPageStep(10);
        bar.resize(16, 240);
        const QImage barImage = bar.grab().toImage();
        // The groove below the slider, away from the arrow button: one colour.
        const QColor groove = barImage.pixelColor(8, 180);
        for (int y = 120; y < 200; ++y)
            for (int x = 2; x < 14; ++x)
                QCOMPARE(barImage.pixelColor(x, y), groove);

        QTreeWidget list;
        list.setHeaderLabels({QStringLiteral("题号"), QStringLiteral("要求")});
        list.resize(300, 120);
        list.show();
        // The header is grabbed only once the list is on screen and its sections have been laid
        // out.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage header = list.header()->grab().toImage();
        // The bottom of the second section, below its text: one colour from top to bottom.
        const QColor section = header.pixelColor(list.header()->sectionPosition(1) + 60, 2);
        // Two pixels at the top and bottom are left out, so border lines do not count as a
        // gradient.
        for (int y = 2; y < header.height() - 2; ++y)
            QCOMPARE(header.pixelColor(list.header()->sectionPosition(1) + 60, y).rgb(), section.rgb());
    }

private:
    // The common stem of a button's three pictures; the caller adds "1.png" or ".png". Any number
    // not listed, 8 included, gives the update button's stem.
    static QString triple(int n)
    {
        switch (n) {
        case 1: return QStringLiteral("学习计划");
        case 2: return QStringLiteral("网络课堂");
        case 3: return QStringLiteral("手把手教学");
        case 5: return QStringLiteral("模拟考场");
        case 7: return QStringLiteral("考试指南");
        default: return QStringLiteral("在线升级");
        }
    }
};

ORVANTA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
