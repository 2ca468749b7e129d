/*
 * Draws one command into a band of target rows. TurnedCopy::from turns a destination and an angle
 * into whole-pixel boxes and 16.16 steps; draw then picks a routine by the command's kind. The
 * routines clip to the band and the target, the copies also use the picture's coverage to skip
 * columns that cannot show, and what remains goes to the blend code as a run or through a fetch
 * callback. Source positions are worked out from a row's place in the box, not in the band, so
 * splitting a picture into bands changes no pixel. Turned copies keep scratch tables per thread,
 * refilled for every command.
 */
#include "engine/media/span_blitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace engine::blit {
namespace {

using blend::Mix;

// Float to int cut towards zero, as a C cast does, without the cast's undefined cases.
int cut(float v) {
    // Only NaN differs from itself. It has to go first, because clamp would let it through to a
    // cast that is undefined for it.
    if (!(v == v)) return 0;
    // The limit leaves room in an int for sums made later, such as x + w, which reaches 2e8 at
    // most.
    return static_cast<int>(std::clamp(v, -1e8f, 1e8f));
}

// C++ division cuts towards zero, so one is taken off when there is a remainder and the signs
// differ: -7 / 2 gives -3, less 1 is -4. b must not be zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); }

// One axis of a turned row: the source position (16.16) of the row's first pixel and its step per pixel;
// the pixels whose position falls inside [low, high) sample the picture's visible part.
struct Walk {
    std::int64_t start;
    std::int64_t step;
    std::int64_t low;
    std::int64_t high;
    double inverse;   // 1 / step, 0 for no step

