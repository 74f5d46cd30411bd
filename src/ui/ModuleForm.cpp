#include "ui/ModuleForm.h"

#include <QCloseEvent>

ModuleForm::ModuleForm(QWidget* parent) : BuiltOnFirstShow<QWidget>(parent)
{
    setAutoFillBackground(true);
}

void ModuleForm::showInPanel(QWidget* panel)
{
    if (parentWidget() != panel) {
        const bool wasHidden = isHidden();
        setParent(panel);
        if (!wasHidden)
            hide();
    }
    move(0, 0);
    const bool becomesVisible = isHidden();
    show();
    raise();
    if (becomesVisible)
        formShow();
}

void ModuleForm::closeEvent(QCloseEvent* event)
{
    formClose();
    event->accept();
}
