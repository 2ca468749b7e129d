// Interface pictures: buttons (normal, pressed, disabled), panels and boards, bars and their frames,
// ribbons with a title, cards, icon discs, check boxes and the digit strips of number labels.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "tools/art_pack/draw.h"

namespace art {

// Two slabs give the raised look: a darker one fixed from 0.1h to 0.96h, and the face over it from
// 0.04h to 0.84h. A press moves the face, its highlight and the words down by 0.05h, so on a
// button 100 high the visible lip shrinks from 12 to 7.
void drawButton(cairo_t* cr, double w, double h, Rgb colour, const std::string& words, ButtonLook look) {
    const double m = std::min(w, h);
    const double lw = inkWidth(m) * 1.1;
    const double r = m * 0.3;
    Rgb face = look == ButtonLook::Disabled ? hex(0x8a8a92) : colour;
    const double press = look == ButtonLook::Pressed ? h * 0.05 : 0;
    // Darkened before the lower slab is painted, so slab, face and word outline change together.
    if (look == ButtonLook::Pressed) face = darker(face, 0.15);
    roundedRect(cr, w * 0.03, h * 0.1, w * 0.94, h * 0.86, r);
    fillShaded(cr, darker(face, 0.45), lw);
    roundedRect(cr, w * 0.03, h * 0.04 + press, w * 0.94, h * 0.8, r);
    fillShaded(cr, face, lw);
    roundedRect(cr, w * 0.09, h * 0.09 + press, w * 0.82, h * 0.28, r * 0.7);
    setColour(cr, {1, 1, 1}, 0.22);
    cairo_fill(cr);
    if (!words.empty()) {
        drawWords(cr, words, w * 0.06, h * 0.06 + press, w * 0.88, h * 0.76, look == ButtonLook::Disabled ? hex(0xd8d8dc) : hex(0xfff8e8),
                  darker(face, 0.6));
    }
}

// Centres the symbol on (x, y). Known names build a path around the origin, with y downwards and s
// as half the size, and share the outline and fill at the end; other text goes to drawWords. The
// path branches do not record the symbol as drawn text.
void drawSymbol(cairo_t* cr, const std::string& symbol, double x, double y, double size, Rgb colour) {
    const double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_new_path(cr);
    if (symbol == "pause") {
        roundedRect(cr, -s * 0.6, -s * 0.7, s * 0.4, s * 1.4, s * 0.1);
        roundedRect(cr, s * 0.2, -s * 0.7, s * 0.4, s * 1.4, s * 0.1);
    } else if (symbol == "play") {
        cairo_move_to(cr, -s * 0.45, -s * 0.7);
        cairo_line_to(cr, s * 0.7, 0);
        cairo_line_to(cr, -s * 0.45, s * 0.7);
        cairo_close_path(cr);
    } else if (symbol == "x") {
        cairo_rotate(cr, M_PI / 4);
        cairo_rectangle(cr, -s * 0.8, -s * 0.18, s * 1.6, s * 0.36);
        cairo_rectangle(cr, -s * 0.18, -s * 0.8, s * 0.36, s * 1.6);
    } else if (symbol == "+") {
        cairo_rectangle(cr, -s * 0.7, -s * 0.18, s * 1.4, s * 0.36);
        cairo_rectangle(cr, -s * 0.18, -s * 0.7, s * 0.36, s * 1.4);
    } else if (symbol == "-") {
        cairo_rectangle(cr, -s * 0.7, -s * 0.18, s * 1.4, s * 0.36);
    } else if (symbol == "home") {
        cairo_move_to(cr, 0, -s * 0.8);
        cairo_line_to(cr, s * 0.8, -s * 0.05);
        cairo_line_to(cr, s * 0.55, -s * 0.05);
        cairo_line_to(cr, s * 0.55, s * 0.7);
        cairo_line_to(cr, -s * 0.55, s * 0.7);
        cairo_line_to(cr, -s * 0.55, -s * 0.05);
        cairo_line_to(cr, -s * 0.8, -s * 0.05);
        cairo_close_path(cr);
    } else if (symbol == "reload") {
        // The band follows the outer arc and returns along the inner one, leaving a gap of 54
        // degrees at the top; the arrow head sits on its upper right end.
        cairo_arc(cr, 0, 0, s * 0.6, -M_PI * 0.3, M_PI * 1.4);
        cairo_arc_negative(cr, 0, 0, s * 0.3, M_PI * 1.4, -M_PI * 0.3);
        cairo_close_path(cr);
        cairo_move_to(cr, s * 0.2, -s * 0.95);
        cairo_line_to(cr, s * 0.85, -s * 0.6);
        cairo_line_to(cr, s * 0.25, -s * 0.2);
        cairo_close_path(cr);
    } else if (symbol == "gear") {
        // One tooth every 45 degrees. The restore undoes the turn but not the path, which cairo
        // keeps outside the saved state, so the teeth add up.
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 4);
            cairo_rectangle(cr, -s * 0.14, -s * 0.85, s * 0.28, s * 0.4);
            cairo_restore(cr);
        }
        // Without a new sub-path a line would join the arc to the last tooth.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, s * 0.58, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        // Runs against the direction of the disc, so under the winding rule the two cancel and
        // leave a hole.
        cairo_arc_negative(cr, 0, 0, s * 0.24, 2 * M_PI, 0);
    } else if (symbol == "left" || symbol == "right") {
        // The points below make a left arrow; mirroring the x axis turns it into the right one.
        if (symbol == "right") cairo_scale(cr, -1, 1);
        cairo_move_to(cr, -s * 0.6, 0);
        cairo_line_to(cr, s * 0.3, -s * 0.75);
        cairo_line_to(cr, s * 0.3, s * 0.75);
        cairo_close_path(cr);
    } else if (symbol == "up") {
        cairo_move_to(cr, 0, -s * 0.85);
        cairo_line_to(cr, s * 0.75, 0);
        cairo_line_to(cr, s * 0.3, 0);
        cairo_line_to(cr, s * 0.3, s * 0.8);
        cairo_line_to(cr, -s * 0.3, s * 0.8);
        cairo_line_to(cr, -s * 0.3, 0);
        cairo_line_to(cr, -s * 0.75, 0);
        cairo_close_path(cr);
    } else if (symbol == "check") {
        cairo_move_to(cr, -s * 0.7, 0);
        cairo_line_to(cr, -s * 0.2, s * 0.55);
        cairo_line_to(cr, s * 0.75, -s * 0.6);
        cairo_line_to(cr, s * 0.55, -s * 0.8);
        cairo_line_to(cr, -s * 0.2, s * 0.15);
        cairo_line_to(cr, -s * 0.5, -s * 0.2);
        cairo_close_path(cr);
    } else if (symbol == "/") {
        cairo_move_to(cr, s * 0.3, -s * 0.8);
        cairo_line_to(cr, s * 0.55, -s * 0.8);
        cairo_line_to(cr, -s * 0.3, s * 0.8);
        cairo_line_to(cr, -s * 0.55, s * 0.8);
        cairo_close_path(cr);
    } else if (symbol == ",") {
        ellipse(cr, 0, s * 0.45, s * 0.2, s * 0.2);
        cairo_move_to(cr, s * 0.18, s * 0.5);
        cairo_line_to(cr, -s * 0.1, s * 0.95);
        cairo_line_to(cr, -s * 0.02, s * 0.5);
        cairo_close_path(cr);
    } else if (symbol == ":") {
        ellipse(cr, 0, -s * 0.35, s * 0.18, s * 0.18);
        ellipse(cr, 0, s * 0.35, s * 0.18, s * 0.18);
    } else {
        // The translation must go first, since drawWords takes its box in the caller's
        // coordinates, and this branch returns before the shared restore.
        cairo_restore(cr);
        drawWords(cr, symbol, x - size / 2, y - size / 2, size, size, colour, ink());
        return;
    }
    // The bars of the plus and the cross overlap; the even-odd rule would leave their middle
    // empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColour(cr, ink());
    cairo_set_line_width(cr, std::max(1.0, size * 0.1));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The fill then covers the inner half of this line, and any outline inside the symbol. At size
    // 40 the line is 4 wide and 2 of it show.
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Sized from the shorter side and centred, so a picture that is not square does not stretch the
// discs. With that side at 100, the upper disc sits 6 above the lower one, and 2 above it when
// pressed.
void drawRoundButton(cairo_t* cr, double w, double h, Rgb colour, const std::string& symbol, ButtonLook look) {
    const double m = std::min(w, h);
    const double lw = inkWidth(m) * 1.1;
    Rgb face = look == ButtonLook::Disabled ? hex(0x8a8a92) : colour;
    if (look == ButtonLook::Pressed) face = darker(face, 0.18);
    const double press = look == ButtonLook::Pressed ? m * 0.04 : 0;
    ellipse(cr, w / 2, h / 2 + m * 0.04, m * 0.46, m * 0.44);
    fillShaded(cr, darker(face, 0.45), lw);
    ellipse(cr, w / 2, h / 2 - m * 0.02 + press, m * 0.46, m * 0.44);
    fillShaded(cr, face, lw);
    drawSymbol(cr, symbol, w / 2, h / 2 + press, m * 0.5, hex(0xfff8e8));
}

