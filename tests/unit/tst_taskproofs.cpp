// Every task of content/tasks proves itself on the real simulation widgets:
// a fresh simulation is not done; its [Proof] played step by step makes it
// done; its [NearMiss] on another fresh simulation leaves it not done. A task
// whose text names a way (Way=...) also has an [OtherWay]: the same result
// reached another way, which must leave it not done. The dialogs that the
// steps open show no literal "&" and no cut column. The player's own rules
// are checked on a small form of plain widgets.
//   tst_taskproofs            every task
//   tst_taskproofs 806 1001   only those tasks
#include "common/DialogChecks.h"
#include "common/TestInstall.h"

#include "ProofPlayer.h"
#include "QuestionWindow.h"
#include "TaskKind.h"

#include "app/Application.h"
#include "ui/MessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace {
// Filled by main before the tests run, and empty for a full run. Entries are compared as text with
// a plain decimal number, so 806 picks 806.ini while 0806 picks nothing.
QStringList g_onlyTasks;   // question numbers given on the command line

QString taskFolder() { return QStringLiteral(ORVANTA_SOURCE_DIR "/content/tasks"); }

// The task files in question-number order (only those named on the command line, if any).
QStringList taskFiles()
{
    // Names are read as numbers and the paths are built again from those numbers, so a task file
    // has to be called by its bare number: 806.ini gives 806 and then 806.ini again.
    QDir dir(taskFolder());
    QList<int> ths;
    for (const QString& f : dir.entryList({QStringLiteral("*.ini")}, QDir::Files))
        ths << f.section(QLatin1Char('.'), 0, 0).toInt();
    // Sorted by name, 1001.ini would come before 806.ini; sorting the numbers puts 806 first.
    std::sort(ths.begin(), ths.end());
    QStringList files;
    for (int th : ths)
        if (g_onlyTasks.isEmpty() || g_onlyTasks.contains(QString::number(th)))
            files << dir.filePath(QString::number(th) + QStringLiteral(".ini"));
    return files;
}

// An unreadable file gives an empty string, which proofs() then rejects because it does not start
// with a semicolon.
QString firstLine(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QTextStream in(&f);
    return in.readLine();
}

// Plays steps to the end; a watchdog stops a player stuck in a modal run.
bool play(ProofPlayer& player, QString* error)
{
    // A step that opens a dialog runs a nested event loop inside qWaitFor, which cannot test its
    // condition or its own time limit until that loop ends. Timers still fire in there, so the
    // abort has to come from this one.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &player, [&player] { player.abort(QStringLiteral("超时")); });
    // With 30 seconds here and 35 for the wait below, the player has five seconds to wind up after
    // an abort, so a timeout can be reported through player.error() and not as playback that did
    // not end.
    watchdog.start(30000);
    player.start();
    if (!QTest::qWaitFor([&] { return player.isFinished(); }, 35000)) {
        *error = QStringLiteral("播放没有结束");
        return false;
    }
    *error = player.error();
    return player.succeeded();
}

// A small form of plain widgets for the player's rules.
class Form : public QWidget {
public:
    QString accepted;   // the dialog's value when it was accepted
    QString doubled;    // the item last double-clicked
    QString removed;    // the item removed through its context menu
    int triggered = 0;  // times the action ran
    // These widgets are children of the form, which deletes them. The pointers let the tests read
    // the resulting state directly, without going through the player under test.
    QCheckBox* box;
    QComboBox* combo;
    QListWidget* list;
    QLineEdit* field;
    QToolBar* tools;

