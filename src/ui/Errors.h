#pragma once
#include <QString>
#include <exception>
#include <functional>

// Errors that end a step: shown in the standard error box with the
// application title; the program goes on.
namespace Errors {
void show(const QString& message);
// The message of an error: the bank's own text, or the error's description.
QString messageOf(const std::exception& error);
// Runs a step outside the event loop (a form's creation step) with the same
// handling as an event handler: an error is shown and the caller carries on.
void reported(const std::function<void()>& step);
}