    // Exact, in 64 bits, so a far-off x cannot overflow; insideRange settles its ends with it.
    bool inside(std::int64_t x) const {
        const std::int64_t at = start + x * step;
        return at >= low && at < high;
    }
    // Narrows [lo, hi] (reals) to where the axis is inside, give or take rounding.
    void narrow(double& lo, double& hi) const {
        // Without a step the whole row has one position, so it is all in or all out. hi = lo - 1
        // marks it empty, and a later narrow cannot undo that, as lo only grows and hi only falls.
        if (step == 0) {
            if (start < low || start >= high) hi = lo - 1;
            return;
        }
        double a = static_cast<double>(low - start) * inverse;
        double b = static_cast<double>(high - start) * inverse;
        // A negative step meets the high bound first, so the two crossings arrive in reverse
        // order.
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    }
};

// The pixels [begin, end) of a row inside both axes, within the clip; a division-free estimate made
// exact at its two ends.
void insideRange(const Walk& x, const Walk& y, int clipBegin, int clipEnd, int& begin, int& end) {
    double lo = clipBegin, hi = clipEnd;
    x.narrow(lo, hi);
    y.narrow(lo, hi);
    begin = end = clipBegin;
    if (!(lo <= hi)) return;
    // Widened by a pixel on both sides to absorb the rounding of the doubles, then trimmed with
    // the exact test. Trimming the ends is enough: positions move linearly, so the inside pixels
    // form one unbroken run.
    begin = std::max(clipBegin, static_cast<int>(std::floor(lo)) - 1);
    end = std::min(clipEnd, static_cast<int>(std::ceil(hi)) + 1);
    const auto inside = [&](int at) { return x.inside(at) && y.inside(at); };
    while (begin < end && !inside(begin)) ++begin;
    while (end > begin && !inside(end - 1)) --end;
}

// Nearest-pixel stretch of `count` source pixels over `size` target pixels: SDL's 16.16 stepping,
// starting half a step in.
struct Stretch {
    std::uint32_t step;
    // Four source pixels over eight target pixels give a step of 32768 (half a pixel), so at(0)
    // and at(1) read pixel 0, and at(2) reads (16384 + 65536) >> 16 = 1. size must not be zero;
    // the callers return early on empty boxes.
    Stretch(int count, int size) : step(static_cast<std::uint32_t>((count << 16) / size)) {}
    int at(int i) const { return static_cast<int>((step / 2 + static_cast<std::uint32_t>(i) * step) >> 16); }
    // The first target pixel whose source pixel is at least `source`.
    int firstReaching(int source) const {
        // The inverse of at(): solves step / 2 + i * step >= source << 16 for the smallest i. With
        // the step 32768, source 1 needs 49152, and 49152 / 32768 rounds up to 2. The result may
        // lie past the box, so callers cap it.
        const std::int64_t need = (static_cast<std::int64_t>(source) << 16) - step / 2;
        return static_cast<int>(std::max<std::int64_t>(0, ceilDiv(need, step)));
    }
};

blend::Lanes8 tintOf(const Command& c) { return blend::tintLanes(c.tint[0], c.tint[1], c.tint[2], c.tint[3]); }

// The fetch takes no position. Callers that step through a source keep their own counter, so they
// depend on one call per pixel, from left to right.
template <Mix mix, typename Fetch>
void mixRow(std::uint32_t* row, int count, const Command& c, Fetch&& fetch) {
    blend::mixSpan<mix>(row, count, tintOf(c), fetch);
}

// Calls body.template operator()<mix>() with the command's mix as a constant.
template <typename Body>
void withMix(Mix mix, Body&& body) {
    // The choice is made once per row, outside the pixel loop. There is no default: a new Mix
    // value draws nothing until it gets a case here.
    switch (mix) {
        case Mix::Copy: body.template operator()<Mix::Copy>(); break;
        case Mix::CopyTinted: body.template operator()<Mix::CopyTinted>(); break;
        case Mix::Blend: body.template operator()<Mix::Blend>(); break;
        case Mix::BlendColoured: body.template operator()<Mix::BlendColoured>(); break;
        case Mix::BlendTinted: body.template operator()<Mix::BlendTinted>(); break;
        case Mix::Premultiplied: body.template operator()<Mix::Premultiplied>(); break;
    }
}

void drawFill(const Command& c, const Target& t, int rowBegin, int rowEnd) {
    const PixelRect& b = c.fill.box;
    const int x0 = std::max(b.x, 0), x1 = std::min(b.x + b.w, t.width);
    const int y0 = std::max({b.y, rowBegin, 0}), y1 = std::min({b.y + b.h, rowEnd, t.height});
    // An empty column range must stop here, since the fill would get an end before its start.
    // Empty rows need no test, as the loop does not run.
    if (x0 >= x1) return;
    const std::uint32_t colour = c.fill.colour;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch + x0;
        // A fill goes by its own blend flag, not by the command's mix; hidesTarget reads the same
        // flag.
        if (!c.fill.blend) {
            std::fill(row, row + (x1 - x0), colour);
        } else {
            mixRow<Mix::Blend>(row, x1 - x0, c, [colour] { return colour; });
        }
    }
}

