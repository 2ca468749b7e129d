// Bone pictures of the armatures that are not creatures: effects, pick-ups, markers and the animated
// pieces of screens, each armature's own drawing chosen by its bone.
#include <algorithm>
#include <cmath>
#include <map>

#include "tools/art_pack/draw.h"
#include "tools/art_pack/looks.h"
#include "tools/art_pack/words.h"

namespace art {
namespace {

// Takes the first digit alone: a name containing 12 gives 1, and a name without digits gives 0.
// The result seeds the bolts and arrow volleys, so bones numbered differently pass different
// seeds.
unsigned digitOf(const std::string& bone) {
    for (char c : bone) {
        if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    }
    return 0;
}

// A hand pointing up, painted from the back forwards. The finger reaches down to 0.52 of the
// height and the palm starts at 0.38, so the palm hides the finger's lower end; the cuff then
// covers the bottom of the palm.
void hand(cairo_t* cr, double w, double h) {
    const double lw = inkWidth(std::min(w, h));
    roundedRect(cr, w * 0.38, h * 0.02, w * 0.2, h * 0.5, w * 0.1);
    fillShaded(cr, hex(0xf6d2b0), lw);
    roundedRect(cr, w * 0.2, h * 0.38, w * 0.62, h * 0.5, w * 0.2);
    fillShaded(cr, hex(0xf6d2b0), lw);
    roundedRect(cr, w * 0.24, h * 0.82, w * 0.54, h * 0.16, w * 0.05);
    fillShaded(cr, hex(0x4a8ad8), lw);
}

void laurel(cairo_t* cr, double w, double h) {
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 6; ++i) {
            // Runs from 0.55π to π in six steps. The first leaf sits near the bottom centre, at
            // about (0.44w, 0.86h), and the last at the far left, at (0.1w, 0.45h). The second
            // side negates the cosine, which mirrors the branch to the right.
            const double a = M_PI * (0.55 + i * 0.09);
            const double x = w / 2 + (side ? -1 : 1) * std::cos(a) * w * 0.4;
            const double y = h * 0.45 + std::sin(a) * h * 0.42;
            ellipse(cr, x, y, w * 0.06, h * 0.09);
            fillShaded(cr, hex(0x5ab04a), inkWidth(std::min(w, h)) * 0.6);
        }
    }
}

void crate(cairo_t* cr, double w, double h) {
    const double lw = inkWidth(std::min(w, h));
    roundedRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, std::min(w, h) * 0.06);
    fillShaded(cr, hex(0xb07a44), lw);
    // Both diagonals go into one path and are stroked together, so the brace has one even colour
    // where they cross. The question mark comes afterwards, or the brace would run over it.
    cairo_move_to(cr, w * 0.08, h * 0.1);
    cairo_line_to(cr, w * 0.92, h * 0.9);
    cairo_move_to(cr, w * 0.92, h * 0.1);
    cairo_line_to(cr, w * 0.08, h * 0.9);
    setColour(cr, hex(0x7a4e2a));
    cairo_set_line_width(cr, std::min(w, h) * 0.1);
    cairo_stroke(cr);
    drawWords(cr, "?", w * 0.3, h * 0.2, w * 0.4, h * 0.6, hex(0xffd64a), ink());
}

// The spider faces left. Its body spans 0.15 to 0.95 of the width and the head 0.02 to 0.38, so
// the head is painted second to lie over the body's edge.
void spiderBody(cairo_t* cr, double w, double h) {
    const double lw = inkWidth(std::min(w, h));
    ellipse(cr, w * 0.55, h * 0.55, w * 0.4, h * 0.4);
    fillShaded(cr, hex(0x4a3a5a), lw);
    ellipse(cr, w * 0.2, h * 0.5, w * 0.18, h * 0.22);
    fillShaded(cr, hex(0x3a2e48), lw);
    star(cr, w * 0.6, h * 0.5, std::min(w, h) * 0.14, std::min(w, h) * 0.06, 4);
    setColour(cr, hex(0xd83a3a));
    cairo_fill(cr);
    for (double x : {0.12, 0.22}) {
        // Both radii come from the shorter side, which keeps the eyes round in a box that is not
        // square.
        ellipse(cr, w * x, h * 0.45, std::min(w, h) * 0.05, std::min(w, h) * 0.05);
        setColour(cr, hex(0xff4a3a));
        cairo_fill(cr);
    }
}

