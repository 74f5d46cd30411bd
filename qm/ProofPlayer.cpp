/*
 * Plays a list of scripted steps on live widgets, partly with synthetic events and partly by
 * calling the widgets directly. start() queues runStep(), which finds the step's target, emits
 * pointing() and goes on to act(), at once or after a delay. act() queues the next runStep()
 * before it calls perform(); for "type" it is typeText() that queues it, after the last character.
 * A run ends through finishCheck() or fail(), which mark the end as pending. finished() is emitted
 * by emitFinishedWhenUnwound() once no perform() is left on the stack.
 */
#include "ProofPlayer.h"

#include "platform/IniFile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

// The toolkit's own way to offer a key press to the shortcut map first (the
// same call its test library makes).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {
// The spaces belong to the separator: "A|B" inside a step stays part of the step and starts no
// caption.
const QString kSeparator = QStringLiteral(" | ");

QString plainText(QString text)
{
    // Menu and tab texts carry mnemonics: "收藏(&A)" is chosen as "收藏(A)" or "收藏".
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

bool sameText(const QString& shown, const QString& wanted)
{
    // Only the shown text loses its ampersands; the wanted text is merely trimmed, so scripts
    // write names without mnemonics.
    const QString a = plainText(shown);
    const QString b = wanted.trimmed();
    if (a == b)
        return true;
    // "收藏(A)" also answers to "收藏".
    const int paren = a.lastIndexOf(QLatin1Char('('));
    // In "收藏(A)" the bracket is at 2, and left(2) gives "收藏". Requiring more than 0 keeps a text
    // that is nothing but a bracket, like "(A)", from matching an empty name.
    return paren > 0 && a.endsWith(QLatin1Char(')')) && a.left(paren).trimmed() == b;
}

void sendMouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button)
{
    // A mouse event reports the buttons held after it: none for a release, the button itself for a
    // press or double click.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void clickAt(QWidget* w, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    // sendEvent() runs the handlers before it returns, so the press may already delete the widget;
    // the guard keeps the release from going to a dead object.
    QPointer<QWidget> guard(w);
    sendMouse(w, QEvent::MouseButtonPress, pos, button);
    if (guard)
        sendMouse(w, QEvent::MouseButtonRelease, pos, button);
}

void doubleClickAt(QWidget* w, const QPoint& pos)
{
    // Press, release, double click, release is the sequence Qt delivers for a real double click,
    // so handlers of a single click run first here too. Each event may destroy the widget, hence
    // the check before the next one.
    QPointer<QWidget> guard(w);
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    if (guard)
        sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
    if (guard)
        sendMouse(w, QEvent::MouseButtonDblClick, pos, Qt::LeftButton);
    if (guard)
        sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
}

void contextMenuAt(QWidget* w, const QPoint& pos)
{
    // A mouse event sent straight to a widget brings no context menu event with it, so callers
    // send this one separately after the right click.
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, w->mapToGlobal(pos));
    QCoreApplication::sendEvent(w, &e);
}

// Item of a list, tree or table by its text in any column; "A/B" walks a tree.
QModelIndex findItem(QAbstractItemView* view, const QString& text)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return {};
    // A std::function rather than auto, because the lambda calls itself for the children of each
    // row.
    std::function<QModelIndex(const QModelIndex&, const QString&)> anyColumn = [&](const QModelIndex& parent,
                                                                                 const QString& t) -> QModelIndex {
        // One level is searched completely before any child, so the first match in row order on
        // the upper level wins over one deeper in the same branch.
        for (int r = 0; r < model->rowCount(parent); ++r) {
            for (int c = 0; c < model->columnCount(parent); ++c) {
                const QModelIndex i = model->index(r, c, parent);
                if (model->data(i, Qt::DisplayRole).toString().trimmed() == t)
                    return i;
            }
        }
        for (int r = 0; r < model->rowCount(parent); ++r) {
            // By the convention of Qt's models, children hang from column 0, so the other columns
            // are not descended into.
            const QModelIndex found = anyColumn(model->index(r, 0, parent), t);
            if (found.isValid())
                return found;
        }
        return {};
    };
    // The whole text is tried before it is split, so an item whose own text contains a slash can
    // still be found.
    if (const QModelIndex whole = anyColumn({}, text.trimmed()); whole.isValid())
        return whole;
    if (!qobject_cast<QTreeView*>(view) || !text.contains(QLatin1Char('/')))
        return {};
    // The invalid index stands for the root. For "A/B" the first round finds A among the top rows
    // and the second finds B among the rows under A. Unlike the search above, only column 0 is
    // compared, and one part without a match ends the walk.
    QModelIndex at;
    for (const QString& part : text.split(QLatin1Char('/'))) {
        QModelIndex next;
        for (int r = 0; r < model->rowCount(at) && !next.isValid(); ++r) {
            const QModelIndex i = model->index(r, 0, at);
            if (model->data(i, Qt::DisplayRole).toString().trimmed() == part.trimmed())
                next = i;
        }
        if (!next.isValid())
            return {};
        at = next;
    }
    return at;
}

