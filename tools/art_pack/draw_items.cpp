// Things the player picks up, buys or holds: coins, gems, pills, the guns, the attack props and the
// defences, chests, locks and small marks.
#include <algorithm>
#include <cmath>

#include "tools/art_pack/draw.h"

namespace art {
namespace {

// Draws small game objects as vector shapes into the caller's cairo context. A drawing builds a
// path, paints it, then goes on to the next, so the order of the calls is the stacking order: what
// comes later covers what came before. Coordinates are fractions of the w by h box at the current
// origin, so a picture can be made at different sizes; drawCrown takes a position as well.
// Functions that move, turn or scale the context wrap that in cairo_save and cairo_restore, while
// squareIn leaves its shift in place for its caller to undo. drawDefence reuses drawRock and
// drawFence inside smaller boxes.
void triangle(cairo_t* cr, double ax, double ay, double bx, double by, double cx, double cy) {
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, cx, cy);
    cairo_close_path(cr);
}

// Centres a square drawing of side m in the box.
double squareIn(cairo_t* cr, double w, double h) {
    // A 100 by 60 box gives m = 60 and a shift of 20 to the right and 0 down. The shift stays on
    // the context, so a caller saves the state first and restores it when done.
    const double m = std::min(w, h);
    cairo_translate(cr, (w - m) / 2, (h - m) / 2);
    return m;
}

}  // namespace

// Both discs follow the box, so a box that is not square gives an oval coin, while the star is
// sized from the shorter side and keeps its proportions. The rim radius of 0.46 leaves 4% of the
// box free on each side as room for the outline.
void drawCoin(cairo_t* cr, double w, double h) {
    const double lw = inkWidth(std::min(w, h));
    ellipse(cr, w / 2, h / 2, w * 0.46, h * 0.46);
    fillShaded(cr, hex(0xf0b428), lw);
    ellipse(cr, w / 2, h / 2, w * 0.32, h * 0.32);
    fillShaded(cr, hex(0xffd650), lw * 0.6);
    star(cr, w / 2, h / 2, std::min(w, h) * 0.2, std::min(w, h) * 0.09, 5);
    fillSoft(cr, hex(0xd08a18));
}

