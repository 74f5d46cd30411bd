#include "Demonstration.h"

#include "PointerArrow.h"
#include "QuestionWindow.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {
const QString kPlay = QStringLiteral("演示");
const QString kStop = QStringLiteral("停止演示");

class Pointer : public QWidget {
public:
    Pointer()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                               | Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("DemoPointer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFixedSize(20, 28);
        // No compositor is needed: the window is cut to the arrow's shape.
        QBitmap shape(size());
        shape.fill(Qt::color0);
        QPainter p(&shape);
        p.setPen(QPen(Qt::color1, 3));
        p.setBrush(Qt::color1);
        p.drawPolygon(PointerArrow::shape());
        p.end();
        setMask(shape);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Orange like the 演示 button, so that it is never taken for the learner's own pointer.
        p.fillRect(rect(), QColor(0x5a, 0x2e, 0x00));
        QPainterPath path;
        path.addPolygon(QPolygonF(PointerArrow::shape()).translated(0.5, 0.5));
        path.closeSubpath();
        p.fillPath(path, QColor(0xf0, 0x8c, 0x10));
    }
};
// The orange "演示" button, drawn by itself: a style sheet would cost the
// program's start a style of its own.
class DemoButton : public QPushButton {
public:
    DemoButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
    {
        setAttribute(Qt::WA_Hover);
        QFont f = font();
        f.setPixelSize(12);
        setFont(f);
    }
    QSize sizeHint() const override
    {
        return QSize(fontMetrics().horizontalAdvance(text()) + 18, fontMetrics().height() + 6);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool hot = underMouse() || isDown();
        p.setPen(QColor(0xa8, 0x5c, 0x00));
        p.setBrush(hot ? QColor(0xf0, 0x8c, 0x10) : QColor(0xe0, 0x7b, 0x00));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};
}  // namespace

Demonstration::Demonstration(QWidget* window, std::function<QWidget*()> simulation, QList<ProofStep> steps,
                             QObject* parent)
    : QObject(parent), m_window(window), m_simulation(std::move(simulation)), m_steps(std::move(steps))
{
    m_button = new DemoButton(kPlay, window);
    m_button->setObjectName(QStringLiteral("DemoButton"));
    m_button->setAccessibleName(QStringLiteral("演示本题的操作"));
    m_button->setToolTip(QStringLiteral("演示本题的操作步骤，演示结束后题目恢复原样，请再自己做一遍"));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->adjustSize();
    placeOverlays();
    m_button->raise();
    m_button->show();
    connect(m_button, &QPushButton::clicked, this, &Demonstration::play);

    m_stopButton = new DemoButton(kStop, nullptr);
    m_stopButton->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                 | Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
    m_stopButton->setAttribute(Qt::WA_ShowWithoutActivating);
    m_stopButton->setObjectName(QStringLiteral("DemoStopButton"));
    m_stopButton->setAccessibleName(kStop);
    m_stopButton->setToolTip(QStringLiteral("停止演示，题目恢复原样"));
    m_stopButton->setFocusPolicy(Qt::NoFocus);
    m_stopButton->setCursor(Qt::PointingHandCursor);
    m_stopButton->adjustSize();
    connect(m_stopButton, &QPushButton::clicked, this, &Demonstration::stop);
}

Demonstration::~Demonstration()
{
    qApp->removeEventFilter(this);
    delete m_player;
    delete m_pointer;
    delete m_caption;
    delete m_stopButton;
}

void Demonstration::setDelays(int pointMs, int keyMs, int stepMs)
{
    m_pointMs = pointMs;
    m_keyMs = keyMs;
    m_stepMs = stepMs;
}

void Demonstration::play()
{
    QWidget* sim = m_simulation ? m_simulation() : nullptr;
    if (isPlaying() || !sim)
        return;
    qApp->installEventFilter(this);
    // The stop button takes the place of 演示 for as long as the steps play.
    m_button->hide();
    placeOverlays();
    m_stopButton->show();
    m_stopButton->raise();
    if (!m_pointer)
        m_pointer = new Pointer;
    m_pointer->move(m_window->mapToGlobal(QPoint(QuestionWindow::kVisibleWidth / 2, QuestionWindow::kVisibleHeight / 2)));
    m_pointer->show();
    m_pointer->raise();
    emit started();
    m_player = new ProofPlayer(sim, m_steps, this);
    m_player->setDelays(m_pointMs, m_keyMs, m_stepMs);
    connect(m_player, &ProofPlayer::pointing, this, &Demonstration::point);
    connect(m_player, &ProofPlayer::finished, this, &Demonstration::finish);
    m_player->start();
}

void Demonstration::stop()
{
    if (m_player)
        m_player->abort();
}

