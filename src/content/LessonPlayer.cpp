/*
 * Plays the video lessons of one topic. The topic's rows fill the list, and the selected title is
 * looked up again for its file name, which is checked, turned into a path under Vide1/ and given
 * to the movie player. The player's frame signal then moves the position bar and the time, while
 * the bar and buttons send seeks back. Whether noticeLabel is hidden is the shared state: while it
 * is up there is nothing to play, and position updates are ignored. The constructor opens the bank
 * and builds the controls, formShow() loads the list, and formClose() releases both.
 */
#include "content/LessonPlayer.h"

#include "content/ContentLook.h"
#include "content/TitleRows.h"
#include "platform/InstallDir.h"
#include "swf/SwfPlayer.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>

const QString LessonPlayer::kNoLessons = QStringLiteral("本课堂暂无视频课程。");

namespace {

// A position bar that jumps to where it is clicked (the usual slider only
// steps a page towards the click), then drags from there.
class PositionBar : public QSlider {
public:
    using QSlider::QSlider;

protected:
    // Moves the handle under the cursor first, then passes the press on, so the base class finds
    // the handle there and begins an ordinary drag.
    void mousePressEvent(QMouseEvent* event) override
    {
        // With an empty range, as showNotice() sets it, there is nowhere to jump to.
        if (event->button() == Qt::LeftButton && maximum() > minimum()) {
            QStyleOptionSlider option;
            initStyleOption(&option);
            const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
            if (!handle.contains(event->position().toPoint())) {
                // The handle's left edge travels only the width less the handle, and half a handle
                // is taken off to centre it on the click. On a bar 600 wide with a 12 wide handle,
                // a click at 300 gives 294 of 588, the middle of the range.
                const int span = width() - handle.width();
                const int at = event->position().toPoint().x() - handle.width() / 2;
                setSliderPosition(QStyle::sliderValueFromPosition(minimum(), maximum(), at, span));
                // Raises actionTriggered, the signal build() seeks on, so the movie is already at
                // the clicked frame when the base class reports sliderPressed.
                triggerAction(QAbstractSlider::SliderMove);
            }
        }
        QSlider::mousePressEvent(event);
    }
};

enum class Glyph { Play, Stop, Back, Forward, Previous, Next, Return };

// The white glyphs of the bar's buttons.
QIcon glyphIcon(Glyph glyph)
{
    // The pixmap holds 32 x 32 real pixels but is drawn in 16 x 16 units, so the glyphs stay sharp
    // on dense screens and the coordinates below run from 0 to 16.
    const qreal ratio = 2;
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The tip lies at right, halfway between top and bottom.
    auto triangle = [&p](qreal left, qreal right, qreal top, qreal bottom) {
        QPainterPath path;
        path.moveTo(left, top);
        path.lineTo(right, (top + bottom) / 2);
        path.lineTo(left, bottom);
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (glyph) {
    case Glyph::Play:
        triangle(4, 13, 2.5, 13.5);
        break;
    case Glyph::Stop:
        p.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 1, 1);
        break;
    case Glyph::Forward:
        triangle(1.5, 8, 3.5, 12.5);
        triangle(8, 14.5, 3.5, 12.5);
        break;
    case Glyph::Back:
        // Mirrors the drawing so that x becomes 16 - x; the Forward shape can then be repeated
        // unchanged. Its tip at 14.5 lands at 1.5.
        p.translate(16, 0);
        p.scale(-1, 1);
        triangle(1.5, 8, 3.5, 12.5);
        triangle(8, 14.5, 3.5, 12.5);
        break;
    case Glyph::Next:
        triangle(2.5, 11, 3, 13);
        p.drawRect(QRectF(11.5, 3, 2, 10));
        break;
    case Glyph::Previous:
        p.translate(16, 0);
        p.scale(-1, 1);
        triangle(2.5, 11, 3, 13);
        p.drawRect(QRectF(11.5, 3, 2, 10));
        break;
    case Glyph::Return: {
        // The shaft is an open curve and needs a pen without a brush. Both are switched back
        // afterwards so that the arrow head is filled without an outline.
        QPen pen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(5, 6);
        path.lineTo(10, 6);
        path.cubicTo(15, 6, 15, 13, 10, 13);
        path.lineTo(5, 13);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath head;
        head.moveTo(1.5, 6);
        head.lineTo(6, 2);
        head.lineTo(6, 10);
        head.closeSubpath();
        p.drawPath(head);
        break;
    }
    }
    p.end();
    return QIcon(pixmap);
}

// Hours appear only from 3600 seconds on and are not padded: 83 gives "01:23", 3725 gives
// "1:02:05".
QString clock(qint64 seconds)
{
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

LessonPlayer::LessonPlayer(const QString& topic, QWidget* parent) : ModuleForm(parent), m_topic(topic)
{
    setObjectName(QStringLiteral("Twlkt2"));
    setWindowTitle(QStringLiteral("网络课堂"));
    setFixedSize(1000, 642);
    setAttribute(Qt::WA_DeleteOnClose);

    // The bank is chosen before opening, and is open before formShow() runs the first query
    // through m_query.
    m_connection.useBank();
    m_connection.open();
    ensureBuilt();   // the player control now: a missing player module ends the making here
    // The lesson must not go on playing while the trainer ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { moviePlayer->stopPlay(); });
}

LessonPlayer::~LessonPlayer() = default;

// Runs from the constructor through ensureBuilt(), so every control exists before formShow() or
// the quit handler touches it.
void LessonPlayer::build()
{
    captionLabel = new QLabel(this);
    captionLabel->setObjectName(QStringLiteral("Label1"));
    captionLabel->setGeometry(0, 0, 201, 60);
    captionLabel->setAlignment(Qt::AlignCenter);
    captionLabel->setWordWrap(true);
    captionLabel->setStyleSheet(QStringLiteral(
        "background:qlineargradient(x1:0,y1:0,x2:1,y2:1,stop:0 #1d4e89,stop:1 #3f86d1);"
        " color:white; font-family:'Noto Sans CJK SC'; font-size:15px; font-weight:bold; padding:0 8px;"));

    lessonList = new QListWidget(this);
    lessonList->setObjectName(QStringLiteral("ListBox1"));
    lessonList->setGeometry(0, 60, 201, 582);
    ContentLook::styleList(lessonList);
    lessonList->setAccessibleName(QStringLiteral("视频课程"));
    // The row number is dropped because loadLesson() reads the current item itself, and returns at
    // once when there is none.
    connect(lessonList, &QListWidget::currentRowChanged, this, [this] { loadLesson(); });

    moviePlayer = new SwfPlayer(this);   // throws without the player module
    moviePlayer->setObjectName(QStringLiteral("ShockwaveFlash1"));
    moviePlayer->setGeometry(201, 0, 799, 556);
    connect(moviePlayer, &SwfPlayer::frameChanged, this, &LessonPlayer::showPosition);
    connect(moviePlayer, &SwfPlayer::errorOccurred, this, &LessonPlayer::movieFailed);

    // Has the movie's exact rectangle and covers it when shown.
    noticeLabel = new QLabel(this);
    noticeLabel->setObjectName(QStringLiteral("notice"));
    noticeLabel->setGeometry(201, 0, 799, 556);
    noticeLabel->setAlignment(Qt::AlignCenter);
    noticeLabel->setWordWrap(true);
    noticeLabel->setStyleSheet(QStringLiteral(
        "background:#2b3e55; color:#e8f0fa; font-family:'Noto Sans CJK SC'; font-size:17px; padding:0 60px;"));
    noticeLabel->hide();

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Panel3"));
    strip->setGeometry(201, 556, 799, 30);
    strip->setStyleSheet(QStringLiteral("QWidget#Panel3{background:#22364f;}"));
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(14, 0, 14, 0);
    stripRow->setSpacing(12);
    positionBar = new PositionBar(Qt::Horizontal, strip);
    positionBar->setObjectName(QStringLiteral("positionBar"));
    positionBar->setAccessibleName(QStringLiteral("播放进度"));
    positionBar->setCursor(Qt::PointingHandCursor);
    positionBar->setStyleSheet(QStringLiteral(
        "QSlider{background:transparent;}"
        "QSlider::groove:horizontal{height:4px; background:#4f6683; border-radius:2px;}"
        "QSlider::sub-page:horizontal{background:#6fb1ff; border-radius:2px;}"
        "QSlider::handle:horizontal{background:white; width:12px; height:12px; margin:-4px 0; border-radius:6px;}"
        "QSlider::groove:horizontal:disabled{background:#3a4d66;}"
        "QSlider::sub-page:horizontal:disabled{background:#3a4d66;}"
        "QSlider::handle:horizontal:disabled{background:#3a4d66;}"));
    // Zero frames give "00:00 / 00:00" until a lesson is loaded.
    timeLabel = new QLabel(timeText(0, 0, 12), strip);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    timeLabel->setAccessibleName(QStringLiteral("播放时间"));
    timeLabel->setStyleSheet(QStringLiteral(
        "color:#e8f0fa; background:transparent; font-family:'DejaVu Sans Mono'; font-size:12px;"));
    stripRow->addWidget(positionBar, 1);
    stripRow->addWidget(timeLabel);
    connect(positionBar, &QSlider::sliderPressed, this, [this] {
        // Still while dragged: the frames follow the handle, the sound waits.
        m_playAfterDrag = moviePlayer->isPlaying();
        moviePlayer->stop();
    });
    // actionTriggered comes from user actions such as dragging, keys and page steps, not from
    // setValue(), so showPosition() can move the bar without causing a seek. At this moment
    // sliderPosition() is already the new place while value() may still be the old one.
    connect(positionBar, &QSlider::actionTriggered, this, [this] {
        moviePlayer->gotoFrame(positionBar->sliderPosition());
    });
    // Seeks to the final place, then resumes only if the movie was playing when the drag began.
    connect(positionBar, &QSlider::sliderReleased, this, [this] {
        moviePlayer->gotoFrame(positionBar->value());
        if (m_playAfterDrag)
            moviePlayer->play();
        m_playAfterDrag = false;
    });

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel2"));
    bar->setGeometry(201, 586, 799, 56);
    ContentLook::styleBar(bar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(8);
    auto button = [&](const char* name, const QString& text, Glyph glyph, const QString& tip) {
        auto* b = new QPushButton(glyphIcon(glyph), text, bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        ContentLook::styleButton(b);
        b->setMinimumSize(88, 30);
        b->setIconSize(QSize(14, 14));
        return b;
    };
    playButton = button("BitBtn1", QStringLiteral("播放"), Glyph::Play, QStringLiteral("播放课程视频"));
    stopButton = button("BitBtn2", QStringLiteral("停止"), Glyph::Stop, QStringLiteral("暂停在当前画面"));
    // The tips take their number from kFrameStep, the same constant the clicks use, so the two
    // cannot drift apart.
    backButton = button("BitBtn3", QStringLiteral("后退"), Glyph::Back, QStringLiteral("后退 %1 帧").arg(kFrameStep));
    forwardButton = button("BitBtn4", QStringLiteral("快进"), Glyph::Forward, QStringLiteral("快进 %1 帧").arg(kFrameStep));
    previousButton = button("BitBtn5", QStringLiteral("上一节"), Glyph::Previous, QStringLiteral("播放上一节课程"));
    nextButton = button("BitBtn6", QStringLiteral("下一节"), Glyph::Next, QStringLiteral("播放下一节课程"));
    returnButton = button("BitBtn7", QStringLiteral("返回"), Glyph::Return, QStringLiteral("关闭视频，回到课堂列表"));
    row->addWidget(playButton);
    row->addWidget(stopButton);
    row->addSpacing(10);
    row->addWidget(backButton);
    row->addWidget(forwardButton);
    row->addSpacing(10);
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    row->addStretch(1);
    row->addWidget(returnButton);

    connect(playButton, &QPushButton::clicked, this, [this] { moviePlayer->play(); });
    connect(stopButton, &QPushButton::clicked, this, [this] { moviePlayer->stop(); });
    connect(backButton, &QPushButton::clicked, this, [this] { stepFrames(-kFrameStep); });
    connect(forwardButton, &QPushButton::clicked, this, [this] { stepFrames(kFrameStep); });
    connect(previousButton, &QPushButton::clicked, this, &LessonPlayer::previousLesson);
    connect(nextButton, &QPushButton::clicked, this, &LessonPlayer::nextLesson);
    connect(returnButton, &QPushButton::clicked, this, &QWidget::close);
    // Nothing is loaded yet; hideNotice() enables these controls once a lesson's file has been
    // found.
    setMovieControls(false);
}

void LessonPlayer::formShow()
{
    captionLabel->setText(QStringLiteral("◆ ") + m_topic);
    captionLabel->setToolTip(m_topic);
    loadLessons();
}

// The query is released before the connection it runs on is closed.
void LessonPlayer::formClose()
{
    m_query.deactivate();
    m_connection.close();
    moviePlayer->stopPlay();
}

void LessonPlayer::loadLessons()
{
    // The topic as listed, blanks and all; the bank's own row order.
    TitleRows::fill(lessonList, m_query, QStringLiteral("select * from wlktsp where wlkt=?"), {m_topic});
    // Depends on the list alone, which is why setMovieControls() leaves these two out: a lesson
    // that cannot play must not keep the learner from moving to its neighbours.
    const bool any = lessonList->count() > 0;
    previousButton->setEnabled(any);
    nextButton->setEnabled(any);
    if (!any) {
        showNotice(kNoLessons);
        return;
    }
    // Called directly, without waiting for a selection change; it takes whichever row is current
    // after the fill.
    loadLesson();
}

// Accepts a single file name only. "a.swf" becomes Vide1/a.swf in the installation folder, while
// "../a.swf" gives an empty string because of its slash. Whether the file exists is left to the
// caller.
QString LessonPlayer::lessonFile(const QString& spname)
{
    if (spname.isEmpty() || spname == QLatin1String(".") || spname == QLatin1String("..")
        || spname.contains(QLatin1Char('/')) || spname.contains(QLatin1Char('\\')))
        return {};
    for (const QChar c : spname)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    return InstallDir::file(QStringLiteral("Vide1/") + spname);
}

// Looks up the selected lesson, halts the old movie, then either shows why the new one is refused
// or starts it.
void LessonPlayer::loadLesson()
{
    QListWidgetItem* item = lessonList->currentItem();
    if (!item)
        return;
    const QString lesson = item->text();
    // The search uses the item's text untouched, since trimming could stop it matching the stored
    // title. The trimmed form below is for notices only.
    TitleRows::find(m_query, QStringLiteral("select * from wlktsp where list=?"), lesson);
    // The end-of-rows test and the field must both be read before deactivate() lets the row go.
    const bool found = !m_query.eof();
    const QString spname = m_query.fieldText(QStringLiteral("spname"));
    m_query.deactivate();

    moviePlayer->stop();
    moviePlayer->stopPlay();
    // Set before setMovie(), because movieFailed() builds its text from these two members.
    m_lessonTitle = lesson.trimmed();
    m_lessonName = spname;

    const QString file = lessonFile(spname);
    // The first matching reason wins, and the blank test must lead: an empty name also yields an
    // empty path and would otherwise be reported as invalid, and a name of spaces as a file not
    // found.
    QString refusal;
    if (!found || spname.trimmed().isEmpty())
        refusal = QStringLiteral("不能播放“%1”\n这节课程还没有视频文件。").arg(m_lessonTitle);
    else if (file.isEmpty())
        refusal = QStringLiteral("不能播放“%1”\n视频文件名“%2”无效：只能是 Vide1 文件夹中的文件名。")
                      .arg(m_lessonTitle, spname);
    else if (!QFileInfo(file).isFile())
        refusal = QStringLiteral("不能播放“%1”\n找不到视频文件“%2”，请重新安装本软件。").arg(m_lessonTitle, spname);
    if (!refusal.isEmpty()) {
        // Drops the previous lesson's movie, so it does not remain loaded behind the notice.
        moviePlayer->setMovie(QString());
        showNotice(refusal);
        return;
    }

    // Must come before setMovie(): a notice that is up afterwards can then only mean that this
    // file failed.
    hideNotice();
    moviePlayer->setMovie(file);   // a file it cannot read ends in movieFailed
    // isHidden() tells whether the label itself was hidden, whereas isVisible() would also be
    // false while the whole window is not on screen.
    if (!noticeLabel->isHidden())
        return;
    // Frames count from 0, so 240 frames give the range 0 to 239; a movie without frames gives 0
    // to 0.
    positionBar->setRange(0, std::max(0, moviePlayer->totalFrames() - 1));
    // A single step is about one second and a page step about ten: 12 and 120 frames at 12 frames
    // a second. The lower bound of 1 keeps the keys working at very low rates.
    positionBar->setSingleStep(std::max(1, qRound(moviePlayer->frameRate())));
    positionBar->setPageStep(std::max(1, qRound(moviePlayer->frameRate() * 10)));
    showPosition(moviePlayer->frameNum());
    moviePlayer->play();
}

// Can run inside setMovie(), in which case loadLesson() sees the notice and does not start
// playback.
void LessonPlayer::movieFailed()
{
    moviePlayer->stopPlay();
    showNotice(QStringLiteral("不能播放“%1”\n视频文件“%2”已损坏或格式不受支持，请重新安装本软件。")
                   .arg(m_lessonTitle, m_lessonName));
}

// Puts the whole player into its nothing-to-play state: message on top, movie controls off, bar
// and time back to zero. hideNotice() undoes the first two; loadLesson() sets the range and time
// again.
void LessonPlayer::showNotice(const QString& text)
{
    noticeLabel->setText(text);
    noticeLabel->show();
    noticeLabel->raise();
    setMovieControls(false);
    positionBar->setRange(0, 0);
    timeLabel->setText(timeText(0, 0, 12));
}

void LessonPlayer::hideNotice()
{
    noticeLabel->hide();
    noticeLabel->clear();
    setMovieControls(true);
}

void LessonPlayer::setMovieControls(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{playButton, stopButton, backButton, forwardButton, positionBar})
        w->setEnabled(enabled);
}

void LessonPlayer::stepFrames(int step)
{
    // Any error of the three calls is the learner's no matter: it is dropped.
    try {
        const int frame = moviePlayer->frameNum();
        // From frame 25 a forward step asks for 35 and a back step for 15. Playback follows either
        // way, so a step also restarts a stopped movie; if the seek throws, play() is skipped.
        moviePlayer->gotoFrame(frame + step);
        moviePlayer->play();
    } catch (...) {
    }
}

void LessonPlayer::previousLesson()
{
    const int row = lessonList->currentRow();
    if (lessonList->count() == 0)
        return;
    // A row of -1, no selection, is treated like the first lesson.
    if (row <= 0) {
        MessageBox::plain(QStringLiteral("已经是第一节"), this);
        return;
    }
    lessonList->setCurrentRow(row - 1);   // loads it
}

void LessonPlayer::nextLesson()
{
    const int row = lessonList->currentRow();
    if (lessonList->count() == 0)
        return;
    // With three lessons, row 2 is the last. With no selection the row is -1, so the step below
    // leads to row 0.
    if (row >= lessonList->count() - 1) {
        MessageBox::plain(QStringLiteral("已经是最后一节"), this);
        return;
    }
    lessonList->setCurrentRow(row + 1);   // loads it
}

// Runs for each frame the player reports, and once from loadLesson() before playback starts.
void LessonPlayer::showPosition(int frame)
{
    // A frame reported while the notice is up must not overwrite the zeroed bar and time.
    if (!noticeLabel->isHidden())
        return;
    // During a drag the handle belongs to the learner; only the time text follows the frames.
    if (!positionBar->isSliderDown())
        positionBar->setValue(frame);
    timeLabel->setText(timeText(frame, moviePlayer->totalFrames(), moviePlayer->frameRate()));
}

QString LessonPlayer::timeText(int frame, int frameCount, double frameRate)
{
    // Avoids dividing by zero when no usable rate is known.
    if (frameRate <= 0)
        frameRate = 12;
    // Elapsed time is rounded down and the length up, so a started second counts only in the
    // total. At 12 frames a second, frame 30 of 250 gives 2.5 and 20.8 seconds, shown as "00:02 /
    // 00:21". Negative frames count as 0.
    const auto at = qint64(std::floor(std::max(0, frame) / frameRate));
    const auto length = qint64(std::ceil(std::max(0, frameCount) / frameRate));
    return clock(at) + QStringLiteral(" / ") + clock(length);
}
