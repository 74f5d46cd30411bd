/*
 * Paints one frame of a movie: render() fits the movie into the target and gives the root display
 * list to drawList(), which handles the masks and passes characters to drawCharacter(). Sprites
 * lead back into drawList() with their own timeline, so matrices and colour transforms build up
 * along the recursion. Mask areas come from outline(), which follows the same nesting without
 * painting. Decoded bitmaps and video decoders are kept between frames, while the character budget
 * and the set of active sprites start afresh in render().
 */
#include "swf/SwfRenderer.h"

#include "swf/SwfMedia.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace swf {

namespace {

constexpr int MaxNesting = 32;
// The nesting limit alone would not stop sprites that each place many others: ten per level
// already make 10000 at the fourth level. Drawing and outline() use up the same budget.
constexpr int MaxCharactersPerFrame = 20000;
constexpr qsizetype MaxCachedBitmapBytes = 192 * 1024 * 1024;

QImage transformed(const QImage& image, const ColorTransform& cx)
{
    // Straight alpha, since the transform applies to the plain channels and not to ones multiplied
    // by alpha. Writing through scanLine() detaches the copy, so a cached bitmap passed in stays
    // unchanged.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = cx.apply(QColor::fromRgba(line[x]));
            line[x] = c.rgba();
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QFont deviceFont(double heightTwips)
{
    QFont f;
    f.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK"), QStringLiteral("AR PL UKai CN"),
                   QStringLiteral("sans-serif")});
    // The painter is scaled to twips, so the height in twips serves as the pixel size. Qt refuses
    // a size of 0, hence the minimum.
    f.setPixelSize(std::max(1, qRound(heightTwips)));
    return f;
}

}  // namespace

SwfRenderer::SwfRenderer(std::shared_ptr<const SwfMovie> movie) : m_movie(std::move(movie)) {}

SwfRenderer::~SwfRenderer() = default;

int SwfRenderer::videoFramesDecoded() const
{
    int n = 0;
    // Counts only the streams drawn so far, as videoFrame() creates a decoder on first use.
    for (const auto& [id, decoder] : m_videos)
        n += decoder->decodedFrames();
    return n;
}

void SwfRenderer::render(QPainter& p, int frame, const QRectF& target)
{
    p.fillRect(target, m_movie->background);
    const QRectF movieRect = m_movie->frameRect;
    if (movieRect.width() <= 0 || movieRect.height() <= 0 || target.isEmpty())
        return;
    // The smaller ratio fits both sides, and the space left over is split evenly: 11000 x 8000
    // twips in a target of 550 x 800 give scale 0.05, a picture of 550 x 400 and 200 free above
    // and below.
    const double scale = std::min(target.width() / movieRect.width(), target.height() / movieRect.height());
    const QPointF offset(target.x() + (target.width() - movieRect.width() * scale) / 2,
                         target.y() + (target.height() - movieRect.height() * scale) / 2);
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Set before the translation, while coordinates are still those of the target.
    p.setClipRect(QRectF(offset, movieRect.size() * scale), Qt::IntersectClip);
    p.translate(offset);
    p.scale(scale, scale);
    p.translate(-movieRect.topLeft());
    m_budget = MaxCharactersPerFrame;
    m_activeSprites.clear();
    drawList(p, m_movie->root.displayListAt(frame), std::clamp(frame, 0, m_movie->frameCount() - 1), Context{});
    p.restore();
}