// Brings an item into view; its centre in the view's viewport.
QPoint showItem(QAbstractItemView* view, const QModelIndex& index)
{
    // A view just shown may not have been laid out yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // An item under a collapsed branch has an empty visualRect(), so its ancestors are opened
    // first.
    if (auto* tree = qobject_cast<QTreeView*>(view))
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            tree->expand(p);
    // Scrolling has to come before the rectangle is read, which is relative to the viewport and
    // changes with the scroll position.
    view->scrollTo(index);
    return view->visualRect(index).center();
}

// A left click on an item; when the click did not reach it (the view not
// laid out, the item under another), the view is told as the click would.
void clickItem(QAbstractItemView* view, const QModelIndex& index)
{
    bool reached = false;
    // The lambda writes to a local variable by reference, so the connection must be cut before
    // this function returns. If the view dies during the click, the connection goes with it and
    // the early return is enough.
    const auto c = QObject::connect(view, &QAbstractItemView::clicked, view,
                                    [&reached, index](const QModelIndex& i) { reached = reached || i == index; });
    QPointer<QAbstractItemView> guard(view);
    clickAt(view->viewport(), showItem(view, index));
    if (!guard)
        return;
    QObject::disconnect(c);
    if (!reached) {
        // The current item is set first, so slots of the two signals that ask the view for its
        // current index find the clicked one.
        view->setCurrentIndex(index);
        emit view->pressed(index);
        emit view->clicked(index);
    }
}

// The link of a text browser whose text is the item.
bool findLink(QTextBrowser* browser, const QString& text, QPoint* pos, QString* href)
{
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A fragment is a run of text in one character format, so a link that is partly bold
            // consists of several, and each is compared with the wanted text by itself.
            const QTextFragment f = it.fragment();
            if (!f.isValid() || !f.charFormat().isAnchor())
                continue;
            if (f.text().trimmed() != text.trimmed())
                continue;
            QTextCursor c(browser->document());
            // The middle of the link, so that the point lies within its text: at position 10 with
            // length 4 the cursor goes to 12.
            c.setPosition(f.position() + f.length() / 2);
            browser->setTextCursor(c);
            // The cursor's rectangle is in viewport coordinates, so it is read after this scroll
            // and before the cursor is put back to the start of the document.
            browser->ensureCursorVisible();
            *pos = browser->cursorRect(c).center();
            *href = f.charFormat().anchorHref();
            browser->setTextCursor(QTextCursor(browser->document()));
            return true;
        }
    }
    return false;
}

// What shows an action to the learner, for the pointer: a button (a tool
// button) when `button`, otherwise any other widget, such as a window that
// holds the action for its shortcut.
QWidget* shownWidgetOf(QAction* action, bool button)
{
    // Menus and menu bars are left out because the pointer needs the place of the entry in them,
    // not their centre; globalPointOf() works that out from the action's geometry.
    for (QObject* o : action->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isVisible() && !qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w)
            && (qobject_cast<QAbstractButton*>(w) != nullptr) == button)
            return w;
    }
    return nullptr;
}

// Returns a menu only while it is visible. An action that sits in closed menus alone gives null,
// which callers take as "not reachable by a click in a menu now".
QMenu* openMenuOf(QAction* action)
{
    for (QObject* o : action->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o); m && m->isVisible())
            return m;
    return nullptr;
}

// The menu bar entry under which an action sits, with that entry's action.
QMenuBar* menuBarOf(QAction* action, QAction** entry)
{
    QAction* a = action;
    // Climbs from an action to the menu that holds it and on to that menu's own action. For a
    // command in an Edit menu, the first round finds the menu and the second finds the bar, with
    // Edit's action as the entry. The limit of 8 ends the climb if menus contain each other; the
    // entry is written only when a bar is found.
    for (int depth = 0; depth < 8 && a; ++depth) {
        QAction* up = nullptr;
        for (QObject* o : a->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(o); bar && bar->isVisible()) {
                *entry = a;
                return bar;
            }
            if (auto* m = qobject_cast<QMenu*>(o))
                up = m->menuAction();
        }
        a = up;
    }
    return nullptr;
}

// Where an action counts as present: its nearest widget owner (not a menu)
// is in a window that is shown.
bool actionPresent(QAction* action)
{
    // Menus are skipped since each is a window of its own: a closed one would make its commands
    // look absent although their main window is shown.
    for (QObject* o = action->parent(); o; o = o->parent()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || qobject_cast<QMenu*>(w))
            continue;
        return w->window()->isVisible();
    }
    // An action with no widget owner has no window to be judged by and counts as present.
    return true;
}

bool usable(QObject* o)
{
    // Tested before QWidget, because a menu is a widget too and a closed one is not visible, yet
    // "click" must be able to find it in order to open it.
    if (auto* m = qobject_cast<QMenu*>(o))
        return m->menuAction() != nullptr;
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->isVisible();
    if (auto* a = qobject_cast<QAction*>(o))
        return actionPresent(a);
    return false;
}

