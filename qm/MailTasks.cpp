#include "TaskKind.h"

void registerMailKinds() {}
