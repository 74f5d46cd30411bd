#pragma once
#include <QRect>
#include <QString>
#include <functional>

class QPainter;

namespace swf {

// What the player module does for the player widget. The module needs
// nothing from the program: the widget sets the three callbacks and forwards
// its operations here. Frames count from 0.
class SwfPlayback {
public:
    virtual ~SwfPlayback() = default;

    virtual void setMovie(const QString& path) = 0;   // empty: no movie
    virtual int frameNum() const = 0;
    virtual int totalFrames() const = 0;               // 0 without a movie
    virtual double frameRate() const = 0;              // frames per second
    virtual bool isPlaying() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void stopPlay() = 0;
    virtual void gotoFrame(int frame) = 0;
    virtual void paint(QPainter& painter, const QRect& area) = 0;

    std::function<void()> repaint;                   // the shown frame changed
    std::function<void(int)> frameChanged;           // frame number
    std::function<void(const QString&)> error;       // once per movie
};

}  // namespace swf

// The entry of the player module.
extern "C" using OrvantaCreateSwfPlayback = swf::SwfPlayback* (*)();