// The outline is one five-sided path with its widest points at 0.38 of the height. The two facets
// reuse those same corners, so a corner moved in the outline has to be moved in the triangles too.
void drawGem(cairo_t* cr, double w, double h, Rgb colour) {
    const double lw = inkWidth(std::min(w, h));
    cairo_move_to(cr, w * 0.25, h * 0.12);
    cairo_line_to(cr, w * 0.75, h * 0.12);
    cairo_line_to(cr, w * 0.96, h * 0.38);
    cairo_line_to(cr, w * 0.5, h * 0.94);
    cairo_line_to(cr, w * 0.04, h * 0.38);
    cairo_close_path(cr);
    fillShaded(cr, colour, lw);
    // The upper left facet is lightened with white at 35% opacity, so the gem's own colour still
    // shows through and the same code suits any colour passed in.
    triangle(cr, w * 0.25, h * 0.12, w * 0.5, h * 0.38, w * 0.04, h * 0.38);
    setColour(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    // Everything below the widest line is toned down in one triangle, laid over the shaded body
    // and therefore drawn after it.
    triangle(cr, w * 0.04, h * 0.38, w * 0.96, h * 0.38, w * 0.5, h * 0.94);
    setColour(cr, darker(colour, 0.2), 0.35);
    cairo_fill(cr);
}

void drawPill(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    const double m = squareIn(cr, w, h);
    // The origin goes to the middle of the square before the turn, because cairo rotates about the
    // origin. From here on the capsule is described around 0, 0.
    cairo_translate(cr, m / 2, m / 2);
    // Cairo's y axis points down, so a negative angle turns counter-clockwise and the left end of
    // the capsule ends up at the lower left.
    cairo_rotate(cr, -M_PI / 4);
    // The corner radius of 0.2 is half the height of 0.4, which makes the ends full half circles.
    // Turned by 45 degrees the capsule reaches 0.22 * 0.707 + 0.2, about 0.36 of m from the
    // middle, and so stays inside the half side of 0.5.
    roundedRect(cr, -m * 0.42, -m * 0.2, m * 0.84, m * 0.4, m * 0.2);
    fillShaded(cr, hex(0xf4f0ea), inkWidth(m));
    // The red half starts at the same left edge and is 0.42 long, half of 0.84, so it stops
    // exactly at the middle. It is painted over the full pale capsule.
    roundedRect(cr, -m * 0.42, -m * 0.2, m * 0.42, m * 0.4, m * 0.2);
    fillShaded(cr, hex(0xe04848), inkWidth(m));
    cairo_restore(cr);
}

void drawHeartPlus(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    const double m = squareIn(cr, w, h);
    // The path starts at the bottom tip, climbs the left side to the notch at 0.5, 0.28 and comes
    // back down the right. The right side mirrors the left: an x of 0.38 there is 0.62 here, and
    // 0.1 becomes 0.9. Change both sides together to keep the heart even.
    cairo_move_to(cr, m * 0.5, m * 0.9);
    cairo_curve_to(cr, m * 0.1, m * 0.6, m * 0.0, m * 0.3, m * 0.25, m * 0.15);
    cairo_curve_to(cr, m * 0.38, m * 0.08, m * 0.48, m * 0.18, m * 0.5, m * 0.28);
    cairo_curve_to(cr, m * 0.52, m * 0.18, m * 0.62, m * 0.08, m * 0.75, m * 0.15);
    cairo_curve_to(cr, m * 1.0, m * 0.3, m * 0.9, m * 0.6, m * 0.5, m * 0.9);
    cairo_close_path(cr);
    fillShaded(cr, hex(0xe43c4c), inkWidth(m));
    drawSymbol(cr, "+", m * 0.5, m * 0.48, m * 0.4, {1, 1, 1});
    cairo_restore(cr);
}

// The number picks the shape, and any value outside 1 to 5 gives the machine gun. With lit false
// the same shape is drawn in greys, so the two states line up exactly when one replaces the other.
void drawGun(cairo_t* cr, double w, double h, int gun, bool lit) {
    // Side views pointing right: stock at the left, muzzle at the right.
    const double lw = inkWidth(std::min(w, h * 3));
    // The colours are settled before the switch, so the cases hold only geometry and need not look
    // at lit, apart from the flame thrower's glow.
    const Rgb metal = lit ? hex(0x5a6270) : hex(0x7a7a80);
    const Rgb wood = lit ? hex(0x9a6236) : hex(0x8a8480);
    // Only guns 5 and 6 have an accent of their own; the others share a dark grey. Unlit, the gun
    // number makes no difference to the colour.
    const Rgb accent = lit ? (gun == 5 ? hex(0xe0502a) : gun == 6 ? hex(0x4a7a3a) : hex(0x3a3f48)) : hex(0x6a6a70);
    cairo_save(cr);
    // The drawing is made on a 100 x 40 grid.
    cairo_scale(cr, w / 100, h / 40);
    // Line widths are scaled along with the drawing, so the ink width is converted to grid units
    // first. With w = 200 the scale is 2 and l is half of lw, which comes out as lw again across
    // the picture. Both w and h must be above zero, since a zero scale puts the cairo context into
    // an error state.
    const double l = lw * 100 / w;
    switch (gun) {
        case 1:   // shotgun: long double barrel, pump, wooden stock
            roundedRect(cr, 30, 12, 68, 8, 3); fillShaded(cr, metal, l);
            roundedRect(cr, 30, 19, 60, 6, 3); fillShaded(cr, darker(metal, 0.2), l);
            roundedRect(cr, 55, 20, 22, 8, 3); fillShaded(cr, wood, l);
            cairo_move_to(cr, 2, 16); cairo_line_to(cr, 34, 12); cairo_line_to(cr, 36, 26); cairo_line_to(cr, 6, 34);
            cairo_close_path(cr); fillShaded(cr, wood, l);
            break;
        case 2:   // mp5: compact with a curved magazine
            roundedRect(cr, 22, 10, 56, 14, 3); fillShaded(cr, metal, l);
            roundedRect(cr, 76, 13, 20, 6, 2); fillShaded(cr, darker(metal, 0.2), l);
            cairo_move_to(cr, 52, 22); cairo_curve_to(cr, 54, 32, 58, 36, 62, 38); cairo_line_to(cr, 68, 34);
            cairo_curve_to(cr, 64, 30, 62, 26, 62, 22); cairo_close_path(cr); fillShaded(cr, accent, l);
            roundedRect(cr, 30, 22, 8, 12, 2); fillShaded(cr, accent, l);
            roundedRect(cr, 4, 12, 20, 6, 2); fillShaded(cr, accent, l);
            break;
        case 3:   // ak47: wooden stock and grip, banana magazine
            cairo_move_to(cr, 2, 14); cairo_line_to(cr, 28, 12); cairo_line_to(cr, 30, 22); cairo_line_to(cr, 4, 30);
            cairo_close_path(cr); fillShaded(cr, wood, l);
            roundedRect(cr, 26, 10, 44, 12, 2); fillShaded(cr, metal, l);
            roundedRect(cr, 68, 12, 30, 5, 2); fillShaded(cr, darker(metal, 0.2), l);
            roundedRect(cr, 56, 16, 14, 6, 2); fillShaded(cr, wood, l);
            cairo_move_to(cr, 46, 21); cairo_curve_to(cr, 48, 30, 52, 36, 58, 39); cairo_line_to(cr, 64, 35);
            cairo_curve_to(cr, 58, 31, 56, 26, 56, 21); cairo_close_path(cr); fillShaded(cr, accent, l);
            roundedRect(cr, 32, 20, 7, 12, 2); fillShaded(cr, wood, l);
            break;
        case 4:   // crossbow: a bow across the front, a bolt on the stock
            roundedRect(cr, 4, 16, 80, 8, 3); fillShaded(cr, wood, l);
            // The bow is an open curve that is stroked, not filled. Its width of 4 is in grid
            // units, so it grows with the picture and does not follow the ink width.
            cairo_move_to(cr, 78, 2); cairo_curve_to(cr, 92, 10, 92, 30, 78, 38);
            setColour(cr, metal); cairo_set_line_width(cr, 4); cairo_stroke(cr);
            // The string starts and ends on the same two points as the bow, 78, 2 and 78, 38, and
            // is pulled back to x = 60 between them.
            cairo_move_to(cr, 78, 2); cairo_line_to(cr, 60, 20); cairo_line_to(cr, 78, 38);
            setColour(cr, hex(0xe8e0d0)); cairo_set_line_width(cr, 1.2); cairo_stroke(cr);
            roundedRect(cr, 50, 14, 46, 3, 1); fillShaded(cr, hex(0xc8d0d8), l * 0.6);
            break;
        case 5:   // flame thrower: tank under a wide nozzle
            roundedRect(cr, 20, 8, 64, 12, 4); fillShaded(cr, metal, l);
            roundedRect(cr, 82, 5, 14, 18, 3); fillShaded(cr, darker(metal, 0.1), l);
            roundedRect(cr, 26, 20, 36, 16, 7); fillShaded(cr, accent, l);
            roundedRect(cr, 4, 10, 18, 10, 3); fillShaded(cr, darker(metal, 0.2), l);
            // The glow sits just past the nozzle, which ends at x = 96, at mid height: 5 + 18 / 2
            // = 14. An unlit gun has no flame.
            if (lit) glow(cr, 97, 14, 6, hex(0xffa030), 0.8);
            break;
        default:  // m42 machine gun: a barrel shroud and an ammo box
            roundedRect(cr, 16, 8, 50, 16, 3); fillShaded(cr, metal, l);
            roundedRect(cr, 64, 10, 34, 10, 3); fillShaded(cr, darker(metal, 0.25), l);
            // The holes fall at x = 70, 77, 84 and 91, inside the shroud that runs from 64 to 98,
            // and at y = 15, halfway down it.
            for (int i = 0; i < 4; ++i) { ellipse(cr, 70 + i * 7, 15, 2, 2); setColour(cr, ink()); cairo_fill(cr); }
            roundedRect(cr, 30, 22, 20, 14, 2); fillShaded(cr, accent, l);
            roundedRect(cr, 2, 12, 16, 10, 3); fillShaded(cr, darker(metal, 0.1), l);
            break;
    }
    cairo_restore(cr);
}

// Numbers 1 to 6 have their own case and any other value draws the lightning, which is how prop 7
// gets its picture. The whole drawing happens inside the centred square, so props keep their
// proportions in a long box.
void drawProp(cairo_t* cr, double w, double h, int prop) {
    cairo_save(cr);
    const double m = squareIn(cr, w, h);
    const double lw = inkWidth(m);
    switch (prop) {
        case 1:   // exploder: a round bomb with a lit fuse
            ellipse(cr, m * 0.46, m * 0.58, m * 0.36, m * 0.36); fillShaded(cr, hex(0x3a3f4a), lw);
            roundedRect(cr, m * 0.52, m * 0.16, m * 0.16, m * 0.12, m * 0.03); fillShaded(cr, hex(0x8a8f98), lw * 0.7);
            // The sparkle gets a size and no position, so the size also decides where it lands: a
            // box 1.5 m by 0.36 m has its middle at 0.75 m, 0.18 m, just right of the cap, which
            // ends at 0.68 m.
            drawSparkle(cr, m * 1.5, m * 0.36, hex(0xffa030));
            break;
        case 2:   // molotov: a bottle with a burning rag
            roundedRect(cr, m * 0.3, m * 0.36, m * 0.4, m * 0.58, m * 0.12); fillShaded(cr, hex(0x5aa04a), lw);
            roundedRect(cr, m * 0.42, m * 0.16, m * 0.16, m * 0.24, m * 0.04); fillShaded(cr, hex(0x5aa04a), lw);
            // The flame is moved into place by a shift of its own, undone at once so that the
            // label after it is measured from the square's corner again. Its box spans 0.34 to
            // 0.66, centred on the neck at 0.42 to 0.58, and is drawn after the neck to cover the
            // mouth.
            cairo_save(cr); cairo_translate(cr, m * 0.34, 0); drawFlame(cr, m * 0.32, m * 0.26, hex(0xff7a2a), hex(0xffe060)); cairo_restore(cr);
            roundedRect(cr, m * 0.32, m * 0.56, m * 0.36, m * 0.2, m * 0.04); fillShaded(cr, hex(0xe8d8b0), lw * 0.6);
            break;
        case 3:   // ice: a frost crystal
            // Three long shards at 0, 60 and 120 degrees cross in the middle and give six arms,
            // because each one reaches out on both sides.
            for (int i = 0; i < 3; ++i) {
                cairo_save(cr);
                cairo_translate(cr, m / 2, m / 2);
                cairo_rotate(cr, i * M_PI / 3);
                // Stepping back by half the shard's size of 0.9 by 0.2 puts the middle of its box
                // on the turning point. This must come after the rotation, so that the step
                // follows the turned axes.
                cairo_translate(cr, -m * 0.45, -m * 0.1);
                drawIceShard(cr, m * 0.9, m * 0.2);
                cairo_restore(cr);
            }
            break;
        case 4:   // gas cylinder: a red tank with a valve
            roundedRect(cr, m * 0.28, m * 0.22, m * 0.44, m * 0.72, m * 0.18); fillShaded(cr, hex(0xd8402e), lw);
            roundedRect(cr, m * 0.42, m * 0.08, m * 0.16, m * 0.16, m * 0.03); fillShaded(cr, hex(0x9aa2aa), lw);
            roundedRect(cr, m * 0.28, m * 0.5, m * 0.44, m * 0.1, 0); fillSoft(cr, hex(0xf0e0c0));
            break;
        case 5:   // arrow rain: three falling arrows
            drawArrowVolley(cr, m, m, 1);
            break;
        case 6:   // stop sign: a red octagon on a post
            // The post is drawn first so that the sign hides its top. The sign's lower edge is at
            // 0.4 + 0.36 * cos 22.5, about 0.73, and the post shows from there down to 0.96.
            roundedRect(cr, m * 0.46, m * 0.5, m * 0.08, m * 0.46, 0); fillShaded(cr, hex(0x9aa2aa), lw * 0.6);
            // Dropping the current point makes the first cairo_line_to of the loop act as a move,
            // so no stray line leads into the octagon.
            cairo_new_sub_path(cr);
            for (int i = 0; i < 8; ++i) {
                // Starting an eighth of pi round, at 22.5 degrees, gives the octagon flat sides at
                // the top, bottom, left and right. Starting at 0 would stand it on a corner.
                const double a = M_PI / 8 + i * M_PI / 4;
                cairo_line_to(cr, m * 0.5 + std::cos(a) * m * 0.36, m * 0.4 + std::sin(a) * m * 0.36);
            }
            cairo_close_path(cr);
            fillShaded(cr, hex(0xd8302e), lw);
            // A white bar, not a word: the same sign in both languages.
            roundedRect(cr, m * 0.26, m * 0.34, m * 0.48, m * 0.12, m * 0.03);
            fillShaded(cr, {1, 1, 1}, lw * 0.5);
            break;
        default:  // lightning: a bolt in a storm cloud
            // The cloud's box fills the upper half of the square. The bolt starts at 0.3, inside
            // that half, and is painted afterwards so that it comes out in front.
            drawPuff(cr, m, m * 0.5, hex(0x6a7a9a), 1);
            cairo_move_to(cr, m * 0.55, m * 0.3); cairo_line_to(cr, m * 0.3, m * 0.62); cairo_line_to(cr, m * 0.5, m * 0.62);
            cairo_line_to(cr, m * 0.38, m * 0.95); cairo_line_to(cr, m * 0.74, m * 0.52); cairo_line_to(cr, m * 0.54, m * 0.52);
            cairo_line_to(cr, m * 0.66, m * 0.3); cairo_close_path(cr);
            fillShaded(cr, hex(0xffd83a), lw);
            break;
    }
    cairo_restore(cr);
}

// Stretches to the whole box and leaves the transform alone, which lets drawDefence place it with
// a shift and a smaller size.
void drawRock(cairo_t* cr, double w, double h) {
    const double lw = inkWidth(std::min(w, h));
    cairo_move_to(cr, w * 0.05, h * 0.9);
    cairo_line_to(cr, w * 0.12, h * 0.4);
    cairo_line_to(cr, w * 0.4, h * 0.1);
    cairo_line_to(cr, w * 0.75, h * 0.15);
    cairo_line_to(cr, w * 0.95, h * 0.5);
    cairo_line_to(cr, w * 0.92, h * 0.92);
    cairo_close_path(cr);
    fillShaded(cr, hex(0x8a8278), lw);
    // The crease is an open line from the outline's peak at 0.4, 0.1 to its right corner at 0.95,
    // 0.5. It uses the outline's own points, so the two stay joined only if they are changed
    // together.
    cairo_move_to(cr, w * 0.4, h * 0.1);
    cairo_line_to(cr, w * 0.5, h * 0.5);
    cairo_line_to(cr, w * 0.95, h * 0.5);
    setColour(cr, darker(hex(0x8a8278), 0.3));
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
}

void drawFence(cairo_t* cr, double w, double h) {
    const double lw = inkWidth(std::min(w, h));
    for (int i = 0; i < 3; ++i) {
        // Pickets start at 0.08, 0.38 and 0.68 of the width and are 0.24 wide. That leaves gaps of
        // 0.06 between them and an even margin of 0.08 at both ends.
        const double x = w * (0.08 + i * 0.3);
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x, h * 0.12);
        cairo_line_to(cr, x + w * 0.12, 0);
        cairo_line_to(cr, x + w * 0.24, h * 0.12);
        cairo_line_to(cr, x + w * 0.24, h);
        cairo_close_path(cr);
        fillShaded(cr, hex(0xa87a4a), lw);
    }
    // The rails come after the pickets so that they run across the front. Their corner radius of 2
    // is a fixed length and does not grow with the box.
    for (double y : {0.3, 0.7}) {
        roundedRect(cr, 0, h * y, w, h * 0.08, 2);
        fillShaded(cr, hex(0x8a6038), lw);
    }
}

