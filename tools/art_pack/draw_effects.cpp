// Effects: flames, smoke, blasts, lightning, ice, water, arrows and the missile. Most are soft glows
// under a bright core so they read over any background.
#include <algorithm>
#include <cmath>

#include "tools/art_pack/draw.h"

namespace art {

// Paints effects as cairo shapes sized in fractions of a w by h box whose corner is the origin, so
// a caller places one by translating the context first. Most are layered from back to front, with
// a broad outer shape or glow under a smaller, brighter one. Nothing is kept between calls: the
// arguments alone decide the picture, and a seed repeats the same one. None of the functions
// clears the path on entry, so callers should arrive with no path pending.
void drawFlame(cairo_t* cr, double w, double h, Rgb outer, Rgb inner) {
    const auto tongue = [cr](double x, double y, double fw, double fh) {
        // Runs from the tip down the right side, along the base and back up the left. The sides
        // have different control points, which makes the flame lopsided. The base curve only
        // reaches 0.25 * 0.75 + 0.75 * 1.0, about 0.94 of fh, so both tongues end near 0.92 h.
        cairo_move_to(cr, x + fw * 0.5, y);
        cairo_curve_to(cr, x + fw * 0.6, y + fh * 0.35, x + fw * 1.05, y + fh * 0.5, x + fw * 0.95, y + fh * 0.75);
        cairo_curve_to(cr, x + fw * 0.9, y + fh * 1.0, x + fw * 0.1, y + fh * 1.0, x + fw * 0.05, y + fh * 0.75);
        cairo_curve_to(cr, x, y + fh * 0.5, x + fw * 0.35, y + fh * 0.4, x + fw * 0.5, y);
        cairo_close_path(cr);
    };
    glow(cr, w / 2, h * 0.7, std::min(w, h) * 0.5, outer, 0.5);
    tongue(w * 0.05, h * 0.02, w * 0.9, h * 0.96);
    fillShaded(cr, outer, inkWidth(std::min(w, h)) * 0.6);
    tongue(w * 0.25, h * 0.3, w * 0.5, h * 0.66);
    fillSoft(cr, inner);
}

void drawPuff(cairo_t* cr, double w, double h, Rgb colour, double alpha) {
    // The circles go into a group first and are faded once as a whole. Fading each one at alpha
    // 0.5 instead would leave overlaps at 0.75 and show the separate circles.
    cairo_push_group(cr);
    const double m = std::min(w, h);
    const double spots[5][3] = {{0.5, 0.55, 0.36}, {0.3, 0.6, 0.26}, {0.7, 0.6, 0.26}, {0.42, 0.36, 0.26}, {0.62, 0.38, 0.22}};
    for (const auto& s : spots) {
        ellipse(cr, w * s[0], h * s[1], m * s[2], m * s[2]);
        fillSoft(cr, colour);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void drawBurst(cairo_t* cr, double w, double h, Rgb outer, Rgb inner) {
    const double m = std::min(w, h);
    glow(cr, w / 2, h / 2, m * 0.5, outer, 0.8);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Stretches a star sized for the shorter side to suit the box: at 200 x 100 the scale is 2 by
    // 1, so an outer radius of 46 becomes 92 across. The glow is drawn before this and is not
    // stretched. Both sides must be above zero, since m is a divisor.
    cairo_scale(cr, w / m, h / m);
    star(cr, 0, 0, m * 0.46, m * 0.24, 9, 0.2);
    fillShaded(cr, outer, inkWidth(m) * 0.5);
    star(cr, 0, 0, m * 0.3, m * 0.16, 7);
    fillSoft(cr, inner);
    cairo_restore(cr);
}

void drawBolt(cairo_t* cr, double w, double h, unsigned seed) {
    // A xorshift generator local to the call, so one seed gives one bolt. next() returns 0 to
    // 0.999 in steps of 0.001.
    std::uint32_t s = 2463534242u + seed * 7919u;
    const auto next = [&s] {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s % 1000) / 1000.0;
    };
    cairo_move_to(cr, w * 0.5, 0);
    double x = w * 0.5;
    for (int i = 1; i <= 12; ++i) {
        // Each step moves sideways by at most a quarter of the width. The clamp keeps the w * 0.1
        // stroke, which reaches w * 0.05 to either side, within the box.
        x = std::clamp(x + (next() - 0.5) * w * 0.5, w * 0.1, w * 0.9);
        cairo_line_to(cr, x, h * i / 12.0);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, hex(0x7ab8ff), 0.35);
    cairo_set_line_width(cr, w * 0.28);
    // Keeping the path lets all three strokes follow the same zigzag, from widest to narrowest.
    // The final stroke clears it.
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xbfe0ff), 0.8);
    cairo_set_line_width(cr, w * 0.1);
    cairo_stroke_preserve(cr);
    setColour(cr, {1, 1, 1});
    cairo_set_line_width(cr, w * 0.04);
    cairo_stroke(cr);
}

