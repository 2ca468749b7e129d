/*
 * Labels the check boxes of a settings panel. showWords() throws away the node that holds its
 * earlier labels and builds a new one, so calling it again after a language change swaps every
 * word without doubling any. All heights follow from the sound row, and the words' places from the
 * box positions in the header.
 */
#include "game/scenes/settings_words.h"

#include "engine/media/label.h"
#include "game/common/words.h"

#include <string>

namespace vk::settings_words {
namespace {

constexpr float WORD_GAP = 8;
constexpr float WORD_SIZE = 18;
constexpr float TITLE_SIZE = 24;
constexpr engine::Color4B PANEL_INK = {70, 40, 24, 255};
constexpr engine::Color4B TITLE_INK = {255, 242, 200, 255};
// The name by which the next call finds and removes the labels of the last one.
constexpr const char* WORDS_NODE = "settingsWords";

// The anchor decides which way a word grows: x 0 starts it at the given point, x 1 ends it there.
// The label is returned so that a caller can recolour it.
engine::Label* word(engine::Node* parent, const std::string& text, engine::Vec2 at, engine::Vec2 anchor,
                    float size = WORD_SIZE) {
    engine::Label* label = engine::Label::create(text, size);
    label->setTextColor(PANEL_INK);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// A choice's word, ending just left of its box.
void choice(engine::Node* parent, const std::string& text, float boxX, float y) {
    // Right-aligned, so a longer translation grows away from the box: for the box at 290 the word
    // ends at 290 - 28 - 8 = 254.
    word(parent, text, {boxX - BOX_HALF_WIDTH - WORD_GAP, y}, {1, 0.5f});
}

void addRowWords(engine::Node* parent, float soundRowY) {
    // Rows go downwards: a sound row at 300 puts music at 181 and language at 62.
    const float musicRowY = soundRowY - ROW_STEP;
    const float languageRowY = musicRowY - ROW_STEP;
    word(parent, say("settings_sound", "Sound"), {ROW_NAME_X, soundRowY}, {0, 0.5f});
    word(parent, say("settings_music", "Music"), {ROW_NAME_X, musicRowY}, {0, 0.5f});
    word(parent, say("settings_language", "Language"), {ROW_NAME_X, languageRowY}, {0, 0.5f});
    for (const float y : {soundRowY, musicRowY}) {
        choice(parent, say("settings_on", "On"), SWITCH_ON_X, y);
        choice(parent, say("settings_off", "Off"), SWITCH_OFF_X, y);
    }
    choice(parent, say("settings_english", "English"), ENGLISH_X, languageRowY);
    choice(parent, say("settings_chinese", "Chinese"), CHINESE_X, languageRowY);
}

}  // namespace

void showWords(engine::Node* panel, float soundRowY, float titleY, float shiftX) {
    if (engine::Node* old = panel->getChildByName(WORDS_NODE)) old->removeFromParent();
    engine::Node* words = engine::Node::create();
    words->setName(WORDS_NODE);
    panel->addChild(words, 2);
    // The rows get a node of their own so that shiftX moves them alone; the title hangs on the
    // parent and stays centred on the panel.
    engine::Node* rows = engine::Node::create();
    rows->setPositionX(shiftX);
    words->addChild(rows);
    addRowWords(rows, soundRowY);
    if (titleY > 0) {
        word(words, say("settings_title", "Settings"), {panel->contentSize().width / 2, titleY}, {0.5f, 0.5f}, TITLE_SIZE)
            ->setTextColor(TITLE_INK);
    }
}

}  // namespace vk::settings_words
