// Bone pictures of the armatures that are not creatures: effects, pick-ups, markers and the animated
// pieces of screens. Each is chosen by armature and bone; an unknown bone is drawn by its name.
#include <algorithm>
#include <cmath>

#include "tools/art_pack/draw.h"
#include "tools/art_pack/words.h"

namespace art {
namespace {

bool has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

unsigned digitOf(const std::string& bone) {
    for (char c : bone) {
        if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    }
    return 0;
}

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
    cairo_move_to(cr, w * 0.08, h * 0.1);
    cairo_line_to(cr, w * 0.92, h * 0.9);
    cairo_move_to(cr, w * 0.92, h * 0.1);
    cairo_line_to(cr, w * 0.08, h * 0.9);
    setColour(cr, hex(0x7a4e2a));
    cairo_set_line_width(cr, std::min(w, h) * 0.1);
    cairo_stroke(cr);
    drawWords(cr, "?", w * 0.3, h * 0.2, w * 0.4, h * 0.6, hex(0xffd64a), ink());
}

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
        ellipse(cr, w * x, h * 0.45, std::min(w, h) * 0.05, std::min(w, h) * 0.05);
        setColour(cr, hex(0xff4a3a));
        cairo_fill(cr);
    }
}

void spiderLegs(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.2 + i * 0.2);
        cairo_move_to(cr, x, h * 0.1);
        cairo_curve_to(cr, x - w * 0.15, h * 0.2, x - w * 0.2, h * 0.6, x - w * 0.16, h * 0.95);
        cairo_move_to(cr, x, h * 0.1);
        cairo_curve_to(cr, x + w * 0.15, h * 0.2, x + w * 0.2, h * 0.6, x + w * 0.16, h * 0.95);
    }
    setColour(cr, hex(0x3a2e48));
    cairo_set_line_width(cr, std::max(1.5, h * 0.1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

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
        roundedRect(cr, w * 0.45, h * (0.3 + i * 0.3), w * 0.52, h * 0.2, h * 0.08);
        fillShaded(cr, hex(0x4a5040), lw);
    }
}

}  // namespace