void drawIceShard(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 0, h * 0.5);
    cairo_line_to(cr, w * 0.35, h * 0.08);
    cairo_line_to(cr, w * 1.0, h * 0.35);
    cairo_line_to(cr, w * 1.0, h * 0.65);
    cairo_line_to(cr, w * 0.35, h * 0.92);
    cairo_close_path(cr);
    fillShaded(cr, hex(0x9fdcff), inkWidth(std::min(w, h)));
    cairo_move_to(cr, w * 0.1, h * 0.5);
    cairo_line_to(cr, w * 0.9, h * 0.45);
    setColour(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, std::max(1.0, h * 0.06));
    cairo_stroke(cr);
}

void drawIceBlock(cairo_t* cr, double w, double h) {
    const double m = std::min(w, h);
    cairo_push_group(cr);
    roundedRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, m * 0.12);
    fillShaded(cr, hex(0xa8e0ff), inkWidth(m));
    cairo_move_to(cr, w * 0.2, h * 0.15);
    cairo_line_to(cr, w * 0.35, h * 0.5);
    cairo_line_to(cr, w * 0.6, h * 0.62);
    cairo_move_to(cr, w * 0.7, h * 0.2);
    cairo_line_to(cr, w * 0.8, h * 0.45);
    setColour(cr, {1, 1, 1}, 0.85);
    cairo_set_line_width(cr, std::max(1.0, m * 0.03));
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.8);
}

void drawSparkle(cairo_t* cr, double w, double h, Rgb colour) {
    const double m = std::min(w, h);
    glow(cr, w / 2, h / 2, m * 0.5, colour, 0.6);
    star(cr, w / 2, h / 2, m * 0.48, m * 0.1, 4);
    setColour(cr, lighter(colour, 0.7));
    cairo_fill(cr);
}

void drawStreak(cairo_t* cr, double w, double h, Rgb colour) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    ellipse(cr, w / 2, h / 2, w / 2, h * 0.4);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawSplash(cairo_t* cr, double w, double h, Rgb colour) {
    const double m = std::min(w, h);
    cairo_push_group(cr);
    // Only a box more than twice as wide as it is high gets the flat puddle: 100 x 40 does, 100 x
    // 50 still gets the four drops.
    if (w > h * 2) {
        ellipse(cr, w / 2, h / 2, w * 0.48, h * 0.4);
        fillShaded(cr, colour, inkWidth(m) * 0.6);
    } else {
        for (int i = 0; i < 4; ++i) {
            ellipse(cr, w * (0.3 + (i % 2) * 0.35), h * (0.2 + i * 0.2), m * (0.28 - i * 0.04), m * (0.32 - i * 0.04));
            fillShaded(cr, colour, inkWidth(m) * 0.5);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.85);
}

void drawGlare(cairo_t* cr, double w, double h, Rgb colour) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.3, 0, w / 2, h * 0.3, std::max(w, h) * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.5, colour.r, colour.g, colour.b, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0.05);
    cairo_set_source(cr, p);
    // Fills the whole clip region, not just the w by h box, so the caller must limit it. Beyond
    // the gradient's radius the last stop carries on at alpha 0.05.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void drawRays(cairo_t* cr, double w, double h, Rgb colour) {
    // Half the diagonal takes the wedges out as far as the corners, but the gradient has already
    // faded to nothing at half the shorter side, so their far ends do not show.
    const double r = std::hypot(w, h) / 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + r * std::cos(a - 0.12), h / 2 + r * std::sin(a - 0.12));
        cairo_line_to(cr, w / 2 + r * std::cos(a + 0.12), h / 2 + r * std::sin(a + 0.12));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    glow(cr, w / 2, h / 2, std::min(w, h) * 0.3, lighter(colour, 0.5), 0.7);
}

