/*
 * Gives the pictures a common look: colour arithmetic, shapes, shading, outlines and lettering on
 * a cairo context. The shape functions add to the current path and paint nothing; fillShaded or
 * fillSoft then paints that path and clears it, so a shape is built first and painted next.
 * drawWords needs no path from its caller and shrinks its font to fit the box. It also adds the
 * text to a shared list, which takeWordsDrawn hands over and empties.
 */
#include "tools/art_pack/style.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

Rgb hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range go past them. Through
// this, darker(c, 0.45) multiplies each channel by 0.55.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighter(Rgb c, double amount) { return mix(c, {1, 1, 1}, amount); }
Rgb darker(Rgb c, double amount) { return mix(c, {0, 0, 0}, amount); }

// Depends on nothing but the bytes of the name and wraps at 32 bits, so a name keeps its colour
// from run to run. Other constants or another order of steps would recolour the names.
std::uint32_t nameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Rgb colourOfName(const std::string& name) {
    // A hue from the name at the style's saturation and brightness, so it sits with the hand-picked ones.
    const double hue = (nameHash(name) % 360) / 60.0;
    const double s = 0.55, v = 0.8;
    const double c = v * s;
    // Example: a remainder of 90 gives hue 1.5, so x is 0.22 beside c at 0.44. Case 1 plus m at
    // 0.36 then gives 0.58, 0.80, 0.36.
    const double x = c * (1 - std::fabs(std::fmod(hue, 2) - 1));
    Rgb out;
    switch (static_cast<int>(hue)) {
        case 0: out = {c, x, 0}; break;
        case 1: out = {x, c, 0}; break;
        case 2: out = {0, c, x}; break;
        case 3: out = {0, x, c}; break;
        case 4: out = {x, 0, c}; break;
        default: out = {c, 0, x}; break;
    }
    const double m = v - c;
    return {out.r + m, out.g + m, out.b + m};
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limited to half the shorter side so the corners cannot overlap: 100 by 20 with radius 45
    // gets 10.
    const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the context into an error state and stop later drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Undoes the scale but keeps the path, so a later stroke has an even width.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates the two radii: five points make ten corners, 36 degrees
        // apart.
        const double a = -M_PI / 2 + turn + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A side of 40 gives 1.8; the limits take over below about 22 and above about 89.
double inkWidth(double side) { return std::clamp(side * 0.045, 1.0, 4.0); }

Rgb ink() { return hex(0x2b2233); }

namespace {

void gradientOver(cairo_t* cr, Rgb base) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.25, y1);
    const Rgb top = lighter(base, 0.28);
    const Rgb bottom = darker(base, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The path must survive this fill and the clip below, since fillShaded still strokes it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // A soft highlight on the upper part of the shape.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* h = cairo_pattern_create_radial(x0 + (x1 - x0) * 0.35, y0 + (y1 - y0) * 0.2, 0,
                                                     x0 + (x1 - x0) * 0.35, y0 + (y1 - y0) * 0.2,
                                                     std::max(x1 - x0, y1 - y0) * 0.55);
    cairo_pattern_add_color_stop_rgba(h, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(h, 1, 1, 1, 1, 0);
    cairo_set_source(cr, h);
    cairo_paint(cr);
    cairo_pattern_destroy(h);
    cairo_restore(cr);
}

}  // namespace

void fillShaded(cairo_t* cr, Rgb base, double lineWidth) {
    gradientOver(cr, base);
    setColour(cr, mix(ink(), darker(base, 0.6), 0.35));
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void fillSoft(cairo_t* cr, Rgb base) {
    gradientOver(cr, base);
    // gradientOver keeps the path; left there, it would be painted again with the next shape.
    cairo_new_path(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
    if (radius <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, colour.r, colour.g, colour.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    // Expects no unfinished path, which the arc would join and the glow would fill.
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {
std::vector<std::string>& wordsDrawn() {
    // One list for the whole process, so take it between two pictures to tell their words apart.
    static std::vector<std::string> drawn;
    return drawn;
}
}  // namespace

std::vector<std::string> takeWordsDrawn() { return std::exchange(wordsDrawn(), {}); }

void noteWordsDrawn(const std::string& text) { wordsDrawn().push_back(text); }

void drawWords(cairo_t* cr, const std::string& text, double x, double y, double w, double h, Rgb fill,
               Rgb outline, double maxHeight) {
    if (text.empty() || w < 4 || h < 4) return;
    noteWordsDrawn(text);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    // At h 100 this is 62 by default, or maxHeight up to 80. The first font size is three quarters
    // of it, 46.5 for 62.
    const double target = maxHeight > 0 ? std::min(maxHeight, h * 0.8) : h * 0.62;
    double size = std::max(4.0, target * 0.75);
    PangoRectangle ink{}, logical{};
    for (int tries = 0; tries < 24; ++tries) {
        PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans, WenQuanYi Micro Hei, Bold");
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        // Measures the visible ink, not the line box, and shrinks by a tenth per try. Size 4 is
        // accepted even if the text still does not fit.
        if ((ink.width <= w * 0.86 && ink.height <= h * 0.86) || size <= 4) break;
        size *= 0.9;
    }
    // ink.x and ink.y are the ink's offset inside the layout; subtracting them centres the visible
    // letters.
    const double tx = x + (w - ink.width) / 2 - ink.x;
    const double ty = y + (h - ink.height) / 2 - ink.y;
    cairo_save(cr);
    cairo_move_to(cr, tx, ty);
    pango_cairo_layout_path(cr, layout);
    setColour(cr, outline);
    cairo_set_line_width(cr, std::clamp(size * 0.16, 1.0, 5.0));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroked before the fill, so the outline does not thin the letters.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, ty + ink.y, 0, ty + ink.y + ink.height);
    const Rgb top = lighter(fill, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, fill.r, fill.g, fill.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    g_object_unref(layout);
}

}  // namespace art
