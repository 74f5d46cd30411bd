/*
 * Keeps a modal form over the whole exam screen and lets it close only while finish() is running.
 * The constructor sets the geometry early; showEvent() checks it again, since the main window may
 * have changed screens in between.
 */
#include "exam/FullScreenForm.h"

#include "ui/ModuleHost.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

FullScreenForm::FullScreenForm(QWidget* parent)
    : LazyDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setModal(true);
    setGeometry(screenGeometry());
    setWindowState(Qt::WindowFullScreen);
}

QScreen* FullScreenForm::examScreen()
{
    // Without a host, a panel or a screen for it, the primary screen is used.
    if (ModuleHost* host = ModuleHost::instance())
        if (QWidget* panel = host->modulePanel())
            if (QScreen* s = panel->screen())
                return s;
    return QGuiApplication::primaryScreen();
}

QRect FullScreenForm::screenGeometry() { return examScreen()->geometry(); }

void FullScreenForm::finish(int result)
{
    // done() may deliver a close event on its way, and closeEvent() accepts one only while this
    // flag is set.
    m_finishing = true;
    done(result);
    m_finishing = false;
}

void FullScreenForm::closeEvent(QCloseEvent* event)
{
    if (m_finishing)
        event->accept();
    else
        event->ignore();
}

void FullScreenForm::showEvent(QShowEvent* event)
{
    // A window manager gets the full-screen state; without one the geometry does it.
    if (QWindow* w = windowHandle())
        w->setScreen(examScreen());
    if (geometry() != screenGeometry())
        setGeometry(screenGeometry());
    LazyDialog::showEvent(event);
}