void drawPanel(cairo_t* cr, double w, double h, Rgb colour, const std::string& title) {
    const double m = std::min(w, h);
    const double lw = inkWidth(m) * 1.2;
    roundedRect(cr, w * 0.01, h * 0.02, w * 0.98, h * 0.97, m * 0.08);
    fillShaded(cr, darker(colour, 0.35), lw);
    roundedRect(cr, w * 0.035, h * 0.035, w * 0.93, h * 0.91, m * 0.065);
    fillShaded(cr, colour, lw * 0.6);
    // With a title the light sheet starts lower, to leave a strip for the words. Both cases end at
    // 0.91h (0.2 + 0.71 and 0.07 + 0.84), so a start and its height must change together.
    roundedRect(cr, w * 0.07, h * (title.empty() ? 0.07 : 0.2), w * 0.86, h * (title.empty() ? 0.84 : 0.71), m * 0.05);
    fillSoft(cr, lighter(hex(0xf4e6c8), 0.1));
    // rivets in the corners
    for (double x : {0.045, 0.955}) {
        for (double y : {0.05, 0.93}) {
            ellipse(cr, w * x, h * y, m * 0.018, m * 0.018);
            fillShaded(cr, hex(0xf0c860), lw * 0.4);
        }
    }
    if (!title.empty()) drawWords(cr, title, w * 0.1, h * 0.04, w * 0.8, h * 0.15, hex(0xfff2c8), darker(colour, 0.6));
}