void drawArmaturePart(cairo_t* cr, const std::string& armature, const std::string& bone, double w, double h) {
    const Rgb fireOuter = hex(0xff6a2a), fireInner = hex(0xffe070);
    const Rgb poison = hex(0x7ad03a), poisonInner = hex(0xe0ff8a);
    if (armature == "die_zombie") {
        drawCreaturePart(cr, "Zombie", bone == "arm" ? "arm_front" : bone, w, h, false);
    } else if (armature == "Gold") {
        if (bone == "coin") drawCoin(cr, w, h); else drawSparkle(cr, w, h, hex(0xfff0a0));
    } else if (armature == "Double" || armature == "X2Animation") {
        if (bone == "shine") {
            drawRays(cr, w, h, hex(0xffd84a));
        } else {
            drawWordsOnly(cr, w, h, armature == "Double" ? "Double Kill!" : "x2", hex(0xffc83a));
        }
    } else if (armature == "Guidefinger") {
        if (bone == "ring") {
            ellipse(cr, w / 2, h / 2, w * 0.44, h * 0.44);
            setColour(cr, {1, 1, 1}, 0.85);
            cairo_set_line_width(cr, std::min(w, h) * 0.08);
            cairo_stroke(cr);
        } else {
            hand(cr, w, h);
        }
    } else if (armature == "Box") {
        if (bone == "lid") { roundedRect(cr, 0, h * 0.1, w, h * 0.8, h * 0.2); fillShaded(cr, hex(0x9a6a3a), inkWidth(h)); }
        else crate(cr, w, h);
    } else if (armature == "RockBoom") {
        drawRock(cr, w, h);
    } else if (armature == "EggsSpider") {
        if (bone == "thread") { cairo_rectangle(cr, w * 0.3, 0, w * 0.4, h); setColour(cr, {1, 1, 1}, 0.7); cairo_fill(cr); }
        else if (bone == "legs") spiderLegs(cr, w, h);
        else spiderBody(cr, w, h);
    } else if (armature == "Banana") {
        drawSplash(cr, w, h, hex(0xf6d23a));
    } else if (armature == "fire" || armature == "flame") {
        drawFlame(cr, w, h, fireOuter, fireInner);
    } else if (armature == "fire_ball" || armature == "PoisonAttack") {
        const bool fire = armature == "fire_ball";
        const Rgb outer = fire ? fireOuter : poison, inner = fire ? fireInner : poisonInner;
        if (bone == "trail") drawStreak(cr, w, h, outer);
        else if (bone == "burst") drawBurst(cr, w, h, outer, inner);
        else drawFireball(cr, w, h, outer, inner);
    } else if (armature == "ice") {
        if (bone == "trail") drawStreak(cr, w, h, hex(0xbfe8ff)); else drawIceShard(cr, w, h);
    } else if (armature == "snow_effect") {
        if (bone == "block") drawIceBlock(cr, w, h); else drawSparkle(cr, w, h, hex(0xcff0ff));
    } else if (armature == "smoke_01" || armature == "smoke_hot" || armature == "QINGYAN") {
        drawPuff(cr, w, h, armature == "smoke_01" ? hex(0xd8d8dc) : hex(0x8a8a9a), 0.75);
    } else if (armature == "Exploder" || armature == "gas_cylinder") {
        if (bone == "smoke") drawPuff(cr, w, h, hex(0x5a5460), 0.8);
        else if (bone == "cloud") drawPuff(cr, w, h, hex(0xc8d05a), 0.7);
        else drawBurst(cr, w, h, fireOuter, fireInner);
    } else if (armature == "Gas_cylinder_drop") {
        drawPuff(cr, w, h, hex(0xb89a70), 0.7);
    } else if (armature == "lightningAnimation") {
        if (bone == "glare") drawGlare(cr, w, h, hex(0xa0c8ff)); else drawBolt(cr, w, h, digitOf(bone));
    } else if (armature == "arrow") {
        drawArrowVolley(cr, w, h, digitOf(bone));
    } else if (armature == "mine_effect") {
        if (bone == "blast") drawBurst(cr, w, h, fireOuter, fireInner);
        else if (bone == "light") glow(cr, w / 2, h / 2, std::max(w, h) / 2, hex(0xff3a2a), 1);
        else { ellipse(cr, w / 2, h * 0.55, w * 0.46, h * 0.4); fillShaded(cr, hex(0x4a5040), inkWidth(h)); }
    } else if (armature == "missile_effect") {
        if (bone == "flash") drawBurst(cr, w, h, fireOuter, fireInner); else turret(cr, w, h, bone == "base");
    } else if (armature == "die_ghost") {
        drawPuff(cr, w, h, hex(0xe8f0ff), 0.6);
    } else if (armature == "die_water") {
        drawSplash(cr, w, h, hex(0x6ab0e0));
    } else if (armature == "Firefly" || armature == "fly") {
        if (bone == "glow") glow(cr, w / 2, h / 2, w / 2, hex(0xd8ff6a), 0.8);
        else { ellipse(cr, w / 2, h / 2, w * 0.4, h * 0.3); setColour(cr, armature == "fly" ? ink() : hex(0xf0ff9a)); cairo_fill(cr); }
    } else if (armature == "HomeAmmo" || armature == "HomeAmmo_CN") {
        if (bone == "board") {
            drawPanel(cr, w, h, hex(0x6a4a2e), "");
        } else {
            std::string item = bone;
            item.erase(std::remove(item.begin(), item.end(), '_'), item.end());
            const std::string words = wordsFor(armature == "HomeAmmo_CN" ? item + "_CN" : item);
            const Rgb colour = bone == "item_play" ? hex(0x5ab04a) : bone == "item_exit" ? hex(0xd8443a) : hex(0xe09a2a);
            drawButton(cr, w, h, colour, words, ButtonLook::Normal);
        }
    } else if (armature == "tophomebtnAnimation" || armature == "tophomebtnCNAnimation") {
        if (bone == "shine") drawStreak(cr, w, h, {1, 1, 1});
        else drawButton(cr, w, h, hex(0xe09a2a), has(armature, "CN") ? "主页" : "Home", ButtonLook::Normal);
    } else if (armature == "training") {
        if (bone == "rays") drawRays(cr, w, h, hex(0xffe070));
        else if (bone == "lid") { roundedRect(cr, 0, 0, w, h, h * 0.4); fillShaded(cr, hex(0xc07a44), inkWidth(h)); }
        else drawChest(cr, w, h, false);
    } else if (armature == "rate") {
        // One panel for both languages: the prompt's title and words are labels.
        if (bone == "panel") drawPanel(cr, w, h, hex(0x4a6ab0), "");
        else drawStarShape(cr, w, h, hex(0xffd23a));
    } else if (armature == "loadwordAnimation") {
        drawWordsOnly(cr, w, h, "...", hex(0xffc83a));   // the word itself is a label, in either language
    } else if (armature == "WinDecoration") {
        if (bone == "laurel") laurel(cr, w, h); else drawStarShape(cr, w, h, hex(0xffd23a));
    } else if (armature == "Loading") {
        drawCreaturePart(cr, "LittleZombie", bone == "legs" ? "body" : "head", w, h, false);
    } else {
        drawNamed(cr, bone, w, h, "", "");
    }
}

}  // namespace art
