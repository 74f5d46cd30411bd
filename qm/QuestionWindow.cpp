#include "QuestionWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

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

void QuestionWindow::showDoneMark()
{
    if (!m_doneMark) {
        m_doneMark = new QLabel(QStringLiteral("✓ 本题已完成"), this);
        m_doneMark->setObjectName(QStringLiteral("DoneMark"));
        m_doneMark->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_doneMark->setStyleSheet(QStringLiteral(
            "QLabel{font: 13px 'Noto Sans CJK SC'; color:#ffffff; background:rgba(46,125,50,215);"
            " border-radius:4px; padding:3px 10px;}"));
        m_doneMark->adjustSize();
    }
    // Above the simulation's status bar, clear of its scroll bar.
    m_doneMark->move(kVisibleWidth - m_doneMark->width() - 24, kVisibleHeight - m_doneMark->height() - 34);
    m_doneMark->show();
    m_doneMark->raise();
    QTimer::singleShot(kDoneMarkMs, m_doneMark, &QWidget::hide);
}

void QuestionWindow::closeEvent(QCloseEvent* event)
{
    if (closeRequested && !closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
}
