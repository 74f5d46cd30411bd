// Every dialog of the question program's simulations, opened as a learner
// opens it: each menu command, toolbar button and button of each simulation
// (with the first and with the last item of its lists selected), then each
// button inside the dialogs, three dialogs deep. No label shows a literal "&"
// (a label that names a field carries the field as its buddy, so its mnemonic
// is underlined and Alt+letter goes to the field), and the columns of every
// list are wide enough for what they hold. The shortcuts that the menus show
// work.
#include "common/DialogChecks.h"
#include "common/TestMain.h"

#include "QuestionWindow.h"
#include "TaskKind.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {
QString taskFolder() { return QStringLiteral(ORVANTA_SOURCE_DIR "/content/tasks"); }

// One shipped task per simulated application: the first task of each family of kinds.
QStringList oneTaskPerApplication()
{
    QStringList files;
    QSet<QString> families;
    QDir dir(taskFolder());
    QList<int> ths;
    for (const QString& f : dir.entryList({QStringLiteral("*.ini")}, QDir::Files))
        ths << f.section(QLatin1Char('.'), 0, 0).toInt();
    std::sort(ths.begin(), ths.end());
    for (int th : ths) {
        const QString path = dir.filePath(QString::number(th) + QStringLiteral(".ini"));
        const QString family = TaskDefinition(path, {}, false).kind().section(QLatin1Char('.'), 0, 0);
        if (!family.isEmpty() && !families.contains(family)) {
            families << family;
            files << path;
        }
    }
    return files;
}

// A simulation in its question window, as the program shows it.
struct Simulation {
    std::unique_ptr<QuestionWindow> window = std::make_unique<QuestionWindow>();
    TaskSimulation* sim = nullptr;

    explicit Simulation(const QString& taskFile)
    {
        const TaskDefinition task(taskFile, {}, false);
        sim = TaskKinds::find(task.kind())->create(task, window.get());
        window->setContent(sim);
        window->move(0, 0);
        window->show();
    }
    bool shown() const { return QTest::qWaitForWindowExposed(window.get()); }
};

// Walks the dialogs: every box that the simulation runs comes here instead of
// being run, is shown, checked, and its own buttons are pressed in turn.
class DialogWalk : public QObject {
public:
    QStringList faults;
    QSet<QString> names;   // object names of the dialogs met
    int depthLimit = 3;
    bool lastItems = false;   // the last items of the lists selected, else the first

    DialogWalk()
    {
        hook();
        // A menu that a press opens with a loop of its own is closed again.
        connect(&m_popupCloser, &QTimer::timeout, this, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        m_popupCloser.start(200);
        qApp->installEventFilter(this);
    }
    ~DialogWalk() override
    {
        // The answer still queued is used up here.
        m_done = true;
        QDialog last;
        MessageBox::exec(&last);
    }

    void checkWindow(QWidget* window, const QString& where)
    {
        faults << DialogChecks::mnemonicFaults(window, where);
        const auto tabWidgets = window->findChildren<QTabWidget*>();
        faults << DialogChecks::narrowColumns(window, where);
        for (QTabWidget* tabs : tabWidgets) {
            if (!tabs->isVisibleTo(window))
                continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == was || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                settle();
                faults << DialogChecks::narrowColumns(tabs->widget(i), where + QStringLiteral(" / ") + tabs->tabText(i));
            }
            tabs->setCurrentIndex(was);
        }
    }