// Numbers 1 to 4 have their own case and any other value draws the last shape. Cases 1 and 4 shift
// the context without saving it themselves; the restore at the end undoes that together with the
// centring.
void drawDefence(cairo_t* cr, double w, double h, int defence) {
    cairo_save(cr);
    const double m = squareIn(cr, w, h);
    switch (defence) {
        case 1: cairo_translate(cr, m * 0.1, m * 0.2); drawRock(cr, m * 0.8, m * 0.65); break;
        case 2:
            roundedRect(cr, m * 0.15, m * 0.1, m * 0.7, m * 0.8, m * 0.1); fillShaded(cr, hex(0x8d98a4), inkWidth(m));
            // All six rivets are gathered into one path, in rows at 0.25, 0.5 and 0.75 of the
            // square, and filled together on the next line.
            for (int i = 0; i < 3; ++i) { ellipse(cr, m * 0.3, m * (0.25 + i * 0.25), m * 0.04, m * 0.04); ellipse(cr, m * 0.7, m * (0.25 + i * 0.25), m * 0.04, m * 0.04); }
            setColour(cr, hex(0xdde4ea)); cairo_fill(cr);
            break;
        case 3:
            roundedRect(cr, m * 0.15, m * 0.62, m * 0.7, m * 0.3, m * 0.06); fillShaded(cr, hex(0x5a6270), inkWidth(m));
            // The missile's box ends at 0.3 + 0.3 = 0.6 of the square, just above the base, which
            // begins at 0.62.
            cairo_save(cr); cairo_translate(cr, m * 0.2, m * 0.3); drawMissile(cr, m * 0.7, m * 0.3); cairo_restore(cr);
            break;
        case 4: cairo_translate(cr, m * 0.1, m * 0.1); drawFence(cr, m * 0.8, m * 0.8); break;
        default:
            ellipse(cr, m * 0.5, m * 0.65, m * 0.4, m * 0.18); fillShaded(cr, hex(0x4a5040), inkWidth(m));
            ellipse(cr, m * 0.5, m * 0.56, m * 0.1, m * 0.06); fillShaded(cr, hex(0xff4a3a), inkWidth(m) * 0.6);
            glow(cr, m * 0.5, m * 0.56, m * 0.18, hex(0xff4a3a), 0.6);
            break;
    }
    cairo_restore(cr);
}