void drawUpright(const Command& c, const Target& t, int rowBegin, int rowEnd) {
    const UprightCopy& u = c.upright;
    const PixelRect& b = u.box;
    if (b.w <= 0 || b.h <= 0) return;
    const int x0 = std::max(b.x, 0), x1 = std::min(b.x + b.w, t.width);
    const int y0 = std::max({b.y, rowBegin, 0}), y1 = std::min({b.y + b.h, rowEnd, t.height});
    if (x0 >= x1) return;
    // A size difference on one axis sends both through Stretch. That is harmless for the equal
    // axis: its step is 65536, so at(i) is i.
    const bool stretched = u.source.w != b.w || u.source.h != b.h;
    const Stretch across(u.source.w, b.w), down(u.source.h, b.h);
    for (int y = y0; y < y1; ++y) {
        // Counted from the top of the box, not from y0, so a band that begins halfway down picks
        // the same source rows as a single pass would.
        const int sy = u.source.y + (stretched ? down.at(y - b.y) : y - b.y);
        const std::uint32_t* source = u.picture.pixels + static_cast<std::ptrdiff_t>(sy) * u.picture.pitch;
        // Only the columns between the row's first and last visible pixel can change the target.
        int from = x0, to = x1;
        // Just for blending mixes: a plain copy must also write its transparent pixels over the
        // target. So coverage may be null only when the mix does not blend.
        if (blend::blends(c.mix)) {
            const PictureCoverage::Span span = u.picture.coverage->rows[static_cast<std::size_t>(sy)];
            // Spans count columns of the whole picture, so they are moved to the source piece and
            // cut to it: with source.x 10 and width 20, a span [15, 40) becomes [5, 20).
            const int begin = std::max(span.begin - u.source.x, 0), end = std::min(span.end - u.source.x, u.source.w);
            if (begin >= end) continue;
            from = std::max(from, b.x + (stretched ? across.firstReaching(begin) : begin));
            // The first pixel that reaches end is the exclusive bound. Four columns stretched to
            // eight with span [1, 3) give target pixels [2, 6), which read columns 1, 1, 2, 2.
            to = std::min(to, b.x + (stretched ? across.firstReaching(end) : end));
            if (from >= to) continue;
        }
        std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch + from;
        const int first = from - b.x;
        if (!stretched) {
            const std::uint32_t* s = source + u.source.x + first;
            if (c.mix == Mix::Copy) {
                std::memcpy(row, s, static_cast<std::size_t>(to - from) * 4);
                continue;
            }
            withMix(c.mix, [&]<Mix mix>() { blend::mixRun<mix>(row, to - from, tintOf(c), s); });
            continue;
        }
        const std::uint32_t* s = source + u.source.x;
        // Starts at the clipped offset rather than 0, so columns cut off on the left do not shift
        // the picture.
        int at = first;
        withMix(c.mix, [&]<Mix mix>() { mixRow<mix>(row, to - from, c, [&] { return s[across.at(at++)]; }); });
    }
}

// Scratch tables of one thread: the picture's column and row pointer for each pixel of the stretched box.
struct TurnTables {
    std::vector<int> columns;
    std::vector<const std::uint32_t*> rows;
};
// One set per thread, because several bands may be drawing turned copies at once. The vectors keep
// their capacity between commands.
thread_local TurnTables turnTables;