QList<QObject*> findPath(QWidget* root, const QStringList& parts)
{
    QList<QObject*> level;
    // The first part may name the root itself or any descendant. It is not tested with usable()
    // here, so an object that is neither widget nor action can still begin a path; the filter at
    // the end applies to what the path leads to.
    if (root->objectName() == parts.first())
        level << root;
    for (QObject* o : root->findChildren<QObject*>(parts.first()))
        level << o;
    // Parent/Child: Child among Parent's own children first, else deeper down.
    for (int i = 1; i < parts.size(); ++i) {
        // Direct children of all parents on this level are collected first, and the deeper search
        // runs only if none of them is usable. Parents nested in each other share descendants, so
        // duplicates are dropped; otherwise one control could be reported as ambiguous.
        QList<QObject*> next;
        for (const auto depth : {Qt::FindDirectChildrenOnly, Qt::FindChildrenRecursively}) {
            for (QObject* o : level)
                for (QObject* c : o->findChildren<QObject*>(parts.at(i), depth))
                    if (!next.contains(c) && usable(c))
                        next << c;
            if (!next.isEmpty())
                break;
        }
        level = next;
    }
    QList<QObject*> out;
    for (QObject* o : level)
        if ((qobject_cast<QWidget*>(o) || qobject_cast<QAction*>(o)) && usable(o) && !out.contains(o))
            out << o;
    // A standard box's buttons answer to their own names: Yes, No, Ok, Cancel ...
    if (out.isEmpty() && parts.size() == 1)
        if (auto* box = qobject_cast<QMessageBox*>(root)) {
            // Reached only when no object bears the name, so an object name takes precedence over
            // these. Case is ignored, and button() gives null for a button the box does not have.
            static const QList<QPair<QString, QMessageBox::StandardButton>> names{
                {QStringLiteral("OK"), QMessageBox::Ok},        {QStringLiteral("Yes"), QMessageBox::Yes},
                {QStringLiteral("No"), QMessageBox::No},        {QStringLiteral("Cancel"), QMessageBox::Cancel},
                {QStringLiteral("Save"), QMessageBox::Save},    {QStringLiteral("Discard"), QMessageBox::Discard},
                {QStringLiteral("Close"), QMessageBox::Close},  {QStringLiteral("Retry"), QMessageBox::Retry},
                {QStringLiteral("Ignore"), QMessageBox::Ignore}, {QStringLiteral("Abort"), QMessageBox::Abort}};
            for (const auto& [name, standard] : names)
                if (name.compare(parts.first(), Qt::CaseInsensitive) == 0)
                    if (QAbstractButton* b = box->button(standard))
                        out << b;
        }
    return out;
}

// "-": the widget with the keyboard focus, also in a window that the window
// system has not activated (the focus it would get).
QWidget* focusedWidget(QWidget* simulation)
{
    // The focus of the active window comes first. Without one, the popup, then the modal dialog,
    // then the simulation's window is asked, in the order in which they would take the keyboard.
    if (QWidget* w = QApplication::focusWidget())
        return w;
    QWidget* window = QApplication::activePopupWidget();
    if (!window)
        window = QApplication::activeModalWidget();
    if (!window && simulation)
        window = simulation->window();
    if (!window)
        return nullptr;
    // A window remembers its focus child while it is inactive; with no such child the window
    // itself receives the keys.
    return window->focusWidget() ? window->focusWidget() : window;
}

QString describe(QObject* o) { return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName(); }

// Returns the key code unchanged and fills in the text that a key event would carry. With Ctrl,
// Alt or Meta the text stays empty, so that an editor does not insert a character for a command.
// Qt's letter codes are capitals, so Key_A gives "a" without Shift and "A" with it; keys such as
// F5 or the arrows get no text.
int keyTextCode(const QKeyCombination& k, QString* text)
{
    const int key = k.key();
    const auto mods = k.keyboardModifiers();
    text->clear();
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return key;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        *text = QStringLiteral("\r");
    else if (key == Qt::Key_Tab)
        *text = QStringLiteral("\t");
    else if (key == Qt::Key_Space)
        *text = QStringLiteral(" ");
    else if (key >= 0x21 && key <= 0x7e)
        *text = (mods & Qt::ShiftModifier) ? QString(QChar(key)) : QString(QChar(key)).toLower();
    return key;
}

// An enabled action of that window whose shortcut is the key: what the
// shortcut map would have triggered for an active window.
QAction* actionForKey(QWidget* window, const QKeyCombination& k)
{
    const QKeySequence wanted(k);
    // Only actions that descend from the window are considered, and the first match is taken.
    // Disabled actions and those whose owner is not shown are passed over, so the key can still
    // reach the widget.
    for (QAction* a : window->findChildren<QAction*>())
        if (a->isEnabled() && actionPresent(a))
            for (const QKeySequence& s : a->shortcuts())
                if (s == wanted)
                    return a;
    return nullptr;
}
}  // namespace

ProofStep ProofStep::parse(const QString& line)
{
    // "check List 打字 练习 1 | 勾选" gives the verb "check", the name "List", the argument "打字 练习 1"
    // and the caption "勾选". The name therefore cannot contain a space, while the argument can. The
    // source keeps the whole trimmed line for error messages.
    ProofStep s;
    s.source = line.trimmed();
    QString body = s.source;
    const int bar = body.indexOf(kSeparator);
    if (bar >= 0) {
        s.caption = body.mid(bar + kSeparator.size()).trimmed();
        body = body.left(bar).trimmed();
    }
    // A line with no space is a verb alone: name and argument stay empty, and resolve() later
    // reports the missing name.
    const int first = body.indexOf(QLatin1Char(' '));
    s.verb = (first < 0 ? body : body.left(first)).trimmed().toLower();
    const QString rest = first < 0 ? QString() : body.mid(first + 1).trimmed();
    const int second = rest.indexOf(QLatin1Char(' '));
    s.name = second < 0 ? rest : rest.left(second);
    s.argument = second < 0 ? QString() : rest.mid(second + 1).trimmed();
    return s;
}