void drawChest(cairo_t* cr, double w, double h, bool big) {
    const double m = std::min(w, h);
    const double lw = inkWidth(m);
    // The glow comes first so that it shines out from behind the chest, and it is the only
    // difference between a big and a small one.
    if (big) glow(cr, w / 2, h / 2, std::max(w, h) * 0.5, hex(0xffe070), 0.6);
    roundedRect(cr, w * 0.1, h * 0.42, w * 0.8, h * 0.5, m * 0.06);
    fillShaded(cr, hex(0xa8643a), lw);
    // The lid begins at 0.45, a little below the body's top at 0.42, so no gap shows at the seam.
    // The control points lie at 0.1, but the curve itself only rises to 0.45 * 0.25 + 0.1 * 0.75,
    // about 0.19.
    cairo_move_to(cr, w * 0.1, h * 0.45);
    cairo_curve_to(cr, w * 0.1, h * 0.1, w * 0.9, h * 0.1, w * 0.9, h * 0.45);
    cairo_close_path(cr);
    fillShaded(cr, hex(0xc07a44), lw);
    for (double x : {0.22, 0.7}) {
        cairo_rectangle(cr, w * x, h * 0.2, w * 0.08, h * 0.72);
        fillShaded(cr, hex(0xf0c040), lw * 0.5);
    }
    // The latch spans 0.40 to 0.58 of the height, across the seam, and must be drawn after both
    // lid and body.
    roundedRect(cr, w * 0.43, h * 0.4, w * 0.14, h * 0.18, m * 0.03);
    fillShaded(cr, hex(0xf0c040), lw * 0.7);
}

