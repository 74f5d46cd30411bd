#include "TaskKind.h"

void registerBrowserKinds() {}
