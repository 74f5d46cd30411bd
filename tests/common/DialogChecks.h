#pragma once
// Checks of what a window of the simulations shows, for the tests that open
// the question program's dialogs: a label never shows a literal "&" (a label
// that names a field carries the field as its buddy, so its mnemonic is
// underlined and Alt+letter goes to the field) and no mnemonic is left
// unmarked, and the columns of its lists are wide enough for their content
// and fit into the list.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTreeView>

namespace DialogChecks {

// What a label shows: a mnemonic is underlined only when the label has a buddy.
inline QString shownText(const QLabel* label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    if (!label->buddy())
        return text;
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// The labels of the window (on every page of it) that show a literal "&", and
// the labels and buttons that show a mnemonic in brackets, "(N)", without
// marking it ("(&N)"): nothing is underlined and Alt+N does nothing.
inline QStringList mnemonicFaults(QWidget* window, const QString& where)
{
    static const QRegularExpression unmarked(QStringLiteral("\\([A-Z]\\)"));
    QStringList faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->window() != window)
            continue;
        const QString shown = shownText(label);
        if (shown.contains(QLatin1Char('&')))
            faults << QStringLiteral("%1: the label “%2” shows a literal &").arg(where, shown);
        else if (shown.contains(unmarked) && !label->text().contains(QLatin1Char('&')))
            faults << QStringLiteral("%1: the label “%2” does not mark its mnemonic").arg(where, shown);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->window() == window && button->text().contains(unmarked) && !button->text().contains(QLatin1Char('&')))
            faults << QStringLiteral("%1: the button “%2” does not mark its mnemonic").arg(where, button->text());
    return faults;
}

// The lists with columns shown in the widget whose columns are narrower than
// their content or do not fit side by side into the list.
inline QStringList narrowColumns(QWidget* in, const QString& where)
{
    QStringList faults;
    for (QAbstractItemView* view : in->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->model() || view->model()->columnCount() < 2)
            continue;
        QHeaderView* header = nullptr;
        if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        else if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        if (!header)
            continue;
        const QString name = view->accessibleName().isEmpty() ? view->objectName() : view->accessibleName();
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const int content = view->sizeHintForColumn(c);
            const int title = header->isVisible() ? header->sectionSizeHint(c) : 0;
            const int need = std::max(content, title);
            // What the learner sees of the column without scrolling: cut by its
            // own edge or by the list's.
            const int left = header->sectionPosition(c);
            const int shown = std::min(left + header->sectionSize(c), view->viewport()->width()) - left;
            if (shown < need)
                faults << QStringLiteral("%1: %4 pixels of the column “%2” of the list “%3” are seen, its content needs %5")
                              .arg(where, view->model()->headerData(c, Qt::Horizontal).toString(), name)
                              .arg(shown)
                              .arg(need);
        }
    }
    return faults;
}

// Checks every dialog of the application as it is shown, while it lives.
class Watch : public QObject {
public:
    QStringList faults;

    Watch() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes with the dialog laid out, before it is mapped.
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
                const QString where = QStringLiteral("[%1]").arg(dialog->windowTitle());
                faults << mnemonicFaults(dialog, where) << narrowColumns(dialog, where);
            }
        return false;
    }
};
}  // namespace DialogChecks
