// Chooses a drawing for each picture: bone pictures by armature and bone, atlas pictures frame by frame,
// and every other picture by its name: first the names the game is known to use, then by the category
// its name suggests (button, panel, bar, icon, card, title…), so a newly declared picture still gets a
// picture of its kind with its words.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <regex>

#include "tools/art_pack/draw.h"
#include "tools/art_pack/words.h"

namespace art {
namespace {

// Turns a picture job or an atlas frame into calls to the drawing functions. drawPicture sends
// bone pictures to the creature or armature drawings and the rest to drawNamed, which drawFrame
// also uses once it has clipped and turned the context to the frame. drawNamed tries digit strips
// first, then the list of names in drawKnown, and last drawByCategory, which ends in a fallback by
// shape. Both lists return at the first rule that fits, so the order of the rules matters: a
// narrow name has to stand above a broader one that would also match it.
std::string lower(std::string s) {
    // std::tolower is only defined for values of unsigned char and EOF. The cast keeps bytes of
    // 0x80 and above, as in UTF-8 names, from arriving as negative numbers.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Keeps what follows the last slash, so "shop/coin.png" gives "coin.png", and a path without a
// slash comes back whole.
std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A plain, case-sensitive substring test. Callers pass lower-case text, and a piece also matches
// inside a longer word: "lock" is found in "unlock". Many rules below add exclusions or depend on
// their order for that reason.
bool has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

// The first number in the text, or -1.
int numberIn(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // atoi reads on to the first character that is not a digit, so "bg12.jpg" gives 12 and
        // "level3boss.png" gives 3. Later digits in the name are ignored.
        if (std::isdigit(static_cast<unsigned char>(text[i]))) return std::atoi(text.c_str() + i);
    }
    return -1;
}

// Reads the button's state from its file name. Pressed is tested first and wins if a name carries
// words for both states.
ButtonLook lookOf(const std::string& name) {
    if (has(name, "down") || has(name, "pressed")) return ButtonLook::Pressed;
    if (has(name, "black") || has(name, "gray") || has(name, "grey") || has(name, "disable") || has(name, "unbuy")) {
        return ButtonLook::Disabled;
    }
    return ButtonLook::Normal;
}

// A digit picture without declared cells: the ten digits (the manifest's "glyphs" gives other cells).
std::string knownGlyphs(const std::string& base) {
    // Any name holding "num" counts as a digit strip. An empty result tells drawNamed to go on to
    // the other rules.
    if (has(base, "num") || has(base, "number") || has(base, "digit")) return "0123456789";
    return {};
}

// Expects a lower-case base name and compares it whole, so only these exact files get their own
// colour; every other digit strip is gold.
Rgb digitColour(const std::string& base) {
    if (base == "hitnum.png") return hex(0xff6a3a);
    if (base == "hitnumadd.png") return hex(0x6ae05a);
    if (base == "herobloodnum.png") return hex(0xfff0f0);
    return hex(0xffd64a);
}

// Runs draw in a smaller box in the middle of the picture. With w = 100 and scale 0.8 the shift is
// 10 and the callback gets a width of 80, leaving 10 on each side. The state is saved around it,
// so a callback may shift the context itself without undoing it.
void centred(cairo_t* cr, double w, double h, double scale, const std::function<void(double, double)>& draw) {
    cairo_save(cr);
    cairo_translate(cr, w * (1 - scale) / 2, h * (1 - scale) / 2);
    draw(w * scale, h * scale);
    cairo_restore(cr);
}

void bossPortrait(cairo_t* cr, double w, double h, int chapter) {
    // Chapters count from 0, and the last two share a boss. The clamp below must cover exactly the
    // length of this array.
    static const char* bosses[] = {"Dryad", "RockGiant", "ZombieKing", "ZombieKing"};
    ellipse(cr, w / 2, h / 2, w * 0.46, h * 0.46);
    fillShaded(cr, hex(0x8a2a3a), inkWidth(std::min(w, h)));
    centred(cr, w, h, 0.7, [&](double iw, double ih) {
        // The last argument is the boss flag, the same one drawPicture sets from its set of
        // bosses; here it is always on.
        drawCreaturePart(cr, bosses[std::clamp(chapter, 0, 3)], "head", iw, ih, true);
    });
}

void heroPortrait(cairo_t* cr, double w, double h, int look) {
    // Three shades, one for each look; the clamp keeps the index from 0 to 2.
    const Rgb shades[] = {hex(0x3b6fb0), hex(0xb0503b), hex(0x4f8a3a)};
    drawCard(cr, w, h, shades[std::clamp(look, 0, 2)], "", -1);
    cairo_save(cr);
    // The parts are stacked from back to front: body, head, gun. The body starts at 0.32 of the
    // height and the head ends at 0.08 + 0.28 = 0.36, so the head overlaps it at the neck and no
    // gap shows.
    cairo_translate(cr, w * 0.2, h * 0.32);
    drawCreaturePart(cr, "Hero", "body", w * 0.6, h * 0.36, false);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.28, h * 0.08);
    drawCreaturePart(cr, "Hero", "head", w * 0.44, h * 0.28, false);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.3, h * 0.5);
    // Looks count from 0 and guns from 1, so look 0 holds the shotgun, 1 the mp5 and 2 the ak47.
    drawGun(cr, w * 0.66, h * 0.14, look + 1, true);
    cairo_restore(cr);
}

