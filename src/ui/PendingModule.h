#pragma once
#include "ui/ModuleForm.h"

#include <QString>

class QLabel;

// A module whose screens are still being written: a whole page over the
// module panel saying so, so the module beneath neither shows through nor
// takes clicks.
class PendingModule : public ModuleForm {
    Q_OBJECT
public:
    PendingModule(const QString& title, const QString& text, QWidget* parent = nullptr);

    QLabel* titleLabel = nullptr;   // the module's name in the top bar
    QLabel* textLabel = nullptr;    // what is coming

protected:
    void build() override;
    bool event(QEvent* event) override;

private:
    void fillParent();

    QString m_title;
    QString m_text;
};
