#include "ui/ModuleForm.h"

#include <QCloseEvent>
#include <QWindow>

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
    // Every module form is a native window of its own. A form holding a web
    // page or a question program is one anyway, and the window system keeps
    // native windows above whatever is drawn into the panel itself, stacked
    // among each other in the order they were made, whatever order the forms
    // were raised in. So each form is one from its first showing, and the
    // form shown is raised in the window system too: raise() leaves a native
    // window where it is when its form is already last among its siblings.
    setAttribute(Qt::WA_NativeWindow);
    const bool becomesVisible = isHidden();
    show();
    raise();
    if (QWindow* window = windowHandle())
        window->raise();
    if (becomesVisible)
        formShow();
}

void ModuleForm::closeEvent(QCloseEvent* event)
{
    formClose();
    event->accept();
}