// Names the game is known to use. Returns false when the name is not one of them.
bool drawKnown(cairo_t* cr, const std::string& path, double w, double h, const std::string& words) {
    // Three forms of the name are in use: name is the lower-case path, for rules that need the
    // folder; base is its last part, for most rules; and path keeps its case for the language and
    // phrase lookups.
    const std::string name = lower(path);
    const std::string base = baseName(name);
    const std::string key = nameKey(path);
    // This is -1 when the name has no digit. The branches that use it as an index or a picture
    // number first match a pattern that demands a digit in range.
    const int n = numberIn(base);
    // Words given by the caller win over the phrase looked up for the path.
    const std::string text = words.empty() ? wordsFor(path) : words;
    const auto is = [&base](const char* b) { return base == b; };

    // Matches the whole path and must stay above the later rule for gun1.png to gun6.png, which
    // goes by the base name alone and would put a panel behind the hero's gun.
    if (std::regex_match(name, std::regex("armatures/hero/gun[1-6]\\.png"))) { drawGun(cr, w, h, n, true); return true; }
    // regex_match has to fit the entire name, so "bg1_top.png" does not stop here and goes on to
    // the strip rule below.
    if (std::regex_match(base, std::regex("bg[0-3]\\.(jpg|png)"))) { drawBackground(cr, n, w, h); return true; }
    if (std::regex_match(base, std::regex("bg[0-3]_top[lr]?\\.png"))) {
        drawForegroundStrip(cr, n, w, h, has(base, "topr") ? 2.0 : 0.5);
        return true;
    }
    // The home menu's touch areas under the board's entries: a faint glow, the board shows the words.
    if (is("play.png") && has(name, "homescene/")) {
        roundedRect(cr, w * 0.04, h * 0.1, w * 0.92, h * 0.8, h * 0.3);
        setColour(cr, {1, 1, 1}, 0.14);
        cairo_fill(cr);
        return true;
    }
    if (key == "rate") { drawButton(cr, w, h, hex(0x9a5ad0), text, lookOf(base)); return true; }
    if (is("continue.png")) { drawRibbon(cr, w, h, hex(0xc8502e), isChineseVariant(path) ? "继续?" : "Continue?"); return true; }
    if (is("car.png") && has(name, "demo/")) { drawCreaturePart(cr, "Car", "body", w, h, false); return true; }
    if (is("hero.png") && has(name, "demo/")) { heroPortrait(cr, w, h, 0); return true; }
    if (is("monster.png") && has(name, "demo/")) {
        drawCard(cr, w, h, hex(0x5a8a3a), "", -1);
        centred(cr, w, h, 0.7, [&](double iw, double ih) { drawCreaturePart(cr, "Zombie", "head", iw, ih * 0.7, false); });
        return true;
    }
    if (is("homebg.jpg")) { drawHomeBackground(cr, w, h); return true; }
    // "gamebg.png" counts as the shop background only when its path mentions the shop; elsewhere
    // it goes on to the later rules.
    if (is("base_bg.png") || (is("gamebg.png") && has(name, "shop"))) { drawShopBackground(cr, w, h); return true; }
    if (has(base, "pausebtn")) { drawRoundButton(cr, w, h, hex(0x4a8ad8), "pause", lookOf(base)); return true; }
    if (is("blood.png")) { drawBarFill(cr, w, h, hex(0xe0403a)); return true; }
    if (is("blood_red.png")) { drawBarFill(cr, w, h, hex(0x8a1a2a)); return true; }
    if (is("bloodbg.png") || is("mosterbarbg.png") || is("blood_frame.png") || is("fire_bg.png") ||
        is("progress-barbg.png")) {
        drawBarFrame(cr, w, h);
        return true;
    }
    if (is("monsterbar.png")) { drawBarFill(cr, w, h, hex(0xa050d0)); return true; }
    if (is("monster_blood_bar.png")) { drawBarFill(cr, w, h, hex(0xe0403a)); return true; }
    if (is("monster_blood_bar_stop.png")) { drawBarFill(cr, w, h, hex(0x5ab0e8)); return true; }
    if (is("fire_progress.png")) { drawBarFill(cr, w, h, hex(0xff8a2a)); return true; }
    if (is("progress-bar.png")) { drawBarFill(cr, w, h, hex(0x5ad06a)); return true; }
    if (std::regex_match(base, std::regex("gun[1-6][yn]\\.png"))) {
        // Index 4 is the letter after the digit: in "gun3y.png" the characters 0 to 3 are "gun3"
        // and the next is "y". The pattern above guarantees that it is y or n.
        const bool lit = base[4] == 'y';
        roundedRect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.9, std::min(w, h) * 0.2);
        fillShaded(cr, lit ? hex(0x4a8ad8) : hex(0x5a5a66), inkWidth(std::min(w, h)) * 1.2);
        // The gun takes half the height of the inner box and is pushed down by a quarter of it,
        // which leaves a quarter above and below.
        centred(cr, w, h, 0.8, [&](double iw, double ih) { cairo_translate(cr, 0, ih * 0.25); drawGun(cr, iw, ih * 0.5, n, lit); });
        return true;
    }
    // "coinicon" is looked for in the whole path, so a folder of that name makes every picture in
    // it a coin, unless an earlier rule has taken it.
    if (has(name, "coinicon") || is("coin.png") || has(base, "gold")) { centred(cr, w, h, 0.95, [&](double a, double b) { drawCoin(cr, a, b); }); return true; }
    // The exclusion leaves "diamondflash.png" to the sparkle two rules further down.
    if (has(base, "diamond") && !has(base, "flash")) { drawGem(cr, w, h, hex(0x4ad0e8)); return true; }
    if (is("gem.png")) { drawGem(cr, w, h, hex(0x4ad0e8)); return true; }
    if (is("diamondflash.png")) { drawSparkle(cr, w, h, hex(0x9af0ff)); return true; }
    if (is("tired.png") || is("tired_end.png")) { drawStamina(cr, w, h, is("tired_end.png")); return true; }
    if (is("plus.png") || is("yellowplus.png")) { drawSymbol(cr, "+", w / 2, h / 2, std::min(w, h) * 0.9, hex(0xffd64a)); return true; }
    // A "bullet.png" under a path with "game/" is a round in the magazine. It has to be caught
    // here, because the rule for a flying bullet below takes any other file of that name.
    if (is("cartridge.png") || (is("bullet.png") && has(name, "game/"))) { drawCartridge(cr, w, h, true, false); return true; }
    if (is("cartridgecasebg.png") || is("bullet_empty.png")) { drawCartridge(cr, w, h, false, false); return true; }
    if (is("arrowclip.png")) { drawCartridge(cr, w, h, true, true); return true; }
    if (is("arrowclipempty.png")) { drawCartridge(cr, w, h, false, true); return true; }
    if (is("bullet_shootgun.png") || is("bullet.png")) { drawBullet(cr, w, h, hex(0xffc040)); return true; }
    if (is("arrow.png")) { drawArrow(cr, w, h); return true; }
    if (is("missile.png")) { drawMissile(cr, w, h); return true; }
    if (is("fireball_normal.png")) { drawFireball(cr, w, h, hex(0xff6a2a), hex(0xffe070)); return true; }
    if (is("fireball_shine.png")) { drawSparkle(cr, w, h, hex(0xffa040)); return true; }
    if (is("bee_ci.png")) { drawBullet(cr, w, h, hex(0x2b2233)); return true; }
    if (is("banana.png")) { drawBanana(cr, w, h); return true; }
    if (is("rock.png")) { drawRock(cr, w, h); return true; }
    if (is("fence.png")) { drawFence(cr, w, h); return true; }
    // The exclusions are needed because "unlock" contains "lock". Without them "unlockbtn.png"
    // would become a bare padlock and never reach the price buttons further down.
    if (has(base, "lock") && !has(base, "endless") && !has(base, "unlock") && !has(base, "btn")) { centred(cr, w, h, 0.9, [&](double a, double b) { drawLock(cr, a, b); }); return true; }
    if (is("uplv.png")) {
        // An arrow pointing up: the head fills the upper 55% at full width, and the shaft runs
        // from 0.3 to 0.7 of the width down to the bottom edge.
        cairo_move_to(cr, w / 2, 0); cairo_line_to(cr, w, h * 0.55); cairo_line_to(cr, w * 0.7, h * 0.55);
        cairo_line_to(cr, w * 0.7, h); cairo_line_to(cr, w * 0.3, h); cairo_line_to(cr, w * 0.3, h * 0.55);
        cairo_line_to(cr, 0, h * 0.55); cairo_close_path(cr);
        fillShaded(cr, hex(0x5ad06a), inkWidth(std::min(w, h)));
        return true;
    }
    // The empty box: the tick is the mark drawn over it ("equip.png").
    if (is("checkbox.png")) { drawCheckBox(cr, w, h, false); return true; }
    // The home settings board is one picture for both languages: its title and rows are labels.
    if (is("settingbannerhome.png")) { drawPanel(cr, w, h, hex(0x8a5a3a), ""); return true; }
    // The sign-in dialog's title is its own picture in each language ("signin/Text.png", "TextC.png").
    if (path == "signin/frame.png") { drawPanel(cr, w, h, hex(0x8a5a3a), ""); return true; }
    if (is("levelsign.png")) { drawRibbon(cr, w, h, hex(0xc8502e), ""); return true; }
    if (is("equip.png")) { drawRoundButton(cr, w, h, hex(0x5ab04a), "check", ButtonLook::Normal); return true; }
    // rfind with position 0 can only match at the start, so this asks whether the name begins with
    // "xbtn". A substring test would also take names that merely end that way.
    if (base.rfind("xbtn", 0) == 0) { drawRoundButton(cr, w, h, hex(0xd8443a), "x", lookOf(base)); return true; }
    if (has(base, "homebtn")) { drawRoundButton(cr, w, h, hex(0x4a8ad8), "home", lookOf(base)); return true; }
    if (has(base, "reloadbtn")) { drawRoundButton(cr, w, h, hex(0xe09a2a), "reload", lookOf(base)); return true; }
    if (has(base, "gobtn")) { drawRoundButton(cr, w, h, hex(0x5ab04a), "play", lookOf(base)); return true; }
    if (has(base, "settingbtn")) { drawRoundButton(cr, w, h, hex(0x7a6ab0), "gear", lookOf(base)); return true; }
    if (is("leftbtn.png")) { drawRoundButton(cr, w, h, hex(0xe09a2a), "left", ButtonLook::Normal); return true; }
    if (is("rightbtn.png")) { drawRoundButton(cr, w, h, hex(0xe09a2a), "right", ButtonLook::Normal); return true; }
    if (is("chooselevelbg.png") || is("countdown.png")) {
        ellipse(cr, w / 2, h / 2, w * 0.46, h * 0.46);
        fillShaded(cr, hex(0x3a3050), inkWidth(std::min(w, h)));
        return true;
    }
    // Must come before the next rule, since "big_chests" contains "chests" as well.
    if (has(base, "big_chests")) { drawChest(cr, w, h, true); return true; }
    if (has(base, "chests")) { drawChest(cr, w, h, false); return true; }
    if (std::regex_match(base, std::regex("icon[1-4](_new)?\\.png"))) {
        static const char* apps[] = {"Zombie", "WolfGrey", "FireDragon", "Ghost"};
        const Rgb tints[] = {hex(0x5a8a3a), hex(0x3a6ab0), hex(0xb0503a), hex(0x6a4a9a)};
        roundedRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, std::min(w, h) * 0.22);
        // The pattern allows 1 to 4, so n - 1 runs from 0 to 3; the mask holds the index inside
        // the four entries.
        fillShaded(cr, tints[(n - 1) & 3], inkWidth(std::min(w, h)) * 1.2);
        centred(cr, w, h, 0.7, [&](double iw, double ih) { drawCreaturePart(cr, apps[(n - 1) & 3], "head", iw, ih, false); });
        // The ribbon is drawn last, with no shift, so it lies over the top left corner: 60% of the
        // width by 30% of the height.
        if (has(base, "new")) drawRibbon(cr, w * 0.6, h * 0.3, hex(0xd8443a), "NEW");
        return true;
    }
    // Maps icon names that carry no usable number to the numbers drawProp takes. The 7 has no case
    // of its own there and reaches the default, the lightning. The map is built once, on the first
    // call.
    static const std::map<std::string, int> equipIcons = {
        {"exploder_icon.png", 1}, {"molotov_icon.png", 2}, {"bing.png", 3}, {"gas_cylinder_icon.png", 4},
        {"jianyu.png", 5}, {"stop_sign_icon.png", 6}, {"lighting_icon.png", 7}};
    if (const auto it = equipIcons.find(base); it != equipIcons.end()) {
        roundedRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, std::min(w, h) * 0.22);
        fillShaded(cr, hex(0x3a4a6a), inkWidth(std::min(w, h)) * 1.2);
        centred(cr, w, h, 0.78, [&](double iw, double ih) { drawProp(cr, iw, ih, it->second); });
        return true;
    }
    if (is("grenades.png")) { drawProp(cr, w, h, 1); return true; }
    if (is("firebottle.png")) { drawProp(cr, w, h, 2); return true; }
    if (is("littleprop.png")) { drawProp(cr, w, h, 3); return true; }
    // A "2" anywhere in the name marks the second state: the same tank with a red glow laid over
    // it.
    if (has(base, "gasbottle")) { drawProp(cr, w, h, 4); if (has(base, "2")) glow(cr, w / 2, h / 2, w / 2, hex(0xff4a2a), 0.5); return true; }
    if (has(base, "triangle")) {
        cairo_move_to(cr, w / 2, h * 0.05); cairo_line_to(cr, w * 0.95, h * 0.85); cairo_line_to(cr, w * 0.05, h * 0.85); cairo_close_path(cr);
        fillShaded(cr, has(base, "2") ? hex(0xd8302e) : hex(0xf0c030), inkWidth(std::min(w, h)) * 1.3);
        drawWords(cr, "!", w * 0.3, h * 0.3, w * 0.4, h * 0.5, hex(0xfff8e8), ink());
        return true;
    }
    if (is("plusblood.png")) { drawHeartPlus(cr, w, h); return true; }
    if (std::regex_match(base, std::regex("(little)?prop[1-7]\\.png"))) {
        // Only the large version gets a tile behind it; the "little" one stays transparent around
        // the prop. The same idea is used for the guns below.
        if (!has(base, "little")) { roundedRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.18); fillShaded(cr, hex(0x3a4a6a), inkWidth(w)); }
        centred(cr, w, h, 0.8, [&](double iw, double ih) { drawProp(cr, iw, ih, n); });
        return true;
    }
    if (std::regex_match(base, std::regex("def(ense)?[1-5]\\.png"))) {
        // The pattern accepts "def3.png" and "defense3.png" alike. Both show the same defence, and
        // only the long form has a tile.
        if (has(base, "defense")) { roundedRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.18); fillShaded(cr, hex(0x4a5a3a), inkWidth(w)); }
        centred(cr, w, h, 0.8, [&](double iw, double ih) { drawDefence(cr, iw, ih, n); });
        return true;
    }
    if (std::regex_match(base, std::regex("(little)?gun[1-6]\\.png"))) {
        if (!has(base, "little")) drawPanel(cr, w, h, hex(0x4a5a7a), "");
        // The gun uses 60% of the inner height with 20% above and below, so it sits in the middle
        // of the panel.
        centred(cr, w, h, 0.85, [&](double iw, double ih) { cairo_translate(cr, 0, ih * 0.2); drawGun(cr, iw, ih * 0.6, n, true); });
        return true;
    }
    // File names count levels from 1 and the chapter functions from 0, hence n - 1 both for the
    // colour and for the card.
    if (std::regex_match(base, std::regex("level[1-4]\\.png"))) { drawCard(cr, w, h, chapterColour(n - 1), "", n - 1); return true; }
    if (std::regex_match(base, std::regex("level[1-4]boss\\.png"))) { bossPortrait(cr, w, h, n - 1); return true; }
    if (is("fan.png")) { drawCard(cr, w, h, hex(0x5a4a6a), "?", -1); return true; }
    if (std::regex_match(base, std::regex("role[1-3]\\.png"))) { heroPortrait(cr, w, h, n - 1); return true; }
    if (has(base, "name") || is("pause.png") || is("continue.png") || is("completed.png") ||
        is("tryagain.png") || is("text.png") || is("textc.png") || has(base, "taptoshoot") || has(base, "draganddrop")) {
        drawRibbon(cr, w, h, is("tryagain.png") ? hex(0x8a4a5a) : hex(0xc8502e), text);
        return true;
    }
    if (has(base, "endlessword") || key == "rush" || has(base, "loadwordanimation")) {
        drawWordsOnly(cr, w, h, text, hex(0xffc83a));
        return true;
    }
    // The size is held to 1.5 times the height, so a long thin picture does not get a dash far too
    // thick for it.
    if (is("transverse_line.png")) { drawSymbol(cr, "-", w / 2, h / 2, std::min(w, h * 1.5), hex(0xffd64a)); return true; }
    if (is("scorebg.png")) {
        roundedRect(cr, w * 0.02, h * 0.08, w * 0.96, h * 0.84, h * 0.4);
        fillShaded(cr, hex(0x3a3050), inkWidth(h));
        return true;
    }
    if (key == "mores") {
        roundedRect(cr, 0, h * 0.02, w * 0.95, h * 0.96, w * 0.3);
        fillShaded(cr, hex(0xe09a2a), inkWidth(w));
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // The text runs upward, turned a quarter counter-clockwise about the middle of the
        // picture.
        cairo_rotate(cr, -M_PI / 2);
        // After the turn the text's width lies along the picture's height, so h and w change
        // places. For 60 by 200 the box is 180 long and 48 high and starts at -90, -24, which
        // centres it on the origin.
        drawWords(cr, text, -h * 0.45, -w * 0.4, h * 0.9, w * 0.8, hex(0xfff8e8), ink());
        cairo_restore(cr);
        return true;
    }
    // Buttons the shop writes a price on: a mark at the left, the middle left free for the digits.
    if (is("unlockbtn.png") || is("upgradebtn.png") || is("buyonebtn.png") || is("buyammobtn.png")) {
        // Blank face first, then the mark on top. The four names are compared whole, so a variant
        // with another ending does not arrive here.
        drawButton(cr, w, h, hex(0x5ab04a), "", lookOf(base));
        const double m = h * 0.62;
        cairo_save(cr);
        // The mark is 0.62 of the height. Centring leaves 0.19 above it, and a further 0.04 is
        // taken off, so it spans 0.15 to 0.77 of the height and sits slightly above the middle.
        cairo_translate(cr, w * 0.04, (h - m) / 2 - h * 0.04);
        if (is("unlockbtn.png")) drawLock(cr, m * 0.8, m);
        else if (is("buyammobtn.png")) drawCartridge(cr, m * 0.5, m, true, false);
        else drawSymbol(cr, is("upgradebtn.png") ? "up" : "+", m * 0.4, m / 2, m * 0.8, hex(0xfff0a0));
        cairo_restore(cr);
        return true;
    }
    // The rate prompt's answers: one picture for both languages, the words are labels.
    if (is("leftdialogbtn.png") || is("rightdialogbtn.png")) {
        drawButton(cr, w, h, is("leftdialogbtn.png") ? hex(0x8a8a92) : hex(0x5ab04a), "", ButtonLook::Normal);
        return true;
    }
    // The cross-promotion panel: one picture for both languages, its heading a label.
    if (is("more.png") && has(name, "moregame/")) { drawPanel(cr, w, h, hex(0x8a5a3a), ""); return true; }
    // The exit question's answers: one picture for both languages, the words are labels.
    if (has(name, "exitquestion/") && has(base, "btn")) {
        // The answer is told apart by the exact name: "nobtn.png" is red, and any other button in
        // that folder is green.
        drawButton(cr, w, h, is("nobtn.png") ? hex(0xd8443a) : hex(0x5ab04a), "", ButtonLook::Normal);
        return true;
    }
    // The stamina refill: one picture for both languages, its words a label.
    if (is("zbtn.png")) { drawButton(cr, w, h, hex(0x5ab04a), "", ButtonLook::Normal); return true; }
    // One letter longer than "buyammobtn.png" above. Both are compared whole, so each keeps its
    // own look: this one is drawn disabled, with its words.
    if (is("buyammonbtn.png")) { drawButton(cr, w, h, hex(0x5ab04a), text, ButtonLook::Disabled); return true; }
    if (key == "tabico") { drawButton(cr, w, h, hex(0x7a6ab0), text, ButtonLook::Normal); return true; }
    // Tells drawNamed to go on to drawByCategory. Nothing has been drawn at this point, since each
    // branch that draws also returns true.
    return false;
}

