#pragma once
#include <QString>

class QWidget;

namespace WebAddress {
// Opens a web address in the desktop's browser. When nothing took it (no
// browser installed, or not a web address) the learner is told so, with the
// address, in an information box.
void open(const QString& address, QWidget* parent = nullptr);
}
