#include "QuestionWindow.h"

#include <QCloseEvent>

QuestionWindow::QuestionWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("QuestionWindow"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    setPalette(pal);
}

void QuestionWindow::setContent(QWidget* content)
{
    content->setParent(this);
    content->setGeometry(0, 0, kVisibleWidth, kVisibleHeight);
    content->show();
}

void QuestionWindow::closeEvent(QCloseEvent* event)
{
    if (closeRequested && !closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
}