bool endsWith(const std::string& text, const char* end) {
    const std::string e(end);
    // The length is checked first because the sizes are unsigned: for a text shorter than the
    // ending the subtraction would wrap round to a huge position, and compare would throw.
    return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
}

// Any other picture, by the category its name suggests. Backgrounds of cards, slots and boards carry no
// words; other pictures show their phrase, or their readable name when the phrase book has none.
void drawByCategory(cairo_t* cr, const std::string& path, double w, double h, const std::string& words) {
    const std::string name = lower(baseName(path));
    // Drops the extension, so that endings such as "bg" or "on" can be tested. A name without a
    // dot stays whole, as substr then receives npos.
    const std::string stem = name.substr(0, name.find_last_of('.'));
    const bool titled = !words.empty() || hasPhrase(path);
    const std::string text = words.empty() ? wordsFor(path) : words;
    // text always comes from the given words or from wordsFor, while title is filled only when
    // there are given words or a phrase. Boards use title, so a made-up readable name is not
    // written across them.
    const std::string title = titled ? text : "";
    const Rgb colour = colourOfName(nameKey(path));
    const double aspect = w / h;
    // "bg" counts only at the end of the stem, so "titlebg.png" is a backdrop and "bgm.png" is
    // not; "background" and "frame" count anywhere.
    const bool backdrop = endsWith(stem, "bg") || has(stem, "background") || has(stem, "frame");
    // Counts bytes, not characters: three Latin letters, or one common Chinese character in UTF-8.
    const auto initials = [&text] { return text.substr(0, std::min<std::size_t>(text.size(), 3)); };
    // Size decides before any name is looked at: a picture of at least 900 by 500 is taken for a
    // full scene. The hash of the path modulo 4 picks which one.
    if (w >= 900 && h >= 500) { drawBackground(cr, static_cast<int>(nameHash(path) % 4), w, h); return; }
    // Tested before the buttons, so a name with both "tab" and "btn" becomes a tab.
    if (has(stem, "tab")) { drawTab(cr, w, h, hex(0x7a6ab0), text, lookOf(name)); return; }
    if (has(stem, "check")) { drawCheckBox(cr, w, h, endsWith(stem, "on") || has(stem, "checked")); return; }
    if (has(name, "btn") || has(name, "button")) {
        const bool no = has(name, "no") || has(name, "cancel") || has(name, "close");
        // The limits mirror each other, as 1 / 1.3 is about 0.77, so a shape and the same shape
        // turned on its side are treated alike. 100 by 80 gives 1.25 and a round button; 120 by 80
        // gives 1.5 and a wide one.
        if (aspect < 1.3 && aspect > 0.77) {
            drawRoundButton(cr, w, h, no ? hex(0xd8443a) : colour, text.size() <= 3 ? text : text.substr(0, 1), lookOf(name));
        } else {
            drawButton(cr, w, h, no ? hex(0xd8443a) : hex(0x5ab04a), text, lookOf(name));
        }
        return;
    }
    if (has(stem, "slot")) { drawSlot(cr, w, h); return; }
    if (has(name, "bar") || has(name, "progress") || has(name, "blood")) {
        // The frame and its filling are two pictures: "hpbarbg.png" gets the frame and "hpbar.png"
        // the fill.
        if (backdrop) drawBarFrame(cr, w, h); else drawBarFill(cr, w, h, colour);
        return;
    }
    if (has(name, "coin") || has(name, "gold")) { drawCoin(cr, w, h); return; }
    if (has(name, "gem") || has(name, "diamond")) { drawGem(cr, w, h, hex(0x4ad0e8)); return; }
    if (has(name, "star")) { drawStarShape(cr, w, h, hex(0xffd23a)); return; }
    if (has(name, "chest")) { drawChest(cr, w, h, has(name, "big")); return; }
    // Stands after the coins, gems, stars and chests, so an icon of one of those shows the thing
    // itself and only the rest get a disc with initials.
    if (has(name, "icon") || has(name, "ico")) { drawIconDisc(cr, w, h, colour, initials()); return; }
    if (has(name, "card") || has(name, "item")) {
        if (backdrop) drawPanel(cr, w, h, hex(0x6a4a8a), ""); else drawCard(cr, w, h, colour, text, -1);
        return;
    }
    // Backdrops are kept out, so that "titlebg.png" goes on to the boards below and does not
    // become a ribbon.
    if (!backdrop && (has(name, "title") || has(name, "word") || has(name, "text") || has(name, "name") ||
                      has(name, "label") || has(name, "tip"))) {
        drawRibbon(cr, w, h, hex(0xc8502e), text);
        return;
    }
    // With a title, 300 by 80 has an aspect of 3.75 and becomes a ribbon. 300 by 200 is a panel
    // that shows its title, and 200 by 120 is a panel without one, because it is lower than 150.
    if (backdrop || has(name, "board") || has(name, "panel") || has(name, "banner") || has(name, "dialog") ||
        has(name, "base") || has(name, "window") || has(name, "popup") || has(name, "layer")) {
        // A low, wide one is the title strip of a panel.
        if (aspect > 2.5 && h < 100 && !title.empty()) drawRibbon(cr, w, h, hex(0xc8502e), title);
        else drawPanel(cr, w, h, hex(0x8a5a3a), h >= 150 ? title : "");
        return;
    }
    // From here no word in the name has helped and only the shape counts: 300 by 100 is a ribbon,
    // 64 by 64 a disc with initials, and 400 by 300 a panel. The last call has no condition, so
    // every picture gets something.
    if (aspect > 2.2) { drawRibbon(cr, w, h, colour, text); return; }
    if (w <= 128 && h <= 128) { drawIconDisc(cr, w, h, colour, initials()); return; }
    drawPanel(cr, w, h, colour, text);
}

}  // namespace