void drawLock(cairo_t* cr, double w, double h) {
    const double m = std::min(w, h);
    const double lw = inkWidth(m);
    // With y pointing down, the arc from pi to 2 pi runs over the top from left to right.
    // cairo_arc joins itself to a current point if there is one, so the path must be empty here.
    cairo_arc(cr, w / 2, h * 0.42, w * 0.26, M_PI, 2 * M_PI);
    setColour(cr, hex(0x9aa2aa));
    cairo_set_line_width(cr, w * 0.12);
    // Keeping the path lets the same arc be stroked again as a thin ink line along the middle of
    // the shackle.
    cairo_stroke_preserve(cr);
    setColour(cr, ink());
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    // The body starts at the height where the shackle ends and is painted over the ends of the
    // arc.
    roundedRect(cr, w * 0.12, h * 0.42, w * 0.76, h * 0.54, m * 0.1);
    fillShaded(cr, hex(0xf0b428), lw);
    ellipse(cr, w / 2, h * 0.64, m * 0.08, m * 0.08);
    setColour(cr, ink());
    cairo_fill(cr);
}

// Takes a corner as well as a size, so a caller can set it on another picture without shifting the
// context first.
void drawCrown(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + h * 0.3);
    cairo_line_to(cr, x + w * 0.25, y + h * 0.6);
    cairo_line_to(cr, x + w * 0.5, y);
    cairo_line_to(cr, x + w * 0.75, y + h * 0.6);
    cairo_line_to(cr, x + w, y + h * 0.3);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    // The ink width is worked out from twice the shorter side, so a crown 40 by 20 is inked like a
    // picture 40 across.
    fillShaded(cr, hex(0xf4c430), inkWidth(std::min(w, h) * 2));
    ellipse(cr, x + w * 0.5, y + h * 0.7, std::min(w, h) * 0.14, std::min(w, h) * 0.14);
    setColour(cr, hex(0xd8304a));
    cairo_fill(cr);
}

