/*
 * Looks for faults in the layout and wording of one screen, working from what is drawn and what
 * can be touched. ScreenCheck surveys the scene once, when it is constructed, and all its checks
 * then read those two lists, so the scene must not change in between. Most checks compare
 * rectangles, and several rely on the pieces being listed in drawing order, back to front.
 * Findings go through report, which drops repeats, and run hands them over at the end.
 */
#include "host/audit/screen_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/media/armature.h"
#include "engine/media/draw_survey.h"
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/touch_survey.h"
#include "host/audit/picture_words.h"

namespace audit {
namespace {

using engine::DrawnPiece;
using engine::Rect;
using engine::Vec2;

constexpr float kSlack = 2;   // design units a rectangle may stray before it counts

// A negative width or height counts as 0, so an inverted rectangle has no area and two negatives
// don't make a positive.
float area(const Rect& r) { return std::max(0.0f, r.size.width) * std::max(0.0f, r.size.height); }

// Rectangles that only touch share nothing: 0–10 and 10–20 give the empty rectangle, whose area is
// 0.
Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Each side may stray by the slack: against an outer 0–100 with a slack of 2, an inner -1 to 101
// passes and -3 to 100 does not.
bool inside(const Rect& inner, const Rect& outer, float slack = kSlack) {
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

Vec2 centre(const Rect& r) { return {r.midX(), r.midY()}; }

// A node is within itself. A null node or a null root gives false, so callers may pass a dialog's
// node or a picture that is not set.
bool within(const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->parent()) {
        if (node == root) return true;
    }
    return false;
}

std::string className(const engine::Node& node) {
    int status = 0;
    // The demangled name is allocated with malloc, so it has to be freed here. When demangling
    // fails the raw name is used, and freeing the null pointer does nothing.
    char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(node).name();
    std::free(demangled);
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}

std::string pictureName(const DrawnPiece& piece) {
    if (!piece.texture) return {};
    return piece.texture->key();
}

// How a problem line names a node: its name, else what it shows.
std::string describe(const engine::Node* node, const DrawnPiece* piece = nullptr) {
    if (!node) return "(nothing)";
    std::string what = className(*node);
    if (!node->name().empty()) return what + " \"" + node->name() + "\"";
    if (piece && piece->kind == DrawnPiece::Kind::Text) return what + " \"" + piece->text + "\"";
    if (piece && piece->texture) return what + " " + pictureName(*piece);
    // Reached when the caller has no piece to pass, as for a dialog or a touchable.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->texture()) {
        return what + " " + sprite->texture()->key();
    }
    return what;
}

std::string offset(Vec2 by) {
    char text[64];
    // Whole units, always with a sign: 12.4 and -3 become "(+12, -3)".
    std::snprintf(text, sizeof text, "(%+.0f, %+.0f)", by.x, by.y);
    return text;
}

// Serves one screen and one run: the surveys are not renewed, and run gives its list of problems
// away. The rules are held by reference and must outlive it.
class ScreenCheck {
public:
    ScreenCheck(engine::Node& root, const ScreenRules& rules)
        : rules_(rules), pieces_(engine::surveyDrawing(root)), touches_(engine::surveyTouches(root)) {}

    std::vector<Problem> run() {
        for (const engine::Touchable& t : touches_.touchables) checkTouchable(t);
        checkLabels();
        checkLanguage();
        for (const Dialog& dialog : rules_.dialogs) checkDialog(dialog);
        checkEdges();
        return std::move(problems_);
    }

private:
    void report(Check check, const std::string& node, const std::string& text) {
        // The kind of check is not part of the key, so the same line found by two checks is kept
        // once, under the first. Two unnamed sprites with the same picture and the same fault also
        // make one line.
        const std::string key = node + "\n" + text;
        if (!seen_.insert(key).second) return;
        problems_.push_back({check, node, text});
    }

    // What a piece's words are: a label's text, or what its picture was drawn saying.
    std::string wordsOf(const DrawnPiece& piece) const {
        if (piece.kind == DrawnPiece::Kind::Text) return piece.text;
        if (!piece.texture || !rules_.words) return {};
        return rules_.words->wordsOf(piece.texture->key(), piece.source);
    }

    // True when something later in the order takes touches at the touchable's centre, such as a
    // dialog in front. Such a touchable can't be used just now, so it is passed over and not
    // reported.
    bool blocked(const engine::Touchable& t) const {
        const Vec2 at = centre(t.world);
        return std::any_of(touches_.blockers.begin(), touches_.blockers.end(), [&](const engine::TouchBlocker& b) {
            return b.order > t.order && b.world.containsPoint(at);
        });
    }

