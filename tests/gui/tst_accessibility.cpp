// Every control a learner can use is found by its name in the accessibility
// tree, read through AT-SPI from another process as screen readers and
// desktop automation read it: picture buttons and link areas carry the words
// of their pictures, and a picture button can be pressed from there.
// Needs a session bus with the accessibility bus (./test runs the suite in
// dbus-run-session) and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (set for this test).
#include "app/ExitBox.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/Splash.h"
#include "platform/IniFile.h"
#include "platform/InstallDir.h"
#include "platform/NetworkState.h"
#include "common/TestInstall.h"
#include "common/TestMain.h"
#include "content/ExamDateDialog.h"
#include "content/Classroom.h"
#include "content/StudyPlan.h"
#include "practice/ChapterBrowser.h"
#include "practice/PracticePlayer.h"
#include "practice/QuestionChooser.h"
#include "ui/ImageArea.h"
#include "ui/MessageBox.h"
#include "ui/NoticeBox.h"

#include <QListWidget>
#include <QAccessible>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QPushButton>

namespace {
struct Node {
    QString role;
    QString name;
    bool showing = false;
    QStringList labelledBy;   // names of the captions that label it
};

// Roles of the controls a learner works with: each needs a name.
const QStringList kControlRoles{
    QStringLiteral("push button"), QStringLiteral("toggle button"), QStringLiteral("check box"),
    QStringLiteral("radio button"), QStringLiteral("combo box"), QStringLiteral("list"),
    QStringLiteral("list box"), QStringLiteral("table"), QStringLiteral("tree table"),
    QStringLiteral("tree"), QStringLiteral("text"), QStringLiteral("entry"),
    QStringLiteral("spin button"), QStringLiteral("calendar"), QStringLiteral("slider"),
    QStringLiteral("page tab"), QStringLiteral("link")};

const QString kScript = QStringLiteral(ORVANTA_SOURCE_DIR "/tests/gui/atspi_tree.py");

// A computer with a network connection (在线升级 asks first).
class OnlineNetwork : public platform::NetworkService {
public:
    void checkConnection(const QString&, int, std::function<void(bool)> done) override { done(true); }
    bool connected() override { return true; }
};

// The tree as AT-SPI gives it, read by Debian's own Python while this
// process keeps answering the bus.
QList<Node> readTree(const QStringList& extra = {}, QString* failure = nullptr)
{
    QProcess script;
    script.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{kScript} + extra + QStringList{QString::number(QCoreApplication::applicationPid())});
    if (!script.waitForStarted())
        return {};
    QTest::qWaitFor([&] { return script.state() == QProcess::NotRunning; }, 60000);
    if (script.state() != QProcess::NotRunning) {
        script.kill();
        script.waitForFinished();
    }
    if (failure && (script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0))
        *failure = QString::fromUtf8(script.readAllStandardError()) + QStringLiteral(" exit %1").arg(script.exitCode());
    QList<Node> nodes;
    for (const QString& line : QString::fromUtf8(script.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() >= 3)
            nodes.append({f[0], f[1], f[2] == QLatin1String("1"),
                          f.size() >= 5 ? f[4].split(QLatin1Char('|'), Qt::SkipEmptyParts) : QStringList()});
    }
    return nodes;
}
}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
    std::unique_ptr<TestInstall> m_install;

    MainWindow* main() { return Forms::main; }
    PracticePlayer* player() { return Forms::main->findChild<PracticePlayer*>(); }

    // The showing form's tree has every expected entry ("role:name", a name
    // alone, or "role:name<caption" for a value labelled by its caption), and
    // no showing control without a name.
    void checkTree(const QStringList& expected)
    {
        QString failure;
        const QList<Node> nodes = readTree({}, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(!nodes.isEmpty());
        QStringList seen;
        QStringList unnamed;
        for (const Node& n : nodes) {
            if (!n.showing)
                continue;
            seen << n.name << n.role + QLatin1Char(':') + n.name;
            for (const QString& caption : n.labelledBy)
                seen << n.role + QLatin1Char(':') + n.name + QLatin1Char('<') + caption;
            if (kControlRoles.contains(n.role) && n.name.trimmed().isEmpty())
                unnamed << n.role;
        }
        for (const QString& e : expected) {
            if (!seen.contains(e))   // the whole tree, for the reader of the failure
                for (const Node& n : nodes)
                    qDebug().noquote() << n.role << n.name << n.showing << n.labelledBy;
            QVERIFY2(seen.contains(e), qPrintable(QStringLiteral("missing %1").arg(e)));
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("controls without a name: ") + unnamed.join(QLatin1Char(','))));
    }

    // Runs check while the modal form that click opens is shown.
    void checkModal(const std::function<void()>& click, const QStringList& expected)
    {
        bool checked = false;
        MessageBox::answerNext([&](QDialog* d) {
            d->show();
            if (QTest::qWaitForWindowExposed(d))
                checkTree(expected);
            checked = true;
            d->hide();
            return int(QDialog::Rejected);
        });
        click();
        QVERIFY(checked);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run the test in a session bus (dbus-run-session)");
        // The first reader starts the accessibility bus; the toolkit joins it then.
        readTree();
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
    void init()
    {
        m_install = std::make_unique<TestInstall>();   // the shipped bank: every form has its content
        QVERIFY(m_install->isValid());
        m_install->linkQuestionPrograms();
        MessageBox::clearShown();
        Forms::createAll();
        main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(main()));
    }
    void cleanup()
    {
        Forms::destroyAll();
        m_install.reset();
    }

    void mainWindowAndChapterBrowser()
    {
        checkTree({"push button:学习计划", "push button:网络课堂", "push button:手把手教学", "push button:模拟考场",
                   "push button:考试指南", "push button:在线升级", "push button:在线咨询", "push button:最小化",
                   "push button:关闭", "Orvanta",
                   // the chapter browser shown at start
                   "push button:访问官网", "push button:最新资讯", "手把手教学", "list:章节", "题目", "题目要求",
                   "温馨提示", "push button:自选题目", "push button:开始练习", "push button:重新学习"});
    }

    void boxes()
    {
        checkModal([this] { QTest::mouseClick(main()->findChild<ImageArea*>(QStringLiteral("Image12")), Qt::LeftButton); },
                   {"push button:确定", "push button:取消", "您确定要退出系统吗？", "Orvanta"});
        checkModal([] { NoticeBox::instance()->showNotice(QStringLiteral("已经是最后一道题了!")); },
                   {"push button:确定", "已经是最后一道题了!", "Orvanta 提示"});
        checkModal([this] { QTest::mouseClick(main()->chapterBrowser->chooseButton, Qt::LeftButton); },
                   {"push button:全选", "push button:反选", "push button:开始练习", "push button:返回", "题目"});
    }

    void splash()
    {
        Forms::jsct->show();
        QVERIFY(QTest::qWaitForWindowExposed(Forms::jsct));
        checkTree({"Orvanta"});
        Forms::jsct->hide();
    }

    // The content modules, each through its picture button.
    void modules_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("expected");
        // The day count is read as the value of its caption.
        QTest::newRow("study plan") << 1 << QStringList{"学习计划", "list:章节", "push button:设置考试时间", "push button:重修",
                                                        "push button:完成", "push button:进入手把手", "label:距考试还有",
                                                        "label:37<距考试还有", "label:天"};
        QTest::newRow("classroom") << 2 << QStringList{"网络课堂", "list:课堂", "push button:进入课堂"};
        QTest::newRow("exam guide") << 7 << QStringList{"考试指南", "list:指南目录"};
    }
    void modules()
    {
        QFETCH(int, button);
        QFETCH(QStringList, expected);
        if (button == 1)
            m_install->exec(QStringLiteral("insert into rq (rq) values ('37')"));
        QTest::mouseClick(main()->button(button), Qt::LeftButton);
        QCOMPARE(main()->selectedButton, button);
        checkTree(expected);
        if (button == 1)
            checkModal([] { QTest::mouseClick(Forms::xxjh->setDateButton, Qt::LeftButton); },
                       {"考试日期", "push button:确定", "push button:取消"});
    }

    // The version dialog of 在线升级: each version text is read as the value
    // of its caption, and each caption once.
    void versionDialog()
    {
        IniFile record(InstallDir::file(QStringLiteral("predate.ini")));
        QVERIFY(record.writeString(QStringLiteral("File1"), QStringLiteral("Date"), QStringLiteral("2020-01-01")));
        QVERIFY(record.writeString(QStringLiteral("File1"), QStringLiteral("banben"), QStringLiteral("1.0.0.1")));
        QFile manifest(InstallDir::file(QStringLiteral("tmp.ini")));
        QVERIFY(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
        manifest.write("[File1]\r\nDate=2099-01-01\r\nbanben=2.0.0.1 新版\r\n");
        manifest.close();
        OnlineNetwork online;
        platform::setNetwork(&online);
        QStringList names;
        MessageBox::answerNext([&](QDialog* d) {
            d->show();
            if (QTest::qWaitForWindowExposed(d)) {
                checkTree({"label:当前版本号", "label:1.0.0.1<当前版本号", "label:升级版本号", "label:2.0.0.1 新版<升级版本号",
                           "push button:确定", "push button:取消"});
                for (const Node& n : readTree())
                    if (n.showing)
                        names << n.name;
            }
            d->hide();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(main()->button(8), Qt::LeftButton);
        platform::setNetwork(nullptr);
        QCOMPARE(MessageBox::shown(), QStringList{QStringLiteral("VersionDialog")});
        QCOMPARE(names.count(QStringLiteral("当前版本号")), 1);
        QCOMPARE(names.count(QStringLiteral("升级版本号")), 1);
    }

    void practicePlayerAndPad()
    {
        // The chapter of the bank's first question: a chapter may have none yet.
        ChapterBrowser* browser = main()->chapterBrowser;
        const QString first = m_install->value(QStringLiteral("select list from sbsti order by id"));
        const auto found = browser->chapterList->findItems(first, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(browser->chapterList->viewport(), Qt::LeftButton, {},
                          browser->chapterList->visualItemRect(found.first()).center());
        QTRY_COMPARE(browser->chapterList->currentItem(), found.first());
        QTest::mouseClick(browser->startButton, Qt::LeftButton);
        QVERIFY(player());
        QTest::mouseClick(player()->BitBtn1, Qt::LeftButton);   // 自选题目: the pad
        QTRY_VERIFY(player()->Panel3->isVisible());
        checkTree({"push button:自选题目", "push button:上一题", "push button:下一题", "push button:停  止",
                   "push button:访问官网", "push button:学习交流", "label:输入法:", "combo box:英文输入法", "题目要求", "push button:关闭",
                   "push button:1"});
    }

    void lessonPlayer()
    {
        QTest::mouseClick(main()->button(2), Qt::LeftButton);
        QTest::mouseClick(Forms::wlkt->enterButton, Qt::LeftButton);
        QVERIFY(main()->Panel3->findChild<QWidget*>(QStringLiteral("Twlkt2")));
        checkTree({"list:视频课程", "课程视频", "slider:播放进度", "push button:播放", "push button:停止", "push button:后退",
                   "push button:快进", "push button:上一节", "push button:下一节", "push button:返回"});
    }

    // Desktop automation presses a picture button through its action.
    void pictureButtonPressedThroughTheTree()
    {
        QString failure;
        readTree({QStringLiteral("--press"), QStringLiteral("学习计划")}, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QTRY_COMPARE(main()->selectedButton, 1);
        QTRY_COMPARE(main()->button(1)->property("picture").toString(), QStringLiteral("学习计划1.png"));
    }
};

ORVANTA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
