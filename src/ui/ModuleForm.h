#pragma once
#include "ui/BuiltOnShow.h"

#include <QWidget>

// A borderless module form that the main window places into its module panel.
// The panel is a stack: showing raises the form; its on-show step runs when it
// becomes visible, not when it is merely raised again.
class ModuleForm : public BuiltOnFirstShow<QWidget> {
    Q_OBJECT
public:
    explicit ModuleForm(QWidget* parent = nullptr);
    void showInPanel(QWidget* panel);

protected:
    virtual void formShow() {}    // the form's on-show step
    virtual void formClose() {}   // the form's close step
    void closeEvent(QCloseEvent* event) override;
};