void drawBarFill(cairo_t* cr, double w, double h, Rgb colour) {
    roundedRect(cr, 0, 0, w, h, h * 0.45);
    fillShaded(cr, colour, std::max(0.8, h * 0.08));
    // The light strip is inset to stay off the round ends: at w 200 and h 20 it runs from 6 to
    // 194, between 3 and 8 from the top.
    roundedRect(cr, h * 0.3, h * 0.15, w - h * 0.6, h * 0.25, h * 0.12);
    setColour(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
}

void drawBarFrame(cairo_t* cr, double w, double h) {
    roundedRect(cr, w * 0.005, h * 0.05, w * 0.99, h * 0.9, h * 0.45);
    fillShaded(cr, hex(0x5a4a3a), inkWidth(h) * 1.2);
    // The trough is a flat dark colour, half as high as the picture; a radius of 0.25h makes its
    // ends fully round.
    roundedRect(cr, h * 0.2, h * 0.25, w - h * 0.4, h * 0.5, h * 0.25);
    setColour(cr, hex(0x231c24));
    cairo_fill(cr);
}

void drawRibbon(cairo_t* cr, double w, double h, Rgb colour, const std::string& words) {
    const double lw = inkWidth(h);
    for (double side : {0.0, 1.0}) {
        const double x = side * w;
        // Offsets are measured inwards from either edge, so d flips their sign on the right. At w
        // 200 the left tail spans 0 to 28 with its notch at 10, the right one 200 to 172 with its
        // notch at 190.
        const double d = side ? -1 : 1;
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x + d * w * 0.14, h * 0.3);
        cairo_line_to(cr, x + d * w * 0.14, h * 0.95);
        cairo_line_to(cr, x, h * 0.95);
        cairo_line_to(cr, x + d * w * 0.05, h * 0.62);
        cairo_close_path(cr);
        fillShaded(cr, darker(colour, 0.3), lw);
    }
    // Must follow the tails, because it covers their inner ends: the band begins at 0.08w and the
    // tails reach in to 0.14w.
    roundedRect(cr, w * 0.08, h * 0.08, w * 0.84, h * 0.72, h * 0.12);
    fillShaded(cr, colour, lw);
    drawWords(cr, words, w * 0.1, h * 0.08, w * 0.8, h * 0.72, hex(0xfff6d8), darker(colour, 0.6));
}