    const engine::Node* touchableOwning(const engine::Node* node) const {
        for (const engine::Touchable& t : touches_.touchables) {
            // An area's node may be a whole layer that handles touches itself, so for an area only
            // its picture counts as its own.
            if (t.kind != engine::Touchable::Kind::Area && within(node, t.node)) return t.node;
            if (t.picture && within(node, t.picture)) return t.picture;
        }
        return nullptr;
    }

    // Some of it is on screen (a shop page beside the shown one is not).
    bool shown(const DrawnPiece& p) const { return area(intersection(p.ink, rules_.screen)) > 0; }

    // Where a touchable's own drawing starts: nothing drawn before it can cover it.
    std::size_t firstOwnPiece(const engine::Touchable& t) const {
        if (t.kind != engine::Touchable::Kind::Area) return t.order;
        for (const DrawnPiece& p : pieces_) {
            if (t.picture && within(p.node, t.picture)) return p.order;
        }
        return t.order;
    }

    // Asks in turn whether the touchable has a picture, whether its centre lies on that picture,
    // whether the two sizes agree, and whether something covers the centre. Touchables that are
    // empty, blocked or centred off screen are left out.
    void checkTouchable(const engine::Touchable& t) {
        if (area(t.world) <= 0 || !rules_.screen.containsPoint(centre(t.world)) || blocked(t)) return;
        const std::string who = t.kind == engine::Touchable::Kind::Area ? "area \"" + t.name + "\"" : describe(t.node);
        Rect ink;
        bool drawn = false;
        for (const DrawnPiece& p : pieces_) {
            if (!t.picture || !within(p.node, t.picture) || area(p.ink) <= 0) continue;
            // The first piece replaces the empty rectangle instead of being joined to it;
            // otherwise the union would stretch to the origin.
            ink = drawn ? ink.unionWith(p.ink) : p.ink;
            drawn = true;
        }
        const Vec2 at = centre(t.world);
        if (!drawn) {
            report(Check::Touch, who, "acts where nothing of its own is drawn");
            return;
        }
        if (!ink.containsPoint(at)) {
            report(Check::Touch, who, "touch area is off its picture by " + offset(at - centre(ink)));
            return;   // what lies under a misplaced area says nothing more
        }
        // A 100 × 100 area with only 60 × 60 of picture in it has 3600 of 10000 units covered,
        // less than half, and is reported.
        if (area(intersection(ink, t.world)) < 0.5f * area(t.world)) {
            report(Check::Touch, who, "touch area is over twice as large as its picture");
        }
        // The frontmost piece that shows at its centre must be its own, or something small written on it.
        const std::size_t own = firstOwnPiece(t);
        // Goes from the front backwards and stops at the touchable's own first piece, as what was
        // drawn before that can't cover it.
        for (auto it = pieces_.rbegin(); it != pieces_.rend() && it->order >= own; ++it) {
            if (!it->showsAt(at)) continue;
            // Its own drawing is the first thing met at the centre, so nothing hides it.
            if (within(it->node, t.node) || (t.picture && within(it->node, t.picture))) return;
            // The touch area grown by 4 units on each side, so a price or badge may stick out a
            // little. The slack below is 0 because this margin already allows for it.
            const Rect onIt{t.world.origin - Vec2{4, 4}, {t.world.size.width + 8, t.world.size.height + 8}};
            // Something small that belongs to another touchable still counts as a cover, since the
            // player would think he is pressing that one.
            if (inside(it->ink, onIt, 0) && !touchableOwning(it->node)) return;
            report(Check::Covered, who, "is covered at its centre by " + describe(it->node, &*it));
            return;
        }
    }

    bool isLabel(const DrawnPiece& p) const {
        // Text of nothing but spaces, tabs or line breaks, or without any ink, has no place to
        // judge.
        return p.kind == DrawnPiece::Kind::Text && area(p.ink) > 0 && p.text.find_first_not_of(" \n\t") != std::string::npos;
    }

