/*
 * Brings failures to the learner as an error box: reported() catches what a step throws,
 * messageOf() picks the text and show() displays it over the active window.
 */
#include "ui/Errors.h"

#include "bank/BankError.h"
#include "ui/MessageBox.h"

#include <QApplication>

void Errors::show(const QString& message)
{
    MessageBox::error(message, QApplication::activeWindow());
}

QString Errors::messageOf(const std::exception& error)
{
    if (auto* bank = dynamic_cast<const BankError*>(&error))
        return bank->message();
    return QString::fromUtf8(error.what());
}

void Errors::reported(const std::function<void()>& step)
{
    // Only std::exception and its descendants stop here; anything else thrown passes on to the
    // caller.
    try {
        step();
    } catch (const std::exception& e) {
        show(messageOf(e));
    }
}