QList<ProofStep> readProofSteps(const QString& iniPath, const QString& section)
{
    QList<ProofStep> steps;
    const IniFile ini(iniPath);
    // Keys count up from 1 and the first blank one ends the list: with 1, 2 and 4 filled and 3
    // blank, two steps are read.
    for (int i = 1;; ++i) {
        const QString line = ini.readString(section, QString::number(i), QString());
        if (line.trimmed().isEmpty())
            break;
        steps << ProofStep::parse(line);
    }
    return steps;
}

ProofPlayer::ProofPlayer(QWidget* simulation, QList<ProofStep> steps, QObject* parent)
    : QObject(parent), m_simulation(simulation), m_steps(std::move(steps))
{
}

ProofPlayer::~ProofPlayer() = default;

// pointMs lies between pointing() and the action, keyMs between typed characters, stepMs before
// the next step. Zero or less for the first acts at once, and for the second types the whole text
// in one go; the step delay still passes through the event loop.
void ProofPlayer::setDelays(int pointMs, int keyMs, int stepMs)
{
    m_pointMs = pointMs;
    m_keyMs = keyMs;
    m_stepMs = stepMs;
}

void ProofPlayer::start()
{
    // Windows already open at the start are remembered, so that the check at the end does not
    // report them and the clean-up does not close them.
    m_windowsBefore.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            m_windowsBefore << w;
    m_running = true;
    m_finished = false;
    m_finishPending = false;
    m_error.clear();
    m_next = 0;
    // An empty list counts as a failure. The flags have to be reset before this, or fail() would
    // return without reporting anything.
    if (m_steps.isEmpty()) {
        fail(QStringLiteral("没有步骤"));
        return;
    }
    // Queued, so the caller gets back to its event loop before the first step runs.
    QTimer::singleShot(0, this, &ProofPlayer::runStep);
}

void ProofPlayer::abort(const QString& why)
{
    if (m_finished || m_finishPending)
        return;
    // Takes the path of a failed step: popups and modal dialogs opened since the start are closed,
    // and finished() reports the reason.
    fail(why);
}

QObject* ProofPlayer::resolve(QWidget* simulation, const QString& name, QString* error)
{
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        *error = QStringLiteral("步骤缺少控件名");
        return nullptr;
    }
    // The order decides which control a name means: the active modal dialog, the active popup,
    // other visible windows, then the simulation's own window. The first root with a match settles
    // it, so an "OK" in an open dialog hides one in the simulation.
    QList<QWidget*> roots;
    if (QWidget* m = QApplication::activeModalWidget())
        roots << m;
    if (QWidget* p = QApplication::activePopupWidget())
        roots << p;
    QWidget* own = simulation ? simulation->window() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !roots.contains(w) && w != own)
            roots << w;
    if (own && !roots.contains(own))
        roots << own;
    if (simulation && !roots.contains(simulation))
        roots << simulation;
    for (QWidget* root : roots) {
        const QList<QObject*> found = findPath(root, parts);
        if (found.size() == 1)
            return found.first();
        // Two matches under one root are an error rather than a choice of the first, so that a
        // script does not silently act on the wrong control.
        if (found.size() > 1) {
            *error = QStringLiteral("“%1”不唯一（%2 处），请写成 上级/控件 的路径").arg(name).arg(found.size());
            return nullptr;
        }
    }
    *error = QStringLiteral("找不到控件“%1”（或它当前不可见）").arg(name);
    return nullptr;
}

void ProofPlayer::runStep()
{
    // A timer set by act() can still fire after the run has failed or been aborted; it ends here.
    if (!m_running || m_finishPending)
        return;
    if (m_next >= m_steps.size()) {
        finishCheck();
        return;
    }
    const int index = m_next;
    const ProofStep& step = m_steps.at(index);
    QString error;
    // focusedWidget() sets no error text, so an empty one below means that "-" found no focus.
    QObject* target = step.name == QLatin1String("-") ? focusedWidget(m_simulation) : resolve(m_simulation, step.name, &error);
    if (!target) {
        fail(QStringLiteral("第%1步（%2）：%3").arg(index + 1).arg(step.source,
                                                                error.isEmpty() ? QStringLiteral("没有获得焦点的控件") : error));
        return;
    }
    // Working out the point may scroll a view or expand a tree, so the item is already in sight
    // while the pointer moves to it.
    emit pointing(index, globalPointOf(target, step), step.caption);
    if (m_pointMs <= 0)
        act(index);
    else
        QTimer::singleShot(m_pointMs, this, [this, index] { act(index); });
}

