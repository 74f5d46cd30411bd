/*
 * Sends every modal run through exec(), which records what the dialog shows and then takes a
 * queued answer, the automatic rejection or a real modal loop, in that order of preference. The
 * standard boxes differ in icon and buttons only and share standardBox(). The queue, the automatic
 * answer and the record live in one process-wide state, so they carry over from one box to the
 * next until changed.
 */
#include "ui/MessageBox.h"

#include "ui/BuiltOnShow.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QQueue>

namespace {
struct State {
    QQueue<MessageBox::Answer> answers;
    bool autoAnswer = false;
    QStringList shown;
};
State& state()
{
    static State s;
    return s;
}

QString describe(QDialog* dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return box->text();
    // A form without a "modalText" property is recorded under its object name.
    const QVariant text = dialog->property("modalText");
    return text.isValid() ? text.toString() : dialog->objectName();
}

int standardBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons, QWidget* parent)
{
    // A box may come before the start has installed the toolkit's own texts;
    // its buttons take theirs when it is made.
    useToolkitTranslation();
    QMessageBox box(icon, QApplication::applicationName(), text, buttons, parent);
    return MessageBox::exec(&box);
}
}  // namespace

int MessageBox::exec(QDialog* dialog)
{
    State& s = state();
    s.shown << describe(dialog);
    if (!s.answers.isEmpty()) {
        // BuiltOnShow is unrelated to QDialog, so only a dynamic cast can find it; a dialog
        // without it gives null and needs no building.
        if (auto* lazy = dynamic_cast<BuiltOnShow*>(dialog))
            lazy->ensureBuilt();   // the answer sees the dialog as it would be shown
        // Taken off the queue before it runs, so an answer that opens another box gets the next
        // answer and not itself again.
        Answer answer = s.answers.dequeue();
        return answer(dialog);
    }
    if (s.autoAnswer)
        return QDialog::Rejected;
    return dialog->exec();
}

void MessageBox::error(const QString& text, QWidget* parent)
{
    standardBox(QMessageBox::Critical, text, QMessageBox::Ok, parent);
}

void MessageBox::information(const QString& text, QWidget* parent)
{
    standardBox(QMessageBox::Information, text, QMessageBox::Ok, parent);
}

void MessageBox::warning(const QString& text, QWidget* parent)
{
    standardBox(QMessageBox::Warning, text, QMessageBox::Ok, parent);
}

void MessageBox::plain(const QString& text, QWidget* parent)
{
    standardBox(QMessageBox::NoIcon, text, QMessageBox::Ok, parent);
}

bool MessageBox::question(const QString& text, QWidget* parent)
{
    // Anything but Yes counts as no, including the QDialog::Rejected of an automatic answer.
    return standardBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, parent) == QMessageBox::Yes;
}

// Answers are used in the order they were queued, one for each box.
void MessageBox::answerNext(Answer answer) { state().answers.enqueue(std::move(answer)); }

void MessageBox::answerNext(int resultCode)
{
    answerNext([resultCode](QDialog*) { return resultCode; });
}

void MessageBox::setAutoAnswer(bool on) { state().autoAnswer = on; }
QStringList MessageBox::shown() { return state().shown; }
void MessageBox::clearShown() { state().shown.clear(); }
