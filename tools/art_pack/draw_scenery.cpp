// Scenery: one battle background per chapter (meadow, dark forest, red canyon, graveyard at night), the
// foreground strips that stand in front of the field, and the home and shop backdrops. The field's lower
// part stays calm so the monsters read over it.
#include <algorithm>
#include <cmath>

#include "tools/art_pack/draw.h"

namespace art {
namespace {

struct Chapter {
    // The far colour is used for the back ridge and the mesas, near for the front ridge and some
    // of the trees, path for the trodden band, and detail for grass and the other trees. The
    // initialisers below are positional, so a new field must be added to all four rows in the same
    // place.
    Rgb skyTop, skyBottom, far, near, ground, path, detail;
};

// Clamping covers only the colours. The drawing functions also compare the chapter itself with 1,
// 2 or 3 to choose trees, rocks or tombstones, so callers should pass 0 to 3.
const Chapter& chapterLook(int chapter) {
    static const Chapter looks[4] = {
        {hex(0x7ec4ec), hex(0xfbe7b8), hex(0x9ccf86), hex(0x6fae52), hex(0x8fbf5a), hex(0xcfae72), hex(0x4f8a3a)},
        {hex(0x2e4a6a), hex(0x9cc2a4), hex(0x35604a), hex(0x274a38), hex(0x4f7a3e), hex(0x8a7a52), hex(0x1e3a2c)},
        {hex(0xe88a50), hex(0xfde0a0), hex(0xd07a4a), hex(0xb0583a), hex(0xd8a060), hex(0xe8c088), hex(0x8a4a2a)},
        {hex(0x1a2044), hex(0x5a4a80), hex(0x343e5e), hex(0x262c44), hex(0x47574a), hex(0x6a6a5a), hex(0x1a2030)},
    };
    return looks[std::clamp(chapter, 0, 3)];
}

// A deterministic wavy ridge across the width, filled down to the bottom.
void ridge(cairo_t* cr, double w, double h, double top, double amplitude, int waves, double phase, Rgb colour) {
    // The weights 0.6 and 0.4 add up to 1, so the crest stays within top plus or minus amplitude.
    // The second wave runs 2.65 times as fast as the first, which keeps the hills from repeating
    // evenly. The 65 points are spread over any width, so wide pictures get longer segments.
    cairo_move_to(cr, 0, h);
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        const double x = w * i / steps;
        const double y = top + amplitude * (0.6 * std::sin(i * waves * 2 * M_PI / steps + phase) +
                                            0.4 * std::sin(i * waves * 5.3 * M_PI / steps + phase * 2.1));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    // Light from the sky above: a vertical gradient, not the diagonal one of small shapes.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top - amplitude, 0, top + amplitude * 4);
    const Rgb crest = lighter(colour, 0.18), foot = darker(colour, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 0, crest.r, crest.g, crest.b);
    cairo_pattern_add_color_stop_rgb(p, 1, foot.r, foot.g, foot.b);
    cairo_set_source(cr, p);
    // Preserving the path lets the stroke below outline the same shape.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(p);
    setColour(cr, mix(ink(), darker(colour, 0.6), 0.35));
    cairo_set_line_width(cr, std::max(1.5, h * 0.003));
    cairo_stroke(cr);
}

// x is the middle of the trunk and base the ground line. Size is only roughly the height: the top
// pine tier starts at 0.8 of it and rises 0.45 more, so a pine of size 100 stands 125 high, while
// a round tree reaches 97.
void tree(cairo_t* cr, double x, double base, double size, Rgb leaves, bool pine) {
    cairo_rectangle(cr, x - size * 0.06, base - size * 0.4, size * 0.12, size * 0.4);
    fillShaded(cr, hex(0x5a3a2a), 1.5);
    if (pine) {
        for (int i = 0; i < 3; ++i) {
            const double y = base - size * (0.3 + i * 0.25);
            cairo_move_to(cr, x - size * (0.35 - i * 0.08), y);
            cairo_line_to(cr, x, y - size * 0.45);
            cairo_line_to(cr, x + size * (0.35 - i * 0.08), y);
            cairo_close_path(cr);
            fillShaded(cr, leaves, 1.5);
        }
    } else {
        ellipse(cr, x, base - size * 0.65, size * 0.35, size * 0.32);
        fillShaded(cr, leaves, 1.5);
        ellipse(cr, x - size * 0.2, base - size * 0.5, size * 0.22, size * 0.2);
        fillShaded(cr, leaves, 1.5);
    }
}

void tombstone(cairo_t* cr, double x, double base, double size) {
    cairo_move_to(cr, x - size * 0.3, base);
    cairo_line_to(cr, x - size * 0.3, base - size * 0.6);
    // With y pointing down, the arc from pi to 2 pi passes over the top and joins the left side to
    // the right one.
    cairo_arc(cr, x, base - size * 0.6, size * 0.3, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + size * 0.3, base);
    cairo_close_path(cr);
    fillShaded(cr, hex(0x7a8090), 1.5);
    cairo_rectangle(cr, x - size * 0.04, base - size * 0.7, size * 0.08, size * 0.3);
    cairo_rectangle(cr, x - size * 0.13, base - size * 0.62, size * 0.26, size * 0.07);
    setColour(cr, hex(0x4a5060));
    cairo_fill(cr);
}

// Unlike tree and tombstone, x is the left edge here and not the middle.
void mesa(cairo_t* cr, double x, double base, double width, double height, Rgb colour) {
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x + width * 0.15, base - height);
    cairo_line_to(cr, x + width * 0.85, base - height);
    cairo_line_to(cr, x + width, base);
    cairo_close_path(cr);
    fillShaded(cr, colour, 2);
    // At this height the slope is about 10% of the width in from each side, so a band starting at
    // 12% stays inside the rock.
    cairo_rectangle(cr, x + width * 0.12, base - height * 0.7, width * 0.76, height * 0.06);
    setColour(cr, darker(colour, 0.2), 0.6);
    cairo_fill(cr);
}

void sky(cairo_t* cr, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // Paint covers the whole clip and not just the gradient's height; below h the gradient
    // continues in its bottom colour.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

Rgb chapterColour(int chapter) { return chapterLook(chapter).near; }

void drawBackground(cairo_t* cr, int chapter, double w, double h) {
    // Painted strictly from back to front: sky, lights and clouds, mesas, far ridge, trees, near
    // ridge, field, then details. Each layer hides the foot of the one behind, so moving a step
    // would bare trunks or cut edges.
    const Chapter& c = chapterLook(chapter);
    sky(cr, h * 0.5, c.skyTop, c.skyBottom);
    cairo_rectangle(cr, 0, h * 0.5, w, h * 0.5);
    setColour(cr, c.skyBottom);
    cairo_fill(cr);
    // Sizes multiplied by s are in pixels at a height of 768; at 384 they are halved.
    const double s = h / 768;
    if (chapter == 3) {
        glow(cr, w * 0.78, h * 0.14, 120 * s, hex(0xfff6d0), 0.5);
        ellipse(cr, w * 0.78, h * 0.14, 46 * s, 46 * s);
        fillSoft(cr, hex(0xfff2c8));
        for (int i = 0; i < 40; ++i) {
            // The remainder scatters the dots without a random generator, so each run gives the
            // same sky. With w = 1000, dot 3 lands at 1011 mod 1000 = 11.
            ellipse(cr, std::fmod(i * 337.0, 1.0 * w), std::fmod(i * 131.0, h * 0.35), 1.6 * s, 1.6 * s);
            setColour(cr, {1, 1, 1}, 0.8);
            cairo_fill(cr);
        }
    } else {
        glow(cr, w * 0.2, h * 0.12, 110 * s, hex(0xfff6c0), chapter == 1 ? 0.3 : 0.7);
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_translate(cr, w * (0.1 + i * 0.24), h * (0.06 + (i % 2) * 0.07));
            drawPuff(cr, 220 * s, 90 * s, {1, 1, 1}, chapter == 1 ? 0.35 : 0.75);
            cairo_restore(cr);
        }
    }
    if (chapter == 2) {
        // The mesas stand at 0.46 of the height, below the crest of the far ridge drawn next,
        // which covers their feet.
        for (int i = 0; i < 4; ++i) mesa(cr, w * (i * 0.27 - 0.05), h * 0.46, w * 0.24, h * (0.16 + (i % 2) * 0.08), c.far);
    }
    ridge(cr, w, h, h * 0.36, h * 0.04, 3, chapter * 1.3, c.far);
    if (chapter == 0 || chapter == 1) {
        for (int i = 0; i < 14; ++i) {
            tree(cr, w * (0.03 + i * 0.075), h * (0.44 + (i % 3) * 0.012), h * (chapter == 1 ? 0.2 : 0.12),
                 i % 2 ? c.detail : darker(c.near, 0.1), chapter == 1);
        }
    }
    // This crest lies between 0.435 and 0.465 of the height. It hides the lower trunks, and the
    // field starting at 0.5 then covers the rest of its body and its bottom outline.
    ridge(cr, w, h, h * 0.45, h * 0.015, 5, chapter * 0.7 + 1, c.near);
    // The field: ground with a lighter trodden band where the monsters come.
    cairo_rectangle(cr, 0, h * 0.5, w, h * 0.5);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.5, 0, h);
    const Rgb gt = lighter(c.ground, 0.05), gb = darker(c.ground, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, gt.r, gt.g, gt.b);
    cairo_pattern_add_color_stop_rgb(g, 1, gb.r, gb.g, gb.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, 0, h * 0.6);
    cairo_curve_to(cr, w * 0.3, h * 0.56, w * 0.7, h * 0.64, w, h * 0.58);
    cairo_line_to(cr, w, h * 0.9);
    cairo_curve_to(cr, w * 0.6, h * 0.94, w * 0.3, h * 0.86, 0, h * 0.9);
    cairo_close_path(cr);
    setColour(cr, c.path, 0.55);
    cairo_fill(cr);
    for (int i = 0; i < 26; ++i) {
        // Fixed steps with a remainder again give a repeatable scatter, here between 0.55 and 0.97
        // of the height. Every fourth spot in chapter 3 is a tombstone, every third in chapter 2 a
        // rock, and the others are grass.
        const double x = std::fmod(i * 263.0 * s + 40, w);
        const double y = h * (0.55 + std::fmod(i * 0.137, 0.42));
        if (chapter == 3 && i % 4 == 0) {
            tombstone(cr, x, y, 46 * s);
        } else if (chapter == 2 && i % 3 == 0) {
            cairo_save(cr);
            cairo_translate(cr, x, y - 20 * s);
            drawRock(cr, 40 * s, 24 * s);
            cairo_restore(cr);
        } else {
            for (int b = -2; b <= 2; ++b) {
                cairo_move_to(cr, x + b * 3 * s, y);
                // In C++ the remainder of -1 by 2 is -1, so the five blades are 10, 6, 10, 14 and
                // 10 high before scaling, which makes the tuft uneven.
                cairo_line_to(cr, x + b * 5 * s, y - (10 + (b % 2) * 4) * s);
            }
            setColour(cr, c.detail, 0.8);
            cairo_set_line_width(cr, 2 * s);
            cairo_stroke(cr);
        }
    }
}

