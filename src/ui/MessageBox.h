#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// Every modal run of the system goes through here: the standard boxes below and
// the system's own modal forms (notice box, exit box, chooser, dialogs).
// A test answers a box before it opens, so no test ever waits on a modal run.
namespace MessageBox {

// Runs a modal form; returns its result code.
int exec(QDialog* dialog);

// Standard boxes, captioned with the application title.
void error(const QString& text, QWidget* parent = nullptr);
void information(const QString& text, QWidget* parent = nullptr);
void warning(const QString& text, QWidget* parent = nullptr);        // warning icon, one OK
void plain(const QString& text, QWidget* parent = nullptr);          // no icon, one OK
bool question(const QString& text, QWidget* parent = nullptr);   // 是 / 否

// --- for tests ---
// The answer gets the dialog before it is shown; it may press its buttons, and
// returns the result code that exec() returns.
using Answer = std::function<int(QDialog*)>;
void answerNext(Answer answer);
void answerNext(int resultCode);
// When set, a box without a queued answer is not run but answered with
// QDialog::Rejected (the default under the test suite).
void setAutoAnswer(bool on);
// What each box showed: its "modalText" property, or the text of a standard box.
QStringList shown();
void clearShown();
}