// Four pairs of legs, each pair leaving one point near the top and bending to either side. The
// roots lie at 0.2, 0.4, 0.6 and 0.8 of the width and the feet 0.16 away, so the outermost feet
// stand at 0.04 and 0.96, inside the box.
void spiderLegs(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.2 + i * 0.2);
        cairo_move_to(cr, x, h * 0.1);
        cairo_curve_to(cr, x - w * 0.15, h * 0.2, x - w * 0.2, h * 0.6, x - w * 0.16, h * 0.95);
        cairo_move_to(cr, x, h * 0.1);
        cairo_curve_to(cr, x + w * 0.15, h * 0.2, x + w * 0.2, h * 0.6, x + w * 0.16, h * 0.95);
    }
    setColour(cr, hex(0x3a2e48));
    // The lower bound keeps the legs visible in small pictures: a height of 10 would give a width
    // of 1, and 1.5 is used instead.
    cairo_set_line_width(cr, std::max(1.5, h * 0.1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Draws one of two separate pictures: the base plate with its row of four discs, or the gun head
// with two barrels pointing right.
void turret(cairo_t* cr, double w, double h, bool base) {
    const double lw = inkWidth(std::min(w, h));
    if (base) {
        roundedRect(cr, w * 0.05, h * 0.2, w * 0.9, h * 0.75, h * 0.2);
        fillShaded(cr, hex(0x5a6270), lw);
        for (int i = 0; i < 4; ++i) {
            ellipse(cr, w * (0.2 + i * 0.2), h * 0.6, h * 0.12, h * 0.12);
            fillShaded(cr, hex(0x2e3038), lw * 0.6);
        }
        return;
    }
    roundedRect(cr, w * 0.1, h * 0.3, w * 0.45, h * 0.6, h * 0.15);
    fillShaded(cr, hex(0x6a7a5a), lw);
    for (int i = 0; i < 2; ++i) {
        // The barrels start at 0.45 of the width, inside the head that ends at 0.55, so no gap
        // shows between them. They lie at heights 0.3 to 0.5 and 0.6 to 0.8.
        roundedRect(cr, w * 0.45, h * (0.3 + i * 0.3), w * 0.52, h * 0.2, h * 0.08);
        fillShaded(cr, hex(0x4a5040), lw);
    }
}

// One drawing per armature that is not a creature, by its bone.
using PartDrawing = void (*)(cairo_t* cr, const std::string& bone, double w, double h);

// Shared by several armatures so that their fire matches. Being at namespace scope, these colours
// can be used by the lambdas in the table below, which may not capture anything.
const Rgb kFireOuter = hex(0xff6a2a), kFireInner = hex(0xffe070);
const Rgb kPoison = hex(0x7ad03a), kPoisonInner = hex(0xe0ff8a);

// A bone that is neither trail nor burst is drawn as the flying ball. The caller's colours are
// what tell fire from poison.
void drawProjectile(cairo_t* cr, const std::string& bone, double w, double h, Rgb outer, Rgb inner) {
    if (bone == "trail") drawStreak(cr, w, h, outer);
    else if (bone == "burst") drawBurst(cr, w, h, outer, inner);
    else drawFireball(cr, w, h, outer, inner);
}

// The board is a panel without words; any other bone becomes a button whose words are looked up by
// the bone's name.
void drawHomeAmmo(cairo_t* cr, const std::string& bone, double w, double h, bool chinese) {
    if (bone == "board") {
        drawPanel(cr, w, h, hex(0x6a4a2e), "");
        return;
    }
    std::string item = bone;
    // The suffix is added after the underscores are removed, so its own underscore survives:
    // item_play is looked up as itemplay, or as itemplay_CN for the Chinese armature.
    item.erase(std::remove(item.begin(), item.end(), '_'), item.end());
    const std::string words = wordsFor(chinese ? item + "_CN" : item);
    // Compared with the untouched bone name, since item has lost its underscore by now. Play is
    // green, exit red and the others orange.
    const Rgb colour = bone == "item_play" ? hex(0x5ab04a) : bone == "item_exit" ? hex(0xd8443a) : hex(0xe09a2a);
    drawButton(cr, w, h, colour, words, ButtonLook::Normal);
}

// The words matter for the button alone; the shine is a plain white streak that ignores them.
void drawHomeButton(cairo_t* cr, const std::string& bone, double w, double h, const char* words) {
    if (bone == "shine") drawStreak(cr, w, h, {1, 1, 1});
    else drawButton(cr, w, h, hex(0xe09a2a), words, ButtonLook::Normal);
}

// Serves both Exploder and gas_cylinder. Bones other than smoke and cloud get the fire burst.
void drawEffectCloud(cairo_t* cr, const std::string& bone, double w, double h) {
    if (bone == "smoke") drawPuff(cr, w, h, hex(0x5a5460), 0.8);
    else if (bone == "cloud") drawPuff(cr, w, h, hex(0xc8d05a), 0.7);
    else drawBurst(cr, w, h, kFireOuter, kFireInner);
}

// The flag changes just the body's colour, pale yellow or ink. A glow bone looks the same for
// either armature.
void drawFly(cairo_t* cr, const std::string& bone, double w, double h, bool firefly) {
    if (bone == "glow") {
        glow(cr, w / 2, h / 2, w / 2, hex(0xd8ff6a), 0.8);
        return;
    }
    ellipse(cr, w / 2, h / 2, w * 0.4, h * 0.3);
    setColour(cr, firefly ? hex(0xf0ff9a) : ink());
    cairo_fill(cr);
}

// The table is built on the first call and kept for the rest of the run. hasLook and
// drawArmaturePart both read it, so one new entry makes an armature known and drawable. Keys match
// exactly, including case. Entries are plain function pointers, so a lambda added here must not
// capture. Many entries test for one or two bones and draw the rest with a default, so a misspelt
// bone name gets the default picture instead of an error.
const std::map<std::string, PartDrawing>& partDrawings() {
    static const std::map<std::string, PartDrawing> drawings = {
        {"die_zombie", [](cairo_t* cr, const std::string& bone, double w, double h) {
             // The creature drawing is asked for arm_front where this armature says arm; other
             // bone names pass through unchanged.
             drawCreaturePart(cr, "Zombie", bone == "arm" ? "arm_front" : bone, w, h, false);
         }},
        {"Gold", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone == "coin") drawCoin(cr, w, h); else drawSparkle(cr, w, h, hex(0xfff0a0));
         }},
        {"Double", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone == "shine") drawRays(cr, w, h, hex(0xffd84a)); else drawWordsOnly(cr, w, h, "Double Kill!", hex(0xffc83a));
         }},
        {"X2Animation", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone == "shine") drawRays(cr, w, h, hex(0xffd84a)); else drawWordsOnly(cr, w, h, "x2", hex(0xffc83a));
         }},
        {"Guidefinger", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone != "ring") {
                 hand(cr, w, h);
                 return;
             }
             // The radius leaves room for the stroke: in a 100 by 100 box it is 44, and half of
             // the line width of 8 brings the outer edge to 48, short of the border at 50.
             ellipse(cr, w / 2, h / 2, w * 0.44, h * 0.44);
             setColour(cr, {1, 1, 1}, 0.85);
             cairo_set_line_width(cr, std::min(w, h) * 0.08);
             cairo_stroke(cr);
         }},
        {"Box", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone != "lid") {
                 crate(cr, w, h);
                 return;
             }
             // The lid fills the whole width and takes its ink from the height alone, as it is
             // expected to be a flat, wide picture.
             roundedRect(cr, 0, h * 0.1, w, h * 0.8, h * 0.2);
             fillShaded(cr, hex(0x9a6a3a), inkWidth(h));
         }},
        {"RockBoom", [](cairo_t* cr, const std::string&, double w, double h) { drawRock(cr, w, h); }},
        {"EggsSpider", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone == "thread") {
                 // Runs the full height without an outline, so the thread has no ink line closing
                 // it at its top or bottom.
                 cairo_rectangle(cr, w * 0.3, 0, w * 0.4, h);
                 setColour(cr, {1, 1, 1}, 0.7);
                 cairo_fill(cr);
             } else if (bone == "legs") {
                 spiderLegs(cr, w, h);
             } else {
                 spiderBody(cr, w, h);
             }
         }},
        {"Banana", [](cairo_t* cr, const std::string&, double w, double h) { drawSplash(cr, w, h, hex(0xf6d23a)); }},
        {"fire", [](cairo_t* cr, const std::string&, double w, double h) { drawFlame(cr, w, h, kFireOuter, kFireInner); }},
        {"flame", [](cairo_t* cr, const std::string&, double w, double h) { drawFlame(cr, w, h, kFireOuter, kFireInner); }},
        {"fire_ball", [](cairo_t* cr, const std::string& bone, double w, double h) {
             drawProjectile(cr, bone, w, h, kFireOuter, kFireInner);
         }},
        {"PoisonAttack", [](cairo_t* cr, const std::string& bone, double w, double h) {
             drawProjectile(cr, bone, w, h, kPoison, kPoisonInner);
         }},
        {"ice", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone == "trail") drawStreak(cr, w, h, hex(0xbfe8ff)); else drawIceShard(cr, w, h);
         }},
        {"snow_effect", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone == "block") drawIceBlock(cr, w, h); else drawSparkle(cr, w, h, hex(0xcff0ff));
         }},
        {"smoke_01", [](cairo_t* cr, const std::string&, double w, double h) { drawPuff(cr, w, h, hex(0xd8d8dc), 0.75); }},
        {"smoke_hot", [](cairo_t* cr, const std::string&, double w, double h) { drawPuff(cr, w, h, hex(0x8a8a9a), 0.75); }},
        {"QINGYAN", [](cairo_t* cr, const std::string&, double w, double h) { drawPuff(cr, w, h, hex(0x8a8a9a), 0.75); }},
        {"Exploder", drawEffectCloud},
        {"gas_cylinder", drawEffectCloud},
        {"Gas_cylinder_drop", [](cairo_t* cr, const std::string&, double w, double h) { drawPuff(cr, w, h, hex(0xb89a70), 0.7); }},
        {"lightningAnimation", [](cairo_t* cr, const std::string& bone, double w, double h) {
             // The digit in the bone's name becomes the seed, which is the one thing that differs
             // between bolts of equal size.
             if (bone == "glare") drawGlare(cr, w, h, hex(0xa0c8ff)); else drawBolt(cr, w, h, digitOf(bone));
         }},
        {"arrow", [](cairo_t* cr, const std::string& bone, double w, double h) { drawArrowVolley(cr, w, h, digitOf(bone)); }},
        {"mine_effect", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone == "blast") {
                 drawBurst(cr, w, h, kFireOuter, kFireInner);
             } else if (bone == "light") {
                 // The radius is half the longer side, so in an oblong box the light reaches past
                 // the shorter one.
                 glow(cr, w / 2, h / 2, std::max(w, h) / 2, hex(0xff3a2a), 1);
             } else {
                 ellipse(cr, w / 2, h * 0.55, w * 0.46, h * 0.4);
                 fillShaded(cr, hex(0x4a5040), inkWidth(h));
             }
         }},
        {"missile_effect", [](cairo_t* cr, const std::string& bone, double w, double h) {
             // Apart from flash, every bone goes to the turret: base gives the plate, and any
             // other name gives the gun head.
             if (bone == "flash") drawBurst(cr, w, h, kFireOuter, kFireInner); else turret(cr, w, h, bone == "base");
         }},
        {"die_ghost", [](cairo_t* cr, const std::string&, double w, double h) { drawPuff(cr, w, h, hex(0xe8f0ff), 0.6); }},
        {"die_water", [](cairo_t* cr, const std::string&, double w, double h) { drawSplash(cr, w, h, hex(0x6ab0e0)); }},
        {"Firefly", [](cairo_t* cr, const std::string& bone, double w, double h) { drawFly(cr, bone, w, h, true); }},
        {"fly", [](cairo_t* cr, const std::string& bone, double w, double h) { drawFly(cr, bone, w, h, false); }},
        {"HomeAmmo", [](cairo_t* cr, const std::string& bone, double w, double h) { drawHomeAmmo(cr, bone, w, h, false); }},
        {"HomeAmmo_CN", [](cairo_t* cr, const std::string& bone, double w, double h) { drawHomeAmmo(cr, bone, w, h, true); }},
        {"tophomebtnAnimation", [](cairo_t* cr, const std::string& bone, double w, double h) { drawHomeButton(cr, bone, w, h, "Home"); }},
        {"tophomebtnCNAnimation", [](cairo_t* cr, const std::string& bone, double w, double h) { drawHomeButton(cr, bone, w, h, "主页"); }},
        {"training", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone == "rays") {
                 drawRays(cr, w, h, hex(0xffe070));
             } else if (bone == "lid") {
                 roundedRect(cr, 0, 0, w, h, h * 0.4);
                 fillShaded(cr, hex(0xc07a44), inkWidth(h));
             } else {
                 drawChest(cr, w, h, false);
             }
         }},
        // One panel for both languages: the prompt's title and words are labels.
        {"rate", [](cairo_t* cr, const std::string& bone, double w, double h) {
             // The title is left empty, because words drawn here would be fixed in one language.
             if (bone == "panel") drawPanel(cr, w, h, hex(0x4a6ab0), ""); else drawStarShape(cr, w, h, hex(0xffd23a));
         }},
        // The word itself is a label, in either language.
        {"loadwordAnimation", [](cairo_t* cr, const std::string&, double w, double h) { drawWordsOnly(cr, w, h, "...", hex(0xffc83a)); }},
        {"WinDecoration", [](cairo_t* cr, const std::string& bone, double w, double h) {
             if (bone == "laurel") laurel(cr, w, h); else drawStarShape(cr, w, h, hex(0xffd23a));
         }},
        {"Loading", [](cairo_t* cr, const std::string& bone, double w, double h) {
             // Borrows two parts of the LittleZombie creature: the legs bone shows its body
             // drawing, and any other bone its head.
             drawCreaturePart(cr, "LittleZombie", bone == "legs" ? "body" : "head", w, h, false);
         }},
    };
    return drawings;
}

}  // namespace

// The pack tool asks this before drawing a bone picture. On false it skips the picture and removes
// an older file of that name, so an armature missing from both sources ends up as a placeholder in
// the game.
bool hasLook(const std::string& armature) { return isCreature(armature) || partDrawings().count(armature) > 0; }

// An armature that is not in the table leaves the context untouched, without an error. That
// includes creatures, whose parts come from drawCreaturePart, so a caller has to tell the two
// groups apart first.
void drawArmaturePart(cairo_t* cr, const std::string& armature, const std::string& bone, double w, double h) {
    const auto drawing = partDrawings().find(armature);
    if (drawing != partDrawings().end()) drawing->second(cr, bone, w, h);
}

}  // namespace art