void ProofPlayer::act(int index)
{
    // Asked again because the run may have been aborted during the pointing delay.
    if (!m_running || m_finishPending)
        return;
    // Advanced before the action: a modal dialog runs its own event loop inside perform(), and the
    // runStep() that fires there must find the following step. typeText() relies on this too and
    // takes m_next - 1 as its step.
    m_next = index + 1;
    const ProofStep step = m_steps.at(index);
    if (step.verb == QLatin1String("type")) {
        QString error;
        QObject* o = resolve(m_simulation, step.name, &error);
        auto* w = qobject_cast<QWidget*>(o);
        QWidget* input = nullptr;
        // An editable combo box is typed into through its inner line edit, which is also what
        // typeText() sees as its target.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
            input = combo->lineEdit();
        else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
                 || qobject_cast<QAbstractSpinBox*>(w))
            input = w;
        if (!input) {
            fail(QStringLiteral("第%1步（%2）：%3").arg(index + 1).arg(step.source,
                 o ? QStringLiteral("“%1”不能输入文字").arg(step.name) : error));
            return;
        }
        if (!input->isEnabled()) {
            fail(QStringLiteral("第%1步（%2）：“%3”当前不可用").arg(index + 1).arg(step.source, step.name));
            return;
        }
        // Focus first, then the whole content is selected, so that the first typed character
        // replaces the old text.
        input->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(input))
            e->selectAll();
        else if (auto* t = qobject_cast<QTextEdit*>(input))
            t->selectAll();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(input))
            p->selectAll();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(input))
            s->selectAll();
        typeText(input, step.argument, 0);
        return;
    }
    // Scheduled before acting: a step that opens a modal dialog acts inside
    // that dialog's loop, and the next step runs there.
    QTimer::singleShot(m_stepMs, this, &ProofPlayer::runStep);
    QString error;
    // Counts the perform() calls on the stack. If step 3 opens a modal dialog and step 4 runs in
    // its loop, the count is 2 for a while, and finished() waits until both have returned.
    ++m_acting;
    const bool ok = perform(step, &error);
    --m_acting;
    // Comes after the count has been lowered, so a failure in the outermost step can be reported
    // at once. The runStep() queued above then finds the run stopped.
    if (!ok)
        fail(QStringLiteral("第%1步（%2）：%3").arg(index + 1).arg(step.source, error));
    // If the run ended inside a nested loop, this is the call that reports it, once the outermost
    // action is back.
    emitFinishedWhenUnwound();
}

void ProofPlayer::typeText(QWidget* target, const QString& text, int from)
{
    QPointer<QWidget> guard(target);
    const int index = m_next - 1;
    // Each character is sent as the text of a key event with key code 0, so the result does not
    // depend on a keyboard layout or input method. The count passed to typed() includes the
    // current character.
    const auto typeOne = [&](QChar ch, int count) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &press);
        if (!guard)
            return;
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &release);
        emit typed(index, count);
    };
    const auto done = [this, guard, text] {
        // An editable combo box may complete the text inline: the learner's
        // text is what was typed.
        if (guard)
            if (auto* e = qobject_cast<QLineEdit*>(guard.data()); e && e->hasSelectedText() && e->text() != text
                && e->text().startsWith(text) && e->selectionStart() == text.size())
                e->del();
        QTimer::singleShot(m_stepMs, this, &ProofPlayer::runStep);
    };
    if (m_keyMs <= 0) {
        for (int i = 0; i < text.size(); ++i) {
            // A slot may close the widget or stop the run while a character is handled, so both
            // are checked before the next one.
            if (!guard || !m_running)
                break;
            typeOne(text.at(i), i + 1);
        }
        if (!guard) {
            fail(QStringLiteral("输入时控件已关闭"));
            return;
        }
        done();
        return;
    }
    if (!m_running || m_finishPending)
        return;
    // With a key delay, each call types one character. For "abc" the calls with from 0, 1 and 2
    // type, and the one with 3 finishes the step.
    if (from >= text.size() || !guard) {
        done();
        return;
    }
    typeOne(text.at(from), from + 1);
    // The guard is captured rather than the bare pointer, since the widget may be deleted during
    // the delay; that makes the step fail.
    QTimer::singleShot(m_keyMs, this, [this, guard, text, from] {
        if (guard)
            typeText(guard, text, from + 1);
        else
            fail(QStringLiteral("输入时控件已关闭"));
    });
}

