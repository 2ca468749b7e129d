/*
 * Records draws as blit commands and carries them out later, in bands of rows spread over worker
 * threads. Upright and turned copies and plain fills are queued directly; sheared or turned fills
 * and triangles are drawn by SDL on a sketch surface, cut out and queued as pictures. finish
 * carries out the queue, and present, forgetTexture and the functions that read pixels call it
 * first. Until then the commands point into textures, coverage entries and shapes, so all of these
 * must outlive the queue.
 */
#include "engine/media/software_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/media/copy_plan.h"
#include "engine/media/png_writer.h"
#include "engine/media/sdl_renderer.h"
#include "engine/media/texture.h"

namespace engine {
namespace {

using blend::Mix;

constexpr int kBandRows = 16;        // the thinnest band worth a thread
constexpr int kBandsPerThread = 4;

// Red goes into the lowest byte, which on a little-endian machine is the R, G, B, A byte order of
// the RGBA32 target: opaque red becomes 0xFF0000FF.
std::uint32_t packed(Color4B c) {
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}

// The source cut to the picture, as SDL cuts it (the box on the target stays as it was).
bool insidePicture(PixelRect& source, const Texture& texture) {
    const int x0 = std::max(source.x, 0), y0 = std::max(source.y, 0);
    const int x1 = std::min(source.x + source.w, texture.pixelsWide());
    const int y1 = std::min(source.y + source.h, texture.pixelsHigh());
    source = {x0, y0, x1 - x0, y1 - y0};
    // A source partly outside is shortened: x 60 and width 10 in a picture 64 wide leave width 4.
    // One wholly outside, at x 70, comes to width -6 and is refused.
    return source.w > 0 && source.h > 0;
}

}  // namespace

// The cut-out pixels of one shape and their coverage. The queued command points at both, so the
// shape lives in shapes_ until the queue has been drawn.
struct SoftwareRenderer::Shape {
    SDL_Surface* pixels = nullptr;
    PictureCoverage coverage;
    ~Shape() { SDL_FreeSurface(pixels); }
};

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::create(int width, int height, int threads) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // The sketch has the target's size, so a shape falls on the same pixels in both. SDL creates
    // it zeroed, that is transparent, and drawShape puts it back to that after each use.
    SDL_Surface* sketch = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::unique_ptr<SdlRenderer> sketcher = sketch ? SdlRenderer::createOnSurface(sketch) : nullptr;
    if (!surface || !sketcher) {
        log("Error!!! SoftwareRenderer: cannot make a %d x %d picture: %s", width, height, SDL_GetError());
        // The sketcher draws into the sketch, so it goes before the surface does. SDL_FreeSurface
        // ignores null, which covers whichever surface was not made.
        sketcher.reset();
        SDL_FreeSurface(sketch);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(surface, sketch, std::move(sketcher), threads));
}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* surface, SDL_Surface* sketch, std::unique_ptr<SdlRenderer> sketcher,
                                   int threads)
    : surface_(surface), sketch_(sketch), sketcher_(std::move(sketcher)), workers_(threads) {}

SoftwareRenderer::~SoftwareRenderer() {
    // Same order as in create's failure path: the renderer first, then its surface. Commands still
    // queued are dropped undrawn.
    sketcher_.reset();
    SDL_FreeSurface(sketch_);
    SDL_FreeSurface(surface_);
}

Size SoftwareRenderer::outputPixels() const { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }

blit::Target SoftwareRenderer::target() const {
    // SDL gives the pitch in bytes, the blitter counts in 32-bit pixels, hence the division by 4.
    return {static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w, surface_->h};
}

void SoftwareRenderer::clear(Color4B color) {
    // Everything queued is about to be covered.
    queued_.clear();
    shapes_.clear();
    // The clear is itself only queued, as a fill of the whole target; the pixels change in finish.
    blit::Command c;
    c.kind = blit::Command::Kind::Fill;
    c.fill = {{0, 0, surface_->w, surface_->h}, packed(color), false};
    queued_.push_back(c);
}

void SoftwareRenderer::present() { finish(); }

const PictureCoverage& SoftwareRenderer::coverage(const Texture& texture) {
    auto it = coverage_.find(texture.id());
    // Worked out on a texture's first draw and kept by its id. Queued commands hold a pointer to
    // the entry, so it must not be erased before they are drawn.
    if (it == coverage_.end()) it = coverage_.emplace(texture.id(), PictureCoverage::of(*texture.surface())).first;
    return it->second;
}

void SoftwareRenderer::forgetTexture(std::uint64_t textureId) {
    // A queued copy may still read the dying texture's pixels, which are freed after this call.
    finish();
    // The sketcher's own upload of this texture needs no call here: the sketcher is a live
    // renderer too, so textureDestroyed reaches it directly.
    coverage_.erase(textureId);
}

