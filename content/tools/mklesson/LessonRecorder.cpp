/*
 * Turns a lesson script into a movie, one movie frame at a time. Pages and simulations set what
 * m_frames shows, startItem() lays the speech into m_track and works out how long the item lasts,
 * and emitFrame() stores one packet per movie frame and advances m_frameIndex, the clock that
 * picture and sound share. A simulation runs in a nested event loop, where the player's signals
 * call back into the recorder before and during the steps. Once the parts are through,
 * writeMovie() encodes the track and interleaves it with the stored packets.
 */
#include "LessonRecorder.h"

#include "Mp3Stream.h"
#include "Narration.h"
#include "QuestionWindow.h"
#include "TaskKind.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QTextStream>
#include <QWidget>
#include <cmath>

namespace {
constexpr double kPadSeconds = 0.5;     // after each narration
constexpr double kPageSeconds = 3.0;    // a page shows at least this long
constexpr int kRingFrames = 3;          // the click ring
constexpr int kTitleBar = 24;           // the window manager's caption over a dialog
constexpr int kBorder = 3;

const QColor kDialogFace(0xd4, 0xd0, 0xc8);

// These windows get a shadow instead of a caption bar, and eventFilter() leaves them where they
// were opened.
bool isPopup(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Drawer;
}

// What a window manager draws round a dialog: a border and a caption bar in
// the look of the simulated applications.
void drawWindowFrame(QPainter& p, const QRect& client, const QString& title)
{
    // The frame lies outside the client area: a 200 x 100 client at (50, 60) gives an outer
    // rectangle of 206 x 130 at (47, 33).
    const QRect outer = client.adjusted(-kBorder, -kBorder - kTitleBar, kBorder, kBorder);
    p.fillRect(outer, kDialogFace);
    p.setPen(QColor(0x40, 0x40, 0x40));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the
    // -1.
    p.drawRect(outer.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawLine(outer.topLeft() + QPoint(1, 1), outer.topRight() + QPoint(-2, 1));
    p.drawLine(outer.topLeft() + QPoint(1, 1), outer.bottomLeft() + QPoint(1, -2));
    // One pixel less than kTitleBar, so a line of the dialog face stays visible between bar and
    // client.
    const QRect bar(client.left(), client.top() - kTitleBar, client.width(), kTitleBar - 1);
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, QColor(0x0a, 0x24, 0x6a));
    g.setColorAt(1, QColor(0x3a, 0x6e, 0xa5));
    p.fillRect(bar, g);
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(bar.adjusted(8, 0, -30, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    const QRect close(bar.right() - 20, bar.top() + 4, 16, 14);
    p.fillRect(close, kDialogFace);
    p.setPen(Qt::black);
    p.drawLine(close.topLeft() + QPoint(4, 3), close.bottomRight() - QPoint(4, 3));
    p.drawLine(close.topRight() + QPoint(-4, 3), close.bottomLeft() + QPoint(4, -3));
}

// Slow at both ends, fast in the middle: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
double eased(double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }
}  // namespace

// Script and narrator are kept by reference and must outlive the recorder. The fps must not be
// zero, as it divides the sample rate here.
LessonRecorder::LessonRecorder(const LessonScript& script, Narrator& narrator, const Options& options)
    : m_script(script),
      m_narrator(narrator),
      m_options(options),
      m_samplesPerFrame(Narrator::kRate / options.fps),
      m_encoder(QSize(LessonFrames::kWidth, LessonFrames::kHeight))
{
    // Installed on the application, so dialogs and menus that a simulation opens by itself are
    // seen too.
    qApp->installEventFilter(this);
}

LessonRecorder::~LessonRecorder() { qApp->removeEventFilter(this); }

bool LessonRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow()) {
            // A window shown again gets a new, higher number and so comes out on top in
            // captureScreen(). Numbers start at 1; 0 is left for windows without an entry.
            m_shownOrder[w] = ++m_shownSerial;
            // Room for the caption bar that a window manager would draw.
            if (w != m_window && !isPopup(w) && w->y() < kTitleBar + kBorder)
                w->move(w->x(), kTitleBar + kBorder);
        }
    }
    // The filter only watches; the event still has to reach its widget.
    return false;
}