    void checkLabels() {
        const float screenArea = area(rules_.screen);
        std::vector<const DrawnPiece*> labels;
        for (const DrawnPiece& p : pieces_) {
            if (!isLabel(p) || hidden(p)) continue;
            const std::string who = describe(p.node, &p);
            // Wholly off screen (a shop page beside the shown one) it is not shown at all.
            if (area(intersection(p.ink, rules_.screen)) <= 0) continue;
            // A tighter slack than elsewhere, 1 unit.
            if (!inside(p.ink, rules_.screen, 1)) report(Check::Label, who, "is cut by the screen edge");
            checkDigitCells(p, who);
            const DrawnPiece* on = writtenOn(p, screenArea);
            if (on && !inside(p.ink, on->ink)) report(Check::Label, who, "crosses the edge of " + describe(on->node, on));
            // Each label is compared with the ones accepted before it, so a pair is looked at once
            // and the later label is the one named.
            for (const DrawnPiece* other : labels) {
                const Rect common = intersection(p.ink, other->ink);
                // Both sides of the overlap must exceed the slack: two lines of text sharing a
                // strip 50 wide and 1 high pass.
                if (common.size.width > kSlack && common.size.height > kSlack) {
                    report(Check::Label, who, "overlaps " + describe(other->node, other));
                }
            }
            labels.push_back(&p);
        }
    }

    // Wholly under a picture drawn after it (a dialog's label under the settings panel opened over it).
    bool hidden(const DrawnPiece& label) const {
        const Vec2 at = centre(label.ink);
        for (const DrawnPiece& q : pieces_) {
            if (q.order <= label.order || q.kind != DrawnPiece::Kind::Picture) continue;
            // The picture has to enclose the whole label and also show at its middle, so a frame
            // with a hole there does not hide it.
            if (inside(label.ink, q.ink, 0) && q.showsAt(at)) return true;
        }
        return false;
    }

    // Characters and effects move; a label is never written on one.
    static bool isArmature(const DrawnPiece& p) { return dynamic_cast<const engine::Armature*>(p.node) != nullptr; }

    // What a label is written on: the smallest picture drawn before it under its middle, among its own
    // family first (its parent's subtree, then the grandparent's...), so a dialog's label is measured
    // against the dialog and not against the battle behind it.
    const DrawnPiece* writtenOn(const DrawnPiece& label, float screenArea) const {
        // The walk stops below the topmost node, whose subtree would take in the entire scene.
        for (const engine::Node* family = label.node->parent(); family && family->parent(); family = family->parent()) {
            const DrawnPiece* on = nullptr;
            for (const DrawnPiece& q : pieces_) {
                // The pieces are in drawing order, so whatever follows the label lies in front of
                // it and can't be what it is written on.
                if (&q == &label) break;
                if (q.kind != DrawnPiece::Kind::Picture || !within(q.node, family) || isArmature(q)) continue;
                // A picture over half the screen is taken for a background, whose edges say
                // nothing about the label.
                if (!q.ink.containsPoint(centre(label.ink)) || area(q.ink) > 0.5f * screenArea) continue;
                if (!on || area(q.ink) < area(on->ink)) on = &q;
            }
            if (on) return on;
            // A family with pictures of its own, none under the label: it is written beside them.
            const bool hasPictures = std::any_of(pieces_.begin(), pieces_.end(), [&](const DrawnPiece& q) {
                return &q != &label && q.kind == DrawnPiece::Kind::Picture && within(q.node, family) && !isArmature(q);
            });
            if (hasPictures) return nullptr;
        }
        return nullptr;
    }

    // A number label cuts its digit picture into equal cells; as many cells as the picture has glyphs, or
    // every digit after the first shows a piece of two ("500" reading "4|00").
    void checkDigitCells(const DrawnPiece& p, const std::string& who) {
        if (!p.texture || !rules_.words || p.source.size.width <= 0 || p.texture->isPlaceholder()) return;
        if (!dynamic_cast<const engine::LabelAtlas*>(p.node)) return;
        // The empty rectangle asks for the entry of the whole picture. The digits there are parted
        // by bars, so "0|1|2" has two bars and three glyphs.
        const std::string drawn = rules_.words->wordsOf(p.texture->key(), {});
        if (drawn.empty()) return;
        const int glyphs = static_cast<int>(std::count(drawn.begin(), drawn.end(), '|')) + 1;
        // A picture 300 pixels wide cut into sources 30 wide gives 10 cells, right for ten glyphs;
        // an eleventh glyph in the picture would be reported.
        const int cells = static_cast<int>(std::lround(p.texture->pixelsWide() / p.source.size.width));
        if (cells == glyphs) return;
        report(Check::Label, who,
               "cuts " + p.texture->key() + " into " + std::to_string(cells) + " cells, but it has " +
                   std::to_string(glyphs) + " glyphs");
    }

