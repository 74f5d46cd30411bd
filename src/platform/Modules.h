#pragma once
#include <QString>

// Optional parts of the program that live in modules of their own (the browser
// engine, the sound output) and are loaded on first use. A module is looked
// for beside the executable, then in the installation folder.
namespace platform {

// The address of symbol in module (a base name such as "orvanta_html"), or
// nullptr with the reason in *error. A module once loaded stays loaded.
void* moduleSymbol(const QString& module, const char* symbol, QString* error);


}  // namespace platform
