#pragma once
#include "app/ModuleForm.h"

// A module whose screens are still being written: a calm page saying so.
class PendingModule : public ModuleForm {
    Q_OBJECT
public:
    PendingModule(const QString& title, const QString& text, QWidget* parent = nullptr);
};
