// Creature parts: each bone of a monster, the hero or the car drawn as the part its name says (head,
// body, arm, leg, wing, tail), in the kind's colours and with the kind's silhouette. Faces look left,
// towards the car; the hero's look right.
#include <algorithm>
#include <cmath>

#include "tools/art_pack/creature_kinds.h"
#include "tools/art_pack/draw.h"

namespace art {
namespace {

// One bone's drawing job, handed to every part drawer. Shapes are placed as fractions of the w by
// h box, with x growing right and y growing down. The kind is held by reference and the context is
// borrowed, so a Part must not outlive the call that built it.
struct Part {
    cairo_t* cr;
    double w, h;
    const CreatureKind& kind;
    bool boss;
    // Base outline width, worked out once in drawCreaturePart from the box's shorter side. The
    // drawers scale it (lw * 0.7 and so on) so that small details get thinner ink than the
    // silhouette.
    double line;
};

// A plain, case-sensitive substring test, so one name can satisfy several checks: "arm_back"
// matches both "arm" and "back".
bool has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

// Paints from back to front: halo, eyeball, pupil, highlight. The pupil sits left of centre, which
// makes the eye look left. The iris colour tints only a glowing eye, where the ball is a pale
// version of it; otherwise the ball is off-white and the pupil is ink.
void eye(cairo_t* cr, double x, double y, double r, Rgb iris, bool glowing) {
    if (glowing) glow(cr, x, y, r * 2.4, iris, 0.55);
    ellipse(cr, x, y, r, r * 1.05);
    // The floor of 0.8 keeps an outline on tiny eyes: r = 3 would give 0.66 and is raised to 0.8,
    // while r = 10 gives 2.2.
    fillShaded(cr, glowing ? lighter(iris, 0.6) : hex(0xfbfbf4), std::max(0.8, r * 0.22));
    ellipse(cr, x - r * 0.28, y + r * 0.05, r * 0.55, r * 0.6);
    setColour(cr, glowing ? iris : ink());
    cairo_fill(cr);
    ellipse(cr, x - r * 0.45, y - r * 0.25, r * 0.18, r * 0.18);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
}

// A shallow curve from x0 to x1 that sags below y and ends slightly above it. The sag, the stroke
// and the teeth all scale with line, so a thinner line also means a flatter mouth. The round cap
// stays set on the context and carries over to later strokes until drawCreaturePart restores the
// state.
void mouth(cairo_t* cr, double x0, double x1, double y, double line, bool teeth) {
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y + line * 1.5, x0 + (x1 - x0) * 0.7, y + line * 1.2, x1, y - line * 0.5);
    setColour(cr, ink());
    cairo_set_line_width(cr, line * 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (!teeth) return;
    for (int i = 0; i < 3; ++i) {
        // Teeth are centred at 20%, 48% and 76% of the mouth's length. Each is two line widths
        // wide and two tall and points down from just under the lip.
        const double tx = x0 + (x1 - x0) * (0.2 + i * 0.28);
        cairo_move_to(cr, tx - line, y + line * 0.4);
        cairo_line_to(cr, tx + line, y + line * 0.4);
        cairo_line_to(cr, tx, y + line * 2.4);
        cairo_close_path(cr);
        setColour(cr, hex(0xf6f2e0));
        cairo_fill(cr);
    }
}

// Only adds a closed outline to the current path; the caller has to fill or stroke it before
// starting an unrelated shape.
void triangle(cairo_t* cr, double ax, double ay, double bx, double by, double cx, double cy) {
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, cx, cy);
    cairo_close_path(cr);
}

// Heads: the face fills the box; a boss's wears a crown in the top quarter.
void head(const Part& p) {
    cairo_t* cr = p.cr;
    double w = p.w, h = p.h;
    const CreatureKind& k = p.kind;
    // The crown is placed in the full box first, then the origin moves down and h shrinks, so each
    // face below needs no boss case of its own. With h = 100 the face gets 22 to 100 and the crown
    // is given 0 to 30, so the face is painted over the crown's lower edge. The shift is not
    // undone here; it lasts until drawCreaturePart restores the context.
    if (p.boss) {
        drawCrown(cr, w * 0.22, 0, w * 0.5, h * 0.3);
        cairo_translate(cr, 0, h * 0.22);
        h *= 0.78;
    }
    // Taken after the boss adjustment, so the features shrink with the face: a 100 by 100 boss
    // head gives m = 78. Eyes, nostrils and corner radii use m rather than w or h so that they
    // keep their shape in a stretched box.
    const double m = std::min(w, h);
    const double lw = p.line;
    const bool glowing = p.boss || k.face == Face::Zombie || k.face == Face::Stone || k.face == Face::Tree ||
                         k.face == Face::Crow;
    // Within each case the order of painting is the depth order: ears, horns and antennae go first
    // so that the skull hides their roots, and eyes and mouth go last. There is no default, so a
    // new Face value needs a case here or its head has no face.
    switch (k.face) {
        case Face::Zombie:
        case Face::Hero: {
            roundedRect(cr, w * 0.06, h * 0.08, w * 0.88, h * 0.86, m * 0.4);
            fillShaded(cr, k.skin, lw);
            if (k.face == Face::Hero) {
                // A soldier's helmet over the brow.
                cairo_move_to(cr, w * 0.02, h * 0.42);
                // The control points lie above the box but the curve does not: halfway along, its
                // height is (0.42 - 0.3 - 0.3 + 0.5) / 8 = 0.04 of h, just inside the top edge.
                cairo_curve_to(cr, w * 0.02, -h * 0.1, w * 0.98, -h * 0.1, w * 0.98, h * 0.5);
                cairo_line_to(cr, w * 0.98, h * 0.42);
                cairo_close_path(cr);
                fillShaded(cr, hex(0x4f6b3a), lw);
                // The hero is drawn looking left like the others, with a single eye;
                // drawCreaturePart mirrors the whole head for kinds that face right.
                eye(cr, w * 0.3, h * 0.58, m * 0.1, k.eye, false);
                mouth(cr, w * 0.14, w * 0.36, h * 0.8, lw * 0.7, false);
            } else {
                ellipse(cr, w * 0.7, h * 0.16, w * 0.28, h * 0.14);
                fillSoft(cr, darker(k.cloth, 0.35));
                // The eye on the side the face turns to is larger than the other one, which gives
                // a three-quarter view. Several two-eyed faces below do the same.
                eye(cr, w * 0.28, h * 0.44, m * 0.14, k.eye, glowing);
                eye(cr, w * 0.54, h * 0.42, m * 0.1, k.eye, glowing);
                mouth(cr, w * 0.12, w * 0.46, h * 0.74, lw * 0.8, true);
                // The three slanted lines collect in one path and are stroked together after the
                // loop, starting at 0.70, 0.76 and 0.82 of the width.
                for (int i = 0; i < 3; ++i) {   // stitches
                    cairo_move_to(cr, w * (0.7 + i * 0.06), h * 0.55);
                    cairo_line_to(cr, w * (0.72 + i * 0.06), h * 0.72);
                }
                setColour(cr, darker(k.skin, 0.5));
                cairo_set_line_width(cr, lw * 0.6);
                cairo_stroke(cr);
            }
            break;
        }
        case Face::Goblin:
            // The ear comes before the skull, whose ellipse reaches 0.88 of the width and covers
            // the ear's base, leaving the tip at the right edge visible.
            triangle(cr, w * 0.7, h * 0.35, w * 1.0, h * 0.05, w * 0.82, h * 0.6);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.48, h * 0.52, w * 0.4, h * 0.44);
            fillShaded(cr, k.skin, lw);
            // The nose is painted after the skull because it has to stick out over the cheek, as
            // far as the box's left edge.
            triangle(cr, w * 0.18, h * 0.45, w * 0.0, h * 0.68, w * 0.22, h * 0.66);
            fillShaded(cr, darker(k.skin, 0.1), lw * 0.8);
            eye(cr, w * 0.34, h * 0.4, m * 0.13, k.eye, true);
            mouth(cr, w * 0.2, w * 0.5, h * 0.8, lw * 0.8, true);
            break;
        case Face::Ape:
            // The ear spans 0.74 to 0.98 of the width and the skull, painted next, reaches 0.94,
            // so only the ear's outer part remains visible.
            ellipse(cr, w * 0.86, h * 0.45, w * 0.12, h * 0.16);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.52, h * 0.5, w * 0.42, h * 0.45);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.38, h * 0.6, w * 0.3, h * 0.32);
            // For many kinds cloth is simply the second colour rather than clothing: here it is
            // the muzzle, and elsewhere it serves for bellies, leaves, cracks and mushroom caps.
            // Changing it in a kind therefore recolours those parts too.
            fillShaded(cr, k.cloth, lw * 0.7);
            eye(cr, w * 0.3, h * 0.45, m * 0.12, k.eye, false);
            eye(cr, w * 0.52, h * 0.45, m * 0.1, k.eye, false);
            mouth(cr, w * 0.2, w * 0.46, h * 0.78, lw * 0.8, false);
            break;
        case Face::Wolf: {
            triangle(cr, w * 0.55, h * 0.3, w * 0.66, h * 0.0, w * 0.8, h * 0.3);
            fillShaded(cr, k.skin, lw);
            triangle(cr, w * 0.72, h * 0.32, w * 0.86, h * 0.02, w * 0.95, h * 0.36);
            fillShaded(cr, darker(k.skin, 0.15), lw);
            ellipse(cr, w * 0.66, h * 0.55, w * 0.32, h * 0.36);
            fillShaded(cr, k.skin, lw);
            // The muzzle is a wedge that reaches back over the skull's left side, so it must
            // follow the skull or the skull's outline would cut across it.
            cairo_move_to(cr, w * 0.5, h * 0.35);
            cairo_line_to(cr, w * 0.04, h * 0.55);
            cairo_line_to(cr, w * 0.06, h * 0.8);
            cairo_line_to(cr, w * 0.55, h * 0.86);
            cairo_close_path(cr);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.42, h * 0.78, w * 0.3, h * 0.1);
            fillSoft(cr, k.cloth);
            ellipse(cr, w * 0.06, h * 0.58, m * 0.07, m * 0.06);
            setColour(cr, ink());
            cairo_fill(cr);
            eye(cr, w * 0.46, h * 0.45, m * 0.1, k.eye, true);
            mouth(cr, w * 0.08, w * 0.4, h * 0.78, lw * 0.7, true);
            break;
        }
        case Face::Boar: {
            ellipse(cr, w * 0.74, h * 0.2, w * 0.1, h * 0.14);
            fillShaded(cr, darker(k.skin, 0.1), lw);
            ellipse(cr, w * 0.6, h * 0.52, w * 0.38, h * 0.42);
            fillShaded(cr, k.skin, lw);
            roundedRect(cr, w * 0.02, h * 0.42, w * 0.3, h * 0.34, m * 0.12);
            fillShaded(cr, lighter(k.cloth, 0.2), lw);
            // Both nostrils go into one path, so a single fill paints the pair.
            ellipse(cr, w * 0.09, h * 0.58, m * 0.04, m * 0.06);
            ellipse(cr, w * 0.2, h * 0.58, m * 0.04, m * 0.06);
            setColour(cr, ink());
            cairo_fill(cr);
            // The tusk is two curves between a root at the cheek and a tip at 0.1 w, 0.62 h. It
            // follows the snout so that it curves up in front of it.
            cairo_move_to(cr, w * 0.3, h * 0.78);
            cairo_curve_to(cr, w * 0.2, h * 0.95, w * 0.08, h * 0.8, w * 0.1, h * 0.62);
            cairo_curve_to(cr, w * 0.16, h * 0.76, w * 0.24, h * 0.78, w * 0.36, h * 0.72);
            cairo_close_path(cr);
            fillShaded(cr, hex(0xf6f0dc), lw * 0.7);
            eye(cr, w * 0.46, h * 0.36, m * 0.1, k.eye, true);
            break;
        }
        case Face::Dragon: {
            // The horn colour follows the hide: skin with more blue than red gets pale, icy horns,
            // and anything else, a tie included, gets warm ones. A skin of 0x3060c0 takes the
            // first, 0xc04030 the second.
            const Rgb horn = k.skin.b > k.skin.r ? hex(0xeaf6ff) : hex(0xf0d8a0);
            triangle(cr, w * 0.6, h * 0.3, w * 1.0, h * 0.0, w * 0.78, h * 0.42);
            fillShaded(cr, horn, lw);
            triangle(cr, w * 0.5, h * 0.28, w * 0.78, h * 0.02, w * 0.66, h * 0.4);
            fillShaded(cr, darker(horn, 0.1), lw);
            cairo_move_to(cr, w * 0.95, h * 0.45);
            cairo_curve_to(cr, w * 0.95, h * 0.15, w * 0.45, h * 0.18, w * 0.35, h * 0.38);
            cairo_line_to(cr, w * 0.02, h * 0.5);
            cairo_line_to(cr, w * 0.04, h * 0.72);
            cairo_line_to(cr, w * 0.4, h * 0.9);
            cairo_curve_to(cr, w * 0.7, h * 0.98, w * 0.95, h * 0.8, w * 0.95, h * 0.45);
            cairo_close_path(cr);
            fillShaded(cr, k.skin, lw);
            // The jaw is only a line across the finished head, so it has to come after the fill
            // that would otherwise cover it.
            cairo_move_to(cr, w * 0.04, h * 0.66);
            cairo_line_to(cr, w * 0.42, h * 0.76);
            setColour(cr, ink());
            cairo_set_line_width(cr, lw * 0.8);
            cairo_stroke(cr);
            ellipse(cr, w * 0.1, h * 0.54, m * 0.04, m * 0.03);
            setColour(cr, ink());
            cairo_fill(cr);
            eye(cr, w * 0.52, h * 0.44, m * 0.11, k.eye, true);
            break;
        }
        case Face::Snake:
            ellipse(cr, w * 0.5, h * 0.55, w * 0.46, h * 0.38);
            fillShaded(cr, k.skin, lw);
            // The path returns to the same starting point for the second line, which makes the
            // tongue fork; both tips end on the box's left edge.
            cairo_move_to(cr, w * 0.06, h * 0.7);
            cairo_line_to(cr, 0, h * 0.64);
            cairo_move_to(cr, w * 0.06, h * 0.7);
            cairo_line_to(cr, 0, h * 0.8);
            setColour(cr, hex(0xd83a4a));
            cairo_set_line_width(cr, lw * 0.8);
            cairo_stroke(cr);
            eye(cr, w * 0.4, h * 0.42, m * 0.14, k.eye, true);
            break;
        case Face::Bird:
        case Face::Crow: {
            // The beak runs back to 0.34 of the width and the head starts at 0.24, so the head,
            // painted next, hides the joint.
            cairo_move_to(cr, w * 0.3, h * 0.42);
            cairo_curve_to(cr, w * 0.1, h * 0.4, w * 0.0, h * 0.55, w * 0.02, h * 0.78);
            cairo_curve_to(cr, w * 0.12, h * 0.62, w * 0.22, h * 0.64, w * 0.34, h * 0.66);
            cairo_close_path(cr);
            fillShaded(cr, hex(0xf2b83a), lw);
            ellipse(cr, w * 0.6, h * 0.52, w * 0.36, h * 0.42);
            // The crow is one colour throughout, while the bird's head takes cloth and keeps skin
            // for its crest.
            fillShaded(cr, k.face == Face::Crow ? k.skin : k.cloth, lw);
            if (k.face == Face::Bird) {
                triangle(cr, w * 0.8, h * 0.2, w * 1.0, h * 0.1, w * 0.9, h * 0.4);
                fillShaded(cr, k.skin, lw * 0.8);
            }
            eye(cr, w * 0.5, h * 0.42, m * 0.12, k.eye, k.face == Face::Crow);
            break;
        }
        case Face::Bee:
            // The antenna starts inside the area of the head ellipse, which is painted afterwards
            // and hides its root.
            cairo_move_to(cr, w * 0.5, h * 0.3);
            cairo_curve_to(cr, w * 0.45, h * 0.05, w * 0.25, h * 0.02, w * 0.18, h * 0.08);
            setColour(cr, ink());
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            ellipse(cr, w * 0.5, h * 0.6, w * 0.44, h * 0.36);
            // The bee's head and eye use fixed colours, so the kind's palette shows on its body
            // but not here.
            fillShaded(cr, hex(0x3a3040), lw);
            eye(cr, w * 0.34, h * 0.55, m * 0.2, hex(0x2b2233), false);
            break;
        case Face::Bat:
            triangle(cr, w * 0.2, h * 0.45, w * 0.14, h * 0.0, w * 0.48, h * 0.32);
            fillShaded(cr, k.skin, lw);
            triangle(cr, w * 0.56, h * 0.32, w * 0.86, h * 0.0, w * 0.86, h * 0.45);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.5, h * 0.6, w * 0.42, h * 0.36);
            fillShaded(cr, k.skin, lw);
            eye(cr, w * 0.34, h * 0.55, m * 0.12, k.eye, true);
            eye(cr, w * 0.6, h * 0.55, m * 0.1, k.eye, true);
            mouth(cr, w * 0.3, w * 0.6, h * 0.8, lw * 0.6, true);
            break;
        case Face::Frog:
            ellipse(cr, w * 0.55, h * 0.62, w * 0.44, h * 0.34);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.5, h * 0.8, w * 0.36, h * 0.12);
            fillSoft(cr, k.cloth);
            // A skin-coloured circle forms the bulge above the head, and the smaller eye sits
            // inside it, leaving a rim of skin that reads as an eyelid.
            ellipse(cr, w * 0.5, h * 0.3, m * 0.22, m * 0.22);
            fillShaded(cr, k.skin, lw);
            eye(cr, w * 0.47, h * 0.3, m * 0.15, k.eye, false);
            mouth(cr, w * 0.1, w * 0.8, h * 0.66, lw * 0.7, false);
            break;
        case Face::Ghost:
            ellipse(cr, w * 0.5, h * 0.55, w * 0.46, h * 0.44);
            fillShaded(cr, k.skin, lw);
            // The ghost has plain hollows in the eye colour instead of calls to eye, so they get
            // no eyeball, highlight or halo.
            ellipse(cr, w * 0.3, h * 0.5, m * 0.12, m * 0.16);
            ellipse(cr, w * 0.55, h * 0.5, m * 0.1, m * 0.14);
            setColour(cr, k.eye);
            cairo_fill(cr);
            ellipse(cr, w * 0.4, h * 0.8, m * 0.08, m * 0.1);
            setColour(cr, k.eye);
            cairo_fill(cr);
            break;
        case Face::Stone:
            // An irregular seven-cornered outline rather than a rounded box makes the head look
            // hewn. The crack is stroked in cloth after the fill so that it lies on the surface.
            cairo_move_to(cr, w * 0.12, h * 0.2);
            cairo_line_to(cr, w * 0.5, h * 0.04);
            cairo_line_to(cr, w * 0.9, h * 0.16);
            cairo_line_to(cr, w * 0.96, h * 0.7);
            cairo_line_to(cr, w * 0.7, h * 0.96);
            cairo_line_to(cr, w * 0.16, h * 0.92);
            cairo_line_to(cr, w * 0.04, h * 0.55);
            cairo_close_path(cr);
            fillShaded(cr, k.skin, lw);
            cairo_move_to(cr, w * 0.6, h * 0.1);
            cairo_line_to(cr, w * 0.66, h * 0.3);
            cairo_line_to(cr, w * 0.8, h * 0.4);
            setColour(cr, k.cloth);
            cairo_set_line_width(cr, lw * 0.8);
            cairo_stroke(cr);
            eye(cr, w * 0.28, h * 0.45, m * 0.11, k.eye, true);
            eye(cr, w * 0.52, h * 0.45, m * 0.1, k.eye, true);
            mouth(cr, w * 0.2, w * 0.5, h * 0.76, lw, false);
            break;
        case Face::Tree: {
            // Five clumps of leaves, centred from 0.15 to 0.87 of the width, alternate in height
            // and shade so that neighbours stay distinct. The trunk is painted over their lower
            // parts.
            for (int i = 0; i < 5; ++i) {
                ellipse(cr, w * (0.15 + i * 0.18), h * (0.2 + (i % 2) * 0.08), w * 0.16, h * 0.2);
                fillShaded(cr, i % 2 ? k.cloth : lighter(k.cloth, 0.15), lw);
            }
            roundedRect(cr, w * 0.14, h * 0.28, w * 0.72, h * 0.68, m * 0.3);
            fillShaded(cr, k.skin, lw);
            eye(cr, w * 0.32, h * 0.55, m * 0.1, k.eye, true);
            eye(cr, w * 0.56, h * 0.55, m * 0.09, k.eye, true);
            mouth(cr, w * 0.26, w * 0.54, h * 0.8, lw, false);
            break;
        }
        case Face::Sack:
            roundedRect(cr, w * 0.1, h * 0.24, w * 0.8, h * 0.72, m * 0.36);
            fillShaded(cr, k.skin, lw);
            roundedRect(cr, w * 0.0, h * 0.22, w * 1.0, h * 0.1, m * 0.05);
            fillShaded(cr, k.cloth, lw);
            // The hat's crown rises from within the brim and is painted after it. Its tip lies 2%
            // of h above the box.
            triangle(cr, w * 0.24, h * 0.24, w * 0.55, -h * 0.02, w * 0.8, h * 0.24);
            fillShaded(cr, k.cloth, lw);
            // Both crosses gather in one path and are stroked once. That stroke has to happen
            // before mouth is called, because mouth adds its curve to the current path.
            for (double x : {0.3, 0.56}) {   // cross-stitched eyes
                cairo_move_to(cr, w * (x - 0.06), h * 0.46);
                cairo_line_to(cr, w * (x + 0.06), h * 0.6);
                cairo_move_to(cr, w * (x + 0.06), h * 0.46);
                cairo_line_to(cr, w * (x - 0.06), h * 0.6);
            }
            setColour(cr, ink());
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            mouth(cr, w * 0.24, w * 0.6, h * 0.78, lw * 0.7, false);
            break;
        case Face::Mushroom: {
            roundedRect(cr, w * 0.25, h * 0.5, w * 0.5, h * 0.48, m * 0.2);
            fillShaded(cr, k.skin, lw);
            cairo_move_to(cr, w * 0.02, h * 0.62);
            // As with the helmet, the control points overshoot but the curve peaks at (0.62 - 0.3
            // - 0.3 + 0.62) / 8 = 0.08 of h. The rim at 0.62 covers the top of the stem, which
            // starts at 0.5, and the eyes sit below it at 0.76.
            cairo_curve_to(cr, w * 0.0, -h * 0.1, w * 1.0, -h * 0.1, w * 0.98, h * 0.62);
            cairo_close_path(cr);
            fillShaded(cr, k.cloth, lw);
            // The spots stand at 0.18, 0.40, 0.62 and 0.84 of the width and alternate between 0.30
            // and 0.44 of h, so they do not form a row.
            for (int i = 0; i < 4; ++i) {
                ellipse(cr, w * (0.18 + i * 0.22), h * (0.3 + (i % 2) * 0.14), m * 0.09, m * 0.07);
                setColour(cr, hex(0xfbf6ea));
                cairo_fill(cr);
            }
            eye(cr, w * 0.38, h * 0.76, m * 0.08, k.eye, false);
            eye(cr, w * 0.56, h * 0.76, m * 0.07, k.eye, false);
            break;
        }
        case Face::Sprout:
            ellipse(cr, w * 0.38, h * 0.16, w * 0.2, h * 0.12);
            fillShaded(cr, k.cloth, lw);
            ellipse(cr, w * 0.66, h * 0.14, w * 0.18, h * 0.11);
            fillShaded(cr, lighter(k.skin, 0.1), lw);
            ellipse(cr, w * 0.5, h * 0.6, w * 0.44, h * 0.36);
            fillShaded(cr, k.skin, lw);
            eye(cr, w * 0.32, h * 0.56, m * 0.12, k.eye, false);
            eye(cr, w * 0.56, h * 0.56, m * 0.1, k.eye, false);
            mouth(cr, w * 0.3, w * 0.5, h * 0.78, lw * 0.6, false);
            break;
    }
}