void SoftwareRenderer::drawTexture(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world,
                                   Size size, Color4B tint, bool flipX, bool flipY) {
    const CopyPlan plan = planCopy(texture, source, rotated, world, size, tint, flipX, flipY);
    // Pictures that need triangles have by now gone through drawTexturedTriangles, and so into the
    // queue, from within planCopy.
    if (plan.kind == CopyPlan::Kind::Nothing) return;
    PixelRect from = plan.source;
    if (!insidePicture(from, texture)) return;
    const PictureCoverage& covered = coverage(texture);
    const SDL_Surface* pixels = texture.surface();
    const blit::Picture picture{static_cast<const std::uint32_t*>(pixels->pixels), pixels->pitch / 4, &covered};
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    // The cheapest mix that still honours the tint: white at alpha 128 needs BlendTinted, red at
    // alpha 255 BlendColoured, and white at alpha 255 plain Blend.
    const Mix blended = tint.a != 255 ? Mix::BlendTinted : white ? Mix::Blend : Mix::BlendColoured;
    blit::Command c;
    std::memcpy(c.tint, &tint, 4);
    const bool flipped = plan.flipX || plan.flipY;
    // An upright opaque picture at full opacity replaces what it covers.
    c.mix = plan.kind == CopyPlan::Kind::Upright && covered.opaque && tint.a == 255
                ? (white ? Mix::Copy : Mix::CopyTinted)
                : blended;
    // A whole number of turns without a mirror is an upright copy; a mirror is a turn of none.
    const bool noTurn = plan.kind == CopyPlan::Kind::Upright ||
                        static_cast<int>(plan.angle / 360) == plan.angle / 360;
    // The angle test compares whole turns: 720 gives 2 on both sides and counts as no turn, 90
    // gives 0 against 0.25 and does not. A mirrored picture takes the turned path even when
    // upright, with angle 0.
    if (noTurn && !flipped) {
        c.kind = blit::Command::Kind::Upright;
        c.upright = {picture, from, blit::cutBox(plan.dest)};
    } else {
        c.kind = blit::Command::Kind::Turned;
        c.turned = blit::TurnedCopy::from(picture, from, plan.dest,
                                          plan.kind == CopyPlan::Kind::Upright ? 0 : plan.angle, plan.flipX,
                                          plan.flipY);
    }
    // The place in the queue is the drawing order; later commands are painted over earlier ones.
    queued_.push_back(c);
}

void SoftwareRenderer::fillRect(const AffineTransform& world, const Rect& rect, Color4B color) {
    if (color.a == 0) return;
    if (world.b != 0 || world.c != 0) {
        // These corners only tell drawShape which part of the target the fill can reach; SDL
        // applies the transform itself when it draws.
        const Vec2 corners[4] = {world.apply(rect.origin), world.apply({rect.maxX(), rect.minY()}),
                                 world.apply({rect.maxX(), rect.maxY()}), world.apply({rect.minX(), rect.maxY()})};
        drawShape(corners, 4, [&](SdlRenderer& sdl) { sdl.fillRect(world, rect, color); });
        return;
    }
    const Vec2 p0 = toPixels(world.apply(rect.origin));
    const Vec2 p1 = toPixels(world.apply(Vec2{rect.maxX(), rect.maxY()}));
    // The view's flip or a mirroring transform can swap the two corners, so the box is built from
    // their minimum and absolute difference.
    PixelRect box = blit::cutBox({std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)});
    // SDL fills at least one pixel each way.
    box.w = std::max(box.w, 1);
    box.h = std::max(box.h, 1);
    blit::Command c;
    c.kind = blit::Command::Kind::Fill;
    c.fill = {box, packed(color), true};
    queued_.push_back(c);
}

void SoftwareRenderer::drawTexturedTriangles(Texture& texture, const TexturedVertex* vertices, int count,
                                             const AffineTransform& world, Color4B tint) {
    if (tint.a == 0 || count < 3) return;
    std::vector<Vec2> corners(static_cast<std::size_t>(count));
    // Only for the bounding box, as in fillRect. Vertices of an incomplete last triangle can widen
    // the box but are not drawn.
    for (int i = 0; i < count; ++i) corners[static_cast<std::size_t>(i)] = world.apply(vertices[i].position);
    drawShape(corners.data(), count,
              [&](SdlRenderer& sdl) { sdl.drawTexturedTriangles(texture, vertices, count, world, tint); });
}