    // The object names set here are the ones the step lines use, so renaming a widget means
    // changing the rows that mention it.
    Form()
    {
        setObjectName(QStringLiteral("Form"));
        auto* l = new QVBoxLayout(this);
        auto* open = new QPushButton(QStringLiteral("打开"), this);
        open->setObjectName(QStringLiteral("OpenBox"));
        l->addWidget(open);
        // The call to exec blocks here while the player's next steps work inside the dialog. The
        // value is copied only after OK, so a dialog closed in any other way leaves accepted
        // empty, as the failing rows expect.
        connect(open, &QPushButton::clicked, this, [this] {
            QDialog d(this);
            d.setObjectName(QStringLiteral("ValueDialog"));
            auto* dl = new QVBoxLayout(&d);
            auto* value = new QLineEdit(&d);
            value->setObjectName(QStringLiteral("Value"));
            dl->addWidget(value);
            auto* ok = new QPushButton(QStringLiteral("确定"), &d);
            ok->setObjectName(QStringLiteral("OK"));
            dl->addWidget(ok);
            connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
            if (MessageBox::exec(&d) == QDialog::Accepted)
                accepted = value->text();
        });
        box = new QCheckBox(QStringLiteral("选项"), this);
        box->setObjectName(QStringLiteral("Option"));
        l->addWidget(box);
        combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Size"));
        combo->addItems({QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("大")});
        l->addWidget(combo);
        list = new QListWidget(this);
        list->setObjectName(QStringLiteral("Names"));
        list->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
        l->addWidget(list);
        connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { doubled = item->text(); });
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        // A list view reports this position in viewport coordinates. It therefore fits itemAt as
        // it is, and has to be mapped through the viewport to place the menu.
        connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            // Null when the position is not on an item, hence the check before its text is read
            // below.
            QListWidgetItem* item = list->itemAt(pos);
            QMenu menu(this);
            menu.addAction(QStringLiteral("打开"))->setObjectName(QStringLiteral("ActionOpen"));
            // Kept for comparison with the result of exec, which is null when the menu is
            // dismissed; then nothing counts as removed.
            QAction* remove = menu.addAction(QStringLiteral("删除"));
            remove->setObjectName(QStringLiteral("ActionRemove"));
            if (menu.exec(list->viewport()->mapToGlobal(pos)) == remove && item)
                removed = item->text();
        });
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("Field"));
        field->setText(QStringLiteral("old"));
        l->addWidget(field);
        // Holds a second line edit called Field. It makes the bare name ambiguous for the row that
        // needs a path, while Form/Field still reaches the field whose text the rows check.
        auto* second = new QWidget(this);
        second->setObjectName(QStringLiteral("Second"));
        auto* twin = new QLineEdit(second);
        twin->setObjectName(QStringLiteral("Field"));
        l->addWidget(second);
        auto* action = new QAction(QStringLiteral("刷新"), this);
        action->setObjectName(QStringLiteral("ActionRefresh"));
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
        addAction(action);
        connect(action, &QAction::triggered, this, [this] { ++triggered; });
        // Also on a tool bar, as the simulations hold their tool bar's actions for their shortcuts.
        tools = new QToolBar(this);
        // The tool bar makes a button for the action, which pointerTargets() looks up as the place
        // where the pointer must go.
        tools->addAction(action);
        l->addWidget(tools);
    }
};
}  // namespace