// Draws the glowing star that sets a boss apart and does nothing for other creatures. The glow
// goes first so that the star stays crisp on top of it.
void chestMark(const Part& p) {
    if (!p.boss) return;
    const double m = std::min(p.w, p.h);
    glow(p.cr, p.w * 0.45, p.h * 0.4, m * 0.3, hex(0xff5a3a), 0.7);
    star(p.cr, p.w * 0.45, p.h * 0.4, m * 0.16, m * 0.07, 5);
    fillShaded(p.cr, hex(0xffd23a), p.line * 0.7);
}

// Picks the torso by face. Zombie, goblin, hero and scarecrow share the clothed default. The bone
// name matters only there, to recognise a crawling body. drawCreaturePart also sends bones it does
// not recognise here, so an unexpected name comes out as a torso.
void body(const Part& p, const std::string& bone) {
    cairo_t* cr = p.cr;
    const double w = p.w, h = p.h, m = std::min(w, h), lw = p.line;
    const CreatureKind& k = p.kind;
    switch (k.face) {
        case Face::Wolf:
        case Face::Boar:
        case Face::Frog: {
            ellipse(cr, w * 0.5, h * 0.5, w * 0.48, h * 0.44);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.45, h * 0.76, w * 0.34, h * 0.16);
            fillSoft(cr, k.cloth);
            if (k.face == Face::Frog) {
                for (int i = 0; i < 4; ++i) {
                    ellipse(cr, w * (0.25 + i * 0.16), h * (0.28 + (i % 2) * 0.12), m * 0.08, m * 0.06);
                    setColour(cr, darker(k.skin, 0.3));
                    cairo_fill(cr);
                }
            } else {
                // The choice between plates and bristles rests on the skin colour alone: more blue
                // than red means plates. It is tested for wolves as well as boars, so a palette
                // change can switch the look.
                const bool armour = k.skin.b > k.skin.r;
                for (int i = 0; i < 6; ++i) {   // bristles, or armour plates on the iron boar
                    const double x = w * (0.2 + i * 0.11);
                    if (armour) {
                        roundedRect(cr, x - w * 0.05, h * 0.04, w * 0.1, h * 0.3, m * 0.06);
                        fillShaded(cr, hex(0x9aa4ae), lw * 0.7);
                    } else {
                        triangle(cr, x - w * 0.05, h * 0.16, x + w * 0.02, -h * 0.0, x + w * 0.06, h * 0.18);
                        fillShaded(cr, darker(k.skin, 0.25), lw * 0.6);
                    }
                }
            }
            break;
        }
        case Face::Dragon: {
            ellipse(cr, w * 0.5, h * 0.52, w * 0.48, h * 0.42);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.45, h * 0.74, w * 0.36, h * 0.18);
            fillShaded(cr, k.cloth, lw * 0.6);
            // Spines at 0.25 to 0.77 of the width, with tips 2% of h above the box. They are
            // painted after the body, so their bases lie on the back.
            for (int i = 0; i < 5; ++i) {
                const double x = w * (0.25 + i * 0.13);
                triangle(cr, x - w * 0.05, h * 0.16, x, -h * 0.02, x + w * 0.05, h * 0.16);
                fillShaded(cr, k.cloth, lw * 0.6);
            }
            break;
        }
        case Face::Bird:
        case Face::Crow: {
            ellipse(cr, w * 0.5, h * 0.5, w * 0.46, h * 0.42);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.38, h * 0.62, w * 0.26, h * 0.26);
            fillShaded(cr, k.face == Face::Crow ? darker(k.skin, 0.2) : k.cloth, lw * 0.6);
            triangle(cr, w * 0.85, h * 0.4, w * 1.0, h * 0.3, w * 1.0, h * 0.7);
            fillShaded(cr, darker(k.skin, 0.15), lw * 0.7);
            // Only the bird gets legs here, two short strokes at the bottom. They begin at 0.9 h,
            // just inside the body's lower edge at 0.92 h, so no gap shows.
            if (k.face == Face::Bird) {
                for (double x : {0.3, 0.45}) {
                    cairo_move_to(cr, w * x, h * 0.9);
                    cairo_line_to(cr, w * x, h * 1.0);
                }
                setColour(cr, hex(0xf2b83a));
                cairo_set_line_width(cr, lw * 1.2);
                cairo_stroke(cr);
            }
            break;
        }
        case Face::Bee: {
            cairo_save(cr);
            ellipse(cr, w * 0.48, h * 0.5, w * 0.44, h * 0.44);
            // Clipping to the body lets the stripes be plain full-height rectangles that end at
            // its curve. The preserving form keeps the ellipse as the current path, which the next
            // fill needs.
            cairo_clip_preserve(cr);
            fillShaded(cr, k.skin, lw);
            for (int i = 0; i < 3; ++i) {
                cairo_rectangle(cr, w * (0.3 + i * 0.2), 0, w * 0.09, h);
                setColour(cr, k.cloth);
                cairo_fill(cr);
            }
            // Restoring is what lifts the clip; without it the sting, which reaches past the
            // ellipse, would be cut off.
            cairo_restore(cr);
            // The outline is stroked again because the stripes were painted over it and the clip
            // cut away everything outside the ellipse's edge.
            ellipse(cr, w * 0.48, h * 0.5, w * 0.44, h * 0.44);
            setColour(cr, ink());
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            triangle(cr, w * 0.9, h * 0.42, w * 1.0, h * 0.52, w * 0.9, h * 0.6);
            fillShaded(cr, ink(), lw * 0.5);
            break;
        }
        case Face::Bat:
            ellipse(cr, w * 0.5, h * 0.5, w * 0.42, h * 0.44);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.45, h * 0.6, w * 0.24, h * 0.24);
            fillSoft(cr, k.cloth);
            break;
        case Face::Snake: {
            // The corner radius is half the rectangle's height (0.4 of 0.8 h), which rounds the
            // ends fully.
            roundedRect(cr, 0, h * 0.1, w, h * 0.8, h * 0.4);
            fillShaded(cr, k.skin, lw);
            roundedRect(cr, w * 0.04, h * 0.6, w * 0.92, h * 0.22, h * 0.1);
            fillSoft(cr, k.cloth);
            for (int i = 0; i < 4; ++i) {
                ellipse(cr, w * (0.15 + i * 0.22), h * 0.36, m * 0.18, m * 0.12);
                setColour(cr, darker(k.skin, 0.3));
                cairo_fill(cr);
            }
            break;
        }
        case Face::Ghost: {
            cairo_move_to(cr, w * 0.1, h * 0.9);
            cairo_curve_to(cr, w * 0.0, h * 0.2, w * 0.25, 0, w * 0.5, 0);
            cairo_curve_to(cr, w * 0.75, 0, w * 1.0, h * 0.2, w * 0.9, h * 0.9);
            // The ragged hem runs right to left because the curves above finish on the right. For
            // i = 4, 3, 2, 1 it visits x = 0.8, 0.6, 0.4, 0.2 at heights 0.84, 1.0, 0.84, 1.0, and
            // closing the path joins it to the start at 0.1, 0.9.
            for (int i = 4; i > 0; --i) {
                cairo_line_to(cr, w * (0.1 + i * 0.2) - w * 0.1, h * (i % 2 ? 1.0 : 0.84));
            }
            cairo_close_path(cr);
            fillShaded(cr, k.skin, lw);
            break;
        }
        case Face::Stone: {
            cairo_move_to(cr, w * 0.08, h * 0.1);
            cairo_line_to(cr, w * 0.9, h * 0.04);
            cairo_line_to(cr, w * 0.98, h * 0.6);
            cairo_line_to(cr, w * 0.8, h * 0.98);
            cairo_line_to(cr, w * 0.2, h * 0.96);
            cairo_line_to(cr, w * 0.02, h * 0.5);
            cairo_close_path(cr);
            fillShaded(cr, k.skin, lw);
            cairo_move_to(cr, w * 0.3, h * 0.1);
            cairo_line_to(cr, w * 0.4, h * 0.4);
            cairo_line_to(cr, w * 0.3, h * 0.7);
            // Going back to the crack's bend starts a second branch, and one stroke then paints
            // both.
            cairo_move_to(cr, w * 0.4, h * 0.4);
            cairo_line_to(cr, w * 0.7, h * 0.55);
            setColour(cr, k.cloth);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            break;
        }
        case Face::Tree: {
            roundedRect(cr, w * 0.1, h * 0.02, w * 0.8, h * 0.96, m * 0.3);
            fillShaded(cr, k.skin, lw);
            // The lines of bark collect in one path for a single stroke, and the leaf clumps come
            // afterwards to cover the trunk's top edge.
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, w * (0.25 + i * 0.15), h * 0.1);
                cairo_curve_to(cr, w * (0.2 + i * 0.15), h * 0.4, w * (0.3 + i * 0.15), h * 0.6, w * (0.24 + i * 0.15), h * 0.92);
            }
            setColour(cr, darker(k.skin, 0.35));
            cairo_set_line_width(cr, lw * 0.8);
            cairo_stroke(cr);
            for (int i = 0; i < 3; ++i) {
                ellipse(cr, w * (0.2 + i * 0.3), h * 0.08, w * 0.14, h * 0.1);
                fillShaded(cr, k.cloth, lw * 0.7);
            }
            break;
        }
        case Face::Ape:
            roundedRect(cr, w * 0.08, h * 0.04, w * 0.84, h * 0.92, m * 0.45);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.45, h * 0.58, w * 0.28, h * 0.32);
            fillSoft(cr, k.cloth);
            break;
        case Face::Mushroom:
        case Face::Sprout:
            roundedRect(cr, w * 0.12, h * 0.04, w * 0.76, h * 0.92, m * 0.4);
            fillShaded(cr, k.face == Face::Sprout ? darker(k.skin, 0.1) : k.skin, lw);
            ellipse(cr, w * 0.5, h * 0.6, w * 0.22, h * 0.25);
            fillSoft(cr, k.face == Face::Sprout ? lighter(k.skin, 0.25) : darker(k.skin, 0.08));
            break;
        default: {
            // Clothed bodies: a torn shirt (zombies), a vest (goblin), a patched coat (scarecrow), a
            // jacket with a belt (the hero).
            const bool crawl = has(bone, "body") && w > h * 1.5;
            roundedRect(cr, w * 0.08, h * 0.04, w * 0.84, h * 0.9, m * 0.28);
            fillShaded(cr, k.cloth, lw);
            // The torn hem is left out when the box is wider than 1.5 times its height, which
            // means the body is lying down: 90 by 50 counts as crawling since 90 > 75.
            if (k.face == Face::Zombie && !crawl) {
                cairo_move_to(cr, w * 0.1, h * 0.86);
                // Seven points zigzag from 0.1 to about 0.9 of the width, even ones at 0.86 h and
                // odd ones at the bottom edge. Closing the path leaves three torn points below the
                // shirt.
                for (int i = 0; i <= 6; ++i) cairo_line_to(cr, w * (0.1 + i * 0.133), h * (i % 2 ? 1.0 : 0.86));
                cairo_close_path(cr);
                fillShaded(cr, k.cloth, lw * 0.7);
                roundedRect(cr, w * 0.55, h * 0.35, w * 0.2, h * 0.2, m * 0.05);
                fillShaded(cr, darker(k.cloth, 0.3), lw * 0.6);
            }
            if (k.face == Face::Hero) {
                roundedRect(cr, w * 0.12, h * 0.7, w * 0.76, h * 0.12, m * 0.04);
                fillShaded(cr, hex(0x5a4030), lw * 0.6);
                roundedRect(cr, w * 0.2, h * 0.25, w * 0.22, h * 0.2, m * 0.04);
                fillShaded(cr, darker(k.cloth, 0.2), lw * 0.6);
            }
            if (k.face == Face::Sack) {
                // Straw tips poke out under the coat, from 0.15 to 0.85 of the width, each a small
                // downward triangle.
                for (int i = 0; i < 5; ++i) {
                    triangle(cr, w * (0.15 + i * 0.15), h * 0.9, w * (0.2 + i * 0.15), h * 1.0, w * (0.25 + i * 0.15), h * 0.9);
                    fillShaded(cr, hex(0xe8c860), lw * 0.4);
                }
            }
            // the neck's skin above the collar
            ellipse(cr, w * 0.42, h * 0.08, w * 0.18, h * 0.08);
            fillSoft(cr, k.skin);
            break;
        }
    }
    // Every case breaks out of the switch to reach this call, so any torso can carry the mark, and
    // it lies on top of the finished body.
    chestMark(p);
}

