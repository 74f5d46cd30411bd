#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {
// Installed input methods by display name (sorted) and switching between them.
class InputMethodService {
public:
    virtual ~InputMethodService() = default;
    virtual QStringList installed() = 0;
    virtual bool activate(const QString& name) = 0;
    virtual void activateDefault() = 0;   // the layout active when the program started
};

InputMethodService& inputMethods();
void setInputMethods(InputMethodService* replacement);   // tests; nullptr restores the system's

// Engines of an "ibus list-engine" output: display name -> engine name.
QHash<QString, QString> parseIbusEngineList(const QString& output);
}  // namespace platform