// Stops at the first part that fails, with *error set. The track, the packets and m_frameIndex are
// not reset here, so one recorder is meant for one call.
bool LessonRecorder::record(QString* error)
{
    for (const LessonPart& part : m_script.parts) {
        m_forceKey = true;
        if (part.kind == LessonPart::Task || part.kind == LessonPart::Show) {
            if (!recordSimulation(part, error))
                return false;
        } else {
            recordPage(part);
        }
    }
    return writeMovie(error);
}

// ------------------------------------------------------------------ timeline

LessonRecorder::Item LessonRecorder::startItem(const QString& narration, double minSeconds)
{
    // Emits no frames itself: the caller has to follow up with holdUntil(), at once or after the
    // step's own frames, or the next speech would be copied over this one.
    Item item;
    item.startFrame = m_frameIndex;
    qint64 length = 0;
    if (!narration.trimmed().isEmpty()) {
        const std::vector<int16_t> speech = m_narrator.speak(narration);
        const qint64 at = qint64(m_frameIndex) * m_samplesPerFrame;
        // The track only grows here, and any gap since the last speech is filled with zeros, which
        // is silence.
        if (qint64(m_track.size()) < at + qint64(speech.size()))
            m_track.resize(size_t(at + qint64(speech.size())), 0);
        std::copy(speech.begin(), speech.end(), m_track.begin() + at);
        m_spoken.emplace_back(at, qint64(speech.size()));
        length = qint64(speech.size());
    }
    // The pause is added to the speech before the minimum is applied. At 10 fps, 2.23 s of speech
    // with a minimum of 1.5 s gives 2.73 s, rounded up to 28 frames.
    const double seconds = std::max(minSeconds, double(length) / Narrator::kRate + kPadSeconds);
    item.frames = int(std::ceil(seconds * m_options.fps));
    return item;
}

void LessonRecorder::holdUntil(const Item& item, int atLeastFrames)
{
    // The item's length counts from its start, so frames emitted meanwhile are part of it: an item
    // of 28 frames begun at frame 40 needs 13 more when the clock is at 55. atLeastFrames counts
    // from now.
    const int end = std::max(item.startFrame + item.frames, m_frameIndex + atLeastFrames);
    while (m_frameIndex < end)
        emitFrame();
}

void LessonRecorder::emitFrame()
{
    // With 60 s at 10 fps a key frame falls due after 600 frames, but it waits for the next
    // changed picture, so a still screen costs nothing.
    const bool due = m_lastKeyFrame < 0 || m_frameIndex - m_lastKeyFrame >= m_options.keyFrameSeconds * m_options.fps;
    const bool key = m_forceKey || (due && m_frames.changed());
    QByteArray packet;
    if (key || m_frames.changed()) {
        const QImage image = m_frames.frame();
        packet = m_encoder.encode(image, key);
        // An empty packet means no video frame: it must not be counted, since writeMovie() numbers
        // the non-empty packets and declares m_videoFrames as their total.
        if (!packet.isEmpty()) {
            if (!m_options.framesDir.isEmpty())
                image.save(QDir(m_options.framesDir).filePath(QStringLiteral("video-%1.png").arg(m_videoFrames, 5, 10,
                                                                                                  QLatin1Char('0'))));
            ++m_videoFrames;
            if (key)
                m_lastKeyFrame = m_frameIndex;
        }
    }
    m_forceKey = false;
    // Pushed even when empty, so that m_packets[f] always belongs to movie frame f.
    m_packets.push_back(packet);
    ++m_frameIndex;
}

// ------------------------------------------------------------------ pages