// Arms and legs: a limb along the box's long side, a hand or foot at its end.
void limb(const Part& p, bool leg, bool far) {
    cairo_t* cr = p.cr;
    const CreatureKind& k = p.kind;
    const double w = p.w, h = p.h, lw = p.line;
    const bool animal = k.face == Face::Wolf || k.face == Face::Boar || k.face == Face::Frog;
    // Skin colours the hand and sleeve the limb itself. The tests below run in order and later
    // ones override earlier ones, so a kind that matches none of them keeps cloth sleeves.
    Rgb skin = k.skin;
    Rgb sleeve = k.cloth;
    if (k.face == Face::Hero) sleeve = leg ? hex(0x3a4450) : k.cloth;
    // Bare arms but trousers: only the legs take the darkened cloth.
    if (k.face == Face::Zombie || k.face == Face::Goblin) sleeve = leg ? darker(k.cloth, 0.35) : skin;
    if (animal || k.face == Face::Ape || k.face == Face::Stone || k.face == Face::Tree || k.face == Face::Sprout ||
        k.face == Face::Ghost || k.face == Face::Mushroom || k.face == Face::Bird) {
        sleeve = skin;
    }
    // Has to come after the test above, which has just set the mushroom's sleeve to plain skin;
    // here both colours become the same darker shade.
    if (k.face == Face::Mushroom) sleeve = skin = darker(k.skin, 0.1);
    // The limb on the far side is darkened last, once its colours are settled, so that it recedes
    // behind the body whichever rule chose them.
    if (far) {
        skin = darker(skin, 0.25);
        sleeve = darker(sleeve, 0.25);
    }
    // The box's shape decides the pose: taller than wide, or square, hangs down, and wider than
    // tall is held out.
    if (h >= w) {
        const double t = w * 0.62;
        roundedRect(cr, (w - t) / 2, 0, t, h * 0.86, t / 2);
        fillShaded(cr, sleeve, lw);
        if (leg) {
            // Animals get a dark shade of their hide as a paw or hoof, the hero a fixed boot
            // colour, and the rest a dark shade of the trouser leg. The latter two groups differ
            // in that the boot ignores the far-side darkening.
            const Rgb shoe = animal ? darker(skin, 0.45) : (k.face == Face::Hero ? hex(0x4a3428) : darker(sleeve, 0.4));
            ellipse(cr, w * 0.38, h * 0.9, w * 0.42, h * 0.09);
            fillShaded(cr, shoe, lw);
        } else {
            // Both radii come from w, so the hand stays round however long the arm is.
            ellipse(cr, w * 0.5, h * 0.88, w * 0.36, w * 0.36);
            fillShaded(cr, skin, lw);
        }
    } else {
        // Held forward: the hand at the end the creature faces.
        const double t = h * 0.7;
        const bool right = k.facesRight;
        // The sleeve leaves 16% of the length free at the hand's end. In a 100 by 40 box facing
        // right it covers 0 to 84 and the hand is centred at 82; facing left it covers 16 to 100
        // with the hand at 18. A leg in a wide box takes this path too and ends in the same round
        // shape.
        roundedRect(cr, right ? 0 : w * 0.16, (h - t) / 2, w * 0.84, t, t / 2);
        fillShaded(cr, sleeve, lw);
        ellipse(cr, right ? w - h * 0.45 : h * 0.45, h * 0.5, h * 0.42, h * 0.42);
        fillShaded(cr, k.face == Face::Hero ? hex(0x4a3a30) : skin, lw);
    }
}

