/*
 * Keeps the most recently constructed host reachable through instance() until that host is
 * destroyed.
 */
#include "ui/ModuleHost.h"

namespace {
ModuleHost* current = nullptr;
}

ModuleHost* ModuleHost::instance() { return current; }

ModuleHost::ModuleHost() { current = this; }

ModuleHost::~ModuleHost()
{
    if (current == this)
        current = nullptr;
}