void drawTurned(const Command& c, const Target& t, int rowBegin, int rowEnd) {
    const TurnedCopy& r = c.turned;
    const int w = r.box.w, h = r.box.h;
    if (w <= 0 || h <= 0 || r.turned.w <= 0 || r.turned.h <= 0) return;
    const int left = r.box.x + r.turned.x, top = r.box.y + r.turned.y;
    const int y0 = std::max({top, rowBegin, 0}), y1 = std::min({top + r.turned.h, rowEnd, t.height});
    // Clip bounds count from the turned box's left edge: left -5, width 20 and a target 10 wide
    // give [5, 15).
    const int clipBegin = std::max(0, -left), clipEnd = std::min(r.turned.w, t.width - left);
    if (y0 >= y1 || clipBegin >= clipEnd) return;
    // Mirroring happens in the stretched box before the turn, so it is folded into the tables.
    TurnTables& tables = turnTables;
    tables.columns.resize(static_cast<std::size_t>(w));
    tables.rows.resize(static_cast<std::size_t>(h));
    const Stretch across(r.source.w, w), down(r.source.h, h);
    for (int i = 0; i < w; ++i)
        tables.columns[static_cast<std::size_t>(i)] = r.source.x + across.at(r.flipX ? w - 1 - i : i);
    for (int j = 0; j < h; ++j) {
        const int sy = r.source.y + down.at(r.flipY ? h - 1 - j : j);
        tables.rows[static_cast<std::size_t>(j)] = r.picture.pixels + static_cast<std::ptrdiff_t>(sy) * r.picture.pitch;
    }
    const int* columns = tables.columns.data();
    const std::uint32_t* const* rows = tables.rows.data();
    // The part of the stretched box that shows anything: what lies outside needs no fetch.
    const PictureCoverage& seen = *r.picture.coverage;
    // Coverage bounds go from picture columns to pixels of the stretched box. Capped to [0, w) and
    // [0, h), they also keep the table lookups below within range.
    int lowX = std::max(across.firstReaching(seen.left - r.source.x), 0), highX = across.firstReaching(seen.right - r.source.x);
    int lowY = std::max(down.firstReaching(seen.top - r.source.y), 0), highY = down.firstReaching(seen.bottom - r.source.y);
    highX = std::min(highX, w), highY = std::min(highY, h);
    // Mirroring swaps the ends: in a box 10 wide, [2, 5) becomes [5, 8). The pair is built from
    // the old values before either is assigned.
    if (r.flipX) std::tie(lowX, highX) = std::pair{w - highX, w - lowX};
    if (r.flipY) std::tie(lowY, highY) = std::pair{h - highY, h - lowY};
    if (lowX >= highX || lowY >= highY) return;
    const auto fixed = [](int v) { return static_cast<std::int64_t>(v) << 16; };
    const int centreX = static_cast<int>(r.centreX * 65536.0), centreY = static_cast<int>(r.centreY * 65536.0);
    constexpr int kHalf = 1 << 15;
    for (int y = y0; y < y1; ++y) {
        const int ty = y - top;
        // Where the row's first pixel samples the stretched box, and how far each pixel moves it (16.16).
        int startX, startY, stepX, stepY;
        // Quarter turns use whole steps, so no rounding creeps in. For case 1 with a box 4 wide
        // and 2 high, row 0 starts at column 0, row 1 and steps up to row 0: the lower-left pixel
        // lands at the upper left.
        switch (r.quarterTurns) {
            case 0: startX = kHalf, stepX = 1 << 16, startY = (ty << 16) + kHalf, stepY = 0; break;
            case 1: startX = (ty << 16) + kHalf, stepX = 0, startY = ((h - 1) << 16) + kHalf, stepY = -(1 << 16); break;
            case 2: startX = ((w - 1) << 16) + kHalf, stepX = -(1 << 16), startY = ((h - 1 - ty) << 16) + kHalf, stepY = 0; break;
            case 3: startX = ((w - 1 - ty) << 16) + kHalf, stepX = 0, startY = kHalf, stepY = 1 << 16; break;
            default: {
                // The target pixel's middle, relative to the box's centre, is turned back into the
                // box. It depends on ty alone, with nothing carried from the row before, so any
                // band gets the same start.
                const double sx = r.turned.x + 0.5 - r.centreX;
                const double sy = r.turned.y + ty + 0.5 - r.centreY;
                startX = static_cast<int>((r.stepCos * sx - r.stepSin * sy) + centreX - kHalf);
                startY = static_cast<int>((r.stepSin * sx + r.stepCos * sy) + centreY - kHalf);
                stepX = r.stepCos;
                stepY = r.stepSin;
            }
        }
        const Walk walkX{startX, stepX, fixed(lowX), fixed(highX), stepX ? 1.0 / stepX : 0.0};
        const Walk walkY{startY, stepY, fixed(lowY), fixed(highY), stepY ? 1.0 / stepY : 0.0};
        int begin = 0, end = 0;
        insideRange(walkX, walkY, clipBegin, clipEnd, begin, end);
        if (begin >= end) continue;
        std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch + left + begin;
        int sx = startX + begin * stepX, sy = startY + begin * stepY;
        withMix(c.mix, [&]<Mix mix>() {
            mixRow<mix>(row, end - begin, c, [&] {
                // The shift drops the fraction. insideRange has already confined both positions to
                // the visible part, so no bounds check is needed per pixel; the step after the
                // last pixel may leave it but is not read.
                const std::uint32_t p = rows[sy >> 16][columns[sx >> 16]];
                sx += stepX;
                sy += stepY;
                return p;
            });
        });
    }
}

}  // namespace