void LessonRecorder::recordPage(const LessonPart& part)
{
    // Title and text pages fall back to the lesson's title; the summary page is handed the part's
    // own heading, even an empty one.
    const QString heading = part.heading.isEmpty() ? m_script.title : part.heading;
    switch (part.kind) {
    case LessonPart::Title:
        m_frames.setScreen(LessonFrames::titlePage(heading, m_script.topic, part.lines));
        m_frames.setCaption({}, m_script.title);
        break;
    case LessonPart::Summary:
        m_frames.setScreen(LessonFrames::summaryPage(part.heading, part.lines));
        m_frames.setCaption(QStringLiteral("小结"), m_script.title);
        break;
    default:
        m_frames.setScreen(LessonFrames::textPage(heading, part.lines));
        m_frames.setCaption({}, heading);
        break;
    }
    // Hidden but not moved, so the next simulation takes the pointer up where the last one left
    // it.
    m_frames.setPointer(m_frames.pointer(), false);
    m_frames.setRing(-1);
    holdUntil(startItem(part.narration, kPageSeconds));
}

// ------------------------------------------------------------------ simulations

QImage LessonRecorder::captureScreen()
{
    // Carries out pending layouts before the grab without running other kinds of posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage screen(LessonFrames::kWidth, LessonFrames::kScreenHeight, QImage::Format_RGB32);
    screen.fill(QColor(0x3a, 0x6e, 0xa5));
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            windows << w;
    // The question window sorts as -1 and is painted first, at the bottom; the others follow in
    // the order they were last shown. The stable sort keeps windows of equal rank in their listed
    // order.
    std::stable_sort(windows.begin(), windows.end(), [this](QWidget* a, QWidget* b) {
        const int sa = a == m_window ? -1 : m_shownOrder.value(a, 0);
        const int sb = b == m_window ? -1 : m_shownOrder.value(b, 0);
        return sa < sb;
    });
    QPainter p(&screen);
    for (QWidget* w : windows) {
        if (w == m_window) {
            p.drawPixmap(0, 0, w->grab(QRect(0, 0, QuestionWindow::kVisibleWidth, QuestionWindow::kVisibleHeight)));
            continue;
        }
        // The frame fills its whole rectangle, client area included, so it has to be painted
        // before the window's picture.
        const QRect at = w->geometry();
        if (!isPopup(w))
            drawWindowFrame(p, at, w->windowTitle());
        p.drawPixmap(at.topLeft(), w->grab());
        if (isPopup(w)) {
            // The shadow a menu casts.
            p.fillRect(QRect(at.right() + 1, at.top() + 3, 2, at.height()), QColor(0, 0, 0, 70));
            p.fillRect(QRect(at.left() + 3, at.bottom() + 1, at.width() - 1, 2), QColor(0, 0, 0, 70));
        }
    }
    return screen;
}