void drawWordsOnly(cairo_t* cr, double w, double h, const std::string& words, Rgb colour) {
    // The limit of 0.8h lets the letters start larger than the default 0.62h of drawWords: 40
    // instead of 31 at h 50.
    drawWords(cr, words, 0, 0, w, h, colour, darker(colour, 0.7), h * 0.8);
}

void drawDigits(cairo_t* cr, double w, double h, const std::string& glyphs, Rgb colour) {
    // One equal cell per character; the pictures of the number labels are read cell by cell.
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < glyphs.size();) {
        const unsigned char c = static_cast<unsigned char>(glyphs[i]);
        // The lead byte gives the length of a UTF-8 character: 0x35 stands alone, 0xE4 starts
        // three bytes. If the last character is cut short, substr returns what is left and the
        // loop still ends.
        const std::size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        cells.push_back(glyphs.substr(i, len));
        i += len;
    }
    if (cells.empty()) return;
    // Whole-pixel cells keep the grid even, and the remainder stays empty on the right: w 105 with
    // ten characters gives cells of 10 and 5 unused columns.
    const double cell = std::floor(w / static_cast<double>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& g = cells[i];
        const double x = cell * static_cast<double>(i);
        if (g == "-" || g == "+" || g == "/" || g == "," || g == ":") {
            drawSymbol(cr, g, x + cell / 2, h / 2, std::min(cell, h) * 0.8, colour);
            // drawSymbol paints these five as shapes without recording them, whereas drawWords
            // records its own text.
            noteWordsDrawn(g);
        } else {
            // A little larger than the cell, so the digits fill it like a number font does.
            drawWords(cr, g, x - cell * 0.06, -h * 0.06, cell * 1.12, h * 1.12, colour, darker(colour, 0.7), h * 1.12);
        }
    }
}