bool ProofPlayer::perform(const ProofStep& step, QString* error)
{
    // Resolved again although runStep() has done so, because windows and focus may have changed
    // during the pointing delay.
    QObject* o = step.name == QLatin1String("-") ? focusedWidget(m_simulation) : resolve(m_simulation, step.name, error);
    if (!o) {
        if (error->isEmpty())
            *error = QStringLiteral("没有获得焦点的控件");
        return false;
    }
    auto* w = qobject_cast<QWidget*>(o);
    auto* action = qobject_cast<QAction*>(o);
    if ((w && !w->isEnabled()) || (action && !action->isEnabled())) {
        *error = QStringLiteral("“%1”当前不可用").arg(step.name);
        return false;
    }
    const QString& verb = step.verb;
    const QString& arg = step.argument;

    if (verb == QLatin1String("point"))   // only shows where: the pointer moves there
        return true;

    if (verb == QLatin1String("click")) {
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            QAction* entry = nullptr;
            // menuBarOf() also climbs from a submenu to the bar, so the entry is compared with the
            // menu's own action: only a menu directly on the bar is opened this way.
            if (QMenuBar* bar = menuBarOf(menu->menuAction(), &entry); bar && entry == menu->menuAction()) {
                bar->setActiveAction(entry);
                return true;
            }
            // A submenu can be opened only from a parent that is already open, so a script clicks
            // the menus from the outside in. popup() returns at once, unlike exec(), and the next
            // step can run.
            if (QMenu* parentMenu = openMenuOf(menu->menuAction())) {
                parentMenu->setActiveAction(menu->menuAction());
                menu->popup(parentMenu->mapToGlobal(parentMenu->actionGeometry(menu->menuAction()).topRight()));
                return true;
            }
            *error = QStringLiteral("菜单“%1”不在菜单栏或打开的菜单中").arg(step.name);
            return false;
        }
        if (action) {
            // With its menu open in front, the entry is chosen by Return, so the menu closes and
            // triggers the action in its usual way.
            if (QMenu* open = openMenuOf(action); open && open == QApplication::activePopupWidget()) {
                open->setActiveAction(action);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QCoreApplication::sendEvent(open, &press);
                return true;
            }
            // Otherwise open popups are closed first, innermost to outermost, and the action is
            // triggered directly, as a shortcut or tool button would do it.
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            action->trigger();
            return true;
        }
        if (!arg.isEmpty()) {
            if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
                const QModelIndex i = findItem(view, arg);
                if (!i.isValid()) {
                    *error = QStringLiteral("“%1”中没有“%2”").arg(step.name, arg);
                    return false;
                }
                clickItem(view, i);
                return true;
            }
            if (auto* browser = qobject_cast<QTextBrowser*>(w)) {
                QPoint pos;
                QString href;
                if (!findLink(browser, arg, &pos, &href)) {
                    *error = QStringLiteral("网页中没有链接“%1”").arg(arg);
                    return false;
                }
                bool followed = false;
                // The lambda refers to a local variable, so it is disconnected below; if the
                // browser is destroyed by the click, the connection is gone already.
                const auto c = connect(browser, &QTextBrowser::anchorClicked, this, [&followed] { followed = true; });
                QPointer<QTextBrowser> guard(browser);
                clickAt(browser->viewport(), pos);
                if (guard) {
                    disconnect(c);
                    if (!followed)   // the click missed the text's box: follow the link as the click would
                        emit browser->anchorClicked(browser->source().resolved(QUrl(href)));
                }
                return true;
            }
            *error = QStringLiteral("“%1”没有可单击的项目").arg(step.name);
            return false;
        }
        // click() does not depend on a position. A wide check box or radio button answers only
        // within its indicator and label, so a mouse click at its centre could miss.
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->click();
            return true;
        }
        clickAt(w, w->rect().center());
        return true;
    }

    if (verb == QLatin1String("doubleclick") || verb == QLatin1String("rightclick")) {
        if (!w) {
            *error = QStringLiteral("“%1”不是窗口中的控件").arg(step.name);
            return false;
        }
        QWidget* receiver = w;
        QPoint pos = w->rect().center();
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // Scroll areas get their mouse events through the viewport, so both the receiver and
            // the coordinates have to be the viewport's.
            receiver = view->viewport();
            pos = receiver->rect().center();
            if (!arg.isEmpty()) {
                const QModelIndex i = findItem(view, arg);
                if (!i.isValid()) {
                    *error = QStringLiteral("“%1”中没有“%2”").arg(step.name, arg);
                    return false;
                }
                pos = showItem(view, i);
            }
        } else if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            receiver = area->viewport();
            pos = receiver->rect().center();
            // "rightclick Page 打字练习": on that link of the page.
            if (auto* browser = qobject_cast<QTextBrowser*>(w); browser && !arg.isEmpty()) {
                QString href;
                if (!findLink(browser, arg, &pos, &href)) {
                    *error = QStringLiteral("网页中没有链接“%1”").arg(arg);
                    return false;
                }
            }
        }
        if (verb == QLatin1String("doubleclick")) {
            doubleClickAt(receiver, pos);
        } else {
            // The right click may already close or rebuild the window, so the menu request is sent
            // only if the receiver still exists.
            QPointer<QWidget> guard(receiver);
            clickAt(receiver, pos, Qt::RightButton);   // a right press selects the item under it
            if (guard)
                contextMenuAt(receiver, pos);
        }
        return true;
    }

    if (verb == QLatin1String("choose")) {
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // An exact match is preferred; only then are the entries compared without mnemonics
            // and trailing brackets. The loop condition stops at the first hit.
            int i = combo->findText(arg, Qt::MatchExactly);
            for (int k = 0; i < 0 && k < combo->count(); ++k)
                if (sameText(combo->itemText(k), arg))
                    i = k;
            if (i < 0) {
                *error = QStringLiteral("“%1”中没有“%2”").arg(step.name, arg);
                return false;
            }
            combo->setCurrentIndex(i);
            // setCurrentIndex() reports just the index change. These two signals are emitted only
            // for a choice by the user, so slots connected to them would not run without this.
            emit combo->activated(i);
            emit combo->textActivated(combo->itemText(i));
            return true;
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const QModelIndex i = findItem(view, arg);
            if (!i.isValid()) {
                *error = QStringLiteral("“%1”中没有“%2”").arg(step.name, arg);
                return false;
            }
            QPointer<QAbstractItemView> guardView(view);
            clickItem(view, i);
            // A click may leave the current item as it was, for instance when a handler resets it,
            // so the choice is enforced afterwards if the view still exists.
            if (guardView && view->currentIndex() != i)
                view->setCurrentIndex(i);
            return true;
        }
        QTabBar* bar = qobject_cast<QTabBar*>(w);
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            bar = tabs->tabBar();
        if (bar) {
            for (int i = 0; i < bar->count(); ++i)
                if (sameText(bar->tabText(i), arg)) {
                    // The click comes first so that its handlers run; the index is then set
                    // directly if the tab did not change, for example because it was scrolled out
                    // of sight.
                    clickAt(bar, bar->tabRect(i).center());
                    if (bar->currentIndex() != i)
                        bar->setCurrentIndex(i);
                    return true;
                }
            *error = QStringLiteral("“%1”中没有选项卡“%2”").arg(step.name, arg);
            return false;
        }
        bool ok = false;
        // Sliders and spin boxes take a whole number; for any other argument ok is false and the
        // step ends in the error below.
        const int number = arg.toInt(&ok);
        if (auto* slider = qobject_cast<QAbstractSlider*>(w); slider && ok) {
            slider->setValue(number);
            // setValue() limits the number to the range: asking for 150 on a slider from 0 to 100
            // leaves 100, and the comparison makes the step fail. The comma expression sets the
            // message and yields false.
            return slider->value() == number ? true : (*error = QStringLiteral("“%1”不能取值 %2").arg(step.name, arg), false);
        }
        if (auto* spin = qobject_cast<QSpinBox*>(w); spin && ok) {
            spin->setValue(number);
            return spin->value() == number ? true : (*error = QStringLiteral("“%1”不能取值 %2").arg(step.name, arg), false);
        }
        *error = QStringLiteral("“%1”不能用 choose 选择“%2”").arg(step.name, arg);
        return false;
    }

    if (verb == QLatin1String("check")) {
        // check NAME 0|1, or for a list or tree with check boxes: check NAME ITEM 0|1
        const QString state = arg.section(QLatin1Char(' '), -1);
        // The last word is the state and what stands before it the item: "打字 练习 1" gives the item
        // "打字 练习" and the state "1", while a plain "1" leaves the item empty.
        const QString item = arg.section(QLatin1Char(' '), 0, -2).trimmed();
        if (state != QLatin1String("0") && state != QLatin1String("1")) {
            *error = QStringLiteral("check 的状态应为 0 或 1");
            return false;
        }
        const bool want = state == QLatin1String("1");
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && !item.isEmpty()) {
            const QModelIndex i = findItem(view, item);
            if (!i.isValid()) {
                *error = QStringLiteral("“%1”中没有“%2”").arg(step.name, item);
                return false;
            }
            showItem(view, i);
            view->setCurrentIndex(i);
            // Written through the model, so it does not matter where in the row the check box is
            // drawn.
            view->model()->setData(i, want ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            return true;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
            // A click toggles, so it is sent only when the state differs. Unchecking the chosen
            // radio button of an exclusive group has no effect, and the test after it turns that
            // into a failed step.
            if (button->isChecked() != want)
                button->click();
            return button->isChecked() == want ? true : (*error = QStringLiteral("“%1”没有变为 %2").arg(step.name, state), false);
        }
        if (action && action->isCheckable()) {
            if (action->isChecked() != want)
                action->trigger();
            return true;
        }
        *error = QStringLiteral("“%1”不是复选框、单选按钮或可勾选的命令").arg(step.name);
        return false;
    }

    if (verb == QLatin1String("key")) {
        // Portable text means names such as "Ctrl+S" in any interface language. A sequence can
        // hold several combinations: "Ctrl+K, Ctrl+C" has a count of 2, and each is sent in turn.
        const QKeySequence seq(arg, QKeySequence::PortableText);
        if (seq.isEmpty()) {
            *error = QStringLiteral("无法识别按键“%1”").arg(arg);
            return false;
        }
        if (!w) {
            *error = QStringLiteral("“%1”不是窗口中的控件").arg(step.name);
            return false;
        }
        QPointer<QWidget> guard(w);
        for (int k = 0; k < seq.count() && guard; ++k) {
            const QKeyCombination combo = seq[k];
            QString text;
            const int key = keyTextCode(combo, &text);
            const auto mods = combo.keyboardModifiers();
            const ulong now = ulong(QDateTime::currentMSecsSinceEpoch());
            // True means that a shortcut took the key, so no press event may follow or the key
            // would act twice.
            if (qt_sendShortcutOverrideEvent(w, now, key, mods, text, false, 1))
                continue;
            // The shortcut map serves active windows, so the window's actions are searched by hand
            // for an inactive one. Keys without Ctrl or Alt skip this and go to the widget as
            // ordinary input.
            if (mods & (Qt::ControlModifier | Qt::AltModifier))
                if (QAction* a = actionForKey(w->window(), combo)) {
                    a->trigger();
                    continue;
                }
            QKeyEvent press(QEvent::KeyPress, key, mods, text);
            QCoreApplication::sendEvent(w, &press);
            // The press may have closed the window, for example Return or Escape in a dialog, and
            // then there is nothing left to release the key on.
            if (!guard)
                break;
            QKeyEvent release(QEvent::KeyRelease, key, mods, text);
            QCoreApplication::sendEvent(w, &release);
        }
        return true;
    }

    *error = QStringLiteral("未知的动作“%1”").arg(verb);
    return false;
}