void wing(const Part& p, bool back) {
    cairo_t* cr = p.cr;
    const CreatureKind& k = p.kind;
    const double w = p.w, h = p.h, lw = p.line;
    switch (k.face) {
        case Face::Bee: {
            ellipse(cr, w * 0.5, h * 0.45, w * 0.42, h * 0.4);
            // The wing is translucent, and the rear one more so, to set it back. The fill keeps
            // the path so that the outline can be stroked on the same ellipse.
            setColour(cr, hex(0xdff4ff), back ? 0.45 : 0.65);
            cairo_fill_preserve(cr);
            setColour(cr, hex(0x5a7a9a), 0.9);
            cairo_set_line_width(cr, lw * 0.7);
            cairo_stroke(cr);
            break;
        }
        case Face::Bird:
        case Face::Crow: {
            const Rgb c = back ? darker(k.face == Face::Crow ? k.skin : k.cloth, 0.2) : (k.face == Face::Crow ? k.skin : k.cloth);
            // A bird whose cloth has a red value above 0.9 takes its feathers from skin instead: a
            // red of 0xf0 (0.94) passes, 0xe0 (0.88) does not.
            const Rgb feathers = k.face == Face::Bird && k.cloth.r > 0.9 ? k.skin : c;
            // Feathers are laid from the tip inwards, so each one overlaps the one beyond it. The
            // shoulder ellipse then covers their roots.
            for (int i = 4; i >= 0; --i) {
                ellipse(cr, w * (0.35 + i * 0.12), h * (0.55 - i * 0.08), w * 0.12, h * 0.42);
                fillShaded(cr, i % 2 ? darker(feathers, 0.1) : feathers, lw * 0.7);
            }
            ellipse(cr, w * 0.3, h * 0.75, w * 0.28, h * 0.2);
            fillShaded(cr, feathers, lw);
            break;
        }
        default: {
            // A membrane wing (dragons, bats): a bony upper edge and a scalloped trailing edge.
            const Rgb bone = back ? darker(k.skin, 0.3) : k.skin;
            const Rgb skin = back ? darker(mix(k.skin, k.cloth, 0.4), 0.25) : mix(k.skin, k.cloth, 0.4);
            cairo_move_to(cr, w * 0.1, h * 0.95);
            cairo_curve_to(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.02, w * 0.98, h * 0.05);
            cairo_curve_to(cr, w * 0.9, h * 0.35, w * 0.85, h * 0.5, w * 0.8, h * 0.6);
            // Three scallops run back from the tip, ending at x = 0.55, 0.35 and 0.15 of the
            // width, and closing the path returns to the root at 0.1.
            for (int i = 3; i >= 1; --i) {
                cairo_curve_to(cr, w * (0.2 * i + 0.05), h * 0.5, w * (0.2 * i - 0.02), h * 0.75, w * (0.2 * i - 0.05), h * 0.85);
            }
            cairo_close_path(cr);
            fillShaded(cr, skin, lw);
            // Retraces the wing's upper edge as an open path for the thick bone stroke. The points
            // must match those that begin the membrane, or the bone would drift off its edge.
            cairo_move_to(cr, w * 0.1, h * 0.95);
            cairo_curve_to(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.02, w * 0.98, h * 0.05);
            setColour(cr, bone);
            // The bone is 8% of the wing's height, so 8 for a height of 100, but never thinner
            // than the normal outline.
            cairo_set_line_width(cr, std::max(lw, h * 0.08));
            cairo_stroke(cr);
            break;
        }
    }
}