void drawArrow(cairo_t* cr, double w, double h) {
    // Pointing right along the box, or down when the box is tall.
    cairo_save(cr);
    double len = w, thick = h;
    if (h > w) {
        // The quarter turn sends x downwards and y to the left, so the origin has to move to the
        // right edge first or the arrow would land outside the box. The tip at (len, thick / 2)
        // ends up at (w / 2, h).
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, M_PI / 2);
        len = h;
        thick = w;
    }
    cairo_rectangle(cr, len * 0.12, thick * 0.42, len * 0.7, thick * 0.16);
    fillShaded(cr, hex(0x9a6a3a), std::max(0.6, thick * 0.06));
    cairo_move_to(cr, len, thick * 0.5);
    cairo_line_to(cr, len * 0.78, thick * 0.1);
    cairo_line_to(cr, len * 0.78, thick * 0.9);
    cairo_close_path(cr);
    fillShaded(cr, hex(0xc8d0d8), std::max(0.6, thick * 0.06));
    cairo_move_to(cr, 0, thick * 0.1);
    cairo_line_to(cr, len * 0.2, thick * 0.5);
    cairo_line_to(cr, 0, thick * 0.9);
    cairo_close_path(cr);
    fillShaded(cr, hex(0xe05a4a), std::max(0.6, thick * 0.06));
    cairo_restore(cr);
}

void drawArrowVolley(cairo_t* cr, double w, double h, unsigned seed) {
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The remainder gives the three arrows three different heights, and seeds repeat every
        // third value. Seed 1 gives 0.17, 0.29 and 0.05 of h, so the lowest arrow box ends at 0.89
        // h.
        const double y = h * (0.05 + ((seed + i) % 3) * 0.12);
        cairo_translate(cr, w * (0.1 + i * 0.3), y);
        drawArrow(cr, w * 0.22, h * 0.6);
        cairo_restore(cr);
    }
}

void drawMissile(cairo_t* cr, double w, double h) {
    // Pointing right.
    cairo_move_to(cr, w * 0.15, h * 0.25);
    cairo_line_to(cr, w * 0.8, h * 0.25);
    cairo_curve_to(cr, w * 0.95, h * 0.25, w, h * 0.45, w, h * 0.5);
    cairo_curve_to(cr, w, h * 0.55, w * 0.95, h * 0.75, w * 0.8, h * 0.75);
    cairo_line_to(cr, w * 0.15, h * 0.75);
    cairo_close_path(cr);
    fillShaded(cr, hex(0xc8ccd2), inkWidth(h));
    cairo_rectangle(cr, w * 0.55, h * 0.25, w * 0.06, h * 0.5);
    setColour(cr, hex(0xd23c2c));
    cairo_fill(cr);
    cairo_move_to(cr, w * 0.15, h * 0.25);
    cairo_line_to(cr, w * 0.02, 0);
    cairo_line_to(cr, w * 0.3, h * 0.25);
    cairo_move_to(cr, w * 0.15, h * 0.75);
    cairo_line_to(cr, w * 0.02, h);
    cairo_line_to(cr, w * 0.3, h * 0.75);
    fillShaded(cr, hex(0xd23c2c), inkWidth(h) * 0.7);
    glow(cr, w * 0.08, h * 0.5, h * 0.35, hex(0xffb040), 0.9);
}

void drawBullet(cairo_t* cr, double w, double h, Rgb colour) {
    // The streak fades from left to right, so at the body's centre, 0.8 along, it is down to 0.9 *
    // 0.2 = 0.18 alpha.
    drawStreak(cr, w, h, lighter(colour, 0.5));
    ellipse(cr, w * 0.8, h * 0.5, w * 0.18, h * 0.4);
    fillShaded(cr, colour, std::max(0.5, h * 0.08));
}

void drawFireball(cairo_t* cr, double w, double h, Rgb outer, Rgb inner) {
    const double m = std::min(w, h);
    glow(cr, w / 2, h / 2, m * 0.5, outer, 0.7);
    ellipse(cr, w / 2, h / 2, m * 0.32, m * 0.32);
    fillShaded(cr, outer, inkWidth(m) * 0.6);
    ellipse(cr, w * 0.45, h * 0.45, m * 0.16, m * 0.16);
    fillSoft(cr, inner);
}

}  // namespace art
