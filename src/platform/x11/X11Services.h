#pragma once
#include "platform/Platform.h"

#include <QHash>

// The Linux/X11 implementations of the platform services.
namespace platform::x11 {
HotKeyService& hotKeys();
SoundService& sound();
ShellService& shell();
NetworkService& network();
InputMethodService& inputMethods();
ForeignWindowService& foreignWindows();

// Engines of an "ibus list-engine" output: display name -> engine name.
QHash<QString, QString> parseEngineList(const QString& output);
}