QPoint ProofPlayer::globalPointOf(QObject* target, const ProofStep& step) const
{
    if (auto* action = qobject_cast<QAction*>(target)) {
        if (QMenu* open = openMenuOf(action))
            return open->mapToGlobal(open->actionGeometry(action).center());
        if (QWidget* button = shownWidgetOf(action, true))
            return button->mapToGlobal(button->rect().center());
        QAction* entry = nullptr;
        if (QMenuBar* bar = menuBarOf(action, &entry))
            return bar->mapToGlobal(bar->actionGeometry(entry).center());
        if (QWidget* holder = shownWidgetOf(action, false))
            return holder->mapToGlobal(holder->rect().center());
        return m_simulation ? m_simulation->mapToGlobal(m_simulation->rect().center()) : QPoint();
    }
    auto* w = qobject_cast<QWidget*>(target);
    if (!w)
        return {};
    if (auto* menu = qobject_cast<QMenu*>(w)) {
        QAction* entry = nullptr;
        if (QMenuBar* bar = menuBarOf(menu->menuAction(), &entry))
            return bar->mapToGlobal(bar->actionGeometry(entry).center());
        if (QMenu* open = openMenuOf(menu->menuAction()))
            return open->mapToGlobal(open->actionGeometry(menu->menuAction()).center());
    }
    // For "check" the state at the end is cut off, so that the rest can be looked up as an item.
    const QString item = step.verb == QLatin1String("check") ? step.argument.section(QLatin1Char(' '), 0, -2).trimmed()
                                                             : step.argument;
    // The arguments of "type" and "key" are text and key names, not items, so the pointer goes to
    // the widget's centre for these.
    if (!item.isEmpty() && step.verb != QLatin1String("type") && step.verb != QLatin1String("key")) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const QModelIndex i = findItem(view, item);
            // A missing item is no error here: the pointer falls back to the centre and perform()
            // reports the problem.
            if (i.isValid())
                return view->viewport()->mapToGlobal(showItem(view, i));
        }
        QTabBar* bar = qobject_cast<QTabBar*>(w);
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            bar = tabs->tabBar();
        if (bar)
            for (int i = 0; i < bar->count(); ++i)
                if (sameText(bar->tabText(i), item))
                    return bar->mapToGlobal(bar->tabRect(i).center());
        if (auto* browser = qobject_cast<QTextBrowser*>(w)) {
            QPoint pos;
            QString href;
            if (findLink(browser, item, &pos, &href))
                return browser->viewport()->mapToGlobal(pos);
        }
    }
    return w->mapToGlobal(w->rect().center());
}