// SDL blends the shape over transparent pixels of the target's size (so it takes the very pixels it
// would take on the target), which leaves its colour multiplied by its alpha; copied over the target
// premultiplied, each pixel comes out as SDL would have drawn it there.
void SoftwareRenderer::drawShape(const Vec2* corners, int count, const std::function<void(SdlRenderer&)>& draw) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < count; ++i) {
        const Vec2 p = toPixels(corners[i]);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // A pixel of margin each way: SDL's own rounding decides which pixels the edges take.
    const int left = std::max(0, static_cast<int>(std::floor(std::max(x0, -1e8f))) - 1);
    // The limit of 1e8 keeps far-off coordinates within what an int can hold. With points from y
    // 10.3 to 20.6, top is 10 - 1 = 9 and bottom, which is exclusive, is 21 + 2 = 23, so rows 9 to
    // 22 are taken.
    const int top = std::max(0, static_cast<int>(std::floor(std::max(y0, -1e8f))) - 1);
    const int right = std::min(surface_->w, static_cast<int>(std::ceil(std::min(x1, 1e8f))) + 2);
    const int bottom = std::min(surface_->h, static_cast<int>(std::ceil(std::min(y1, 1e8f))) + 2);
    // A shape wholly off the target ends here, before SDL is asked to draw anything.
    if (left >= right || top >= bottom) return;
    const int w = right - left, h = bottom - top;
    auto shape = std::make_unique<Shape>();
    shape->pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shape->pixels) return;
    // The view may have changed since the last shape; with a different one the sketch would not
    // line up with the box worked out above.
    sketcher_->setView(view());
    draw(*sketcher_);
    // Makes SDL carry out its batched drawing, so the pixels are in the sketch before they are
    // copied out.
    sketcher_->present();
    // Taken out, and the sketch made transparent again.
    for (int y = 0; y < h; ++y) {
        auto* from = static_cast<std::uint8_t*>(sketch_->pixels) + static_cast<std::ptrdiff_t>(top + y) * sketch_->pitch + left * 4;
        std::memcpy(static_cast<std::uint8_t*>(shape->pixels->pixels) + static_cast<std::ptrdiff_t>(y) * shape->pixels->pitch,
                    from, static_cast<std::size_t>(w) * 4);
        // Only the box is wiped, which keeps small shapes cheap but needs the box to hold every
        // pixel SDL touched: a pixel left behind would show up in a later shape.
        std::memset(from, 0, static_cast<std::size_t>(w) * 4);
    }
    shape->coverage = PictureCoverage::of(*shape->pixels);
    blit::Command c;
    c.kind = blit::Command::Kind::Upright;
    c.mix = Mix::Premultiplied;
    const blit::Picture picture{static_cast<const std::uint32_t*>(shape->pixels->pixels), shape->pixels->pitch / 4,
                                &shape->coverage};
    // Source and destination have the same size, so the cut-out lands pixel for pixel, without
    // scaling.
    c.upright = {picture, {0, 0, w, h}, {left, top, w, h}};
    queued_.push_back(c);
    // Moving the unique_ptr leaves the Shape where it is, so the pointers in the command just
    // queued stay good.
    shapes_.push_back(std::move(shape));
}

void SoftwareRenderer::finish() const {
    if (queued_.empty()) return;
    const blit::Target t = target();
    // Searches backwards for the last command that hides the whole target, since nothing before it
    // can be seen. With five commands and the hiding one at index 2, the loop stops at 3, the step
    // back gives 2, and commands 0 and 1 are skipped. Without such a command it starts at 0.
    std::size_t first = queued_.size();
    while (first > 0 && !queued_[first - 1].hidesTarget(t)) --first;
    if (first > 0) --first;
    // Bands of rows, a few per thread so a crowded band does not leave the others waiting.
    const int wanted = std::clamp(t.height / kBandRows, 1, workers_.threads() * kBandsPerThread);
    const int bandRows = (t.height + wanted - 1) / wanted;
    const int bandCount = (t.height + bandRows - 1) / bandRows;
    bands_.resize(static_cast<std::size_t>(bandCount));
    // Clearing the inner lists instead of rebuilding them keeps their memory for the next frame.
    for (auto& band : bands_) band.clear();
    for (std::size_t i = first; i < queued_.size(); ++i) {
        int top = 0, end = 0;
        queued_[i].rows(top, end);
        top = std::max(top, 0);
        end = std::min(end, t.height);
        // A command is listed in each band it touches: with bands of 68 rows, rows 60 up to 140
        // fall in bands 0, 1 and 2. Indices are added in queue order, so overlaps come out as if
        // drawn one by one. An empty range is listed nowhere.
        for (int b = top / bandRows; top < end && b <= (end - 1) / bandRows; ++b)
            bands_[static_cast<std::size_t>(b)].push_back(static_cast<std::uint32_t>(i));
    }
    // Each job writes only the rows of its own band and just reads the queue, so the threads need
    // no lock on the target. All bands must be done before the queue and shapes are cleared below.
    workers_.run(bandCount, [&](int b) {
        const int rowBegin = b * bandRows, rowEnd = std::min(rowBegin + bandRows, t.height);
        for (const std::uint32_t i : bands_[static_cast<std::size_t>(b)]) blit::draw(queued_[i], t, rowBegin, rowEnd);
    });
    queued_.clear();
    shapes_.clear();
}

const SDL_Surface& SoftwareRenderer::picture() const {
    finish();
    // This is the target itself, not a copy, so later drawing changes it once that is finished.
    return *surface_;
}

Color4B SoftwareRenderer::readPixel(int x, int y) const {
    const int row = surface_->h - 1 - y;
    if (x < 0 || y < 0 || x >= surface_->w || row < 0) return {0, 0, 0, 0};
    // Comes after the range check, so a read outside the target does not force the queue to be
    // drawn.
    finish();
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool SoftwareRenderer::savePng(const std::string& path) const {
    finish();
    std::string error;
    const bool ok = writePng(surface_, path, error);
    if (!ok) log("Error!!! SoftwareRenderer: cannot save %s: %s", path.c_str(), error.c_str());
    return ok;
}

}  // namespace engine