class TestTaskProofs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The proofs run the simulation's dialogs for real.
        MessageBox::setAutoAnswer(false);
    }

    void stepLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("parts");   // verb, name, argument, caption
        QTest::newRow("caption") << "click ActionInternetOptions | 选择“Internet 选项”"
                                 << QStringList{"click", "ActionInternetOptions", "", "选择“Internet 选项”"};
        // Only the verb and the name are split off at blanks; the argument runs on to the
        // caption's bar and keeps the blanks inside it.
        QTest::newRow("argument with blanks") << "type HomePage http://a b | 输入"
                                              << QStringList{"type", "HomePage", "http://a b", "输入"};
        QTest::newRow("no caption") << "choose Tabs/Zones 受信任的站点" << QStringList{"choose", "Tabs/Zones", "受信任的站点", ""};
        // A bar without blanks around it stays part of the argument and starts no caption.
        QTest::newRow("a bar inside the text") << "type Subject a|b" << QStringList{"type", "Subject", "a|b", ""};
    }
    void stepLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, parts);
        const ProofStep s = ProofStep::parse(line);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QStringList{s.verb, s.name, s.argument, s.caption}), parts);
    }

    // Each row gets a new Form, whose untouched state reads |0|小||old|0: nothing accepted, box
    // off, first size, no current list item, the text old, no triggers. Failing rows compare the
    // state too, so a failure must not leave half a result behind.
    void playerRules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("error");   // a part of the failure, empty for success
        QTest::addColumn<QString>("state");   // accepted|checked|combo|list|field|triggered

        QTest::newRow("dialog opened, filled, accepted")
            << QStringList{"click OpenBox", "type Value 你好 abc", "click OK"} << "" << "你好 abc|0|小||old|0";
        // The failure comes while the dialog's exec is still running. The player has to close the
        // dialog without pressing OK, or the form's click handler would not return.
        QTest::newRow("missing name inside the dialog closes it")
            << QStringList{"click OpenBox", "type Nothing x", "click OK"} << "找不到控件“Nothing”" << "|0|小||old|0";
        // Running out of steps with a dialog open is a failure, even though each single step
        // worked.
        QTest::newRow("dialog left open") << QStringList{"click OpenBox", "type Value x"} << "没有关闭" << "|0|小||old|0";
        // Checking twice and ending at 1 shows that check sets a state and does not toggle it.
        // Typing replaces old with new and does not append.
        QTest::newRow("check, choose, type over") << QStringList{"check Option 1", "check Option 1", "choose Size 大",
                                                                 "choose Names 乙", "type Form/Field new"}
                                                  << "" << "|1|大|乙|new|0";
        QTest::newRow("a name twice needs a path") << QStringList{"type Field new"} << "不唯一" << "|0|小||old|0";
        // The dash names no widget, so the key goes to the one with the focus: abc and then
        // Backspace leaves ab.
        QTest::newRow("keys to the focused widget") << QStringList{"type Form/Field abc", "key - Backspace"} << ""
                                                    << "|0|小||ab|0";
        // The expected 2 is one run from the shortcut and one from the click.
        QTest::newRow("shortcut key") << QStringList{"key Form Ctrl+R", "click ActionRefresh"} << "" << "|0|小||old|2";
        QTest::newRow("missing item") << QStringList{"choose Names 丙"} << "没有“丙”" << "|0|小||old|0";
        QTest::newRow("unknown verb") << QStringList{"drag Names"} << "未知的动作" << "|0|小||old|0";
        // Pointing must leave no trace: the box stays off, 乙 does not become the current item and
        // the action does not run.
        QTest::newRow("point only shows") << QStringList{"point Option", "point Names 乙", "point ActionRefresh"} << ""
                                          << "|0|小||old|0";
    }
    void playerRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, error);
        QFETCH(QString, state);
        Form form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QList<ProofStep> parsed;
        for (const QString& s : steps)
            parsed << ProofStep::parse(s);
        ProofPlayer player(&form, parsed);
        QString message;
        const bool ok = play(player, &message);
        // A row with an error text must fail with a message containing that text; success, or
        // failure for another reason, fails the test.
        if (error.isEmpty())
            QVERIFY2(ok, qPrintable(message));
        else
            QVERIFY2(!ok && message.contains(error), qPrintable(message));
        // Checked after failed playback as well, since a modal dialog left behind would block the
        // input of later rows.
        QVERIFY(!QApplication::activeModalWidget());
        // The order has to match the state column. No list item is current until a step chooses
        // one, hence the test for null.
        const QString now = QStringList{form.accepted, form.box->isChecked() ? "1" : "0", form.combo->currentText(),
                                        form.list->currentItem() ? form.list->currentItem()->text() : QString(),
                                        form.field->text(), QString::number(form.triggered)}
                                .join(QLatin1Char('|'));
        QCOMPARE(now, state);
    }

    // Double click on an item; a context menu opened on an item and an entry chosen.
    void mouseSteps()
    {
        Form form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The right click opens a menu whose exec blocks the form's handler. The next step is
        // played inside that nested loop, and its click makes exec return the remove entry.
        ProofPlayer player(&form, {ProofStep::parse(QStringLiteral("doubleclick Names 乙")),
                                   ProofStep::parse(QStringLiteral("rightclick Names 甲 | 右击“甲”")),
                                   ProofStep::parse(QStringLiteral("click ActionRemove | 选择“删除”"))});
        QString message;
        QVERIFY2(play(player, &message), qPrintable(message));
        QCOMPARE(form.doubled, QStringLiteral("乙"));
        QCOMPARE(form.removed, QStringLiteral("甲"));
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The pointer goes to what shows a control: an item, the tool button of an action.
    void pointerTargets()
    {
        Form form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ProofPlayer player(&form, {ProofStep::parse(QStringLiteral("point Names 乙")),
                                   ProofStep::parse(QStringLiteral("point ActionRefresh"))});
        QList<QPoint> shown;
        // Connected before playback so that the first position is not missed. The positions are
        // compared below as global screen coordinates.
        connect(&player, &ProofPlayer::pointing, this, [&shown](int, const QPoint& at) { shown << at; });
        QString message;
        QVERIFY2(play(player, &message), qPrintable(message));
        QCOMPARE(shown.size(), 2);
        QListWidgetItem* item = form.list->findItems(QStringLiteral("乙"), Qt::MatchExactly).value(0);
        // The item's rectangle is in viewport coordinates; mapping it through the list itself
        // would be off by the frame.
        QCOMPARE(shown.at(0), form.list->viewport()->mapToGlobal(form.list->visualItemRect(item).center()));
        QWidget* button = form.tools->widgetForAction(form.findChild<QAction*>(QStringLiteral("ActionRefresh")));
        QCOMPARE(shown.at(1), button->mapToGlobal(button->rect().center()));
    }

    void proofs_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = taskFiles();
        // A full run needs at least 36 files, so an empty or misplaced folder cannot pass with no
        // rows. A run limited to named tasks skips this check.
        QVERIFY(!g_onlyTasks.isEmpty() || files.size() >= 36);
        for (const QString& path : files)
            QTest::newRow(qPrintable(QFileInfo(path).baseName())) << path;
    }
    void proofs()
    {
        QFETCH(QString, path);
        const QString text = firstLine(path);
        // Needs more than two characters, so a semicolon and a blank with no text after them are
        // refused.
        QVERIFY2(text.startsWith(QLatin1Char(';')) && text.size() > 2, "the first line is not the task text");
        const QList<ProofStep> proof = readProofSteps(path, QStringLiteral("Proof"));
        const QList<ProofStep> nearMiss = readProofSteps(path, QStringLiteral("NearMiss"));
        const QList<ProofStep> otherWay = readProofSteps(path, QStringLiteral("OtherWay"));
        QVERIFY2(!proof.isEmpty(), "no [Proof] section");
        QVERIFY2(!nearMiss.isEmpty(), "no [NearMiss] section");

        const TaskDefinition task(path, text.mid(1).trimmed(), false);
        const TaskKind* kind = TaskKinds::find(task.kind());
        QVERIFY2(kind, qPrintable(QStringLiteral("unknown kind ") + task.kind()));
        // The two must go together: a task with a way needs an [OtherWay] to show that the way is
        // checked, and without a way that section would have no meaning.
        if (!task.way().isEmpty()) {
            QVERIFY2(TaskKinds::knowsWay(*kind, task.way()),
                     qPrintable(QStringLiteral("%1 cannot check the way %2").arg(task.kind(), task.way())));
            QVERIFY2(!otherWay.isEmpty(), "Way without an [OtherWay] section");
        } else {
            QVERIFY2(otherWay.isEmpty(), "[OtherWay] without a Way");
        }

        // Every dialog the steps open shows its labels and lists whole.
        DialogChecks::Watch dialogs;
        // The flag picks the section and is also passed on as the expected result. [OtherWay] is
        // only required here; namedWays() plays it.
        for (const bool isProof : {true, false}) {
            const QString failure = playOnFreshSimulation(task, *kind, isProof ? proof : nearMiss, isProof,
                                                          isProof ? QStringLiteral("[Proof] ") : QStringLiteral("[NearMiss] "));
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        // Both runs can open the same dialog and report the same fault twice.
        dialogs.faults.removeDuplicates();
        QVERIFY2(dialogs.faults.isEmpty(), qPrintable(dialogs.faults.join(QStringLiteral("; "))));
    }

    // Tasks whose text names a way: the named way ([Proof]) makes them done,
    // the same result reached another way ([OtherWay]) does not.
    void namedWays_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("done");
        for (const QString& path : taskFiles()) {
            // The task text is left empty because only the way is read from this object;
            // namedWays() builds its own with the text.
            const TaskDefinition task(path, QString(), false);
            if (task.way().isEmpty())
                continue;
            const QString tag = QFileInfo(path).baseName();
            // Two rows for each task with a way, for instance 806 named way X, expected done, and
            // 806 other way, expected not done.
            QTest::newRow(qPrintable(tag + QStringLiteral(" named way ") + task.way())) << path << "Proof" << true;
            QTest::newRow(qPrintable(tag + QStringLiteral(" other way"))) << path << "OtherWay" << false;
        }
    }
    void namedWays()
    {
        QFETCH(QString, path);
        QFETCH(QString, section);
        QFETCH(bool, done);
        const TaskDefinition task(path, firstLine(path).mid(1).trimmed(), false);
        const TaskKind* kind = TaskKinds::find(task.kind());
        QVERIFY(kind);
        const QList<ProofStep> steps = readProofSteps(path, section);
        QVERIFY2(!steps.isEmpty(), qPrintable(QStringLiteral("no [%1] section").arg(section)));
        const QString failure = playOnFreshSimulation(task, *kind, steps, done, QLatin1Char('[') + section + QStringLiteral("] "));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Plays the steps on a fresh simulation of the task; empty when they play
    // and leave the task done (or not done) as expected, else what went wrong.
    static QString playOnFreshSimulation(const TaskDefinition& task, const TaskKind& kind, const QList<ProofStep>& steps, bool done,
                                        const QString& label)
    {
        // Declared before the player, so the window outlives it. Problems are returned as text
        // because QVERIFY leaves with a bare return, which does not fit a function that returns a
        // QString.
        QuestionWindow window;
        TaskSimulation* sim = kind.create(task, &window);
        window.setContent(sim);
        window.move(0, 0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return label + QStringLiteral("the window was not shown");
        // Without this check a simulation that starts out done would pass its [Proof] with steps
        // that achieve nothing.
        if (sim->isDone())
            return label + QStringLiteral("done before any step");
        ProofPlayer player(sim, steps);
        QString message;
        // Applies to the expected not done case too: a [NearMiss] that gets stuck halfway is a
        // failure, not a task rightly left undone.
        if (!play(player, &message))
            return label + message;
        if (done && !sim->isDone())
            return label + QStringLiteral("played, but the task is not done");
        if (!done && sim->isDone())
            return label + QStringLiteral("played, and the task counts as done");
        return {};
    }
};

int main(int argc, char** argv)
{
    prepareWebEngineEnvironment();
    // Sends the standard paths to test locations, away from the user's real settings and data, so
    // it has to come before anything asks for them.
    QStandardPaths::setTestModeEnabled(true);
    // Bare question numbers pick tasks; everything else goes to the test library.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        bool number = false;
        a.toInt(&number);
        // The program name at index 0 is kept even if it is a number. For example, 806 proofs puts
        // 806 in g_onlyTasks and passes only proofs on.
        if (i > 0 && number)
            g_onlyTasks << a;
        else
            args.push_back(argv[i]);
    }
    // Qt holds the argument count by reference and may lower it when it takes out its own options,
    // so it needs a variable that outlives the application object.
    int count = int(args.size());
    OrvantaApplication app(count, args.data());
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    // Tests close their last window again and again, which by default would ask the application to
    // quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    TestTaskProofs tc;
    return QTest::qExec(&tc, count, args.data());
}

#include "tst_taskproofs.moc"
