// Where the level selection's own touch listener acts: a closed card turns over, an open card's level
// starts, the stamina box opens the stamina dialog.
#include <string>

#include "engine/media/sprite.h"
#include "game/scenes/choose_scene.h"

std::vector<engine::TouchArea> ChooseScene::touchAreas() const {
    std::vector<engine::TouchArea> areas;
    const engine::AffineTransform toWorld = nodeToWorldTransform();
    if (!popupOpen()) areas.push_back({"stamina", toWorld.apply(staminaBox_), staminaBoxPicture_});
    for (int i = 1; i <= CARD_COUNT; ++i) {
        const Card& card = cards_[static_cast<std::size_t>(i - 1)];
        if (card.busy) continue;
        if (!card.open) {
            areas.push_back({"card " + std::to_string(i), toWorld.apply(closedCardRects_[static_cast<std::size_t>(i - 1)]), card.front});
            continue;
        }
        for (int l = 1; l <= LEVELS_PER_CARD; ++l) {
            areas.push_back({"level " + std::to_string(i) + "-" + std::to_string(l), toWorld.apply(levelRect(i, l)),
                             card.slots[static_cast<std::size_t>(l - 1)]});
        }
    }
    return areas;
}
