#pragma once
#include <QString>

// Optional parts of the program that live in modules of their own (the browser
// engine, the sound output) and are loaded on first use. A module is looked
// for beside the executable, then in the installation folder.
namespace platform {

// The address of symbol in module (a base name such as "orvanta_html"), or
// nullptr with the reason in *error. A module once loaded stays loaded.
void* moduleSymbol(const QString& module, const char* symbol, QString* error);

// A library of the system (such as the bank engine), opened by its base name
// and major version ("sqlcipher", 0: libsqlcipher.so.0) the way the system's
// loader finds it, and never closed: a handle, or nullptr with the loader's
// reason in *error. systemSymbol also finds the functions of the libraries it
// depends on. Both are safe on any thread, also while the toolkit loads its
// plugins on another one (the toolkit's own library class is not: its first
// use registers a logging setting without a lock).
void* openSystemLibrary(const char* baseName, int majorVersion, QString* error);
void* systemSymbol(void* library, const char* symbol);

}  // namespace platform