void drawNamed(cairo_t* cr, const std::string& name, double w, double h, const std::string& words,
               const std::string& glyphs) {
    const std::string base = lower(baseName(name));
    // Declared cells win over the guess from the name, and they make a digit strip out of any
    // picture, even one that drawKnown would recognise.
    const std::string cells = glyphs.empty() ? knownGlyphs(base) : glyphs;
    if (!cells.empty()) {
        drawDigits(cr, w, h, cells, digitColour(base));
        return;
    }
    if (drawKnown(cr, name, w, h, words)) return;
    drawByCategory(cr, name, w, h, words);
}

void drawPicture(cairo_t* cr, const PictureJob& job, const std::set<std::string>& bosses) {
    // A job with a bone is drawn by armature and bone; its path, words and glyphs are not looked
    // at.
    if (!job.bone.empty()) {
        if (isCreature(job.armature)) {
            // The set of bosses matters only to creatures; for them, membership turns on the boss
            // flag.
            drawCreaturePart(cr, job.armature, job.bone, job.width, job.height, bosses.count(job.armature) > 0);
        } else {
            drawArmaturePart(cr, job.armature, job.bone, job.width, job.height);
        }
        return;
    }
    drawNamed(cr, job.path, job.width, job.height, job.words, job.glyphs);
}

void drawFrame(cairo_t* cr, const FrameJob& frame) {
    cairo_save(cr);
    // Frames share one sheet, so the clip stops glows and outlines from spilling into the
    // neighbours. It uses the size as stored in the sheet and must be set before the origin moves;
    // the restore at the end lifts it.
    cairo_rectangle(cr, frame.x, frame.y, frame.w, frame.h);
    cairo_clip(cr);
    cairo_translate(cr, frame.x, frame.y);
    double fw = frame.w, fh = frame.h;
    if (frame.rotated) {
        // Stored turned 90° clockwise: the stored piece is as wide as the frame is tall.
        std::swap(fw, fh);
        // Uses the stored width, not the swapped one. For a stored piece 40 wide and 100 tall, the
        // drawing is 100 by 40. The origin moves to the top right corner, and after the turn x
        // runs down the 100 and y runs left across the 40, filling the piece exactly. Turning
        // without this shift would put the drawing left of the frame, where the clip removes it.
        cairo_translate(cr, frame.w, 0);
        cairo_rotate(cr, M_PI / 2);
    }
    drawNamed(cr, frame.name, fw, fh, "", "");
    cairo_restore(cr);
}

}  // namespace art