void drawStarShape(cairo_t* cr, double w, double h, Rgb colour) {
    const double m = std::min(w, h);
    // The centre lies a little below the middle. In a square box the outer radius spans 0.53 -
    // 0.46 = 0.07 to 0.53 + 0.46 = 0.99 of the height, so it stays within the box.
    star(cr, w / 2, h * 0.53, m * 0.46, m * 0.2, 5);
    fillShaded(cr, colour, inkWidth(m));
}

void drawBanana(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.1, h * 0.2);
    // The first curve is the deep outer side, with control points at 0.9. The second returns to
    // the start with controls at 0.6, and the space between the two is the fruit.
    cairo_curve_to(cr, w * 0.2, h * 0.9, w * 0.8, h * 0.9, w * 0.92, h * 0.3);
    cairo_curve_to(cr, w * 0.7, h * 0.6, w * 0.35, h * 0.6, w * 0.1, h * 0.2);
    cairo_close_path(cr);
    fillShaded(cr, hex(0xf6d23a), inkWidth(std::min(w, h)));
}

void drawStamina(cairo_t* cr, double w, double h, bool empty) {
    cairo_save(cr);
    const double m = squareIn(cr, w, h);
    // The bolt touches the top and bottom of the square, so there is no margin there for the
    // outline. Full and empty share this shape and differ only in colour.
    cairo_move_to(cr, m * 0.6, 0);
    cairo_line_to(cr, m * 0.15, m * 0.58);
    cairo_line_to(cr, m * 0.45, m * 0.58);
    cairo_line_to(cr, m * 0.35, m);
    cairo_line_to(cr, m * 0.85, m * 0.4);
    cairo_line_to(cr, m * 0.55, m * 0.4);
    cairo_close_path(cr);
    fillShaded(cr, empty ? hex(0x8a8a90) : hex(0x5ad06a), inkWidth(m));
    cairo_restore(cr);
}

