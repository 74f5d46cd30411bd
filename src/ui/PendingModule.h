#pragma once
#include "ui/ModuleForm.h"

#include <QString>

// A module whose screens are still being written: a calm page saying so.
class PendingModule : public ModuleForm {
    Q_OBJECT
public:
    PendingModule(const QString& title, const QString& text, QWidget* parent = nullptr);

protected:
    void build() override;

private:
    QString m_title;
    QString m_text;
};
