// The pack's drawings. Each function draws one kind of picture into the box (0, 0)–(w, h) of the cairo
// context (y down, as the picture is stored), in the style of style.h. drawPicture chooses among them.
#pragma once

#include <cairo.h>

#include <set>
#include <string>

#include "tools/art_pack/picture_jobs.h"
#include "tools/art_pack/style.h"

namespace art {

// Whole pictures: what a job is, by its bone or its name. An atlas picture is drawn frame by frame. A bone
// picture is drawn only for an armature with a look (looks.h).
void drawPicture(cairo_t* cr, const PictureJob& job, const std::set<std::string>& bosses);
// One frame of an atlas picture, in its place.
void drawFrame(cairo_t* cr, const FrameJob& frame);
// A picture named `name` (a path or a frame name) of this size; `words` and `glyphs` as declared.
void drawNamed(cairo_t* cr, const std::string& name, double w, double h, const std::string& words,
               const std::string& glyphs);

// Bone parts. Creatures (monsters, the hero, the car) by kind and part; the rest by armature, nothing for
// an armature without a look.
void drawCreaturePart(cairo_t* cr, const std::string& armature, const std::string& bone, double w, double h,
                      bool boss);
bool isCreature(const std::string& armature);
void drawArmaturePart(cairo_t* cr, const std::string& armature, const std::string& bone, double w, double h);

// Scenery. Chapter 0–3.
void drawBackground(cairo_t* cr, int chapter, double w, double h);
void drawForegroundStrip(cairo_t* cr, int chapter, double w, double h, double phase);
void drawHomeBackground(cairo_t* cr, double w, double h);
void drawShopBackground(cairo_t* cr, double w, double h);
Rgb chapterColour(int chapter);

// Effects.
void drawFlame(cairo_t* cr, double w, double h, Rgb outer, Rgb inner);
void drawPuff(cairo_t* cr, double w, double h, Rgb colour, double alpha);
void drawBurst(cairo_t* cr, double w, double h, Rgb outer, Rgb inner);
void drawBolt(cairo_t* cr, double w, double h, unsigned seed);
void drawIceShard(cairo_t* cr, double w, double h);
void drawIceBlock(cairo_t* cr, double w, double h);
void drawSparkle(cairo_t* cr, double w, double h, Rgb colour);
void drawStreak(cairo_t* cr, double w, double h, Rgb colour);
void drawSplash(cairo_t* cr, double w, double h, Rgb colour);
void drawGlare(cairo_t* cr, double w, double h, Rgb colour);
// Sun rays from the centre, fading out towards the edge of the box (rewards, shines).
void drawRays(cairo_t* cr, double w, double h, Rgb colour);
void drawArrow(cairo_t* cr, double w, double h);
void drawArrowVolley(cairo_t* cr, double w, double h, unsigned seed);
void drawMissile(cairo_t* cr, double w, double h);
void drawBullet(cairo_t* cr, double w, double h, Rgb colour);
void drawFireball(cairo_t* cr, double w, double h, Rgb outer, Rgb inner);

// Things: coins, gems, props, guns, icons.
void drawCoin(cairo_t* cr, double w, double h);
void drawGem(cairo_t* cr, double w, double h, Rgb colour);
void drawPill(cairo_t* cr, double w, double h);
void drawHeartPlus(cairo_t* cr, double w, double h);
// 1 shotgun, 2 mp5, 3 ak47, 4 crossbow, 5 flame thrower, 6 m42; `lit` false draws it greyed.
void drawGun(cairo_t* cr, double w, double h, int gun, bool lit);
// 1 exploder, 2 molotov, 3 ice, 4 gas cylinder, 5 arrow rain, 6 stop sign, 7 lightning.
void drawProp(cairo_t* cr, double w, double h, int prop);
// 1 rock, 2 iron plate, 3 missile turret, 4 fence, 5 mine.
void drawDefence(cairo_t* cr, double w, double h, int defence);
void drawChest(cairo_t* cr, double w, double h, bool big);
void drawLock(cairo_t* cr, double w, double h);
void drawRock(cairo_t* cr, double w, double h);
void drawFence(cairo_t* cr, double w, double h);
void drawCrown(cairo_t* cr, double x, double y, double w, double h);
void drawStarShape(cairo_t* cr, double w, double h, Rgb colour);
void drawBanana(cairo_t* cr, double w, double h);
void drawStamina(cairo_t* cr, double w, double h, bool empty);
void drawCartridge(cairo_t* cr, double w, double h, bool full, bool arrow);

// Interface.
enum class ButtonLook { Normal, Pressed, Disabled };
void drawButton(cairo_t* cr, double w, double h, Rgb colour, const std::string& words, ButtonLook look);
void drawRoundButton(cairo_t* cr, double w, double h, Rgb colour, const std::string& symbol, ButtonLook look);
void drawPanel(cairo_t* cr, double w, double h, Rgb colour, const std::string& title);
void drawBarFill(cairo_t* cr, double w, double h, Rgb colour);
void drawBarFrame(cairo_t* cr, double w, double h);
void drawRibbon(cairo_t* cr, double w, double h, Rgb colour, const std::string& words);
void drawWordsOnly(cairo_t* cr, double w, double h, const std::string& words, Rgb colour);
void drawDigits(cairo_t* cr, double w, double h, const std::string& glyphs, Rgb colour);
void drawCard(cairo_t* cr, double w, double h, Rgb colour, const std::string& title, int chapter);
void drawIconDisc(cairo_t* cr, double w, double h, Rgb colour, const std::string& words);
void drawCheckBox(cairo_t* cr, double w, double h, bool checked);
void drawTab(cairo_t* cr, double w, double h, Rgb colour, const std::string& words, ButtonLook look);
void drawSlot(cairo_t* cr, double w, double h);
void drawSymbol(cairo_t* cr, const std::string& symbol, double x, double y, double size, Rgb colour);

}  // namespace art
