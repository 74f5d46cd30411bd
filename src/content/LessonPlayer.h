#pragma once
#include "ui/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class SwfPlayer;

// The lesson player (form Twlkt2): the video lessons of one classroom topic
// (wlktsp) beside our Flash player, which plays the selected lesson's movie
// from Vide1/. Made anew by every "进入课堂", placed above the classroom in
// the module panel; the first lesson plays as soon as it is shown. "返回"
// closes and destroys it. Playback goes on while other modules lie above it.
//
// Constructing it opens its bank connection and the player control; either
// may throw (the player module missing: std::runtime_error), which is the
// Flash prompt's case for the caller.
class LessonPlayer : public ModuleForm {
    Q_OBJECT
public:
    explicit LessonPlayer(const QString& topic, QWidget* parent = nullptr);
    ~LessonPlayer() override;

    static constexpr int kFrameStep = 10;   // 后退 / 快进
    static const QString kNoLessons;        // "本课堂暂无视频课程。"

    QLabel* captionLabel = nullptr;       // Label1: "◆ " + topic
    QListWidget* lessonList = nullptr;    // ListBox1: the topic's lessons in the bank's row order
    SwfPlayer* moviePlayer = nullptr;     // ShockwaveFlash1
    // Over the movie, in its place: why there is nothing to play (no
    // lessons, or the lesson's file refused, missing or broken).
    QLabel* noticeLabel = nullptr;
    QSlider* positionBar = nullptr;       // where the movie is; dragged to move it
    QLabel* timeLabel = nullptr;          // "01:23 / 03:10"
    QPushButton* playButton = nullptr;    // BitBtn1 播放
    QPushButton* stopButton = nullptr;    // BitBtn2 停止
    QPushButton* backButton = nullptr;    // BitBtn3 后退
    QPushButton* forwardButton = nullptr; // BitBtn4 快进
    QPushButton* previousButton = nullptr;// BitBtn5 上一节
    QPushButton* nextButton = nullptr;    // BitBtn6 下一节
    QPushButton* returnButton = nullptr;  // BitBtn7 返回

    QString topic() const { return m_topic; }

    // The file of a lesson: the installation folder's Vide1/ + spname. Empty
    // when spname is not the plain name of a file in that folder (empty, a
    // folder part, "..", an absolute path, control characters).
    static QString lessonFile(const QString& spname);
    // "mm:ss / mm:ss" (hours when a lesson is that long) at a frame.
    static QString timeText(int frame, int frameCount, double frameRate);

protected:
    void build() override;
    void formShow() override;
    void formClose() override;

private:
    void loadLessons();
    void loadLesson();
    void stepFrames(int step);
    void previousLesson();
    void nextLesson();
    void showNotice(const QString& text);
    void hideNotice();
    void setMovieControls(bool enabled);
    void showPosition(int frame);
    void movieFailed();

    Connection m_connection;
    Query m_query{m_connection};
    QString m_topic;           // Twlkt's list when the player was made, blanks kept
    QString m_lessonTitle;     // of the lesson loaded, for its notice
    QString m_lessonName;      // its spname
    bool m_playAfterDrag = false;
};