// Plays one task on real widgets. It returns only after the player has finished, and by then the
// frames of all its steps have been emitted.
bool LessonRecorder::recordSimulation(const LessonPart& part, QString* error)
{
    const TaskDefinition task(part.taskFile, part.taskText, false);
    const TaskKind* kind = TaskKinds::find(task.kind());
    if (!kind) {
        *error = QStringLiteral("task %1: unknown kind \"%2\"").arg(part.th).arg(task.kind());
        return false;
    }
    auto* window = new QuestionWindow;
    TaskSimulation* sim = kind->create(task, window);
    window->setContent(sim);
    window->move(0, 0);
    // Must be set before show(): eventFilter() would otherwise take the window at y = 0 for a
    // dialog and move it down by 27 pixels.
    m_window = window;
    // The keys are plain pointers, and a new widget may get the address of a deleted one, so
    // entries of the last simulation must go.
    m_shownOrder.clear();
    window->show();
    QCoreApplication::processEvents();

    // The task as the learner reads it, over the simulation as it starts.
    m_frames.setScreen(captureScreen());
    if (part.kind == LessonPart::Task)
        m_frames.setCaption(QStringLiteral("题目"), part.taskText);
    else
        m_frames.setCaption(QStringLiteral("演示"), part.heading.isEmpty() ? m_script.title : part.heading);
    // A pointer at (0, 0) counts as not yet placed and starts in the middle, at (400, 300).
    if (m_frames.pointer().isNull())
        m_frames.setPointer(QPointF(LessonFrames::kWidth / 2.0, LessonFrames::kScreenHeight / 2.0), true);
    else
        m_frames.setPointer(m_frames.pointer(), true);
    m_frames.setRing(-1);
    holdUntil(startItem(part.narration, part.narration.isEmpty() ? 1.5 : 2.0));

    // The player gets the bare steps in the same order, so the index it reports also finds the
    // narration in m_part->steps.
    QList<ProofStep> steps;
    for (const LessonStep& s : part.steps)
        steps << s.step;
    m_part = &part;
    // -1 tells onPointing() that there is no earlier step to finish.
    m_step = -1;
    ProofPlayer player(sim, steps);
    // Real timers between the steps, so that each capture sees the step
    // before it finished and the windows it opened laid out.
    player.setDelays(1, 1, 1);
    QEventLoop loop;
    connect(&player, &ProofPlayer::pointing, this, &LessonRecorder::onPointing);
    connect(&player, &ProofPlayer::typed, this, &LessonRecorder::onTyped);
    connect(&player, &ProofPlayer::finished, &loop, &QEventLoop::quit);
    player.start();
    // If the player finished within start(), its quit() came before the loop ran and had no
    // effect; exec() would then wait forever.
    if (!player.isFinished())
        loop.exec();
    bool ok = player.succeeded();
    if (!ok)
        *error = QStringLiteral("task %1: %2").arg(part.th).arg(player.error());
    if (ok) {
        // Each step is finished when the next one points, so the last has to be finished here.
        finishStep(captureScreen());
        if (part.kind == LessonPart::Task && !sim->isDone()) {
            *error = QStringLiteral("task %1: the steps ran, but the task is not done").arg(part.th);
            ok = false;
        }
    }
    m_part = nullptr;
    delete window;
    QCoreApplication::processEvents();
    return ok;
}

void LessonRecorder::onPointing(int index, const QPoint& globalPos, const QString& caption)
{
    // The new step has not acted yet, so this picture shows the result of the step before and
    // closes that one.
    const QImage screen = captureScreen();
    if (m_step >= 0)
        finishStep(screen);
    else
        m_frames.setScreen(screen);
    m_step = index;
    const LessonStep& step = m_part->steps.at(index);
    const QString text = caption.isEmpty() ? step.step.source : caption;
    m_frames.setCaption(QStringLiteral("第 %1/%2 步").arg(index + 1).arg(m_part->steps.size()), text);
    m_stepItem = startItem(step.narration.isEmpty() ? text : step.narration, 1.5);

    // The pointer goes to the control, quicker over a short way.
    const QPointF from = m_frames.pointer();
    const QPointF to(globalPos);
    const double distance = std::hypot(to.x() - from.x(), to.y() - from.y());
    // One frame per 110 pixels, within 2 to 6: 50 pixels take 2 frames, 400 take 4, 800 take 6.
    // Below 2 pixels the pointer does not travel.
    const int moves = distance < 2 ? 0 : std::clamp(int(std::ceil(distance / 110.0)), 2, 6);
    for (int k = 1; k <= moves; ++k) {
        const double t = eased(double(k) / moves);
        m_frames.setPointer(from + (to - from) * t, true);
        emitFrame();
    }
    // Sets the exact target also when there were no moves.
    m_frames.setPointer(to, true);
    const QString& verb = step.step.verb;
    // Pointing and key presses are not clicks: they get one still frame instead of the ring, whose
    // progress runs 0, 0.5, 1.
    if (verb != QLatin1String("point") && verb != QLatin1String("key")) {
        for (int k = 0; k < kRingFrames; ++k) {
            m_frames.setRing(double(k) / (kRingFrames - 1));
            emitFrame();
        }
        m_frames.setRing(-1);
    } else {
        emitFrame();
    }
    m_stepActedFrame = m_frameIndex;
}