void drawForegroundStrip(cairo_t* cr, int chapter, double w, double h, double phase) {
    const Chapter& c = chapterLook(chapter);
    // One wave per 90 pixels but at least three: a width of 1000 gives 11, and a width of 200
    // gives 3 instead of 2.
    ridge(cr, w, h, h * 0.55, h * 0.15, std::max(3, static_cast<int>(w / 90)), phase, darker(c.ground, 0.2));
    for (double x = 6; x < w; x += 9) {
        // The blades vary between 0.3 and 0.55 of the strip's height, while their 9 pixel spacing
        // is fixed and does not scale. The phase shifts both ridge and blades.
        const double tall = h * (0.3 + 0.25 * (0.5 + 0.5 * std::sin(x * 0.37 + phase)));
        cairo_move_to(cr, x - 3, h);
        cairo_line_to(cr, x + 2 * std::sin(x), h - tall);
        cairo_line_to(cr, x + 3, h);
        cairo_close_path(cr);
        setColour(cr, chapter == 2 ? hex(0xb07a3a) : c.detail);
        cairo_fill(cr);
    }
}

void drawHomeBackground(cairo_t* cr, double w, double h) {
    drawBackground(cr, 0, w, h);
    cairo_rectangle(cr, 0, 0, w, h);
    // The darkening is clear within 0.2 of the height around the centre and grows outwards to 45%
    // at 0.7 of the width.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.2, w / 2, h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0.15, 0.45);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawShopBackground(cairo_t* cr, double w, double h) {
    // A workshop wall of planks with a warm light.
    const double plank = h / 9;
    // Nine planks of equal height fill the wall exactly, in two alternating browns. The glow comes
    // after them so that it lights the wood instead of being covered.
    for (int i = 0; i < 9; ++i) {
        cairo_rectangle(cr, 0, i * plank, w, plank);
        fillShaded(cr, i % 2 ? hex(0x8a5a36) : hex(0x7a4e30), 2);
    }
    glow(cr, w / 2, h * 0.3, w * 0.5, hex(0xffd890), 0.35);
}

}  // namespace art