    void checkLanguage() {
        for (const DrawnPiece& p : pieces_) {
            if (!shown(p) || (p.kind == DrawnPiece::Kind::Text && hidden(p))) continue;
            const std::string words = wordsOf(p);
            if (words.empty()) continue;
            // In Chinese a single Latin word of two letters is enough to be reported, so "HP" is
            // and "x5" is not. In English one Chinese character is enough.
            const bool wrong = rules_.chinese ? hasLatinWord(words) : hasChinese(words);
            if (!wrong) continue;
            const char* shown = rules_.chinese ? "English" : "Chinese";
            if (p.kind == DrawnPiece::Kind::Text) {
                report(Check::Language, describe(p.node, &p), std::string("shows ") + shown + " text");
            } else {
                report(Check::Language, describe(p.node, &p), std::string("picture shows ") + shown + " words \"" + words + "\"");
            }
        }
    }

    // The place in drawing order of the first thing drawn under the node; 0 when nothing is, which
    // ranks it behind the others.
    std::size_t firstOrder(const engine::Node* node) const {
        for (const DrawnPiece& p : pieces_) {
            if (within(p.node, node)) return p.order;
        }
        return 0;
    }

    // A dialog's panel: its largest picture (the dimming behind it is a fill, not a picture).
    Rect panelOf(const Dialog& dialog) const {
        Rect panel;
        for (const DrawnPiece& p : pieces_) {
            // A dialog without pictures keeps the empty rectangle, and the tests of its centring
            // and overlap then find nothing.
            if (p.kind == DrawnPiece::Kind::Picture && within(p.node, dialog.node) && area(p.ink) > area(panel)) panel = p.ink;
        }
        return panel;
    }

    // Words a button shows: its own pictures' and the labels drawn on it.
    std::string buttonWords(const engine::Touchable& t) const {
        std::string all;
        for (const DrawnPiece& p : pieces_) {
            const bool own = within(p.node, t.node) || (t.picture && within(p.node, t.picture));
            const bool onIt = p.kind == DrawnPiece::Kind::Text && t.world.containsPoint(centre(p.ink));
            if (!own && !onIt) continue;
            const std::string words = wordsOf(p);
            if (!words.empty()) all += (all.empty() ? "" : " ") + words;
        }
        return all;
    }

    // Checks a dialog's place, its overlap with other dialogs, its own words and those of its
    // buttons. A dialog with no node is left out.
    void checkDialog(const Dialog& dialog) {
        if (!dialog.node) return;
        const std::string who = describe(dialog.node);
        // Its words, apart from the buttons': the title and at least one more that says what it is for.
        std::vector<std::string> said;
        for (const DrawnPiece& p : pieces_) {
            if (!within(p.node, dialog.node) || touchableOwning(p.node)) continue;
            const std::string words = wordsOf(p);
            // Pieces with numbers alone, such as a price, don't explain anything and are not
            // counted as words.
            if (!hasLatinWord(words) && !hasChinese(words)) continue;
            // The same words drawn twice, as for a shadow, count once; otherwise a title could
            // pass for title and body.
            if (std::find(said.begin(), said.end(), words) == said.end()) said.push_back(words);
        }
        const Rect panel = panelOf(dialog);
        if (dialog.centred && area(panel) > 0) {
            const Vec2 off = centre(panel) - centre(rules_.screen);
            // A fiftieth of the screen each way: at 1024 × 768 that is about 20 units across and
            // 15 up or down.
            if (std::abs(off.x) > 0.02f * rules_.screen.size.width || std::abs(off.y) > 0.02f * rules_.screen.size.height) {
                report(Check::Dialog, who, "is off the screen's centre by " + offset(off));
            }
        }
        for (const Dialog& other : rules_.dialogs) {
            if (&other == &dialog || !other.node || within(other.node, dialog.node)) continue;
            const Rect common = intersection(panel, panelOf(other));
            // Only the dialog that starts drawing later reports, so a pair gives one problem.
            if (area(common) > 0 && firstOrder(dialog.node) > firstOrder(other.node)) {
                report(Check::Dialog, who, "is drawn over " + describe(other.node));
            }
        }
        if (said.size() < 2) {
            report(Check::Dialog, who, said.empty() ? "says nothing" : "has a title (\"" + said.front() + "\") but no body");
        }
        for (const ButtonJob& job : dialog.buttons) {
            const engine::Touchable* button = nullptr;
            for (const engine::Touchable& t : touches_.touchables) {
                // When several touchables in the dialog have the name, the last one surveyed is
                // taken.
                if (t.name == job.button && within(t.node, dialog.node)) button = &t;
            }
            if (!button) {
                report(Check::Dialog, who, "has no button \"" + job.button + "\" that " + job.job);
                continue;
            }
            const std::string words = buttonWords(*button);
            // One of the listed words is enough, anywhere in the text and with the same capitals:
            // "Buy" is found in "Buy now" but not in "BUY". A job with no words listed is always
            // reported.
            const bool named = std::any_of(job.words.begin(), job.words.end(),
                                           [&](const std::string& w) { return words.find(w) != std::string::npos; });
            if (!named) {
                report(Check::Dialog, describe(button->node),
                       "says \"" + words + "\" but " + job.job);
            }
        }
    }