void ProofPlayer::finishCheck()
{
    if (m_finishPending || m_finished)
        return;
    QStringList left;
    // Besides modal windows and popups, dialogs that are not modal count as left open too, unless
    // they were visible at the start. A script is thus expected to close what it opened, or an
    // otherwise successful run fails.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->isModal() || w->windowType() == Qt::Popup || qobject_cast<QDialog*>(w))
            && !m_windowsBefore.contains(w))
            left << describe(w);
    if (!left.isEmpty()) {
        fail(QStringLiteral("步骤结束后仍有窗口没有关闭：%1").arg(left.join(QStringLiteral("、"))));
        return;
    }
    m_running = false;
    m_finishPending = true;
    // The last step may still be inside a modal loop further down the stack; then act() makes the
    // report later.
    emitFinishedWhenUnwound();
}

void ProofPlayer::fail(const QString& message)
{
    // The first end of a run counts: later failures, such as those caused by the clean-up, do not
    // replace its message.
    if (m_finishPending || m_finished)
        return;
    m_error = message;
    m_running = false;
    m_finishPending = true;
    closeOpenedWindows();
    emitFinishedWhenUnwound();
}

void ProofPlayer::closeOpenedWindows()
{
    // Closes from the front: popups lie over modal dialogs and go first. The limit stops the loop
    // if closing one window keeps opening another, and a window that was open before the run ends
    // it.
    for (int guard = 0; guard < 32; ++guard) {
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (!w || m_windowsBefore.contains(w))
            break;
        // reject() lets a dialog's exec() return with a cancelled result, so the code that opened
        // it goes on as if the learner had cancelled.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
        // A window can refuse to close; hiding it still takes it out of the way, and for a dialog
        // it also ends exec().
        if (w->isVisible())
            w->hide();
    }
}

void ProofPlayer::emitFinishedWhenUnwound()
{
    if (!m_finishPending || m_finished)
        return;
    // A successful run needs no timer here, because act() calls this again as soon as its
    // perform() has returned.
    if (m_acting > 0) {
        // Still inside a step's action (a modal run): what a failed step left
        // open is closed until the stack has unwound.
        if (!m_error.isEmpty())
            QTimer::singleShot(20, this, [this] {
                // Closing the dialog lets the waiting action continue, and that may open the next
                // one. Hence this repeats every 20 ms until the count is back to 0.
                closeOpenedWindows();
                emitFinishedWhenUnwound();
            });
        return;
    }
    // The flags are set before the signal, so a slot that calls back into the player cannot cause
    // a second finished(). No member is changed after the signal, which leaves a slot free to call
    // start() again.
    m_finished = true;
    m_running = false;
    emit finished(m_error.isEmpty(), m_error);
}
