// The main window: picture states of the module buttons, the module panel
// stack, the question-open guard, the exit box, missing and broken pictures,
// and the work that waits for the window's first paint.
#include "app/Application.h"
#include "app/ExitBox.h"
#include "app/Forms.h"
#include "app/ImageArea.h"
#include "app/MainWindow.h"
#include "app/ModuleForm.h"
#include "app/Pictures.h"
#include "app/PixelFile.h"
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
class CountingForm : public ModuleForm {
public:
    int shows = 0;

protected:
    void formShow() override { ++shows; }
};

QString picture(QWidget* w) { return w->property("picture").toString(); }

// Counts its paints; the work of afterFirstPaint notes how many it saw.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Paints a pattern with no zero byte anywhere (each row its own colour).
class PatternWindow : public PaintCounter {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        PaintCounter::paintEvent(event);
        QPainter p(this);
        for (int y = 0; y < height(); ++y)
            p.fillRect(0, y, width(), 1, QColor(1 + y % 250, 1 + (y * 7) % 250, 1 + (y * 13) % 250));
    }
};

// Replaces a file as installers do (a new file renamed over the old one): the
// trainer may still be drawing from the old one.
bool replaceFile(const QString& path, const QByteArray& content)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() && f.commit();
}
}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;
    Tmain* m = nullptr;

    ImageArea* b(int n) { return m->button(n); }
    QWidget* topModule()
    {
        const auto kids = m->Panel3->children();
        for (auto it = kids.crbegin(); it != kids.crend(); ++it)
            if (auto* w = qobject_cast<QWidget*>(*it); w && w->isVisible())
                return w;
        return nullptr;
    }
    void enter(QWidget* w)
    {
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
        m_install = std::make_unique<TestInstall>(QStringList{QStringLiteral("small.sql")});
        MessageBox::clearShown();
        Forms::createAll();
        m = Forms::main;
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
    }
    void cleanup()
    {
        Forms::destroyAll();
        m_install.reset();
    }

    void startsWithGuidedPractice()
    {
        QCOMPARE(m->anniu, 3);
        QCOMPARE(m->xs, 2);
        QCOMPARE(m->ctbh, 1);
        QVERIFY(m->sbsjx);
        QCOMPARE(topModule(), m->sbsjx.data());
        QCOMPARE(picture(b(3)), QStringLiteral("手把手教学1.png"));
        QCOMPARE(picture(m->sbsjx->Image2), QStringLiteral("shoubashou.jpg"));
        QCOMPARE(m->size(), QSize(1020, 758));
        QVERIFY(m->windowFlags() & Qt::FramelessWindowHint);
    }

    // Pointer events on the buttons, in order; the expected pictures after them.
    void pictureStates_data()
    {
        QTest::addColumn<QStringList>("events");   // e<N> enter, l<N> leave, p<N> press, c<N> click
        QTest::addColumn<QStringList>("expected"); // N=file for buttons to check
        QTest::addColumn<int>("hover");
        QTest::newRow("hover and leave") << QStringList{"e1", "l1"} << QStringList{"1=学习计划.png"} << 0;
        QTest::newRow("hover shows hover picture") << QStringList{"e1"} << QStringList{"1=学习计划2.png"} << 1;
        QTest::newRow("straight onto the next") << QStringList{"e1", "l1", "e2"}
                                                << QStringList{"1=学习计划.png", "2=网络课堂2.png"} << 1;
        QTest::newRow("selected never hovers") << QStringList{"e3"} << QStringList{"3=手把手教学1.png"} << 0;
        QTest::newRow("selected keeps picture on leave") << QStringList{"e3", "l3"} << QStringList{"3=手把手教学1.png"} << 0;
        QTest::newRow("press shows selected") << QStringList{"e5", "p5"} << QStringList{"5=模拟考场1.png"} << 1;
        QTest::newRow("click selects, old returns") << QStringList{"e5", "c5", "l5"}
                                                    << QStringList{"5=模拟考场1.png", "3=手把手教学.png"} << 0;
        QTest::newRow("update button ignores state") << QStringList{"e8"} << QStringList{"8=在线升级2.png"} << 0;
        QTest::newRow("update button leave") << QStringList{"e8", "l8"} << QStringList{"8=在线升级.png"} << 0;
    }
    void pictureStates()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, expected);
        QFETCH(int, hover);
        for (const QString& ev : events) {
            ImageArea* w = b(ev.mid(1).toInt());
            switch (ev.at(0).toLatin1()) {
            case 'e': enter(w); break;
            case 'l': leave(w); break;
            case 'p': QTest::mousePress(w, Qt::LeftButton); break;
            case 'c': QTest::mouseClick(w, Qt::LeftButton); break;
            }
        }
        for (const QString& exp : expected) {
            const auto parts = exp.split(QLatin1Char('='));
            QCOMPARE(picture(b(parts[0].toInt())), parts[1]);
        }
        QCOMPARE(m->anniu1, hover);
    }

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
        QCOMPARE(m->anniu, n);
        QWidget* top = topModule();
        QVERIFY(top && top != m->sbsjx.data());
        QCOMPARE(top->pos(), QPoint(0, 0));
        QVERIFY(m->sbsjx->isVisible());  // stacked, not hidden
        for (int other : {1, 2, 3, 5, 7})
            if (other != n)
                QVERIFY(!picture(b(other)).endsWith(QStringLiteral("1.png")));
        QVERIFY(picture(b(n)).endsWith(QStringLiteral("1.png")));
    }

    void onShowRunsOncePerShowing()
    {
        CountingForm a;
        CountingForm other;
        m->placeModule(&a);
        m->placeModule(&a);
        m->placeModule(&other);
        m->placeModule(&a);
        QCOMPARE(a.shows, 1);
        a.close();
        m->placeModule(&a);
        QCOMPARE(a.shows, 2);
        a.setParent(nullptr);
        other.setParent(nullptr);
    }

    void guidedPracticeGivesFreshBrowser()
    {
        QPointer<Tsbsjx> first = m->sbsjx;
        m->xs = 4;
        QTest::mouseClick(b(3), Qt::LeftButton);
        QVERIFY(m->sbsjx && m->sbsjx != first);
        QCOMPARE(m->xs, 2);
        QVERIFY(first);  // kept beneath, unreferenced
        QCOMPARE(topModule(), m->sbsjx.data());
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
        m->ctbh = 0;
        QWidget* before = topModule();
        QPointer<Tsbsjx> browser = m->sbsjx;
        const int anniu = m->anniu;
        QWidget* target = n == 12 ? static_cast<QWidget*>(m->findChild<ImageArea*>(QStringLiteral("Image12"))) : b(n);
        MessageBox::clearShown();
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("请您关闭正在做的题!")});
        QCOMPARE(m->anniu, anniu);
        QCOMPARE(topModule(), before);
        QCOMPARE(m->sbsjx, browser);
        QCOMPARE(picture(b(3)), QStringLiteral("手把手教学1.png"));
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
        MessageBox::answerNext([&](QDialog* d) -> int {
            exitBox = d == Forms::tcrj;
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
            cancelled = d->result() == QDialog::Rejected;
            return d->result();
        });
        const int anniu = m->anniu;
        QWidget* top = topModule();
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(exitBox);
        QVERIFY(cancelled);
        QVERIFY(m->isVisible());
        QCOMPARE(m->anniu, anniu);
        QCOMPARE(topModule(), top);
    }

    void missingPictureStopsHandler()
    {
        QVERIFY(QFile::remove(m_install->path() + QStringLiteral("images/模拟考场1.png")));
        QWidget* top = topModule();
        MessageBox::clearShown();
        QTest::mouseClick(b(5), Qt::LeftButton);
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
        QTest::newRow("question") << 2 << QStringList{QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")};
    }
    void standardBoxButtons()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, buttons);
        QStringList seen;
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

    // The chapter browser's background is a pixel file, drawn from the file.
    void backgroundPixelFile_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::newRow("intact") << QString();
        QTest::newRow("missing") << "missing";
        QTest::newRow("cut short") << "short";
        QTest::newRow("not a pixel file") << "png";
        QTest::newRow("size in the header wrong") << "header";
    }
    void backgroundPixelFile()
    {
        QFETCH(QString, breakage);
        const QString path = m_install->path() + QStringLiteral("images/sbsjx_bg.pix");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        if (breakage == QLatin1String("missing"))
            QVERIFY(QFile::remove(path));
        else if (breakage == QLatin1String("short"))
            QVERIFY(replaceFile(path, bytes.left(bytes.size() / 2)));
        else if (breakage == QLatin1String("png")) {
            QFile png(m_install->path() + QStringLiteral("images/tcrj.png"));
            QVERIFY(png.open(QIODevice::ReadOnly));
            QVERIFY(replaceFile(path, png.readAll()));
        } else if (breakage == QLatin1String("header")) {
            bytes[8] = char(bytes.at(8) + 1);   // one pixel wider than the rows hold
            QVERIFY(replaceFile(path, bytes));
        }

        MessageBox::clearShown();
        QTest::mouseClick(b(3), Qt::LeftButton);
        auto* background = m->sbsjx->findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(background);
        QCOMPARE(topModule(), m->sbsjx.data());   // the browser is there either way
        if (breakage.isEmpty()) {
            QVERIFY(MessageBox::shown().isEmpty());
            QCOMPARE(background->pixmap().size(), QSize(1016, 637));
            // The pale blue of the artwork near the bottom, not an empty image.
            const QColor bottom = background->pixmap().toImage().pixelColor(10, 630);
            QVERIFY2(qAbs(bottom.red() - 222) < 12 && qAbs(bottom.green() - 232) < 12 && qAbs(bottom.blue() - 244) < 12,
                     qPrintable(bottom.name()));
            QVERIFY(background->testAttribute(Qt::WA_OpaquePaintEvent));   // nothing beneath is painted
        } else {
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY2(MessageBox::shown().first().contains(QStringLiteral("images/sbsjx_bg.pix")),
                     qPrintable(MessageBox::shown().first()));
            QVERIFY(background->pixmap().isNull());
            QVERIFY(!background->testAttribute(Qt::WA_OpaquePaintEvent));
        }
    }

    // A picture file's pixel copy stands in for it only while it fits the
    // file's bytes; the hover picture is read only here, after the change.
    void pixelCopies_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shows");   // "copy", "file" or "error"
        QTest::newRow("copy fits") << QString() << "copy";
        QTest::newRow("picture replaced") << "replace" << "file";
        QTest::newRow("picture gone") << "remove" << "error";
        QTest::newRow("copy cut short") << "cut" << "file";
    }
    void pixelCopies()
    {
        QFETCH(QString, change);
        QFETCH(QString, shows);
        const QString name = QStringLiteral("学习计划2.png");
        const QString path = m_install->path() + QStringLiteral("images/") + name;
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();
        // A copy that fits the file's bytes but holds other pixels, so that
        // what is shown tells which of the two was read.
        QImage marked(75, 75, QImage::Format_ARGB32_Premultiplied);
        marked.fill(QColor(200, 30, 40));
        QVERIFY(PixelFile::write(marked, PixelFile::copyPath(path), PixelFile::checkValue(bytes)));
        if (change == QLatin1String("replace")) {
            QFile other(m_install->path() + QStringLiteral("images/zixun.png"));
            QVERIFY(other.open(QIODevice::ReadOnly));
            QVERIFY(replaceFile(path, other.readAll()));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("cut")) {
            QFile copy(PixelFile::copyPath(path));
            QVERIFY(copy.open(QIODevice::ReadWrite));
            QVERIFY(copy.resize(copy.size() / 2));
        }

        QPixmap shown;
        QString error;
        try {
            shown = Pictures::load(name);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        if (shows == QLatin1String("error")) {
            QVERIFY2(error.contains(QStringLiteral("images/") + name), qPrintable(error));
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QImage expected = shows == QLatin1String("copy") ? marked : QImage(path);
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // The installation's pixel copies are those of its pictures as they are.
    void stagedPixelCopiesFit()
    {
        const QDir images(m_install->path() + QStringLiteral("images"));
        const QStringList copies = images.entryList({QStringLiteral("*.png.pix"), QStringLiteral("*.jpg.pix")});
        QVERIFY(copies.contains(QStringLiteral("学习计划.png.pix")));
        for (const QString& copy : copies) {
            const QString picture = images.filePath(copy.chopped(4));
            const QImage pixels = PixelFile::mapCopyOf(picture);
            QVERIFY2(!pixels.isNull(), qPrintable(copy));
            QCOMPARE(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     QImage(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // A background is painted by the rectangles of the part to paint; what
    // shows equals its picture there.
    void backgroundPaintedByRectangles()
    {
        const QImage picture = PixelFile::map(m_install->path() + QStringLiteral("images/main.pix"));
        QVERIFY(!picture.isNull());
        QImage out(m->size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        // The title strip left of the window buttons and the border left of the panel.
        const QRect strip(0, 0, 940, 24), border(0, 200, 9, 120);
        m->render(&out, QPoint(), QRegion(strip) + QRegion(border));
        for (const QRect& r : {strip, border})
            QCOMPARE(out.copy(r), picture.copy(r).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(out.pixelColor(500, 400).alpha(), 0);   // outside the region nothing was painted
    }

    // Scroll bars and list headers are flat: plain colours, no gradient.
    void flatScrollBarsAndHeaders()
    {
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
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage header = list.header()->grab().toImage();
        // The bottom of the second section, below its text: one colour from top to bottom.
        const QColor section = header.pixelColor(list.header()->sectionPosition(1) + 60, 2);
        for (int y = 2; y < header.height() - 2; ++y)
            QCOMPARE(header.pixelColor(list.header()->sectionPosition(1) + 60, y).rgb(), section.rgb());
    }

    // The start sound and the news check wait for the main window's first
    // paint; with no main window on the screen they run from the event loop.
    void workAfterFirstPaint()
    {
        PaintCounter window;
        window.resize(200, 100);
        OrvantaApplication::setMainWindow(&window);
        int seen = -1;
        QStringList order;
        window.show();
        OrvantaApplication::afterFirstPaint(&window, [&] { seen = window.paints; order << "in order"; });
        OrvantaApplication::afterFirstPaint(&window, [&] { order << "first"; }, OrvantaApplication::Turn::First);
        QTRY_VERIFY(seen >= 0);
        QVERIFY2(seen > 0, "the work ran before the window was painted");
        QCOMPARE(order, QStringList({"first", "in order"}));

        // Painted once: later work does not wait again.
        bool later = false;
        OrvantaApplication::afterFirstPaint(&window, [&] { later = true; });
        QTRY_VERIFY(later);

        // A window off the screen holds nothing up; work of a context that is
        // gone is dropped.
        PaintCounter hidden;
        OrvantaApplication::setMainWindow(&hidden);
        bool ran = false;
        OrvantaApplication::afterFirstPaint(&hidden, [&] { ran = true; });
        auto* gone = new QObject;
        bool dropped = true;
        OrvantaApplication::afterFirstPaint(gone, [&] { dropped = false; });
        delete gone;
        QTRY_VERIFY(ran);
        QTest::qWait(20);
        QVERIFY(dropped);
        OrvantaApplication::setMainWindow(m);
    }

    // The main window's drawing memory is readied by a worker while its first
    // module is built: the first paint must find it finished, and a window
    // closed or destroyed before that must not have it written to.
    void firstPaintMemory()
    {
        PatternWindow window;
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.resize(1020, 758);
        OrvantaApplication::setMainWindow(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.paints > 0);
        QTest::qWait(50);
        auto* drawn = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
        QVERIFY(drawn);
        const QImage expected = window.grab().toImage().convertToFormat(drawn->format());
        QCOMPARE(drawn->copy(window.rect()), expected);

        for (const bool destroy : {false, true}) {
            auto* early = new PatternWindow;
            early->resize(1020, 758);
            OrvantaApplication::setMainWindow(early);
            early->show();
            if (destroy) {
                delete early;
            } else {
                early->hide();
                early->show();
                QVERIFY(QTest::qWaitForWindowExposed(early));
                QTRY_VERIFY(early->paints > 0);
                delete early;
            }
            QTest::qWait(30);
        }
        OrvantaApplication::setMainWindow(m);
    }

    // Work waiting for a paint that does not come runs after its own time
    // limit; the limit of earlier work does not take later work along.
    void workWaitsItsOwnTime()
    {
        PaintCounter offScreen;   // shown, but never on the screen: never painted
        offScreen.setAttribute(Qt::WA_DontShowOnScreen);
        offScreen.show();
        OrvantaApplication::setMainWindow(&offScreen);
        QElapsedTimer clock;
        clock.start();
        bool early = false, late = false;
        OrvantaApplication::afterFirstPaint(&offScreen, [&] { early = true; });
        QTest::qWait(1000);
        OrvantaApplication::afterFirstPaint(&offScreen, [&] { late = true; });
        QTRY_VERIFY_WITH_TIMEOUT(early, 5000);
        if (clock.elapsed() < 2900)   // the later work's own limit has not passed yet
            QVERIFY(!late);
        QTRY_VERIFY_WITH_TIMEOUT(late, 5000);
        OrvantaApplication::setMainWindow(m);
    }

private:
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
