/*
 * Wraps the playback engine of a loadable module in a widget: the constructor resolves the
 * factory, takes ownership of the object it returns and turns its callbacks into repaints and Qt
 * signals. The other methods forward to that object without null checks, since construction throws
 * when there is none.
 */
#include "swf/SwfPlayer.h"

#include "platform/Modules.h"
#include "swf/SwfPlayback.h"

#include <QPainter>
#include <stdexcept>

SwfPlayer::SwfPlayer(QWidget* parent) : QWidget(parent)
{
    QString reason;
    auto create = reinterpret_cast<OrvantaCreateSwfPlayback>(
        platform::moduleSymbol(QStringLiteral("orvanta_swf"), "orvanta_create_swf_playback", &reason));
    if (create)
        m_playback.reset(create());
    if (!m_playback)
        throw std::runtime_error(
            QStringLiteral("无法加载视频播放组件，课程视频不能播放。请重新安装本软件。\n%1").arg(reason).toStdString());
    // Qt no longer clears the background before painting, so paint() has to cover the whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("课程视频"));
    m_playback->repaint = [this] { update(); };
    m_playback->frameChanged = [this](int frame) { Q_EMIT frameChanged(frame); };
    m_playback->error = [this](const QString& message) { Q_EMIT errorOccurred(message); };
}

SwfPlayer::~SwfPlayer() = default;

void SwfPlayer::setMovie(const QString& path)
{
    // Set before the call, so a slot run while the movie loads already reads the new path from
    // movie().
    m_path = path;
    m_playback->setMovie(path);
}

int SwfPlayer::frameNum() const { return m_playback->frameNum(); }
int SwfPlayer::totalFrames() const { return m_playback->totalFrames(); }
double SwfPlayer::frameRate() const { return m_playback->frameRate(); }
bool SwfPlayer::isPlaying() const { return m_playback->isPlaying(); }
void SwfPlayer::play() { m_playback->play(); }
void SwfPlayer::stop() { m_playback->stop(); }
void SwfPlayer::stopPlay() { m_playback->stopPlay(); }
void SwfPlayer::gotoFrame(int frame) { m_playback->gotoFrame(frame); }

void SwfPlayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_playback->paint(p, rect());
}
