// The pack's one drawing style over cairo and pango: flat shapes filled with a soft vertical gradient, a
// highlight on the upper half, a dark ink outline, and words in a bold face with an outline. Every drawing
// module goes through these, so the whole game reads as one set.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex(std::uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double amount);   // towards white
Rgb darker(Rgb c, double amount);    // towards black
// A stable colour for any name, so an unknown picture still gets one hue of its own.
Rgb colourOfName(const std::string& name);
std::uint32_t nameHash(const std::string& name);

void setColour(cairo_t* cr, Rgb c, double alpha = 1);

// Paths (they only build the current path).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

// The outline's width for a picture of this smaller side.
double inkWidth(double side);
Rgb ink();

// Fills the current path with the style's gradient of `base` and outlines it; the path is consumed.
void fillShaded(cairo_t* cr, Rgb base, double lineWidth);
// The same without the outline (inner details).
void fillSoft(cairo_t* cr, Rgb base);
// A soft round glow (effects): `colour` at the centre fading out at the radius.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha);

enum class Script { Latin, Chinese };

// Writes `text` centred in the box, as large as fits (at most `maxHeight` pixels tall), with an outline.
void drawWords(cairo_t* cr, const std::string& text, double x, double y, double w, double h, Rgb fill,
               Rgb outline, double maxHeight = 0);

// Every text drawWords wrote (and every symbol a digit picture drew in a cell) since the last call, in
// order: the pack's words index lists them per picture.
std::vector<std::string> takeWordsDrawn();
void noteWordsDrawn(const std::string& text);

}  // namespace art