void LessonRecorder::onTyped(int, int)
{
    // One character a frame: about the pace of a learner who types well.
    m_frames.setScreen(captureScreen());
    emitFrame();
    m_stepActedFrame = m_frameIndex;
}

void LessonRecorder::finishStep(const QImage& screen)
{
    // The hold ends at the item's end or four frames after the last action, whichever is later: a
    // 15-frame step begun at 200 and acted at 213 lasts until 217, not 215.
    m_frames.setScreen(screen);
    m_frames.setRing(-1);
    // The result shows for a moment however short the narration.
    holdUntil(m_stepItem, std::max(0, m_stepActedFrame + 4 - m_frameIndex));
}

// ------------------------------------------------------------------ the movie

bool LessonRecorder::writeMovie(QString* error)
{
    const int frames = m_frameIndex;
    // Brings the sound to exactly the movie's length, with silence after the last speech.
    m_track.resize(size_t(frames) * size_t(m_samplesPerFrame), 0);
    const Mp3Stream sound(m_track, Narrator::kRate, m_options.kbps, m_samplesPerFrame, frames);
    if (sound.blocks().empty()) {
        *error = sound.error();
        return false;
    }
    const QSize size(LessonFrames::kWidth, LessonFrames::kHeight);
    swf::SwfBuilder movie(size, m_options.fps, 10);
    // The SWF format wants this tag first in the file.
    movie.add(swf::FileAttributes, swf::fileAttributesBody());
    movie.background(Qt::white);
    movie.add(swf::SoundStreamHead2, swf::mp3StreamHeadBody(Narrator::kRate, false, m_samplesPerFrame, sound.latency()));
    const int video = movie.nextId();
    movie.add(swf::DefineVideoStream, swf::defineVideoStreamBody(video, m_videoFrames, size, 3, true));
    // Counts video frames, which fall behind f wherever the picture stood still.
    int number = 0;
    for (int f = 0; f < frames; ++f) {
        const QByteArray& packet = m_packets[size_t(f)];
        // The first packet puts the video on the stage, later ones move it on to their number.
        // Without a packet no tag is written and the last picture stays.
        if (!packet.isEmpty()) {
            movie.add(swf::VideoFrame, swf::videoFrameBody(video, number, packet));
            if (number == 0)
                movie.place(1, video, {}, 0, 0);
            else
                movie.move(1, {}, number);
            ++number;
        }
        const Mp3Stream::Block& block = sound.blocks()[size_t(f)];
        if (!block.frames.isEmpty())
            movie.add(swf::SoundStreamBlock, swf::mp3StreamBlockBody(block.sampleCount, block.seekSamples, block.frames));
        // Has to come before the last showFrame(), as actions belong to the frame that the next
        // show tag closes.
        if (f == frames - 1)
            movie.add(swf::DoAction, swf::stopActionBody());   // a lesson plays once
        movie.showFrame();
    }
    // Set before lesson.info is written, so movie() holds the result even if that file fails and
    // false is returned.
    m_movie = movie.finish('F');

    if (!m_options.framesDir.isEmpty()) {
        QFile info(QDir(m_options.framesDir).filePath(QStringLiteral("lesson.info")));
        if (!info.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *error = QStringLiteral("cannot write %1").arg(info.fileName());
            return false;
        }
        QTextStream out(&info);
        // Track, latency and the "say" lines are in samples, not in seconds or frames.
        out << "fps " << m_options.fps << "\nframes " << frames << "\nvideo " << m_videoFrames << "\nrate "
            << Narrator::kRate << "\ntrack " << m_track.size() << "\nlatency " << sound.latency() << "\n";
        for (const auto& [start, length] : m_spoken)
            out << "say " << start << ' ' << length << '\n';
    }
    return true;
}