PixelRect cutBox(const Rect& box) {
    return {cut(box.minX()), cut(box.minY()), cut(box.size.width), cut(box.size.height)};
}

TurnedCopy TurnedCopy::from(const Picture& picture, const PixelRect& source, const Rect& dest, double angle,
                            bool flipX, bool flipY) {
    TurnedCopy r;
    r.picture = picture;
    r.source = source;
    r.box = cutBox(dest);
    r.flipX = flipX;
    r.flipY = flipY;
    // Taken from the uncut size: a width of 5.5 gives a box 5 wide but a centre at 2.75.
    r.centreX = dest.size.width / 2.0f;
    r.centreY = dest.size.height / 2.0f;
    const double radians = angle * (M_PI / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    // The box turned about its centre: the whole pixels that hold it.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    // Turns the middles of the four corner pixels and takes their bounds. A 10 by 10 box at 45°
    // spans about -1.36 to 11.36, so turned starts at -2 and is 14 wide.
    for (const double px : {0.5, r.box.w - 0.5}) {
        for (const double py : {0.5, r.box.h - 0.5}) {
            const double x = (px - r.centreX) * cosine - (py - r.centreY) * sine + r.centreX;
            const double y = (px - r.centreX) * sine + (py - r.centreY) * cosine + r.centreY;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    r.turned = {x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0};
    // Target pixels step through the source the other way round.
    double stepSin = -sine, stepCos = cosine;
    const int quarters = static_cast<int>(angle / 90);
    // Holds only for exact multiples of 90. The double modulo brings negatives into 0..3: -90
    // gives -1, then 3; 450 gives 5, then 1.
    if (quarters == angle / 90) {
        r.quarterTurns = ((quarters % 4) + 4) % 4;
        const bool odd = r.quarterTurns % 2 == 1;
        // Set from the box because sine and cosine of these angles are not exactly 0 or 1 in
        // floating point, and rounding outwards could add a pixel.
        r.turned.w = odd ? r.box.h : r.box.w;
        r.turned.h = odd ? r.box.w : r.box.h;
        stepCos = odd ? 0 : r.quarterTurns == 0 ? 1 : -1;
        stepSin = !odd ? 0 : r.quarterTurns == 1 ? -1 : 1;
    }
    r.stepCos = static_cast<int>(stepCos * 65536.0);
    r.stepSin = static_cast<int>(stepSin * 65536.0);
    return r;
}

// The range is half-open and not clipped, so it may start above the target or end below it.
void Command::rows(int& first, int& end) const {
    switch (kind) {
        case Kind::Fill: first = fill.box.y, end = fill.box.y + fill.box.h; return;
        case Kind::Upright: first = upright.box.y, end = upright.box.y + upright.box.h; return;
        case Kind::Turned: first = turned.box.y + turned.turned.y, end = first + turned.turned.h; return;
    }
}

// May answer false for a command that does cover everything, such as a turned copy, which just
// costs extra drawing. A wrong true would lose visible pixels.
bool Command::hidesTarget(const Target& target) const {
    const auto covers = [&target](const PixelRect& b) {
        return b.x <= 0 && b.y <= 0 && b.x + b.w >= target.width && b.y + b.h >= target.height;
    };
    if (kind == Kind::Fill) return !fill.blend && covers(fill.box);
    return kind == Kind::Upright && !blend::blends(mix) && covers(upright.box);
}

// Bands that do not overlap write separate rows and can run at once. Within a band, commands must
// keep their queued order, as blending builds on what is already there.
void draw(const Command& command, const Target& target, int rowBegin, int rowEnd) {
    switch (command.kind) {
        case Command::Kind::Fill: drawFill(command, target, rowBegin, rowEnd); return;
        case Command::Kind::Upright: drawUpright(command, target, rowBegin, rowEnd); return;
        case Command::Kind::Turned: drawTurned(command, target, rowBegin, rowEnd); return;
    }
}

}  // namespace engine::blit
