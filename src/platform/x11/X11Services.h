#pragma once
#include "platform/Platform.h"

// The Linux/X11 implementations of the platform services.
namespace platform::x11 {
HotKeyService& hotKeys();
SoundService& sound();
ShellService& shell();
NetworkService& network();
InputMethodService& inputMethods();
}