    void checkEdges() {
        const Rect& s = rules_.screen;
        for (const DrawnPiece& p : pieces_) {
            if (p.kind == DrawnPiece::Kind::Text || area(p.ink) <= 0) continue;   // labels: checked above
            // Something that spans nine tenths of the screen in either direction is taken for a
            // background, which may run over the edge: at 1024 wide, from 922 units on.
            if (p.ink.size.width >= 0.9f * s.size.width || p.ink.size.height >= 0.9f * s.size.height) continue;
            const Rect seen = intersection(p.ink, s);
            // Wholly off screen is no fault, only partly.
            if (area(seen) <= 0 || inside(p.ink, s)) continue;
            // The screen may name nodes that are allowed to be cut. The next line takes that leave
            // back inside a dialog, which must always fit.
            bool free = rules_.mayBeCut && rules_.mayBeCut(p.node);
            for (const Dialog& d : rules_.dialogs) free = free && !within(p.node, d.node);
            if (free) continue;
            report(Check::Edge, describe(p.node, &p), "is cut by the screen edge");
        }
        checkBare();
    }

    // Columns of the screen where nothing at all is drawn (a background narrower than the screen).
    void checkBare() {
        // Samples the screen in columns 8 units wide, at the middle of each, and joins
        // neighbouring bare columns into one report.
        const Rect& s = rules_.screen;
        constexpr float kStep = 8;
        float bareFrom = -1;
        // Ends the open bare stretch at x and reports it; when none is open it does nothing, so it
        // can be called after every drawn column.
        const auto close = [&](float x) {
            if (bareFrom < 0) return;
            char text[96];
            std::snprintf(text, sizeof text, "is bare at x %.0f–%.0f: nothing is drawn there", bareFrom - s.minX(),
                          x - s.minX());
            report(Check::Edge, "screen", text);
            bareFrom = -1;
        };
        for (float x = s.minX() + kStep / 2; x < s.maxX(); x += kStep) {
            bool drawn = false;
            // One hit at any of the three heights is enough, so a gap above or below a picture
            // does not make its column bare.
            for (const float f : {0.2f, 0.5f, 0.8f}) {
                const Vec2 at{x, s.minY() + f * s.size.height};
                drawn = drawn || std::any_of(pieces_.begin(), pieces_.end(), [&](const DrawnPiece& p) { return p.showsAt(at); });
            }
            // The stretch starts at the column's left edge, not at the sample. If drawing begins
            // at x 96, the samples 4 to 92 are bare and 100 is not, which gives "0–96".
            if (!drawn && bareFrom < 0) bareFrom = x - kStep / 2;
            if (drawn) close(x - kStep / 2);
        }
        // A stretch that reaches the right edge has no drawn column after it to end it.
        close(s.maxX());
    }

    const ScreenRules& rules_;
    std::vector<DrawnPiece> pieces_;
    engine::TouchSurvey touches_;
    std::vector<Problem> problems_;
    std::set<std::string> seen_;
};

}  // namespace

const char* checkName(Check check) {
    switch (check) {
        case Check::Touch: return "touch area off its picture";
        case Check::Covered: return "touchable covered";
        case Check::Label: return "label placement";
        case Check::Language: return "words of the other language";
        case Check::Dialog: return "dialog body and button words";
        case Check::Edge: return "cut by the screen edge";
    }
    return "?";
}

// Needs two ASCII letters side by side, so a lone one as in "x5" is no word. Digits, spaces and
// the bytes of Chinese characters start the count again.
bool hasLatinWord(const std::string& text) {
    int run = 0;
    for (const char c : text) {
        run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

bool hasChinese(const std::string& text) {
    // UTF-8 lead bytes 0xE4–0xE9 start the common CJK ideographs (U+4E00–U+9FFF).
    return std::any_of(text.begin(), text.end(), [](char c) {
        // char may be signed, and these bytes would then compare as negative. Continuation bytes
        // lie in 0x80–0xBF and can't match. Full-width punctuation starts with other bytes, so a
        // "，" alone is not taken for Chinese.
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xE4 && b <= 0xE9;
    });
}

// A fresh ScreenCheck for each call, so the surveys show the scene as it is at that moment.
std::vector<Problem> checkScreen(engine::Node& root, const ScreenRules& rules) { return ScreenCheck(root, rules).run(); }

}  // namespace audit