QImage SwfRenderer::renderFrame(int frame)
{
    // A side stays between 1 and 8192 pixels; render() scales a larger movie down into the image.
    const QSize size = m_movie->size().boundedTo(QSize(8192, 8192)).expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    render(p, frame, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return image;
}

void SwfRenderer::drawList(QPainter& p, const DisplayList& list, int timelineFrame, const Context& ctx)
{
    struct Mask {
        int clipDepth;
        QPainterPath path;  // device coordinates
    };
    std::vector<Mask> masks;
    for (const auto& [depth, placement] : list) {
        // A mask covers the depths up to its clipDepth, which needs the list in ascending order of
        // depth. One at depth 2 with clipDepth 5 clips depths 3 to 5 and goes at 6, where a wider
        // mask beneath it takes over again.
        while (!masks.empty() && masks.back().clipDepth < depth)
            masks.pop_back();
        if (m_budget <= 0)
            return;
        // A mask is not painted itself. Its outline is kept in device coordinates, because the
        // characters it clips have other matrices, and is already cut by the mask beneath, so that
        // only the top of the stack has to be applied.
        if (placement.clipDepth > 0) {
            p.save();
            p.setTransform(placement.matrix, true);
            const QPainterPath local = outline(placement, timelineFrame, ctx.depth);
            const QPainterPath device = p.transform().map(local);
            p.restore();
            QPainterPath combined = device;
            if (!masks.empty())
                combined = masks.back().path.intersected(device);
            masks.push_back({placement.clipDepth, combined});
            continue;
        }
        if (!masks.empty()) {
            p.save();
            // The mask path is in device coordinates, so the clip is set without a transform,
            // which then comes back for drawing. Intersecting keeps the clip at the movie's edge
            // in force.
            const QTransform t = p.transform();
            p.resetTransform();
            p.setClipPath(masks.back().path, Qt::IntersectClip);
            p.setTransform(t);
            drawCharacter(p, placement, timelineFrame, ctx);
            p.restore();
        } else {
            drawCharacter(p, placement, timelineFrame, ctx);
        }
    }
}

void SwfRenderer::drawCharacter(QPainter& p, const Placement& placement, int timelineFrame, const Context& ctx)
{
    const Character* c = m_movie->character(placement.characterId);
    if (!c || --m_budget < 0)
        return;
    const ColorTransform cx = ctx.colorTransform.after(placement.colorTransform);
    // The draw methods change matrix, hints and opacity without undoing it; this save and the
    // restore below keep that from the next character.
    p.save();
    p.setTransform(placement.matrix, true);
    switch (c->kind) {
    case Character::ShapeKind: drawShape(p, *c->shape, cx); break;
    case Character::TextKind: drawText(p, *c->text, cx); break;
    case Character::EditTextKind: drawEditText(p, *c->editText, cx); break;
    case Character::BitmapKind: {
        // A placed bitmap counts 20 twips per pixel: 100 x 50 pixels cover 2000 x 1000.
        const QImage image = bitmap(placement.characterId);
        drawImage(p, image, QRectF(0, 0, image.width() * 20.0, image.height() * 20.0), true, cx);
        break;
    }
    case Character::VideoKind: {
        // For a video, the placement's ratio is the number of the frame to show.
        const QImage image = videoFrame(placement.characterId, placement.ratio);
        drawImage(p, image, QRectF(0, 0, c->video->width * 20.0, c->video->height * 20.0), true, cx);
        break;
    }
    case Character::SpriteKind: {
        if (ctx.depth >= MaxNesting || m_activeSprites.contains(placement.characterId))
            break;
        const Timeline& t = c->sprite->timeline;
        // A sprite runs by its age on the parent's timeline: placed at frame 10 and drawn at 14,
        // its age is 4. The frame found becomes the timeline frame from which its own children's
        // ages are counted.
        const int frame = t.frameAtAge(timelineFrame - placement.placedFrame);
        // Taken out again after drawing, so a sprite may appear twice side by side but not inside
        // itself.
        m_activeSprites.insert(placement.characterId);
        drawList(p, t.displayListAt(frame), frame, Context{cx, ctx.depth + 1});
        m_activeSprites.remove(placement.characterId);
        break;
    }
    case Character::FontKind: break;
    }
    p.restore();
}

QBrush SwfRenderer::brushFor(const FillStyle& fill, const ColorTransform& cx)
{
    switch (fill.kind) {
    case FillStyle::Solid: return QBrush(cx.apply(fill.color));
    case FillStyle::LinearGradient:
    case FillStyle::RadialGradient:
    case FillStyle::FocalGradient: {
        QGradientStops stops = fill.stops;
        for (auto& s : stops)
            s.second = cx.apply(s.second);
        // Gradients are laid out on a square from -16384 to 16384, which fill.matrix brings into
        // the shape. A focal of 0.5 puts the focus at 8192.
        QGradient g;
        if (fill.kind == FillStyle::LinearGradient)
            g = QLinearGradient(-16384, 0, 16384, 0);
        else
            g = QRadialGradient(QPointF(0, 0), 16384, QPointF(fill.focal * 16384, 0));
        g.setStops(stops);
        g.setSpread(fill.spread);
        QBrush b(g);
        b.setTransform(fill.matrix);
        return b;
    }
    case FillStyle::Bitmap: {
        QImage image = bitmap(fill.bitmapId);
        if (image.isNull())
            return QBrush(Qt::NoBrush);
        if (!cx.isIdentity())
            image = transformed(image, cx);
        QBrush b(image);
        b.setTransform(fill.matrix);
        return b;
    }
    }
    return {};
}

void SwfRenderer::drawShape(QPainter& p, const Shape& shape, const ColorTransform& cx)
{
    for (const ShapeLayer& layer : shape.layers) {
        if (layer.isLine) {
            QPen pen(cx.apply(layer.line.color));
            pen.setWidthF(layer.line.width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            // Thin lines stay one pixel wide however small the scale.
            const double deviceWidth = layer.line.width * std::sqrt(std::abs(p.transform().determinant()));
            // A cosmetic pen is measured in device pixels: 20 twips at scale 0.04 come to 0.8 and
            // are drawn as 1.
            if (deviceWidth < 1.0)
                pen.setCosmetic(true), pen.setWidthF(1.0);
            p.strokePath(layer.path, pen);
            continue;
        }
        const FillStyle& fill = layer.fill;
        if (fill.kind == FillStyle::Bitmap && !fill.repeat) {
            // A clipped bitmap is drawn once inside the shape.
            QImage image = bitmap(fill.bitmapId);
            if (image.isNull())
                continue;
            p.save();
            // The clip comes first, as the path is in shape units. After it fill.matrix takes
            // bitmap pixels straight to those units, so the target is given in pixels, without the
            // factor 20 of a placed bitmap.
            p.setClipPath(layer.path, Qt::IntersectClip);
            p.setTransform(fill.matrix, true);
            drawImage(p, image, QRectF(0, 0, image.width(), image.height()), fill.smooth, cx);
            p.restore();
            continue;
        }
        // Switches smoothing off for this fill alone; the layers after it get the former hint
        // back.
        if (fill.kind == FillStyle::Bitmap && !fill.smooth) {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.fillPath(layer.path, brushFor(fill, cx));
            p.restore();
            continue;
        }
        p.fillPath(layer.path, brushFor(fill, cx));
    }
}

void SwfRenderer::drawText(QPainter& p, const Text& text, const ColorTransform& cx)
{
    p.setTransform(text.matrix, true);
    for (const TextGlyphRun& run : text.runs) {
        const Character* c = m_movie->character(run.fontId);
        if (!c || c->kind != Character::FontKind)
            continue;
        const Font& font = *c->font;
        // Glyph outlines are in font units: with 1024 units per em and a height of 240 the factor
        // is 0.234375. Advances are added to x unscaled.
        const double scale = run.height / font.unitsPerEm;
        QPainterPath path;
        // Leaves the holes in letters open whichever way their contours run.
        path.setFillRule(Qt::OddEvenFill);
        double x = run.x;
        for (const auto& [glyph, advance] : run.glyphs) {
            if (glyph >= 0 && size_t(glyph) < font.glyphs.size()) {
                QTransform t;
                t.translate(x, run.y);
                t.scale(scale, scale);
                path.addPath(t.map(font.glyphs[size_t(glyph)]));
            }
            // Added for a missing glyph too, so the ones after it keep their places.
            x += advance;
        }
        p.fillPath(path, cx.apply(run.color));
    }
}

void SwfRenderer::drawEditText(QPainter& p, const EditText& text, const ColorTransform& cx)
{
    // The box appears even when the text is empty. Pen width 0 gives a one-pixel line at any
    // scale.
    if (text.border) {
        p.setPen(QPen(cx.apply(Qt::black), 0));
        p.setBrush(cx.apply(Qt::white));
        p.drawRect(text.bounds);
    }
    if (text.text.isEmpty())
        return;
    p.setFont(deviceFont(text.height));
    p.setPen(cx.apply(text.color));
    int flags = Qt::AlignTop;
    flags |= text.align == 1 ? Qt::AlignRight : text.align == 2 ? Qt::AlignHCenter : text.align == 3 ? Qt::AlignJustify : Qt::AlignLeft;
    if (text.wordWrap)
        flags |= Qt::TextWordWrap;
    // Besides the margins, 40 twips stay free on each side: bounds 2000 wide with no margins leave
    // 1920 for the text.
    const QRectF area = text.bounds.adjusted(40 + text.leftMargin, 40, -40 - text.rightMargin, -40);
    p.drawText(area, flags, text.text);
}

void SwfRenderer::drawImage(QPainter& p, const QImage& image, const QRectF& target, bool smooth, const ColorTransform& cx)
{
    if (image.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (cx.isIdentity()) {
        p.drawImage(target, image);
    } else if (cx.isAlphaOnly()) {
        // Multiplies with the opacity already set and spares a recoloured copy of the image; multA
        // 128 halves it. The callers' save and restore undo this and the hint.
        p.setOpacity(p.opacity() * std::clamp(cx.multA / 256.0, 0.0, 1.0));
        p.drawImage(target, image);
    } else {
        p.drawImage(target, transformed(image, cx));
    }
}

QPainterPath SwfRenderer::outline(const Placement& placement, int timelineFrame, int depth)
{
    // The path is in the character's own coordinates, and the caller applies the placement's
    // matrix. An unknown character, too deep a nesting or a spent budget gives an empty path.
    QPainterPath path;
    const Character* c = m_movie->character(placement.characterId);
    if (!c || depth >= MaxNesting || --m_budget < 0)
        return path;
    switch (c->kind) {
    case Character::ShapeKind:
        for (const ShapeLayer& l : c->shape->layers)
            if (!l.isLine)
                path.addPath(l.path);
        break;
    case Character::TextKind:
    case Character::EditTextKind:
        // Text masks by its bounding box, not by its glyphs.
        path.addRect(c->kind == Character::TextKind ? c->text->bounds : c->editText->bounds);
        break;
    case Character::BitmapKind: {
        const QImage image = bitmap(placement.characterId);
        path.addRect(0, 0, image.width() * 20.0, image.height() * 20.0);
        break;
    }
    case Character::VideoKind: path.addRect(0, 0, c->video->width * 20.0, c->video->height * 20.0); break;
    case Character::SpriteKind: {
        if (m_activeSprites.contains(placement.characterId))
            break;
        const Timeline& t = c->sprite->timeline;
        const int frame = t.frameAtAge(timelineFrame - placement.placedFrame);
        m_activeSprites.insert(placement.characterId);
        // Masks inside the sprite add no area of their own.
        for (const auto& [d, child] : t.displayListAt(frame))
            if (child.clipDepth == 0)
                path.addPath(child.matrix.map(outline(child, frame, depth + 1)));
        m_activeSprites.remove(placement.characterId);
        break;
    }
    case Character::FontKind: break;
    }
    return path;
}

QImage SwfRenderer::bitmap(int id)
{
    auto it = m_bitmaps.constFind(id);
    if (it != m_bitmaps.constEnd())
        return it.value();
    // A picture that failed once is remembered, so it is not decoded again for every frame.
    if (m_badBitmaps.contains(id))
        return {};
    const Character* c = m_movie->character(id);
    if (!c || c->kind != Character::BitmapKind)
        return {};
    QImage image = decodeBitmap(*c->bitmap, m_movie->jpegTables);
    if (image.isNull()) {
        m_badBitmaps.insert(id);
        if (m_error.isEmpty())
            m_error = QStringLiteral("图片 %1 的数据损坏").arg(id);
        return {};
    }
    // Empties the whole cache instead of tracking which picture was used last. Images already
    // handed out stay valid, since QImage counts references to its data. A single picture above
    // the limit is still stored.
    if (m_bitmapBytes + image.sizeInBytes() > MaxCachedBitmapBytes) {
        m_bitmaps.clear();  // lessons that show a new picture every frame keep only the recent ones
        m_bitmapBytes = 0;
    }
    m_bitmaps.insert(id, image);
    m_bitmapBytes += image.sizeInBytes();
    return image;
}

QImage SwfRenderer::videoFrame(int id, int number)
{
    auto it = m_videos.find(id);
    if (it == m_videos.end()) {
        // The id must belong to a video, as c->video is read without a check; drawCharacter()
        // calls this for that kind only. The decoder stays in the map, so its state carries over
        // to the next frame.
        const Character* c = m_movie->character(id);
        it = m_videos.emplace(id, std::make_unique<VideoDecoder>(*m_movie, *c->video)).first;
    }
    const QImage image = it->second->frame(number);
    if (it->second->errors() > 0 && m_error.isEmpty())
        m_error = QStringLiteral("视频 %1 的数据损坏").arg(id);
    return image;
}

}  // namespace swf
