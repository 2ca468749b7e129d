/*
 * Builds the text part of dialogs and picks the picture and sentence for each endless mode notice.
 * The picture and the body are made by separate calls, so a caller must pass the same notice to
 * both for them to agree.
 */
#include "game/common/dialog_text.h"

#include "engine/media/label.h"
#include "game/common/language.h"
#include "game/common/words.h"

namespace vk {

namespace {
constexpr engine::Color4B BODY_INK = {70, 40, 24, 255};
constexpr int BODY_Z = 2;
}  // namespace

engine::Label* addDialogBody(engine::Node* dialog, const std::string& text, const engine::Rect& box, float fontSize) {
    engine::Label* body = engine::Label::createWithTTF(text, "", fontSize, box.size, engine::TextHAlignment::Center,
                                                       engine::TextVAlignment::Center);
    body->setTextColor(BODY_INK);
    // The anchor is the label's middle, so placing it at the box's midpoint centres the text area
    // on the box.
    body->setAnchorPoint({0.5f, 0.5f});
    body->setPosition(box.midX(), box.midY());
    body->setName("body");
    dialog->addChild(body, BODY_Z);
    return body;
}

std::string endlessNoticePicture(EndlessNotice notice) {
    switch (notice) {
        case EndlessNotice::Unlocked:
            return if_china ? "ShopSceneC/endlessmodeunlockcn.png" : "ChooseScene2/endlessmodeunlocken.png";
        case EndlessNotice::Locked:
            return if_china ? "ShopSceneC/endlesslockcn.png" : "ChooseScene2/endlesslocken.png";
        // Used up leaves the switch for the final return, so every path yields a picture.
        case EndlessNotice::UsedUp:
            break;
    }
    return if_china ? "ShopSceneC/endlessovercn.png" : "ChooseScene2/endlessoveren.png";
}

void addEndlessNoticeBody(engine::Node* notice, EndlessNotice which) {
    std::string text;
    switch (which) {
        case EndlessNotice::Unlocked:
            // The level, run count and stamina cost are written into these sentences rather than
            // computed, so they must be edited when those rules change.
            text = say("endless_body_unlocked",
                       "You beat level 1-5: the endless mode is open. Five runs a day, one stamina point each.");
            break;
        case EndlessNotice::Locked:
            text = say("endless_body_locked", "The endless mode opens once you beat level 1-5.");
            break;
        case EndlessNotice::UsedUp:
            text = say("endless_body_used_up", "Today's five endless runs are used up. Come back tomorrow!");
            break;
    }
    // The box scales with the notice: at 400 by 300 it starts at (40, 36) and measures 320 by 186,
    // which puts the label's centre at (200, 129).
    const engine::Size size = notice->contentSize();
    addDialogBody(notice, text, {size.width * 0.1f, size.height * 0.12f, size.width * 0.8f, size.height * 0.62f});
}

}  // namespace vk