    // Commands and buttons of a window, the items of its lists selected first.
    void pressEverything(QWidget* window, const QString& where, int depth)
    {
        QList<QPointer<QObject>> targets;
        for (QAction* a : window->findChildren<QAction*>())
            if (!a->isSeparator() && !a->menu() && !a->text().isEmpty())
                targets << a;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b) || b->isCheckable())
                continue;
            if (auto* tool = qobject_cast<QToolButton*>(b); tool && tool->defaultAction())
                continue;   // its command is among the actions
            if (closes(b))
                continue;
            if (b->parentWidget() && b->parentWidget()->inherits("QTabBar"))
                continue;
            targets << b;
        }
        // The lists' current items opened with a double click, and the
        // commands of the menus that a right click on them brings up.
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
            if (view->isVisibleTo(window) && view->currentIndex().isValid())
                targets << view;
        for (const QPointer<QObject>& t : targets) {
            if (!t || !window->isVisible())
                break;
            if (auto* view = qobject_cast<QAbstractItemView*>(t.data())) {
                const QModelIndex current = view->currentIndex();
                if (!current.isValid() || !view->isVisible())
                    continue;
                view->scrollTo(current);
                const QPoint at = view->visualRect(current).center();
                m_path = where + QStringLiteral(" > ") + QStringLiteral("双击“%1”").arg(current.data().toString());
                m_depth = depth;
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
                settle();
                if (view->contextMenuPolicy() == Qt::CustomContextMenu || view->contextMenuPolicy() == Qt::DefaultContextMenu)
                    contextCommands(view, at, where, depth);
                continue;
            }
            if (auto* a = qobject_cast<QAction*>(t.data())) {
                if (!a->isEnabled())
                    continue;
                m_path = where + QStringLiteral(" > ") + plain(a->text());
                m_depth = depth;
                a->trigger();
            } else if (auto* b = qobject_cast<QAbstractButton*>(t.data())) {
                if (!b->isEnabled() || !b->window()->isVisible())
                    continue;
                m_path = where + QStringLiteral(" > ") + plain(b->text());
                m_depth = depth;
                b->click();
            }
            settle();
        }
    }

    // The first or the last item of each list; in a tree, down to a leaf
    // (a contact, not its group).
    static void selectItems(QWidget* window, bool last)
    {
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            QAbstractItemModel* model = view->model();
            if (!model || model->rowCount() == 0 || view->selectionMode() == QAbstractItemView::NoSelection)
                continue;
            QModelIndex at;
            for (int depth = 0; depth < 8 && model->rowCount(at) > 0; ++depth)
                at = model->index(last ? model->rowCount(at) - 1 : 0, 0, at);
            view->setCurrentIndex(at);
        }
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

private:
    static QString plain(QString text) { return text.remove(QLatin1Char('&')).trimmed(); }

    // The menu of a right click, made when asked for: asked for once per entry.
    void contextCommands(QAbstractItemView* view, const QPoint& at, const QString& where, int depth)
    {
        QPointer<QAbstractItemView> guard(view);
        for (int entry = 0; entry < 20 && guard && guard->isVisible(); ++entry) {
            m_menuEntry = entry;
            m_menuEntryFound = false;
            m_path = where + QStringLiteral(" > 右键菜单 %1").arg(entry + 1);
            m_depth = depth;
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(view->viewport(), &e);
            settle();
            m_menuEntry = -1;
            if (!m_menuEntryFound)
                break;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A menu shown while an entry is wanted: that entry is chosen.
        if (event->type() == QEvent::Show && m_menuEntry >= 0)
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                QList<QAction*> entries;
                for (QAction* a : menu->actions())
                    if (!a->isSeparator() && a->isEnabled() && !a->menu())
                        entries << a;
                const int entry = m_menuEntry;
                m_menuEntry = -1;
                if (entry < entries.size()) {
                    m_menuEntryFound = true;
                    QPointer<QMenu> open(menu);
                    QAction* chosen = entries.at(entry);
                    m_path += QStringLiteral(" “") + plain(chosen->text()) + QStringLiteral("”");
                    QTimer::singleShot(0, menu, [open, chosen] {
                        if (!open)
                            return;
                        open->setActiveAction(chosen);
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                        QCoreApplication::sendEvent(open, &press);
                    });
                }
            }
        return false;
    }

    // Buttons that end their dialog: not pressed.
    static bool closes(QAbstractButton* b)
    {
        if (auto* box = qobject_cast<QDialogButtonBox*>(b->parentWidget())) {
            const auto role = box->buttonRole(b);
            return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole
                || role == QDialogButtonBox::YesRole || role == QDialogButtonBox::NoRole;
        }
        static const QStringList names{QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Close"),
                                       QStringLiteral("WizFinish"), QStringLiteral("WizCancel")};
        static const QStringList texts{QStringLiteral("确定"), QStringLiteral("取消"), QStringLiteral("关闭"),
                                       QStringLiteral("完成")};
        return names.contains(b->objectName()) || texts.contains(plain(b->text()));
    }

    void hook()
    {
        MessageBox::answerNext([this](QDialog* d) { return answer(d); });
    }

    int answer(QDialog* d)
    {
        if (m_done)
            return QDialog::Rejected;
        hook();   // the boxes this one opens come here too
        const QString path = m_path;
        const int depth = m_depth;
        const QString where = path + QStringLiteral(" [") + d->windowTitle() + QStringLiteral("]");
        names << d->objectName();
        d->show();
        settle();
        checkWindow(d, where);
        if (depth < depthLimit) {
            selectItems(d, lastItems);
            pressEverything(d, where, depth + 1);
        }
        m_path = path;
        m_depth = depth;
        d->hide();
        return QDialog::Rejected;
    }

    QString m_path;
    int m_depth = 0;
    bool m_done = false;
    int m_menuEntry = -1;           // the entry of the next menu shown to choose
    bool m_menuEntryFound = false;
    QTimer m_popupCloser;
};
}  // namespace

