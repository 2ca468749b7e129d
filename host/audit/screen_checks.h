// The checks of one screen, from its live node tree (what drawing it would show and where touches act):
// - every touchable thing sits on its own drawn picture and nothing is drawn over its centre;
// - every label lies inside the picture it is written on and inside the screen, and overlaps no other;
// - no words (in a label or drawn into a picture) of the other language;
// - every dialog says what it is for beside its title, each button's words name what it does, and it sits
//   in the middle of the screen, never over another dialog;
// - number labels cut their digit pictures into as many cells as the pictures have glyphs;
// - nothing meant to be whole is cut by the screen edge, and no part of the screen is left bare.
// Each problem names the node and says what is wrong, one line each.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
}

namespace audit {

class PictureWords;

enum class Check { Touch, Covered, Label, Language, Dialog, Edge };
const char* checkName(Check check);

struct Problem {
    Check check;
    std::string node;
    std::string text;
};

// A button whose words must name its job: one of `words` (either language) appears in what it shows.
struct ButtonJob {
    std::string button;              // the node's name
    std::string job;                 // what it does, for the problem line ("spends a gem on stamina")
    std::vector<std::string> words;
};

// A dialog: the node its panel and buttons sit under.
struct Dialog {
    const engine::Node* node = nullptr;
    std::vector<ButtonJob> buttons;
    bool centred = true;             // its panel sits in the middle of the screen (a side panel does not)
};

struct ScreenRules {
    bool chinese = false;
    engine::Rect screen;                        // the visible area, in world coordinates
    const PictureWords* words = nullptr;        // what pictures say; null: pictures say nothing
    std::vector<Dialog> dialogs;
    // What comes and goes over the edge (a monster walking in); outside a dialog only.
    std::function<bool(const engine::Node*)> mayBeCut;
};

std::vector<Problem> checkScreen(engine::Node& root, const ScreenRules& rules);

// Latin words (two letters or more) in a text, and whether it has Chinese characters.
bool hasLatinWord(const std::string& text);
bool hasChinese(const std::string& text);

}  // namespace audit
