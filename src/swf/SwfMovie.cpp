/*
 * Turns the bytes of a SWF file into a SwfMovie: the header is checked, the body unpacked if need
 * be, and the tags that follow fill a table of characters and a list of frames. fromFile leads to
 * fromData, which runs a MovieParser; once the tags of a timeline are read, the parser calls
 * finish(), and displayListAt() and frameAtAge() use the tables built there. Errors are recorded
 * in the movie, the first one winning, and reading often goes on so that a damaged file still
 * shows something. Sounds and video frames are kept as offset and length rather than as copies,
 * and bitmaps stay encoded until decodeBitmap is called.
 */
#include "swf/SwfMovie.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <QStringDecoder>
#include <lzma.h>
#include <unordered_map>
#include <zlib.h>

namespace swf {

namespace {

// Bounds that keep a hostile file from taking all memory.
constexpr qsizetype MaxMovieBytes = 512 * 1024 * 1024;
// Counts for one timeline, so the root and a sprite are measured apart. parseTags tests it before
// a frame is added: the frame beyond the limit is dropped and reading of that timeline ends with
// an error.
constexpr int MaxFrames = 200000;
// This and the pixel limit both have to hold: 8192 x 4096 is exactly 32 * 1024 * 1024 pixels and
// passes, while 8192 x 8192 keeps to the side limit but is refused for its area.
constexpr int MaxBitmapSide = 8192;
// Decoded images take four bytes per pixel, so the largest accepted one needs 128 MiB.
constexpr qint64 MaxBitmapPixels = 32 * 1024 * 1024;

// The values are the tag codes of the SWF format and are compared with the upper ten bits of a
// tag's head. A code without a case of its own in parseTags ends in the default branch there,
// where isHarmless decides whether it is reported.
enum TagCode {
    TagEnd = 0, TagShowFrame = 1, TagDefineShape = 2, TagPlaceObject = 4, TagRemoveObject = 5, TagDefineBits = 6,
    TagDefineButton = 7, TagJpegTables = 8, TagSetBackgroundColor = 9, TagDefineFont = 10, TagDefineText = 11,
    TagDoAction = 12, TagDefineFontInfo = 13, TagDefineSound = 14, TagStartSound = 15, TagDefineButtonSound = 17,
    TagSoundStreamHead = 18, TagSoundStreamBlock = 19, TagDefineBitsLossless = 20, TagDefineBitsJpeg2 = 21,
    TagDefineShape2 = 22, TagProtect = 24, TagPlaceObject2 = 26, TagRemoveObject2 = 28, TagDefineShape3 = 32,
    TagDefineText2 = 33, TagDefineButton2 = 34, TagDefineBitsJpeg3 = 35, TagDefineBitsLossless2 = 36,
    TagDefineEditText = 37, TagDefineSprite = 39, TagProductInfo = 41, TagFrameLabel = 43,
    TagSoundStreamHead2 = 45, TagDefineMorphShape = 46, TagDefineFont2 = 48, TagExportAssets = 56,
    TagEnableDebugger = 58, TagDoInitAction = 59, TagDefineVideoStream = 60, TagVideoFrame = 61,
    TagDefineFontInfo2 = 62, TagDebugId = 63, TagEnableDebugger2 = 64, TagScriptLimits = 65, TagSetTabIndex = 66,
    TagFileAttributes = 69, TagPlaceObject3 = 70, TagDefineFontAlignZones = 73, TagCsmTextSettings = 74,
    TagDefineFont3 = 75, TagSymbolClass = 76, TagMetadata = 77, TagDefineScalingGrid = 78, TagDoAbc = 82,
    TagDefineShape4 = 83, TagDefineMorphShape2 = 84, TagDefineSceneAndFrameLabelData = 86, TagDefineFontName = 88,
    TagStartSound2 = 89, TagDefineBitsJpeg4 = 90,
};

// Tags that change nothing a learner sees or hears.
bool isHarmless(int code)
{
    // Asked by parseTags for tags it has no case for. Adding a code here silences its report in
    // the movie's list of unhandled features, so a new entry needs the certainty that skipping the
    // tag leaves picture and sound unchanged.
    switch (code) {
    case TagProtect: case TagProductInfo: case TagExportAssets: case TagEnableDebugger: case TagDebugId:
    case TagEnableDebugger2: case TagScriptLimits: case TagSetTabIndex: case TagFileAttributes:
    case TagDefineFontAlignZones: case TagCsmTextSettings: case TagMetadata: case TagDefineScalingGrid:
    case TagDefineSceneAndFrameLabelData: case TagDefineFontName: case TagDefineFontInfo: case TagDefineFontInfo2:
    case TagSymbolClass: case 255:
        return true;
    default:
        return false;
    }
}

// The text goes into the movie's list of unhandled features, where repeats are found by comparing
// strings; one code therefore has to give one text. Codes without a case are shown by number, such
// as "tag 91".
QString tagName(int code)
{
    switch (code) {
    case TagDefineButton: return QStringLiteral("DefineButton");
    case TagDefineButton2: return QStringLiteral("DefineButton2");
    case TagDefineButtonSound: return QStringLiteral("DefineButtonSound");
    case TagDefineMorphShape: return QStringLiteral("DefineMorphShape");
    case TagDefineMorphShape2: return QStringLiteral("DefineMorphShape2");
    case TagDoInitAction: return QStringLiteral("DoInitAction");
    case TagDoAbc: return QStringLiteral("DoABC (ActionScript 3)");
    case TagStartSound2: return QStringLiteral("StartSound2");
    case TagDefineBitsJpeg4: return QStringLiteral("DefineBitsJPEG4");
    default: return QStringLiteral("tag %1").arg(code);
    }
}

// Puts x into the upper and y into the lower 32 bits, so different points get different keys. The
// cast to 32 bits unsigned comes first, because a negative y would otherwise spread its sign over
// the half of x: (1, -1) gives 0x00000001FFFFFFFF.
quint64 pointKey(const QPoint& p) { return (quint64(quint32(p.x())) << 32) | quint32(p.y()); }

// One line or quadratic curve of a shape in absolute coordinates; control has a meaning just for
// curves. The three style numbers count from 1 into the style lists valid when the edge was read,
// and 0 means no style, so edges must be turned into layers before those lists change.
struct Edge {
    QPoint from, control, to;
    bool curve = false;
    int fill0 = 0, fill1 = 0, line = 0;
};

// Joins the edges that have fill style `fill` on one side into closed
// contours: an edge with the style on its left (fill0) runs backwards.
QPainterPath joinFillEdges(const std::vector<Edge>& edges, int fill)
{
    // Gathers the edges so that the filled area lies on the same side of each. Reversing an edge
    // swaps its ends but keeps the control point, since a quadratic curve has the same one in both
    // directions.
    std::vector<Edge> own;
    for (const Edge& e : edges) {
        if (e.fill1 == fill)
            own.push_back(e);
        // The second test keeps an edge with the style on both sides from being entered twice.
        if (e.fill0 == fill && e.fill1 != fill)
            own.push_back(Edge{e.to, e.control, e.from, e.curve, 0, 0, 0});
    }
    // Looks up successors by start point instead of scanning the edges again for each step. It is
    // a multimap because several contours may touch in one point; which successor is taken there
    // does not matter for closed contours, as even-odd filling depends on the set of edges and not
    // on their order.
    std::unordered_multimap<quint64, size_t> byStart;
    byStart.reserve(own.size());
    for (size_t i = 0; i < own.size(); ++i)
        byStart.emplace(pointKey(own[i].from), i);
    std::vector<bool> used(own.size(), false);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    // Each round traces one contour from the first edge not yet used. For a square from (0,0) over
    // (10,0), (10,10) and (0,10), the fourth edge ends at the start and the round is over. Since
    // used edges are skipped, an edge is drawn once and the inner loop has to end.
    for (size_t first = 0; first < own.size(); ++first) {
        if (used[first])
            continue;
        const QPoint start = own[first].from;
        path.moveTo(start);
        size_t cur = first;
        while (true) {
            used[cur] = true;
            const Edge& e = own[cur];
            if (e.curve)
                path.quadTo(e.control, e.to);
            else
                path.lineTo(e.to);
            // Tested before the look-up, so a contour ends at its first return to the start even
            // if other unused edges leave from that point. Those begin a contour of their own in a
            // later round.
            if (e.to == start)
                break;
            size_t next = SIZE_MAX;
            auto range = byStart.equal_range(pointKey(e.to));
            for (auto it = range.first; it != range.second; ++it)
                if (!used[it->second]) {
                    next = it->second;
                    break;
                }
            // Nothing goes on from here, so the contour is open in the data. closeSubpath below
            // then adds a straight edge back to the start.
            if (next == SIZE_MAX)
                break;
            cur = next;
        }
        path.closeSubpath();
    }
    return path;
}

// Keeps the edges in file order, unlike the fills, because a stroke is not an area and needs no
// closed contour. A new subpath begins where an edge does not start at the end of the previous
// edge of the same style; joined edges stay in one subpath, so the pen draws joins between them
// and not caps. Edges of other styles in between are skipped without touching `last`.
QPainterPath joinLineEdges(const std::vector<Edge>& edges, int line)
{
    QPainterPath path;
    bool open = false;
    QPoint last;
    for (const Edge& e : edges) {
        if (e.line != line)
            continue;
        if (!open || e.from != last)
            path.moveTo(e.from);
        if (e.curve)
            path.quadTo(e.control, e.to);
        else
            path.lineTo(e.to);
        last = e.to;
        open = true;
    }
    return path;
}

}  // namespace

// Text is UTF-8 from file version 6 on. Older files do not say which encoding they use; they are
// read as GB18030, or in the system's encoding if Qt lacks that decoder. The version must
// therefore be known before the first string is read.
QString SwfReader::decodeText(const QByteArray& raw, int version)
{
    if (version >= 6)
        return QString::fromUtf8(raw);
    QStringDecoder gbk("GB18030");
    if (gbk.isValid())
        return gbk.decode(raw);
    return QString::fromLocal8Bit(raw);
}

// Inflates at most `limit` bytes. Output grows chunk by chunk and is cut back to what zlib wrote,
// so memory follows the real data and not a claimed size. What was decoded before an error is
// still returned. `complete` reports that the end of the stream was seen; it can stay false when
// the output just reaches the limit, so callers compare the size too.
QByteArray inflateBounded(const uint8_t* data, size_t size, size_t limit, bool* complete)
{
    QByteArray out;
    if (complete)
        *complete = false;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return out;
    z.next_in = const_cast<Bytef*>(data);
    // The field is narrower than size_t on 64-bit systems; without the cap a larger size would
    // wrap to a small one.
    z.avail_in = uInt(std::min<size_t>(size, UINT_MAX));
    const size_t chunk = 256 * 1024;
    int rc = Z_OK;
    // With a limit of 300 KiB the first round asks for 262144 bytes and the second for the
    // remaining 45056. A limit of 0 runs no round and leaves `complete` false.
    while (rc == Z_OK && size_t(out.size()) < limit) {
        const size_t want = std::min(chunk, limit - size_t(out.size()));
        const qsizetype old = out.size();
        out.resize(old + qsizetype(want));
        z.next_out = reinterpret_cast<Bytef*>(out.data() + old);
        z.avail_out = uInt(want);
        rc = inflate(&z, Z_NO_FLUSH);
        out.resize(old + qsizetype(want - z.avail_out));
        // Z_BUF_ERROR means that no progress was possible. With output space left, the input must
        // have run out: a truncated stream first yields what it has with Z_OK, and the next call
        // ends here. Without this exit the loop would go on for ever.
        if (rc == Z_BUF_ERROR && z.avail_out != 0)
            break;  // input ended early
        if (rc == Z_BUF_ERROR)
            rc = Z_OK;
    }
    if (complete)
        *complete = (rc == Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

namespace {

QByteArray unlzma(const uint8_t* props, const uint8_t* data, size_t size, size_t expected, bool* complete)
{
    // The movie stores the raw stream with its five property bytes: decode
    // it as the classic LZMA format with the known size. The output grows
    // as data comes, so a file cannot claim memory it does not fill.
    QByteArray header(reinterpret_cast<const char*>(props), 5);
    // The classic header is five property bytes and the size in eight bytes, lowest first, 13
    // bytes in all. An expected size of 0x1234 is appended as 34 12 followed by six zero bytes.
    for (int i = 0; i < 8; ++i)
        header.append(char((quint64(expected) >> (8 * i)) & 0xFF));
    lzma_stream z = LZMA_STREAM_INIT;
    *complete = false;
    QByteArray out;
    // The second argument limits the decoder's own memory to 256 MiB. A stream whose properties
    // ask for more makes lzma_code fail, which ends the loop below.
    if (lzma_alone_decoder(&z, 256 * 1024 * 1024) != LZMA_OK)
        return out;
    z.next_in = reinterpret_cast<const uint8_t*>(header.constData());
    z.avail_in = size_t(header.size());
    bool headerDone = false;
    lzma_ret rc = LZMA_OK;
    const size_t chunk = 256 * 1024;
    // Feeds two inputs in turn, the header made above and then the file's data, so the data needs
    // no copy behind the header. headerDone tells the first empty input from the second, which
    // means the data has ended. The loop also stops at the expected size before liblzma may have
    // reported the end; that is why a full-sized output counts as complete below.
    while (rc == LZMA_OK && size_t(out.size()) < expected) {
        if (z.avail_in == 0) {
            if (headerDone)
                break;
            headerDone = true;
            z.next_in = data;
            z.avail_in = size;
        }
        const size_t want = std::min(chunk, expected - size_t(out.size()));
        const qsizetype old = out.size();
        out.resize(old + qsizetype(want));
        z.next_out = reinterpret_cast<uint8_t*>(out.data() + old);
        z.avail_out = want;
        rc = lzma_code(&z, LZMA_RUN);
        out.resize(old + qsizetype(want - z.avail_out));
    }
    *complete = rc == LZMA_STREAM_END || size_t(out.size()) == expected;
    lzma_end(&z);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- timelines

void Timeline::finish()
{
    // Snapshot often enough to make a jump cheap, but not so often that a
    // movie with a huge display list on many frames takes all memory.
    qint64 total = 0;
    {
        // A rehearsal that tracks just which depths are occupied, to learn how many entries full
        // lists for all frames would hold. It also counts moves of empty depths, which applyFrame
        // skips, so the sum is never too small.
        DisplayList list;
        for (size_t f = 0; f < frames.size(); ++f) {
            for (const DisplayChange& c : frames[f].changes) {
                if (c.kind == DisplayChange::Remove)
                    list.erase(c.depth);
                else
                    list[c.depth];
            }
            total += qint64(list.size());
        }
    }
    // Snapshots together hold about total / interval entries, and the interval grows to keep that
    // near this number. A total of 4,000,000 gives 4000000 / 400000 + 1 = 11, used unless
    // SnapshotInterval is larger.
    constexpr qint64 Budget = 400000;
    m_interval = int(std::max<qint64>(SnapshotInterval, total / Budget + 1));
    m_snapshots.clear();
    DisplayList list;
    for (size_t f = 0; f < frames.size(); ++f) {
        applyFrame(list, int(f));
        // Taken after the frame's changes are applied, so snapshot k is the list as shown at frame
        // k * m_interval. displayListAt depends on this when it replays from the frame after it.
        if (f % size_t(m_interval) == 0)
            m_snapshots.push_back(list);
    }

    // The run of a timeline left to itself, until it repeats.
    m_ageFrames.clear();
    m_loopStart = 0;
    if (frames.empty())
        return;
    const int count = frameCount();
    // What comes next depends on nothing but the frame number and the playing flag, so the first
    // state that returns proves that the run repeats from there. `seen` holds the age at which a
    // state first occurred, at two places per frame.
    std::vector<int> seen(size_t(count) * 2, -1);
    PlayState s = enter(PlayState{0, true});
    // Three frames without actions give ages 0, 1, 2 and return to the first state at age 3, so
    // the loop starts at 0. If the third frame has a Stop, the state at age 3 equals that of age
    // 2: the loop starts at 2 and is one frame long.
    for (int age = 0;; ++age) {
        const size_t key = size_t(s.frame) * 2 + (s.playing ? 1 : 0);
        if (seen[key] >= 0) {
            m_loopStart = seen[key];
            break;
        }
        seen[key] = age;
        m_ageFrames.push_back(s.frame);
        s = advance(s);
    }
}

// Brings the list from the state after frame f - 1 to the state after frame f, in place. Frames
// have to be applied in rising order without gaps, starting from an empty list or a snapshot,
// because moves build on what earlier frames left.
void Timeline::applyFrame(DisplayList& list, int f) const
{
    for (const DisplayChange& c : frames[size_t(f)].changes) {
        if (c.kind == DisplayChange::Remove) {
            list.erase(c.depth);
            continue;
        }
        auto it = list.find(c.depth);
        // A change that is no move replaces the whole placement at its depth. A move to an empty
        // depth is treated the same way, provided it names a character; without one there is
        // nothing to show and it is ignored.
        if (!c.move || it == list.end()) {
            if (!c.hasCharacter)
                continue;
            Placement p = c.placement;
            // Records the timeline frame at which this object appeared. Later moves leave it
            // alone.
            p.placedFrame = f;
            p.clipDepth = c.hasClipDepth ? c.placement.clipDepth : 0;
            list[c.depth] = p;
            continue;
        }
        Placement& p = it->second;
        // Another character at the same depth counts as newly appeared, so placedFrame starts
        // over, while matrix, colours and the rest are kept. Naming the same character again
        // changes nothing here.
        if (c.hasCharacter && p.characterId != c.placement.characterId) {
            p.characterId = c.placement.characterId;
            p.placedFrame = f;
        }
        // From here on just the flagged attributes are taken over. The others were not in the file
        // for this change, and copying them would overwrite what earlier frames had set.
        if (c.hasMatrix)
            p.matrix = c.placement.matrix;
        if (c.hasColorTransform)
            p.colorTransform = c.placement.colorTransform;
        if (c.hasRatio)
            p.ratio = c.placement.ratio;
        if (c.hasClipDepth)
            p.clipDepth = c.placement.clipDepth;
        if (c.hasName)
            p.name = c.placement.name;
    }
}

// Gives the display list after frame n, with n forced into the timeline's range. It returns a list
// of its own, so the caller may change it without harm to the snapshots.
DisplayList Timeline::displayListAt(int n) const
{
    if (frames.empty())
        return {};
    n = std::clamp(n, 0, frameCount() - 1);
    // Goes back to the nearest snapshot at or before n. With an interval of 10, frame 27 starts
    // from snapshot 2, taken at frame 20, and replays frames 21 to 27. Before finish() has run
    // there are no snapshots; the index is then -1 and the list is built from frame 0.
    const int snapshot = std::min(n / m_interval, int(m_snapshots.size()) - 1);
    if (snapshot < 0) {
        DisplayList list;
        for (int f = 0; f <= n; ++f)
            applyFrame(list, f);
        return list;
    }
    DisplayList list = m_snapshots[size_t(snapshot)];
    for (int f = snapshot * m_interval + 1; f <= n; ++f)
        applyFrame(list, f);
    return list;
}

Timeline::PlayState Timeline::enter(PlayState s) const
{
    // Runs the frame's actions; a jump does not run the actions of the frame it lands on.
    if (s.frame < 0 || s.frame >= frameCount())
        return s;
    // Stop and Play just set the flag and let the next action run. A label missing from the table
    // leaves the state as it is, and the next action runs too. Frame numbers are clamped:
    // GotoFrame 9 in a timeline of four frames lands on frame 3.
    for (const Action& a : frames[size_t(s.frame)].actions) {
        switch (a.kind) {
        case Action::Stop: s.playing = false; break;
        case Action::Play: s.playing = true; break;
        case Action::GotoFrame: s.frame = std::clamp(a.frame, 0, frameCount() - 1); s.playing = false; return s;
        case Action::GotoLabel:
            if (labels.contains(a.label)) {
                s.frame = labels.value(a.label);
                s.playing = false;
                return s;
            }
            break;
        case Action::NextFrame: s.frame = std::min(s.frame + 1, frameCount() - 1); s.playing = false; return s;
        case Action::PreviousFrame: s.frame = std::max(s.frame - 1, 0); s.playing = false; return s;
        }
    }
    return s;
}

// One step of the movie's clock. A stopped state is returned unchanged without running its frame's
// actions again, which is what makes finish() find a loop of length one for it. After the last
// frame comes frame 0, whose actions run again.
Timeline::PlayState Timeline::advance(PlayState s) const
{
    if (!s.playing || frames.empty())
        return s;
    s.frame = s.frame + 1 >= frameCount() ? 0 : s.frame + 1;
    return enter(s);
}

// Tells which frame a timeline left to itself shows after `age` steps, from the table made by
// finish(). Negative ages count as 0, and a timeline without frames gives 0.
int Timeline::frameAtAge(int age) const
{
    if (m_ageFrames.empty())
        return 0;
    if (age < 0)
        age = 0;
    if (size_t(age) < m_ageFrames.size())
        return m_ageFrames[size_t(age)];
    // Ages beyond the table are folded into the repeating part. With 5 entries and the loop
    // starting at 2, the period is 3, and age 9 gives entry 2 + (9 - 2) % 3 = 3. The period cannot
    // be 0, since m_loopStart is the index of an entry in the table.
    const int period = int(m_ageFrames.size()) - m_loopStart;
    return m_ageFrames[size_t(m_loopStart + (age - m_loopStart) % period)];
}

// ---------------------------------------------------------------- parsing

class MovieParser {
public:
    explicit MovieParser(SwfMovie& movie) : m(movie) {}

    void parse(const QByteArray& file);

private:
    // Filled in place and not owned, so the movie has to outlive the parser.
    SwfMovie& m;
    int m_shapeVersion = 1;

    // Keeps the first message, as later ones are often consequences of it. It does not stop the
    // parsing: the caller must return or break itself where going on makes no sense.
    void fail(const QString& what)
    {
        if (m.error.isEmpty())
            m.error = what;
    }
    // Lists a feature once however often the movie uses it. Such a movie is not an error; it just
    // may not look or sound complete.
    void unhandled(const QString& what)
    {
        if (!m.unhandled.contains(what))
            m.unhandled.append(what);
    }
    void define(int id, Character c)
    {
        // The first definition of an id wins, as in the classic player.
        if (!m.characters.contains(id))
            m.characters.insert(id, std::move(c));
    }

    void parseTags(SwfReader& r, Timeline& timeline, bool inSprite);
    void findRecursiveSprites();
    void parseShape(SwfReader& r, int version);
    bool parseFillStyles(SwfReader& r, int version, std::vector<FillStyle>& out);
    bool parseLineStyles(SwfReader& r, int version, std::vector<LineStyle>& out);
    void parseShapeRecords(SwfReader& r, int version, std::vector<FillStyle> fills, std::vector<LineStyle> lines,
                           Shape& shape);
    QPainterPath parseGlyph(SwfReader r);
    void parseFont(SwfReader& r, int code);
    void parseText(SwfReader& r, int code);
    void parseEditText(SwfReader& r);
    void parsePlace(SwfReader& r, int code, Frame& frame);
    void parseActions(SwfReader& r, Frame& frame);
    void parseVideoFrame(SwfReader& r, qsizetype bodyOffset);
    static bool isVideoKeyFrame(int codec, int width, const uint8_t* data, size_t size);
};

// Whatever the signature, m.data ends up as the uncompressed movie behind its eight header bytes,
// and the rest of the code reads from there. A damaged body is reported, but the part that could
// be unpacked is still parsed.
void MovieParser::parse(const QByteArray& file)
{
    if (file.size() < 8) {
        fail(QStringLiteral("文件太短，不是 SWF 动画"));
        return;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.constData());
    m.signature = char(bytes[0]);
    if (!(bytes[1] == 'W' && bytes[2] == 'S') || (m.signature != 'F' && m.signature != 'C' && m.signature != 'Z')) {
        fail(QStringLiteral("不是 SWF 动画文件"));
        return;
    }
    m.version = bytes[3];
    const quint32 declared = quint32(bytes[4]) | quint32(bytes[5]) << 8 | quint32(bytes[6]) << 16 | quint32(bytes[7]) << 24;
    // The declared length includes the eight header bytes and may be wrong in either direction.
    // Raising it to 8 first keeps the subtraction from wrapping: a declared 3 gives 0, a declared
    // 1000 gives 992.
    const size_t expected = std::min<size_t>(std::max<quint32>(declared, 8), MaxMovieBytes) - 8;
    QByteArray body;
    if (m.signature == 'F') {
        m.data = file;  // shares the file's bytes
        // A file longer than declared passes without an error; a shorter one is reported and still
        // read as far as it goes.
        if (size_t(file.size()) - 8 < expected)
            fail(QStringLiteral("文件不完整：比文件头所说的短"));
    } else if (m.signature == 'C') {
        bool complete = false;
        body = inflateBounded(bytes + 8, size_t(file.size()) - 8, expected, &complete);
        // Tells two faults apart: a stream that broke off early, and one that ended properly at
        // another length than the header gives. Output of full size is accepted even if the end of
        // the stream was not reached, because inflateBounded stops at the limit.
        if (!complete && size_t(body.size()) < expected)
            fail(QStringLiteral("压缩数据损坏或不完整"));
        else if (size_t(body.size()) != expected)
            fail(QStringLiteral("文件长度与文件头不符"));
    } else {
        if (m.version < 13)
            unhandled(QStringLiteral("LZMA compression in a version %1 file").arg(m.version));
        // The property bytes stand at 12 to 16 and the compressed stream starts at 17. The test
        // also keeps the subtraction below from wrapping.
        if (file.size() < 17) {
            fail(QStringLiteral("压缩数据损坏或不完整"));
            return;
        }
        bool complete = false;
        body = unlzma(bytes + 12, bytes + 17, size_t(file.size()) - 17, expected, &complete);
        if (!complete)
            fail(QStringLiteral("压缩数据损坏或不完整"));
    }
    // Puts the original eight bytes back in front, so byte n of the unpacked body stands at n + 8
    // and positions mean the same as in an uncompressed file. The signature in these bytes stays
    // as it was.
    if (m.signature != 'F') {
        m.data = file.left(8);
        m.data.append(body);
    }

    SwfReader r(m.data);
    r.skip(8);
    m.frameRect = r.rect();
    // The rate is stored in 1/256 frames per second: 0x0C00 gives 12 and 0x0C80 gives 12.5. Zero,
    // the tiniest rates and those over 120 are replaced by 12 below, so code that divides by the
    // rate gets a usable number.
    m.frameRate = r.u16() / 256.0;
    if (!(m.frameRate > 0.01) || m.frameRate > 120)
        m.frameRate = 12;
    m.headerFrameCount = r.u16();
    if (r.overrun()) {
        fail(QStringLiteral("文件头不完整"));
        return;
    }
    parseTags(r, m.root, false);
    // finish() needs the complete list of frames, so it has to follow parseTags. The search for
    // recursive sprites comes last, because a sprite may place a character that is defined later
    // in the file.
    m.root.finish();
    findRecursiveSprites();
}

void MovieParser::findRecursiveSprites()
{
    // A sprite that contains itself, directly or through others, would be
    // drawn without end; the renderer skips the inner copies, and the movie
    // is reported as faulty.
    QHash<int, QSet<int>> children;
    // Builds a graph from each sprite to the ids its frames place. Ids of shapes and other
    // characters get in too, but have no entry of their own in `children` and are passed over by
    // the search.
    for (auto it = m.characters.cbegin(); it != m.characters.cend(); ++it) {
        if (it->kind != Character::SpriteKind)
            continue;
        QSet<int>& ids = children[it.key()];
        for (const Frame& f : it->sprite->timeline.frames)
            for (const DisplayChange& c : f.changes)
                if (c.hasCharacter)
                    ids.insert(c.placement.characterId);
    }
    // Active marks the sprites on the path now being followed, so meeting one again closes a ring.
    // Done marks those fully searched without finding one; they are not searched again, even if
    // many sprites place them. If sprite 5 places 6 and 6 places 5, the search from 5 reaches 6,
    // finds 5 Active and reports it.
    enum { Unseen, Active, Done };
    QHash<int, int> state;
    // Depth-first, with a stack of its own: a chain of sprites may be long.
    auto cyclic = [&](int root) {
        std::vector<std::pair<int, QList<int>>> stack;
        state[root] = Active;
        stack.push_back({root, children.value(root).values()});
        while (!stack.empty()) {
            auto& [id, pending] = stack.back();
            if (pending.isEmpty()) {
                state[id] = Done;
                stack.pop_back();
                continue;
            }
            const int child = pending.takeLast();
            const int s = state.value(child, Unseen);
            if (s == Active)
                return true;
            if (s == Unseen && children.contains(child)) {
                state[child] = Active;
                // The push may move the stack's elements, which leaves the references `id` and
                // `pending` dangling. They must not be used after this line; the next round binds
                // them anew.
                stack.push_back({child, children.value(child).values()});
            }
        }
        return false;
    };
    // Starts from each sprite not yet visited, because some may not be reachable from the others.
    // One ring is enough for the report.
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        if (state.value(it.key(), Unseen) == Unseen && cyclic(it.key())) {
            fail(QStringLiteral("动画结构错误：影片剪辑包含自身"));
            return;
        }
}

// Reads one tag stream into a timeline: the movie's own, or a sprite's through one level of
// recursion. `frame` gathers display changes, actions and sounds until a ShowFrame tag moves it
// into the timeline. Definitions go straight into the movie, also from within a sprite, so all
// share one set of ids.
void MovieParser::parseTags(SwfReader& r, Timeline& timeline, bool inSprite)
{
    Frame frame;
    bool ended = false;
    while (!r.atEnd()) {
        const quint16 head = r.u16();
        // The head holds the code in its upper ten bits and the length in the lower six; a length
        // of 0x3F says that the real one follows in 32 bits. 0x0243 is code 9, SetBackgroundColor,
        // with 3 bytes.
        const int code = head >> 6;
        quint32 length = head & 0x3F;
        if (length == 0x3F)
            length = r.u32();
        // Checked before the body is cut out, as the length comes from the file. Frames read up to
        // here stay in the timeline.
        if (r.overrun() || length > r.remaining()) {
            fail(QStringLiteral("文件不完整：第 %1 帧的数据被截断").arg(timeline.frameCount() + 1));
            break;
        }
        // Has to be taken before the body is cut off, since it marks where the body starts; sounds
        // and video frames are stored by this position.
        const qsizetype bodyOffset = qsizetype(r.position());
        // The cases read from a reader limited to this tag's body. A case that leaves bytes
        // unread, or runs past the end, therefore does not shift the start of the next tag.
        SwfReader t = r.sub(length);
        ++m.tagCounts[code];
        switch (code) {
        case TagEnd:
            ended = true;
            break;
        case TagShowFrame:
            if (timeline.frameCount() >= MaxFrames) {
                fail(QStringLiteral("帧数过多"));
                ended = true;
                break;
            }
            timeline.frames.push_back(std::move(frame));
            // The moved-from frame has no defined content, so a fresh one is needed for the tags
            // that follow.
            frame = Frame{};
            break;
        case TagSetBackgroundColor:
            if (!inSprite)
                m.background = t.rgb();
            break;
        case TagDefineShape: parseShape(t, 1); break;
        case TagDefineShape2: parseShape(t, 2); break;
        case TagDefineShape3: parseShape(t, 3); break;
        case TagDefineShape4: parseShape(t, 4); break;
        case TagJpegTables:
            if (m.jpegTables.isEmpty())
                m.jpegTables = t.rest();
            break;
        case TagDefineBits:
        case TagDefineBitsJpeg2:
        case TagDefineBitsJpeg3:
        case TagDefineBitsLossless:
        case TagDefineBitsLossless2: {
            const int id = t.u16();
            // Stores the bytes as they are, along with the form they came in. Decoding and the
            // check of the image's size are left to decodeBitmap.
            auto b = std::make_shared<Bitmap>();
            b->kind = code == TagDefineBits ? Bitmap::JpegWithTables
                : code == TagDefineBitsJpeg2 ? Bitmap::Jpeg
                : code == TagDefineBitsJpeg3 ? Bitmap::JpegWithAlpha
                : code == TagDefineBitsLossless ? Bitmap::Lossless
                                                : Bitmap::LosslessAlpha;
            b->data = t.rest();
            if (t.overrun())
                break;
            Character c{Character::BitmapKind};
            c.bitmap = std::move(b);
            define(id, std::move(c));
            break;
        }
        case TagDefineFont:
        case TagDefineFont2:
        case TagDefineFont3: parseFont(t, code); break;
        case TagDefineText:
        case TagDefineText2: parseText(t, code); break;
        case TagDefineEditText: parseEditText(t); break;
        case TagDefineSprite: {
            const int id = t.u16();
            t.u16();  // frame count as declared; the frames read count
            // Refusing definitions inside a sprite keeps the recursion of parseTags one level
            // deep, whatever the file contains.
            if (inSprite) {
                fail(QStringLiteral("动画结构错误：影片剪辑中嵌套定义影片剪辑"));
                break;
            }
            auto sprite = std::make_shared<Sprite>();
            parseTags(t, sprite->timeline, true);
            // The sprite's frames are complete here, so its snapshots and run can be built before
            // the sprite is entered in the table.
            sprite->timeline.finish();
            Character c{Character::SpriteKind};
            c.sprite = std::move(sprite);
            define(id, std::move(c));
            break;
        }
        case TagPlaceObject:
        case TagPlaceObject2:
        case TagPlaceObject3: parsePlace(t, code, frame); break;
        case TagRemoveObject:
        case TagRemoveObject2: {
            DisplayChange c;
            c.kind = DisplayChange::Remove;
            // The older tag names the character before the depth. It is read just to reach the
            // depth, which alone decides what is removed.
            if (code == TagRemoveObject)
                t.u16();
            c.depth = t.u16();
            if (!t.overrun())
                frame.changes.push_back(c);
            break;
        }
        case TagFrameLabel: {
            frame.label = t.string(m.version);
            // The frame being gathered is not in the timeline yet, so the current frame count is
            // its index. If a label occurs twice, the first one stays in the table.
            if (!timeline.labels.contains(frame.label))
                timeline.labels.insert(frame.label, timeline.frameCount());
            break;
        }
        case TagDoAction: parseActions(t, frame); break;
        case TagDefineVideoStream: {
            const int id = t.u16();
            auto v = std::make_shared<VideoStream>();
            v->frameCount = t.u16();
            v->width = t.u16();
            v->height = t.u16();
            v->smoothing = (t.u8() & 1) != 0;
            v->codec = t.u8();
            if (t.overrun())
                break;
            // The stream is defined even with an unsupported codec, so its frames are still
            // collected and placements still find a character.
            if (v->codec < 2 || v->codec > 6)
                unhandled(QStringLiteral("video codec %1").arg(v->codec));
            Character c{Character::VideoKind};
            c.video = std::move(v);
            define(id, std::move(c));
            break;
        }
        case TagVideoFrame: parseVideoFrame(t, bodyOffset); break;
        case TagSoundStreamHead:
        case TagSoundStreamHead2: {
            if (inSprite) {
                unhandled(QStringLiteral("stream sound inside a sprite"));
                break;
            }
            t.u8();
            // The four fields fill one byte, 4 + 2 + 1 + 1 bits, so the next 16-bit value starts
            // on a byte boundary. The byte 0x2F gives compression 2, 44100 Hz, sixteen bit and
            // stereo. Two bits cannot index beyond the four rates.
            const int compression = int(t.ub(4));
            static const int rates[] = {5512, 11025, 22050, 44100};
            const int rate = rates[t.ub(2)];
            const bool sixteen = t.flag();
            const bool stereo = t.flag();
            const int samples = t.u16();
            if (t.overrun())
                break;
            m.streamFormat = SoundFormat{compression, rate, sixteen, stereo};
            m.streamSamplesPerFrame = samples;
            m.hasStreamSound = m.streamFormat.isSupported();
            if (!m.streamFormat.isSupported())
                unhandled(QStringLiteral("sound compression %1").arg(compression));
            break;
        }
        case TagSoundStreamBlock:
            if (!inSprite && length > 0)
                frame.soundBlock = StreamBlock{bodyOffset, qsizetype(length)};
            break;
        case TagDefineSound: {
            const int id = t.u16();
            EventSound s;
            s.format.compression = int(t.ub(4));
            static const int rates[] = {5512, 11025, 22050, 44100};
            s.format.rate = rates[t.ub(2)];
            s.format.sixteenBit = t.flag();
            s.format.stereo = t.flag();
            s.sampleCount = t.u32();
            // The samples start 7 bytes into the body: 2 for the id, 1 for the format and 4 for
            // the sample count. A change to the fields read above must change this number too.
            s.data = StreamBlock{qsizetype(bodyOffset + 7), qsizetype(t.remaining())};
            if (t.overrun())
                break;
            if (!s.format.isSupported())
                unhandled(QStringLiteral("sound compression %1").arg(s.format.compression));
            if (!m.sounds.contains(id))
                m.sounds.insert(id, s);
            break;
        }
        case TagStartSound: {
            const int id = t.u16();
            const quint8 flags = t.u8();
            if (t.overrun())
                break;
            // This one bit turns the tag into an order to stop the sound. The other flags are not
            // looked at.
            if (flags & 0x20)
                frame.stopSounds.push_back(id);
            else
                frame.startSounds.push_back(id);
            break;
        }
        default:
            if (!isHarmless(code))
                unhandled(tagName(code));
            break;
        }
        // Catches the cases that left early because their data ran out. Reading goes on with the
        // next tag, whose place does not depend on what was read from this one.
        if (t.overrun())
            fail(QStringLiteral("文件结构错误：标记 %1 的长度不对").arg(code));
        if (ended)
            break;
    }
    // If the stream was cut off inside a tag, the message recorded above stays, because fail()
    // keeps the first. A sprite without an end tag is accepted.
    if (!ended && !inSprite)
        fail(QStringLiteral("文件不完整：缺少结束标记"));
    // Changes after the last shown frame are never seen; a movie without
    // any shown frame still shows what it placed.
    if (timeline.frames.empty() && !frame.changes.empty())
        timeline.frames.push_back(std::move(frame));
}

// Appends the styles to `out` in file order, which edges refer to by number. `version` is that of
// the shape tag, 1 to 4, not of the file. An unknown type returns false, because its length is
// unknown and nothing after it could be read in step; the caller has to give up the shape.
bool MovieParser::parseFillStyles(SwfReader& r, int version, std::vector<FillStyle>& out)
{
    int count = r.u8();
    if (count == 0xFF && version >= 2)
        count = r.u16();
    for (int i = 0; i < count && !r.overrun(); ++i) {
        FillStyle f;
        const int type = r.u8();
        if (type == 0x00) {
            f.kind = FillStyle::Solid;
            // Colours carry an alpha byte from shape version 3 on; reading the wrong form would
            // shift all that follows.
            f.color = version >= 3 ? r.rgba() : r.rgb();
        } else if (type == 0x10 || type == 0x12 || type == 0x13) {
            f.kind = type == 0x10 ? FillStyle::LinearGradient
                : type == 0x12    ? FillStyle::RadialGradient
                                  : FillStyle::FocalGradient;
            f.matrix = r.matrix();
            const int spread = int(r.ub(2));
            r.ub(2);  // interpolation mode: linear RGB is drawn as plain RGB
            const int n = int(r.ub(4));
            f.spread = spread == 1 ? QGradient::ReflectSpread : spread == 2 ? QGradient::RepeatSpread : QGradient::PadSpread;
            for (int k = 0; k < n; ++k) {
                const double ratio = r.u8() / 255.0;
                const QColor c = version >= 3 ? r.rgba() : r.rgb();
                // Stops must rise; equal positions are nudged.
                double at = ratio;
                // Two stops at 128 become 0.501961 and 0.501962, which gives a hard edge between
                // the colours. At the end of the range there is no room left, and the position
                // stays at 1.0.
                if (!f.stops.isEmpty() && at <= f.stops.last().first)
                    at = std::min(1.0, f.stops.last().first + 1e-6);
                f.stops.append({at, c});
            }
            if (type == 0x13)
                f.focal = std::clamp(r.fixed8(), -1.0, 1.0);
            // Keeps the list from being empty, so a gradient without stops draws nothing visible
            // and the last stop can be asked for.
            if (f.stops.isEmpty())
                f.stops.append({0.0, QColor(Qt::transparent)});
        } else if (type >= 0x40 && type <= 0x43) {
            f.kind = FillStyle::Bitmap;
            f.bitmapId = r.u16();
            f.matrix = r.matrix();
            // Type 0x40 is repeated and smoothed, 0x41 smoothed, 0x42 repeated, and 0x43 neither.
            f.repeat = (type == 0x40 || type == 0x42);
            f.smooth = (type == 0x40 || type == 0x41);
        } else {
            return false;
        }
        out.push_back(f);
    }
    return !r.overrun();
}

// Like parseFillStyles, but for lines, whose numbering is separate. Version 4 styles can hold a
// whole fill; it is reduced to a single colour here, yet its fields must all be read so that the
// next style starts at the right place.
bool MovieParser::parseLineStyles(SwfReader& r, int version, std::vector<LineStyle>& out)
{
    int count = r.u8();
    if (count == 0xFF)
        count = r.u16();
    for (int i = 0; i < count && !r.overrun(); ++i) {
        LineStyle l;
        l.width = r.u16();
        if (version >= 4) {
            // The fields up to the next comment fill 16 bits, 2 + 2 + 1 + 11, including those that
            // are not used. Join type 2 is followed by one more 16-bit value.
            r.ub(2);
            const int join = int(r.ub(2));
            const bool hasFill = r.flag();
            r.ub(11);
            if (join == 2)
                r.u16();
            if (hasFill) {
                std::vector<FillStyle> fill;
                // One fill style without the count byte.
                SwfReader& rr = r;
                const int type = rr.u8();
                if (type == 0x00) {
                    l.color = rr.rgba();
                } else if (type == 0x10 || type == 0x12 || type == 0x13) {
                    // Matrix, spread and ratios are read to stay in step and dropped. The line
                    // takes the colour of the first stop, or gray for a bitmap, and the
                    // simplification is reported.
                    rr.matrix();
                    rr.ub(4);
                    const int n = int(rr.ub(4));
                    for (int k = 0; k < n; ++k) {
                        rr.u8();
                        const QColor c = rr.rgba();
                        if (k == 0)
                            l.color = c;
                    }
                    if (type == 0x13)
                        rr.u16();
                    unhandled(QStringLiteral("gradient line fill"));
                } else if (type >= 0x40 && type <= 0x43) {
                    rr.u16();
                    rr.matrix();
                    l.color = Qt::gray;
                    unhandled(QStringLiteral("bitmap line fill"));
                } else {
                    return false;
                }
            } else {
                l.color = r.rgba();
            }
        } else {
            l.color = version >= 3 ? r.rgba() : r.rgb();
        }
        out.push_back(l);
    }
    return !r.overrun();
}

// Follows the pen through the bit-packed records and collects edges with the styles in force.
// Edges are turned into layers at the end and whenever a record brings new style lists. Layers are
// appended in drawing order: earlier groups first, and within a group the fills before the lines.
// The lists are taken by value because new ones may replace them on the way.
void MovieParser::parseShapeRecords(SwfReader& r, int version, std::vector<FillStyle> fills,
                                    std::vector<LineStyle> lines, Shape& shape)
{
    int fillBits = int(r.ub(4));
    int lineBits = int(r.ub(4));
    std::vector<Edge> edges;
    int fill0 = 0, fill1 = 0, line = 0;
    QPoint pen;

    // Makes one layer per style that is in use. Styles count from 1 in the edges, hence the `- 1`
    // at the lists. The edges are cleared at the end, as their numbers would point to the wrong
    // styles once new lists are read.
    auto flush = [&] {
        for (size_t f = 1; f <= fills.size(); ++f) {
            bool any = false;
            for (const Edge& e : edges)
                if (e.fill0 == int(f) || e.fill1 == int(f)) {
                    any = true;
                    break;
                }
            if (any)
                shape.layers.push_back(ShapeLayer{joinFillEdges(edges, int(f)), fills[f - 1], false, {}});
        }
        for (size_t l = 1; l <= lines.size(); ++l) {
            QPainterPath p = joinLineEdges(edges, int(l));
            if (!p.isEmpty())
                shape.layers.push_back(ShapeLayer{p, {}, true, lines[l - 1]});
        }
        edges.clear();
    };

    while (!r.overrun()) {
        // A first bit of 0 means a change of styles or position, and five zero flags after it end
        // the shape. A first bit of 1 means an edge.
        if (!r.flag()) {
            const int flags = int(r.ub(5));
            if (flags == 0)
                break;
            if (flags & 0x01) {
                // The new position counts from the shape's origin and not from the old pen
                // position, unlike the deltas of the edges.
                const int n = int(r.ub(5));
                const int x = r.sb(n), y = r.sb(n);
                pen = QPoint(x, y);
            }
            if (flags & 0x02)
                fill0 = int(r.ub(fillBits));
            if (flags & 0x04)
                fill1 = int(r.ub(fillBits));
            if (flags & 0x08)
                line = int(r.ub(lineBits));
            if ((flags & 0x10) && version >= 2) {
                // The pending edges refer to the old lists, so they must become layers before
                // those are cleared. Afterwards the numbers start at 0 again, and the field widths
                // are read anew because the new lists may need others.
                flush();
                fills.clear();
                lines.clear();
                if (!parseFillStyles(r, version, fills) || !parseLineStyles(r, version, lines)) {
                    fail(QStringLiteral("图形数据错误"));
                    return;
                }
                fillBits = int(r.ub(4));
                lineBits = int(r.ub(4));
                fill0 = fill1 = line = 0;
            }
            // A number beyond the list counts as no style, so edges refer to existing styles or to
            // none.
            if (fill0 > int(fills.size()))
                fill0 = 0;
            if (fill1 > int(fills.size()))
                fill1 = 0;
            if (line > int(lines.size()))
                line = 0;
            continue;
        }
        Edge e;
        e.fill0 = fill0;
        e.fill1 = fill1;
        e.line = line;
        e.from = pen;
        const bool straight = r.flag();
        // The width is stored less two: the four bits cover 2 to 17 bits per delta.
        const int n = int(r.ub(4)) + 2;
        if (straight) {
            int dx = 0, dy = 0;
            // The first flag announces both deltas. Without it just one is stored, and a second
            // flag tells whether it is the vertical one; the other stays 0.
            if (r.flag()) {
                dx = r.sb(n);
                dy = r.sb(n);
            } else if (r.flag()) {
                dy = r.sb(n);
            } else {
                dx = r.sb(n);
            }
            pen += QPoint(dx, dy);
            e.to = pen;
        } else {
            // The control point is relative to the pen and the end point relative to the control
            // point. From (100,100) the deltas 10, 0, 0, 10 give the control point (110,100) and
            // the end (110,110).
            const int cdx = r.sb(n), cdy = r.sb(n), adx = r.sb(n), ady = r.sb(n);
            e.curve = true;
            e.control = pen + QPoint(cdx, cdy);
            pen = e.control + QPoint(adx, ady);
            e.to = pen;
        }
        edges.push_back(e);
    }
    // Also reached when the data ran out, so the edges read up to then still make layers.
    flush();
}

void MovieParser::parseShape(SwfReader& r, int version)
{
    const int id = r.u16();
    auto shape = std::make_shared<Shape>();
    shape->bounds = r.rect();
    // Version 4 has a second rectangle and a byte of flags. They are not used, but the style lists
    // start behind them.
    if (version == 4) {
        r.rect();
        r.u8();
    }
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    if (!parseFillStyles(r, version, fills) || !parseLineStyles(r, version, lines)) {
        fail(QStringLiteral("图形数据错误"));
        return;
    }
    parseShapeRecords(r, version, std::move(fills), std::move(lines), *shape);
    Character c{Character::ShapeKind};
    c.shape = std::move(shape);
    define(id, std::move(c));
}

// Glyph records come without style lists, so one solid fill stands in for style 1 and there are no
// lines. Version 1 makes parseShapeRecords ignore the flag for new styles. The colour is dropped
// again, as just the outlines are returned. The reader is a copy, so the caller's position does
// not move.
QPainterPath MovieParser::parseGlyph(SwfReader r)
{
    Shape glyph;
    FillStyle solid;
    solid.color = Qt::black;
    parseShapeRecords(r, 1, {solid}, {}, glyph);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const ShapeLayer& l : glyph.layers)
        if (!l.isLine)
            path.addPath(l.path);
    return path;
}

// Reads the glyph outlines in table order, which is how text refers to them. If an offset is
// wrong, the glyphs before it are kept and the font is still defined.
void MovieParser::parseFont(SwfReader& r, int code)
{
    const int id = r.u16();
    auto font = std::make_shared<Font>();
    if (code == TagDefineFont) {
        const size_t tableStart = r.position();
        SwfReader all = r;  // offsets count from the table's start
        const int first = r.u16();
        // The first glyph starts right behind the table of 16-bit offsets, so its offset is also
        // the table's length in bytes: 20 means 10 glyphs.
        const int count = first / 2;
        std::vector<size_t> offsets{size_t(first)};
        for (int i = 1; i < count; ++i)
            offsets.push_back(r.u16());
        for (int i = 0; i < count && !r.overrun(); ++i) {
            const size_t from = tableStart + offsets[size_t(i)];
            // A glyph ends where the next one starts, and the last at the end of the tag. The
            // order of the two is checked before they are subtracted, because the unsigned
            // difference would otherwise wrap.
            const size_t to = i + 1 < count ? tableStart + offsets[size_t(i) + 1] : all.size();
            if (from > to || to > all.size()) {
                fail(QStringLiteral("字体数据错误"));
                break;
            }
            SwfReader g = all;
            g.seek(from);
            font->glyphs.push_back(parseGlyph(g.sub(to - from)));
        }
    } else {
        const int flags = r.u8();
        r.u8();  // language
        const int nameLength = r.u8();
        font->name = SwfReader::decodeText(r.bytes(size_t(nameLength)), m.version).remove(QChar(0));
        font->bold = flags & 0x01;
        font->italic = flags & 0x02;
        const bool wideOffsets = flags & 0x08;
        const int count = r.u16();
        const size_t tableStart = r.position();
        SwfReader all = r;
        std::vector<size_t> offsets;
        for (int i = 0; i < count && !r.overrun(); ++i)
            offsets.push_back(wideOffsets ? r.u32() : r.u16());
        // The offset of the code table follows those of the glyphs and marks the end of the last
        // one. If the data ran out, `offsets` may hold fewer than `count` entries; the overrun
        // test in the loop below then keeps it from being indexed.
        const size_t codeTable = count > 0 ? (wideOffsets ? r.u32() : r.u16()) : 0;
        for (int i = 0; i < count && !r.overrun(); ++i) {
            const size_t from = tableStart + offsets[size_t(i)];
            const size_t to = tableStart + (i + 1 < count ? offsets[size_t(i) + 1] : codeTable);
            if (from > to || to > all.size()) {
                fail(QStringLiteral("字体数据错误"));
                break;
            }
            SwfReader g = all;
            g.seek(from);
            font->glyphs.push_back(parseGlyph(g.sub(to - from)));
        }
        // These outlines are stored twenty times finer, 20480 units to the em square, so scaling
        // them like the older fonts would make the text far too large.
        if (code == TagDefineFont3)
            font->unitsPerEm = 1024 * 20;
    }
    Character c{Character::FontKind};
    c.font = std::move(font);
    define(id, std::move(c));
}

void MovieParser::parseText(SwfReader& r, int code)
{
    const int id = r.u16();
    auto text = std::make_shared<Text>();
    text->bounds = r.rect();
    text->matrix = r.matrix();
    const int glyphBits = r.u8();
    const int advanceBits = r.u8();
    // The widths come from the file and are passed to the bit reads below, whose results are
    // 32-bit values.
    if (glyphBits > 32 || advanceBits > 32) {
        fail(QStringLiteral("文本数据错误"));
        return;
    }
    // Holds the settings in force. A record changes just those it flags, and the others carry over
    // to later runs.
    TextGlyphRun style;
    style.color = Qt::black;
    while (!r.overrun()) {
        const int head = r.u8();
        if (head == 0)
            break;
        if (head & 0x80) {
            if (head & 0x08)
                style.fontId = r.u16();
            if (head & 0x04)
                style.color = code == TagDefineText2 ? r.rgba() : r.rgb();
            if (head & 0x01)
                style.x = r.s16();
            if (head & 0x02)
                style.y = r.s16();
            // Belongs to the same flag as the font id but stands behind colour and offsets in the
            // data, so the flag is tested twice.
            if (head & 0x08)
                style.height = r.u16();
        }
        TextGlyphRun run = style;
        run.glyphs.clear();
        const int count = r.u8();
        double advance = 0;
        for (int i = 0; i < count && !r.overrun(); ++i) {
            const int glyph = int(r.ub(glyphBits));
            const int adv = r.sb(advanceBits);
            run.glyphs.push_back({glyph, adv});
            advance += adv;
        }
        // The glyph entries are packed as bits, while the next record starts on a whole byte.
        r.align();
        text->runs.push_back(run);
        // A following run without an x of its own continues where this one ended: from x 100 with
        // advances 50 and 60 it starts at 210.
        style.x += advance;
    }
    Character c{Character::TextKind};
    c.text = std::move(text);
    define(id, std::move(c));
}

// The optional fields have a fixed order that differs from the order of their flags. Fields that
// are not used, such as the class name or the maximum length, must still be read to reach the text
// behind them.
void MovieParser::parseEditText(SwfReader& r)
{
    const int id = r.u16();
    auto e = std::make_shared<EditText>();
    e->bounds = r.rect();
    const int f1 = r.u8(), f2 = r.u8();
    const bool hasText = f1 & 0x80, hasColor = f1 & 0x04, hasMax = f1 & 0x02, hasFont = f1 & 0x01;
    const bool hasClass = f2 & 0x80, hasLayout = f2 & 0x20, html = f2 & 0x02;
    e->wordWrap = f1 & 0x40;
    e->multiline = f1 & 0x20;
    e->border = f2 & 0x08;
    if (hasFont)
        e->fontId = r.u16();
    if (hasClass)
        r.string(m.version);
    if (hasFont)
        e->height = r.u16();
    if (hasColor)
        e->color = r.rgba();
    if (hasMax)
        r.u16();
    if (hasLayout) {
        e->align = r.u8();
        e->leftMargin = r.u16();
        e->rightMargin = r.u16();
        r.u16();
        e->leading = r.s16();
    }
    // The variable name stands before the initial text and is always present, so it is read and
    // dropped.
    r.string(m.version);
    if (hasText) {
        QString text = r.string(m.version);
        if (html) {
            // Paragraph ends become line breaks, tags go, entities are decoded.
            text.replace(QRegularExpression(QStringLiteral("</p>|<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
                         QStringLiteral("\n"));
            // Comes after the line breaks are made, since it would remove the closing paragraph
            // tags they are made from. "<p>A</p><p>B</p>" becomes "A", a break, "B" and a break,
            // and the loop below removes the last one.
            text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            // The ampersand is decoded last. Done first, it would turn "&amp;lt;" into "&lt;" and
            // then into "<", where the text means the literal "&lt;".
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            while (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
        }
        e->text = text;
    }
    Character c{Character::EditTextKind};
    c.editText = std::move(e);
    define(id, std::move(c));
}

void MovieParser::parsePlace(SwfReader& r, int code, Frame& frame)
{
    DisplayChange c;
    c.kind = DisplayChange::Place;
    if (code == TagPlaceObject) {
        c.placement.characterId = r.u16();
        c.depth = r.u16();
        c.placement.matrix = r.matrix();
        c.hasCharacter = c.hasMatrix = true;
        // The first form of the tag has no flags; a colour transform is present if bytes are left.
        if (!r.atEnd()) {
            c.placement.colorTransform = r.colorTransform(false);
            c.hasColorTransform = true;
        }
        if (!r.overrun())
            frame.changes.push_back(c);
        return;
    }
    const int flags = r.u8();
    const int flags2 = code == TagPlaceObject3 ? r.u8() : 0;
    c.depth = r.u16();
    // Character without move places a new object, move without character changes the one at this
    // depth, and both together exchange its character but keep the rest. applyFrame carries this
    // out.
    c.move = flags & 0x01;
    c.hasCharacter = flags & 0x02;
    c.hasMatrix = flags & 0x04;
    c.hasColorTransform = flags & 0x08;
    c.hasRatio = flags & 0x10;
    c.hasName = flags & 0x20;
    c.hasClipDepth = flags & 0x40;
    // This name comes before the character id in the data, so it has to be read here though it is
    // not used.
    if (flags2 & 0x08)
        r.string(m.version);
    if (c.hasCharacter)
        c.placement.characterId = r.u16();
    if (c.hasMatrix)
        c.placement.matrix = r.matrix();
    if (c.hasColorTransform)
        c.placement.colorTransform = r.colorTransform(true);
    if (c.hasRatio)
        c.placement.ratio = r.u16();
    if (c.hasName)
        c.placement.name = r.string(m.version);
    if (c.hasClipDepth)
        c.placement.clipDepth = r.u16();
    // Filters, blend modes and clip actions follow behind the fields read above, so they can stay
    // unread. The object is still placed, without the effect.
    if (flags2 & 0x01)
        unhandled(QStringLiteral("filters (PlaceObject3)"));
    if (flags2 & 0x02)
        unhandled(QStringLiteral("blend modes (PlaceObject3)"));
    if (flags & 0x80)
        unhandled(QStringLiteral("clip event actions"));
    if (!r.overrun())
        frame.changes.push_back(c);
}

// Translates the few timeline actions that Timeline::enter can run, in their order, and reports
// the others by code. Nothing is executed here, so conditions or variables in a script have no
// effect.
void MovieParser::parseActions(SwfReader& r, Frame& frame)
{
    while (!r.atEnd() && !r.overrun()) {
        const int code = r.u8();
        if (code == 0)
            break;
        SwfReader payload;
        // Codes from 0x80 on carry a 16-bit length and that many bytes. Taking them as a reader of
        // their own skips an unknown action by its full length.
        if (code >= 0x80)
            payload = r.sub(r.u16());
        switch (code) {
        case 0x06: frame.actions.push_back({Action::Play}); break;
        case 0x07: frame.actions.push_back({Action::Stop}); break;
        case 0x04: frame.actions.push_back({Action::NextFrame}); break;
        case 0x05: frame.actions.push_back({Action::PreviousFrame}); break;
        case 0x81: frame.actions.push_back({Action::GotoFrame, payload.u16()}); break;
        case 0x8C: frame.actions.push_back({Action::GotoLabel, 0, payload.string(m.version)}); break;
        default: unhandled(QStringLiteral("action 0x%1").arg(code, 2, 16, QLatin1Char('0'))); break;
        }
    }
}

// Judges from the first bytes alone, without decoding, whether a frame can be decoded without the
// one before. Unknown codecs and data that end too soon give false, so a frame is not taken for a
// starting point by mistake.
bool MovieParser::isVideoKeyFrame(int codec, int width, const uint8_t* d, size_t n)
{
    if ((codec == 3 || codec == 6) && n > 4) {
        // The frame-kind byte that most recorders put first (see VideoDecoder).
        auto imageWidth = [](const uint8_t* p) { return ((p[0] & 0x0F) << 8) | p[1]; };
        // The extra byte is found by looking for the stream's width at both places. For width 320
        // the bytes 11 40 match at once; 13 11 40 give 785 first and 320 one byte later, so the
        // first byte is dropped.
        if (imageWidth(d) != width && imageWidth(d + 1) == width) {
            ++d;
            --n;
        }
    }
    switch (codec) {
    case 2: {  // Sorenson H.263: picture type after the start code and size
        SwfReader r(d, n);
        r.ub(17);
        const int format = int(r.ub(5));
        Q_UNUSED(format);
        r.ub(8);
        const int size = int(r.ub(3));
        // Size codes 0 and 1 are followed by width and height in 8 or 16 bits each; the others
        // stand for fixed sizes with nothing to skip. The two bits read next are the picture type,
        // 0 for a picture complete in itself.
        if (size == 0)
            r.ub(16);
        else if (size == 1)
            r.ub(32);
        return r.ub(2) == 0 && !r.overrun();
    }
    case 3: {  // Screen Video: a key frame carries every block
        SwfReader r(d, n);
        const int bw = int((r.ub(4) + 1) * 16);
        const int iw = int(r.ub(12));
        const int bh = int((r.ub(4) + 1) * 16);
        const int ih = int(r.ub(12));
        if (r.overrun() || iw == 0 || ih == 0)
            return false;
        // Partial blocks at the edges count as whole ones. An image of 320 x 240 with blocks of 64
        // has 5 columns and 4 rows, 20 blocks.
        const int blocks = ((iw + bw - 1) / bw) * ((ih + bh - 1) / bh);
        for (int i = 0; i < blocks; ++i) {
            const int size = (r.u8() << 8) | r.u8();
            // An empty block is one left as in the previous frame, so the picture is not complete
            // without that frame.
            if (size == 0 || r.overrun())
                return false;
            r.skip(size_t(size));
        }
        return !r.overrun();
    }
    case 6: {  // Screen Video 2: an image block for every block
        SwfReader r(d, n);
        const int bw = int((r.ub(4) + 1) * 16);
        const int iw = int(r.ub(12));
        const int bh = int((r.ub(4) + 1) * 16);
        const int ih = int(r.ub(12));
        const int flags = r.u8();
        if (r.overrun() || iw == 0 || ih == 0)
            return false;
        if (flags & 0x01) {  // palette
            const int size = (r.u8() << 8) | r.u8();
            r.skip(size_t(size));
        }
        const int blocks = ((iw + bw - 1) / bw) * ((ih + bh - 1) / bh);
        for (int i = 0; i < blocks; ++i) {
            const int size = (r.u8() << 8) | r.u8();
            if (size == 0 || r.overrun())
                return false;
            const int blockFlags = r.u8();
            if (blockFlags & 0x01)  // diff block: not a full image
                return false;
            // The size includes the flag byte read just before, hence one less. It cannot be 0
            // here because that was ruled out above.
            r.skip(size_t(size) - 1);
        }
        return !r.overrun();
    }
    case 4:
        // A clear top bit marks the key frame. Codec 5 has three more bytes in front of the same
        // header; the length is tested first so that the byte exists.
        return n > 0 && !(d[0] & 0x80);
    case 5:
        return n > 3 && !(d[3] & 0x80);
    default:
        return false;
    }
}

// Files the frame under its stream, which must have been defined earlier in the file. A frame for
// an unknown id, or for a character that is no video, is dropped silently.
void MovieParser::parseVideoFrame(SwfReader& r, qsizetype bodyOffset)
{
    const int id = r.u16();
    const int number = r.u16();
    if (r.overrun())
        return;
    auto it = m.characters.find(id);
    if (it == m.characters.end() || it->kind != Character::VideoKind)
        return;
    VideoStream& v = *it->video;
    // The frame number comes from the tag, so numbers may be skipped. Both lists grow together and
    // keep the same length, and the gaps hold empty blocks that are no key frames. A 16-bit number
    // limits them to 65536 entries.
    if (size_t(number) >= v.frames.size()) {
        v.frames.resize(size_t(number) + 1);
        v.keyFrames.resize(size_t(number) + 1, false);
    }
    // The picture data starts behind the 2-byte id and the 2-byte frame number.
    v.frames[size_t(number)] = StreamBlock{bodyOffset + 4, qsizetype(r.remaining())};
    v.keyFrames[size_t(number)] = isVideoKeyFrame(v.codec, v.width, r.current(), r.remaining());
}

// The result is never null. Whether the file was sound has to be read from the movie's error,
// which may be set on a movie that can still be shown in part.
std::shared_ptr<SwfMovie> SwfMovie::fromData(const QByteArray& file)
{
    auto movie = std::make_shared<SwfMovie>();
    MovieParser(*movie).parse(file);
    return movie;
}

std::shared_ptr<SwfMovie> SwfMovie::fromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        auto movie = std::make_shared<SwfMovie>();
        movie->error = QStringLiteral("无法打开视频文件：%1").arg(path);
        return movie;
    }
    // Tested before reading, so an oversized file is not loaded into memory first.
    if (f.size() > MaxMovieBytes) {
        auto movie = std::make_shared<SwfMovie>();
        movie->error = QStringLiteral("视频文件太大：%1").arg(path);
        return movie;
    }
    return fromData(f.readAll());
}

// ---------------------------------------------------------------- bitmaps

namespace {

QByteArray stripJpegJunk(QByteArray d)
{
    // Old tools wrote an empty image (FF D9 FF D8) before the real one.
    if (d.startsWith("\xFF\xD9\xFF\xD8"))
        d.remove(0, 4);
    return d;
}

bool sizeIsSane(int w, int h) { return w > 0 && h > 0 && w <= MaxBitmapSide && h <= MaxBitmapSide && qint64(w) * h <= MaxBitmapPixels; }

// Lets Qt recognise the image format from the data. The result has 32-bit premultiplied pixels,
// which decodeBitmap relies on when it writes alpha line by line; a null image stands for failure
// or an unacceptable size.
QImage loadImage(const QByteArray& d)
{
    QImage img;
    if (!img.loadFromData(d))
        return {};
    if (!sizeIsSane(img.width(), img.height()))
        return {};
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// Brings each stored form to premultiplied 32-bit pixels, and returns a null image if the data is
// broken, too short or too large. The shared JPEG tables matter just for the form that was stored
// without its own.
QImage decodeBitmap(const Bitmap& bitmap, const QByteArray& jpegTables)
{
    SwfReader r(bitmap.data);
    switch (bitmap.kind) {
    case Bitmap::JpegWithTables: {
        QByteArray d = stripJpegJunk(bitmap.data);
        QByteArray tables = stripJpegJunk(jpegTables);
        // Joins two JPEG streams into one by dropping the end marker of the tables and the start
        // marker of the image. If either marker is missing, the image is tried on its own.
        if (!tables.isEmpty() && tables.endsWith("\xFF\xD9") && d.startsWith("\xFF\xD8"))
            d = tables.left(tables.size() - 2) + d.mid(2);
        return loadImage(d);
    }
    case Bitmap::Jpeg:
        return loadImage(stripJpegJunk(bitmap.data));
    case Bitmap::JpegWithAlpha: {
        // The length of the JPEG part; the compressed alpha bytes follow directly behind it, one
        // per pixel in rows without padding.
        const quint32 offset = r.u32();
        if (offset > r.remaining())
            return {};
        QImage img = loadImage(stripJpegJunk(r.bytes(offset)));
        if (img.isNull())
            return {};
        const size_t pixels = size_t(img.width()) * size_t(img.height());
        const QByteArray alpha = inflateBounded(r.current(), r.remaining(), pixels);
        if (size_t(alpha.size()) < pixels)
            return img;  // no or short alpha: opaque
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            const auto* a = reinterpret_cast<const uint8_t*>(alpha.constData()) + size_t(y) * size_t(img.width());
            for (int x = 0; x < img.width(); ++x) {
                const int al = a[x];
                const QRgb p = line[x];
                // The premultiplied format demands that no colour exceeds its alpha. The colours
                // are taken as already multiplied and just capped: (200, 50, 0) with alpha 100
                // becomes (100, 50, 0).
                line[x] = qRgba(std::min(qRed(p), al), std::min(qGreen(p), al), std::min(qBlue(p), al), al);
            }
        }
        return img;
    }
    case Bitmap::Lossless:
    case Bitmap::LosslessAlpha: {
        const bool alpha = bitmap.kind == Bitmap::LosslessAlpha;
        const int format = r.u8();
        const int w = r.u16(), h = r.u16();
        if (r.overrun() || !sizeIsSane(w, h))
            return {};
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        if (img.isNull())
            return {};
        if (format == 3) {
            // Stored less one, so a byte can stand for 1 to 256 colours.
            const int colours = r.u8() + 1;
            const int entry = alpha ? 4 : 3;
            // Rows of indices are padded to a multiple of four bytes: a width of 5 takes 8. With 4
            // colours of 4 bytes and 2 rows, 16 + 16 = 32 bytes are needed in all.
            const size_t stride = (size_t(w) + 3) & ~size_t(3);
            const size_t need = size_t(colours) * size_t(entry) + stride * size_t(h);
            const QByteArray raw = inflateBounded(r.current(), r.remaining(), need);
            if (size_t(raw.size()) < need)
                return {};
            const auto* p = reinterpret_cast<const uint8_t*>(raw.constData());
            // Has room for each value a byte can take, so an index beyond the stored colours reads
            // a transparent entry and not foreign memory.
            std::vector<QRgb> palette(256, 0);
            for (int i = 0; i < colours; ++i) {
                const uint8_t* e = p + i * entry;
                const int a = alpha ? e[3] : 255;
                palette[size_t(i)] = qRgba(std::min<int>(e[0], a), std::min<int>(e[1], a), std::min<int>(e[2], a), a);
            }
            const uint8_t* pix = p + size_t(colours) * size_t(entry);
            for (int y = 0; y < h; ++y) {
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < w; ++x)
                    line[x] = palette[pix[size_t(y) * stride + size_t(x)]];
            }
        } else if (format == 4) {
            // Two bytes per pixel, again padded to four: a width of 3 takes 8 bytes and not 6.
            const size_t stride = (size_t(w) * 2 + 3) & ~size_t(3);
            const size_t need = stride * size_t(h);
            const QByteArray raw = inflateBounded(r.current(), r.remaining(), need);
            if (size_t(raw.size()) < need)
                return {};
            const auto* p = reinterpret_cast<const uint8_t*>(raw.constData());
            for (int y = 0; y < h; ++y) {
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < w; ++x) {
                    const uint8_t* e = p + size_t(y) * stride + size_t(x) * 2;
                    // The high byte comes first and holds five bits per colour below an unused top
                    // bit. 0x7C00 is full red: 31 * 255 / 31 = 255.
                    const int v = (e[0] << 8) | e[1];
                    const int r5 = (v >> 10) & 31, g5 = (v >> 5) & 31, b5 = v & 31;
                    line[x] = qRgb(r5 * 255 / 31, g5 * 255 / 31, b5 * 255 / 31);
                }
            }
        } else if (format == 5) {
            // Four bytes per pixel need no padding. The size check above keeps this product within
            // 128 MiB.
            const size_t need = size_t(w) * size_t(h) * 4;
            const QByteArray raw = inflateBounded(r.current(), r.remaining(), need);
            if (size_t(raw.size()) < need)
                return {};
            const auto* p = reinterpret_cast<const uint8_t*>(raw.constData());
            for (int y = 0; y < h; ++y) {
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < w; ++x) {
                    const uint8_t* e = p + (size_t(y) * size_t(w) + size_t(x)) * 4;
                    // The first of the four bytes is alpha, followed by red, green and blue. For
                    // the form without alpha its value is ignored and the pixel is opaque.
                    const int a = alpha ? e[0] : 255;
                    line[x] = qRgba(std::min<int>(e[1], a), std::min<int>(e[2], a), std::min<int>(e[3], a), a);
                }
            }
        } else {
            return {};
        }
        return img;
    }
    }
    return {};
}

}  // namespace swf