void Demonstration::point(int index, const QPoint& globalPos, const QString& caption)
{
    if (m_pointer) {
        auto* move = new QPropertyAnimation(m_pointer, "pos", m_pointer);
        move->setDuration(std::max(0, std::min(600, m_pointMs - 150)));
        move->setStartValue(m_pointer->pos());
        move->setEndValue(globalPos);
        move->start(QAbstractAnimation::DeleteWhenStopped);
        m_pointer->raise();
    }
    // A dialog the step before opened may lie over the marks now.
    placeOverlays();
    m_stopButton->raise();
    followModal(QGuiApplication::modalWindow());
    const QString text = caption.isEmpty() ? m_steps.value(index).source : caption;
    showCaption(QStringLiteral("第 %1/%2 步：%3").arg(index + 1).arg(m_steps.size()).arg(text));
}

void Demonstration::showCaption(const QString& text)
{
    if (!m_caption) {
        m_caption = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                            | Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
        m_caption->setObjectName(QStringLiteral("DemoCaption"));
        m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_caption->setAttribute(Qt::WA_ShowWithoutActivating);
        m_caption->setAlignment(Qt::AlignCenter);
        m_caption->setStyleSheet(QStringLiteral(
            "QLabel{font: 14px 'Noto Sans CJK SC'; color:#ffffff; background:#2b3a4a; border:2px solid #e07b00;"
            " padding:6px 14px;}"));
    }
    m_caption->setText(text);
    m_caption->adjustSize();
    m_caption->resize(std::min(m_caption->width(), QuestionWindow::kVisibleWidth - 40), m_caption->height());
    placeOverlays();
    m_caption->show();
    m_caption->raise();
}

void Demonstration::placeOverlays()
{
    if (!m_window)
        return;
    // In the caption strip of the simulation, clear of its right edge.
    m_button->move(QuestionWindow::kVisibleWidth - m_button->width() - 6, 2);
    if (m_stopButton) {
        m_stopButton->adjustSize();
        m_stopButton->move(m_window->mapToGlobal(QPoint(QuestionWindow::kVisibleWidth - m_stopButton->width() - 6, 2)));
    }
    if (m_caption) {
        // Centred on the bottom edge of the part the learner sees, below the dialogs' buttons.
        m_caption->move(m_window->mapToGlobal(QPoint((QuestionWindow::kVisibleWidth - m_caption->width()) / 2,
                                                     QuestionWindow::kVisibleHeight - m_caption->height() - 2)));
    }
}

void Demonstration::followModal(QWindow* modal)
{
    // The toolkit lets a modal dialog block every window but its own and
    // those transient for it: the stop button follows the topmost one.
    QWindow* handle = m_stopButton ? m_stopButton->windowHandle() : nullptr;
    if (!handle || !isPlaying() || modal == handle)
        return;
    if (handle->transientParent() != modal)
        handle->setTransientParent(modal);
}

void Demonstration::finish(bool ok, const QString& error)
{
    qApp->removeEventFilter(this);
    if (m_player) {
        m_player->deleteLater();
        m_player = nullptr;
    }
    if (m_pointer)
        m_pointer->hide();
    m_stopButton->hide();
    if (QWindow* handle = m_stopButton->windowHandle())
        handle->setTransientParent(nullptr);
    m_button->show();
    m_button->raise();
    showCaption(ok ? QStringLiteral("演示结束，题目已恢复原样，请自己做一遍。")
                   : QStringLiteral("演示已停止，题目已恢复原样。"));
    QPointer<QLabel> caption = m_caption;
    QTimer::singleShot(2500, m_caption, [caption] {
        if (caption)
            caption->hide();
    });
    emit ended(ok, error);
}

bool Demonstration::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A dialog of the steps about to run modally: the stop button goes
        // with it before the toolkit blocks the other windows.
        if (watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->testAttribute(Qt::WA_ShowModal) && w->windowHandle())
                followModal(w->windowHandle());
        }
        return false;
    case QEvent::WindowBlocked:
        if (m_stopButton && watched == m_stopButton->windowHandle())
            followModal(QGuiApplication::modalWindow());
        return false;
    case QEvent::Hide:
        // One of them has gone: the next one down, if any, is the one to follow.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            QMetaObject::invokeMethod(this, [this] { followModal(QGuiApplication::modalWindow()); }, Qt::QueuedConnection);
        return false;
    case QEvent::Move:
        if (watched == m_window)
            placeOverlays();   // the host has moved the window
        return false;
    default:
        break;
    }
    // While the steps play, the learner's own clicks and keys wait, except
    // on the button that stops the demonstration.
    if (!event->spontaneous() || watched == m_stopButton || watched->isWindowType())
        return false;
    if (event->type() == QEvent::MouseButtonPress && m_stopButton && m_stopButton->isVisible()) {
        // A menu that the steps have open takes every press; one on the stop button still stops.
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (m_stopButton->frameGeometry().contains(at)) {
            QMetaObject::invokeMethod(this, &Demonstration::stop, Qt::QueuedConnection);
            return true;
        }
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}
