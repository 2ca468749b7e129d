// The words of a settings panel (the home screen's and the dialogs'): each of its three rows of check
// boxes (sound, music, language) is named at its left, and each box by its choice at its left side, in
// the language of the switch. Both panels place their boxes alike, 119 px from row to row.
#pragma once

namespace engine {
class Node;
}  // namespace engine

namespace vk::settings_words {

// The x of each row's two boxes, in the panel; the language row's boxes stand further left.
inline constexpr float SWITCH_ON_X = 290, SWITCH_OFF_X = 461, ENGLISH_X = 245, CHINESE_X = 448;
inline constexpr float ROW_STEP = 119;
inline constexpr float BOX_HALF_WIDTH = 28;
// Each row's name starts here; the middle of the rows, from the names to the right edge of the off boxes.
inline constexpr float ROW_NAME_X = 38;
inline constexpr float ROWS_MIDDLE_X = (ROW_NAME_X + SWITCH_OFF_X + BOX_HALF_WIDTH) / 2;

// Puts the row and choice labels on `panel`, the sound row's boxes at height soundRowY, in place of
// those it put there before (after a change of language); with titleY above 0, the panel's title too,
// centred at that height (a panel whose picture carries no title); the rows' words moved right by shiftX.
void showWords(engine::Node* panel, float soundRowY, float titleY = 0, float shiftX = 0);

}  // namespace vk::settings_words