// Most tails join the body at the box's left edge and trail to the right, behind a creature that
// looks left. The ghost's hangs from the top edge instead, where its wide end meets the body.
void tail(const Part& p) {
    cairo_t* cr = p.cr;
    const CreatureKind& k = p.kind;
    const double w = p.w, h = p.h, lw = p.line;
    switch (k.face) {
        case Face::Ghost:
            cairo_move_to(cr, w * 0.1, 0);
            cairo_curve_to(cr, w * 0.2, h * 0.6, w * 0.6, h * 0.5, w * 0.95, h * 0.95);
            cairo_curve_to(cr, w * 0.7, h * 0.3, w * 0.9, h * 0.2, w * 0.9, 0);
            cairo_close_path(cr);
            fillShaded(cr, k.skin, lw);
            break;
        case Face::Snake:
            cairo_move_to(cr, 0, h * 0.1);
            cairo_curve_to(cr, w * 0.5, h * 0.1, w * 0.8, h * 0.3, w, h * 0.55);
            cairo_curve_to(cr, w * 0.7, h * 0.8, w * 0.4, h * 0.9, 0, h * 0.9);
            cairo_close_path(cr);
            fillShaded(cr, k.skin, lw);
            break;
        case Face::Dragon:
            cairo_move_to(cr, 0, h * 0.1);
            cairo_curve_to(cr, w * 0.4, h * 0.2, w * 0.6, h * 0.4, w * 0.78, h * 0.5);
            // These three points make the barbed tip: down to a spike, back to the stem, then out
            // to the right edge.
            cairo_line_to(cr, w * 0.8, h * 0.95);
            cairo_line_to(cr, w * 0.8, h * 0.5);
            cairo_line_to(cr, w, h * 0.4);
            cairo_line_to(cr, w * 0.76, h * 0.62);
            cairo_curve_to(cr, w * 0.5, h * 0.8, w * 0.3, h * 0.9, 0, h * 0.8);
            cairo_close_path(cr);
            fillShaded(cr, k.skin, lw);
            break;
        case Face::Boar:
            cairo_move_to(cr, 0, h * 0.5);
            cairo_curve_to(cr, w * 0.5, h * 0.1, w * 0.9, h * 0.2, w * 0.8, h * 0.6);
            cairo_curve_to(cr, w * 0.7, h * 0.9, w * 0.5, h * 0.7, w * 0.6, h * 0.5);
            setColour(cr, darker(k.skin, 0.2));
            // The boar's tail is an open curl drawn purely as a stroke, so this width is its
            // thickness: a quarter of the height, or the outline width if that is larger.
            cairo_set_line_width(cr, std::max(lw, h * 0.25));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        default:
            // A bushy tail (wolves, the frog's stub).
            cairo_move_to(cr, 0, h * 0.4);
            cairo_curve_to(cr, w * 0.4, 0, w * 0.9, 0, w, h * 0.35);
            cairo_curve_to(cr, w * 0.8, h * 0.7, w * 0.4, h, 0, h * 0.8);
            cairo_close_path(cr);
            fillShaded(cr, k.skin, lw);
            ellipse(cr, w * 0.85, h * 0.35, w * 0.12, h * 0.2);
            fillSoft(cr, k.cloth);
            break;
    }
}