class TestQmDialogs : public QObject {
    Q_OBJECT

private slots:
    void dialogs_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<bool>("lastItems");
        for (const QString& file : oneTaskPerApplication()) {
            const QString kind = TaskDefinition(file, {}, false).kind().section(QLatin1Char('.'), 0, 0);
            QTest::newRow(qPrintable(kind + QStringLiteral(", first items"))) << file << false;
            QTest::newRow(qPrintable(kind + QStringLiteral(", last items"))) << file << true;
        }
    }

    void dialogs()
    {
        QFETCH(QString, task);
        QFETCH(bool, lastItems);
        const QString kind = TaskDefinition(task, {}, false).kind();
        DialogWalk walk;
        walk.lastItems = lastItems;
        // The simulation itself, then its commands one after another on a fresh one.
        {
            Simulation s(task);
            QVERIFY(s.shown());
            walk.checkWindow(s.window.get(), kind);
        }
        Simulation s(task);
        QVERIFY(s.shown());
        DialogWalk::selectItems(s.sim, lastItems);
        walk.pressEverything(s.sim, kind, 1);
        QVERIFY2(!walk.names.isEmpty(), "no dialog was met");
        qInfo("%s: %d dialogs", qPrintable(kind), int(walk.names.size()));
        for (const QString& fault : std::as_const(walk.faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(walk.faults.size())));
    }

    void menuShortcuts_data()
    {
        QTest::addColumn<QString>("task");
        for (const QString& file : oneTaskPerApplication())
            QTest::newRow(qPrintable(TaskDefinition(file, {}, false).kind().section(QLatin1Char('.'), 0, 0))) << file;
    }

    // Each shortcut that a menu shows beside a command ("删除(D)  Del") runs
    // that command when typed, with an item of the main list selected by a
    // click as a learner selects it.
    void menuShortcuts()
    {
        QFETCH(QString, task);
        int tried = 0;
        QStringList dead;
        for (int index = 0;; ++index) {
            // A fresh simulation for each key: a command may change what the next one finds.
            Simulation s(task);
            QVERIFY(s.shown());
            s.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
            QList<QAction*> keyed;
            for (QAction* a : s.sim->findChildren<QAction*>()) {
                bool inMenu = false;
                for (QObject* o : a->associatedObjects())
                    inMenu = inMenu || qobject_cast<QMenu*>(o);
                if (inMenu && !a->shortcut().isEmpty())
                    keyed << a;
            }
            if (index >= keyed.size())
                break;
            QAction* action = keyed.at(index);
            // The main list's first item, clicked.
            QAbstractItemView* list = nullptr;
            for (QAbstractItemView* v : s.sim->findChildren<QAbstractItemView*>())
                if (v->isVisible() && v->model() && v->model()->rowCount() > 0
                    && (!list || v->width() * v->height() > list->width() * list->height()))
                    list = v;
            if (list) {
                const QModelIndex first = list->model()->index(0, 0);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
            }
            if (!action->isEnabled())
                continue;
            ++tried;
            int triggered = 0;
            connect(action, &QAction::triggered, this, [&triggered] { ++triggered; });
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : s.window.get();
            QTest::keySequence(focus, action->shortcut());
            if (triggered != 1)
                dead << QStringLiteral("%1 (%2)").arg(action->text().remove(QLatin1Char('&')),
                                                      action->shortcut().toString(QKeySequence::NativeText));
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
        QVERIFY(tried > 0 || !task.contains(QStringLiteral("chat")));
        QVERIFY2(dead.isEmpty(), qPrintable(dead.join(QStringLiteral(", "))));
    }
};

ORVANTA_TEST_MAIN(TestQmDialogs)
#include "tst_qmdialogs.moc"