void drawCartridge(cairo_t* cr, double w, double h, bool full, bool arrow) {
    // The floor of 0.6 keeps the outline visible on very small rounds, where 70% of the normal ink
    // width could fade away.
    const double lw = std::max(0.6, inkWidth(std::min(w, h)) * 0.7);
    if (arrow) {
        // An empty arrow is a plain translucent slot, not a grey arrow. The early returns keep the
        // arrow branch apart from the bullet shape below.
        if (!full) {
            roundedRect(cr, w * 0.3, h * 0.05, w * 0.4, h * 0.9, w * 0.2);
            setColour(cr, hex(0x3a3440), 0.6);
            cairo_fill(cr);
            return;
        }
        cairo_save(cr);
        drawArrow(cr, w, h);
        cairo_restore(cr);
        return;
    }
    roundedRect(cr, w * 0.1, h * 0.3, w * 0.8, h * 0.68, w * 0.15);
    fillShaded(cr, full ? hex(0xd8a030) : hex(0x4a4650), lw);
    // The tip starts at 0.32, just inside the case that begins at 0.3, so the two overlap. With
    // controls at 0 the curve peaks at 0.32 * 0.25 = 0.08 of the height.
    cairo_move_to(cr, w * 0.1, h * 0.32);
    cairo_curve_to(cr, w * 0.1, h * 0.0, w * 0.9, h * 0.0, w * 0.9, h * 0.32);
    cairo_close_path(cr);
    fillShaded(cr, full ? hex(0xc87a3a) : hex(0x3a3640), lw);
}

}  // namespace art