// Draws the car's own bones and also the gun and muzzle flash for every armature. Names are
// matched exactly, except that anything containing "wheel" is a wheel; any other name draws
// nothing. It does not save the context, so colour and line settings may stay changed for the
// caller.
void carPart(cairo_t* cr, const std::string& bone, double w, double h) {
    const double m = std::min(w, h);
    const double lw = inkWidth(m) * 1.2;
    const Rgb paint = hex(0xd0582c);
    if (has(bone, "wheel")) {
        ellipse(cr, w / 2, h / 2, w * 0.48, h * 0.48);
        fillShaded(cr, hex(0x33303a), lw);
        ellipse(cr, w / 2, h / 2, w * 0.26, h * 0.26);
        fillShaded(cr, hex(0xb8c0c8), lw);
        for (int i = 0; i < 5; ++i) {
            // Five bolts, 72 degrees apart, starting on the right. Their offsets scale with w and
            // h separately, so they follow the hub when the box is not square.
            const double a = i * 2 * M_PI / 5;
            ellipse(cr, w / 2 + std::cos(a) * w * 0.14, h / 2 + std::sin(a) * h * 0.14, m * 0.03, m * 0.03);
            setColour(cr, ink());
            cairo_fill(cr);
        }
    } else if (bone == "body") {
        cairo_move_to(cr, w * 0.02, h * 0.3);
        cairo_line_to(cr, w * 0.96, h * 0.22);
        cairo_curve_to(cr, w * 1.0, h * 0.3, w * 1.0, h * 0.75, w * 0.97, h * 0.8);
        cairo_line_to(cr, w * 0.03, h * 0.82);
        cairo_close_path(cr);
        fillShaded(cr, paint, lw);
        roundedRect(cr, 0, h * 0.72, w, h * 0.16, m * 0.06);
        fillShaded(cr, hex(0x4a4650), lw);
        // The arches are dark ellipses centred low, at 0.86 h with a radius of 0.3 h, so they
        // reach below the box's bottom edge. They come after the sill in order to cut into it.
        for (double cx : {0.22, 0.78}) {   // wheel arches
            ellipse(cr, w * cx, h * 0.86, w * 0.12, h * 0.3);
            setColour(cr, hex(0x1e1a22));
            cairo_fill(cr);
        }
        cairo_move_to(cr, w * 0.5, h * 0.3);
        cairo_line_to(cr, w * 0.5, h * 0.7);
        setColour(cr, darker(paint, 0.4));
        cairo_set_line_width(cr, lw * 0.7);
        cairo_stroke(cr);
        // The headlight sits at the right end, because the car faces the opposite way to the
        // monsters.
        roundedRect(cr, w * 0.92, h * 0.34, w * 0.06, h * 0.14, m * 0.04);
        fillShaded(cr, hex(0xfff0a0), lw * 0.6);
        for (int i = 0; i < 3; ++i) {   // scrapes and rust
            ellipse(cr, w * (0.3 + i * 0.25), h * (0.45 + (i % 2) * 0.1), w * 0.03, h * 0.06);
            setColour(cr, hex(0x8a3a20), 0.7);
            cairo_fill(cr);
        }
    } else if (bone == "cabin") {
        cairo_move_to(cr, w * 0.02, h);
        cairo_line_to(cr, w * 0.12, h * 0.1);
        cairo_line_to(cr, w * 0.78, h * 0.06);
        cairo_line_to(cr, w * 0.98, h);
        cairo_close_path(cr);
        fillShaded(cr, paint, lw);
        cairo_move_to(cr, w * 0.16, h * 0.9);
        cairo_line_to(cr, w * 0.22, h * 0.25);
        cairo_line_to(cr, w * 0.72, h * 0.22);
        cairo_line_to(cr, w * 0.86, h * 0.9);
        cairo_close_path(cr);
        fillShaded(cr, hex(0x9fd4ee), lw * 0.7);
        // The pillar is stroked over the glass and divides it into two windows.
        cairo_move_to(cr, w * 0.5, h * 0.22);
        cairo_line_to(cr, w * 0.5, h * 0.9);
        setColour(cr, darker(paint, 0.3));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    } else if (bone == "plate") {
        roundedRect(cr, w * 0.06, h * 0.02, w * 0.88, h * 0.96, m * 0.2);
        fillShaded(cr, hex(0x8d98a4), lw);
        // Rivets in two columns and four rows, at 0.12, 0.37, 0.62 and 0.87 of the height.
        for (int i = 0; i < 4; ++i) {
            for (double x : {0.3, 0.7}) {
                ellipse(cr, w * x, h * (0.12 + i * 0.25), m * 0.08, m * 0.08);
                fillShaded(cr, hex(0xc8d0d8), lw * 0.4);
            }
        }
    } else if (bone == "smoke") {
        drawPuff(cr, w, h, hex(0x4a4450), 0.8);
    } else if (bone == "gun") {
        drawGun(cr, w, h, 3, true);
    } else if (bone == "muzzle") {
        drawBurst(cr, w, h, hex(0xff9a2a), hex(0xfff6a0));
    }
}

}  // namespace