void drawCard(cairo_t* cr, double w, double h, Rgb colour, const std::string& title, int chapter) {
    const double m = std::min(w, h);
    const double lw = inkWidth(m) * 1.2;
    roundedRect(cr, w * 0.02, h * 0.01, w * 0.96, h * 0.98, m * 0.1);
    fillShaded(cr, darker(colour, 0.3), lw);
    cairo_save(cr);
    roundedRect(cr, w * 0.07, h * 0.05, w * 0.86, h * 0.7, m * 0.07);
    cairo_clip(cr);
    // From here the window's corner is (0, 0); the clip stays where it was set.
    cairo_translate(cr, w * 0.07, h * 0.05);
    if (chapter >= 0) {
        drawBackground(cr, chapter, w * 0.86, h * 0.7);
    } else {
        // Larger than the window, so the clip trims it. The shading spreads over the full
        // rectangle, and the window shows its upper left part.
        cairo_rectangle(cr, 0, 0, w, h);
        fillSoft(cr, colour);
    }
    cairo_restore(cr);
    // cairo_clip used up the first path, so it is built again. Stroked inside the clip, the
    // outline would lose its outer half.
    roundedRect(cr, w * 0.07, h * 0.05, w * 0.86, h * 0.7, m * 0.07);
    setColour(cr, ink());
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
    drawWords(cr, title, w * 0.08, h * 0.77, w * 0.84, h * 0.19, hex(0xfff2c8), darker(colour, 0.6));
}

void drawIconDisc(cairo_t* cr, double w, double h, Rgb colour, const std::string& words) {
    const double m = std::min(w, h);
    // A rounded square centred along the longer side: at 120 by 80 it starts 23.2 from the left
    // and is 73.6 wide.
    roundedRect(cr, (w - m) / 2 + m * 0.04, (h - m) / 2 + m * 0.04, m * 0.92, m * 0.92, m * 0.22);
    fillShaded(cr, colour, inkWidth(m) * 1.2);
    drawWords(cr, words, (w - m) / 2 + m * 0.1, (h - m) / 2 + m * 0.2, m * 0.8, m * 0.6, hex(0xfff8e8), darker(colour, 0.6));
}

void drawCheckBox(cairo_t* cr, double w, double h, bool checked) {
    const double m = std::min(w, h);
    roundedRect(cr, w * 0.08, h * 0.08, w * 0.84, h * 0.84, m * 0.18);
    fillShaded(cr, hex(0xf4e6c8), inkWidth(m) * 1.2);
    // The box stretches with w and h, but the tick follows the shorter side and keeps its
    // proportions.
    if (checked) drawSymbol(cr, "check", w / 2, h / 2, m * 0.7, hex(0x5ad06a));
}

// A trapezoid standing on the lower edge of the picture, its sides leaning inwards from 0.02w to
// 0.08w. A press darkens it without moving it, unlike drawButton.
void drawTab(cairo_t* cr, double w, double h, Rgb colour, const std::string& words, ButtonLook look) {
    const double m = std::min(w, h);
    const Rgb face = look == ButtonLook::Disabled ? hex(0x8a8a92) : look == ButtonLook::Pressed ? darker(colour, 0.2) : colour;
    cairo_move_to(cr, w * 0.02, h);
    cairo_line_to(cr, w * 0.08, h * 0.12);
    cairo_curve_to(cr, w * 0.09, h * 0.02, w * 0.12, h * 0.02, w * 0.16, h * 0.02);
    cairo_line_to(cr, w * 0.84, h * 0.02);
    cairo_curve_to(cr, w * 0.88, h * 0.02, w * 0.91, h * 0.02, w * 0.92, h * 0.12);
    cairo_line_to(cr, w * 0.98, h);
    cairo_close_path(cr);
    fillShaded(cr, face, inkWidth(m) * 1.1);
    drawWords(cr, words, w * 0.1, h * 0.08, w * 0.8, h * 0.84, hex(0xfff8e8), darker(face, 0.6));
}

void drawSlot(cairo_t* cr, double w, double h) {
    const double m = std::min(w, h);
    roundedRect(cr, w * 0.03, h * 0.03, w * 0.94, h * 0.94, m * 0.16);
    fillShaded(cr, hex(0x6a5a4a), inkWidth(m));
    roundedRect(cr, w * 0.09, h * 0.09, w * 0.82, h * 0.82, m * 0.12);
    // Dark at the top and lighter below, the reverse of fillShaded, so the inside looks sunken.
    // The ends match the inner rectangle.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, h * 0.09, 0, h * 0.91);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.1, 0.14);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.26, 0.22, 0.26);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace art
