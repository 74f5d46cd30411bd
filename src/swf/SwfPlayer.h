#pragma once
#include <QString>
#include <QWidget>
#include <memory>

namespace swf {
class SwfPlayback;
}

// Our Flash player control: plays an SWF lesson, scaled whole into the
// widget, with the classic control's operations. The player lives in a
// module loaded on the first player created; when that module cannot be
// loaded the constructor throws std::runtime_error with a message for the
// learner (the case the Flash prompt is for).
class SwfPlayer : public QWidget {
    Q_OBJECT
public:
    explicit SwfPlayer(QWidget* parent = nullptr);
    ~SwfPlayer() override;

    // Loads a movie (the control's Movie) and shows its first frame; a file
    // that cannot be read shows a plain background and reports through
    // errorOccurred. An empty path lets the movie go: a plain background,
    // nothing to play.
    void setMovie(const QString& path);
    QString movie() const { return m_path; }
    int frameNum() const;      // from 0
    int totalFrames() const;   // 0 without a movie
    double frameRate() const;  // frames per second
    bool isPlaying() const;

    void play();
    void stop();        // stays at the current frame
    void stopPlay();    // the same, and lets the sound output go
    void gotoFrame(int frame);  // clamped to the movie

signals:
    void frameChanged(int frame);
    void errorOccurred(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<swf::SwfPlayback> m_playback;
    QString m_path;
};