// Accepts the armatures found by creatureKind plus "Car", which has no kind and is matched by its
// exact name. It is worth asking before drawCreaturePart, which treats any armature without a kind
// as the car.
bool isCreature(const std::string& armature) { return creatureKind(armature) || armature == "Car"; }

// Chooses the drawer from the bone name, with the origin at the box's top left corner. The tests
// run in order, wings before limbs, and the torso takes whatever is left over.
void drawCreaturePart(cairo_t* cr, const std::string& armature, const std::string& bone, double w, double h,
                      bool boss) {
    const CreatureKind* kind = creatureKind(armature);
    // Gun and muzzle look the same for every creature, so they go to carPart even when there is a
    // kind. Past this test the kind is known to exist and can be dereferenced.
    if (!kind || bone == "gun" || bone == "muzzle") {
        carPart(cr, bone, w, h);
        return;
    }
    cairo_save(cr);
    // Flips the head within its own box: with w = 100, a point at x = 10 lands at 90. Only the
    // head needs it, since limb reads facesRight for itself.
    if (kind->facesRight && (bone == "head")) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // A boss gets outlines 30% heavier. Since line is stored in the Part, everything the drawers
    // derive from it thickens as well.
    const Part part{cr, w, h, *kind, boss, inkWidth(std::min(w, h)) * (boss ? 1.3 : 1.0)};
    if (bone == "head") {
        head(part);
    } else if (has(bone, "wing")) {
        wing(part, has(bone, "back"));
    } else if (bone == "tail") {
        tail(part);
    } else if (has(bone, "leg") || has(bone, "arm")) {
        if (bone == "legs" && w > h) {
            // The crawler drags its legs behind it.
            const Part flat{cr, w, h, *kind, false, part.line};
            cairo_save(cr);
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
            limb(flat, true, false);
            cairo_restore(cr);
        } else {
            // A name containing "leg" gets a foot, and one containing "back" or "far" gets the
            // darker shade.
            limb(part, has(bone, "leg"), has(bone, "back") || has(bone, "far"));
        }
    } else if (bone == "neck") {
        // The radius is half the neck's width, which rounds both ends. The strip in cloth runs
        // down the left side, where the throat is.
        roundedRect(cr, w * 0.15, 0, w * 0.7, h, w * 0.35);
        fillShaded(cr, kind->skin, part.line);
        roundedRect(cr, w * 0.15, h * 0.1, w * 0.25, h * 0.8, w * 0.12);
        fillSoft(cr, kind->cloth);
    } else {
        body(part, bone);
    }
    // Pairs with the save above and undoes everything the drawers left behind: the head's
    // mirroring, the boss's downward shift and the line settings. A drawer must therefore not
    // return with an unmatched save of its own.
    cairo_restore(cr);
}

}  // namespace art
