#pragma once
#include <QString>

// The installation folder: the folder of the running executable, with a
// trailing slash. Every content path is this folder + a relative path.
namespace InstallDir {
QString path();
void set(const QString& folder);  // tests and the question program choose their own
QString file(const QString& relative);
}
