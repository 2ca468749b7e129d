// The shop's single-touch handling: a touch on an unlocked gun or prop card that is not in a slot drags
// its little icon towards the slots; a touch on a slot icon is a tap (take it out) or a drag (onto the
// other slot: swap); any other touch drags the pages sideways. Buttons are menus in front and get their
// touches first. The first move of any touch ends the first-visit hint.
#include "engine/media/armature.h"
#include "engine/media/sprite.h"
#include "engine/scene/touch.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/scenes/shop_layout.h"
#include "game/scenes/shop_scene.h"
#include "game/scenes/shop_widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace layout = vk::shop_layout;

namespace {

// Ranks the ghost among the scene's own children, since startGhost adds it to the scene itself and
// not to a page or card.
constexpr int Z_GHOST = 50;

}  // namespace

// A cancelled touch runs the same ending as a lifted one, so the ghost is removed and drag_ reset
// either way.
void ShopScene::listeningFun() {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
    listener->onMoved = [this](const engine::Touch& t) { onTouchMoved(t); };
    listener->onEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
    listener->onCancelled = [this](const engine::Touch& t) { onTouchEnded(t); };
    addTouchListener(listener);
}

// Returns the position of the first card under the point, or -1 when none is or the list is empty.
// Boxes and point are both in world coordinates, so the sideways shift of the pages needs no
// correction. The callers use the result as an index into the stock, so the card list must keep
// the stock's order.
int ShopScene::cardAt(const std::vector<engine::Node*>& cards, engine::Vec2 world) const {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->worldBoundingBox().containsPoint(world)) return static_cast<int>(i);
    }
    return -1;
}

// Settles once, at touch-down, what the whole touch will do; moves and the end only read
// drag_.source. It starts as a page drag and is narrowed when a filled slot or a usable card lies
// under the finger. No ghost is made yet, because the touch may still be a tap.
bool ShopScene::onTouchBegan(const engine::Touch& touch) {
    // Refusing the touch here leaves drag_ untouched.
    if (dialogShown()) return false;
    const vk::ShopStock& stock = shop_.stock();
    const engine::Vec2 at = touch.location;
    drag_ = Drag{};
    drag_.start = at;
    // Taken from where the pages stand now, even in the middle of a slide, so the drag goes on
    // from there without a jump.
    drag_.pagesStartX = pages_->positionX();
    drag_.source = DragSource::Page;
    if (page_ == layout::PAGE_GUNS) {
        std::vector<engine::Node*> cards;
        for (const GunCard& card : gunCards_) cards.push_back(card.root);
        const int gun = cardAt(cards, at);
        const std::optional<int> slot = armedSlotAt(at);
        // The slot is asked before the card, so it wins where both lie under the finger. An empty
        // slot falls through to the card, and then to the page drag.
        if (slot && stock.armedSlots[static_cast<std::size_t>(*slot)] != vk::NO_GUN) {
            drag_.source = DragSource::ArmedSlot;
            drag_.index = *slot;
        } else if (gun >= 0 && stock.guns[static_cast<std::size_t>(gun)].unlocked && !vk::isArmed(stock, gun)) {
            drag_.source = DragSource::GunCard;
            drag_.index = gun;
        }
    } else if (page_ == layout::PAGE_PROPS) {
        std::vector<engine::Node*> cards;
        for (const PropCard& card : propCards_) cards.push_back(card.root);
        const int prop = cardAt(cards, at);
        const std::optional<int> slot = propSlotAt(at);
        if (slot && stock.propSlots[static_cast<std::size_t>(*slot)] != vk::EMPTY_PROP_SLOT) {
            drag_.source = DragSource::PropSlot;
            drag_.index = *slot;
        } else if (prop >= 0 && stock.props[static_cast<std::size_t>(prop)].level > 0 && vk::propSlotOf(stock, prop) < 0) {
            drag_.source = DragSource::PropCard;
            drag_.index = prop;
        }
    }
    // A sliding page would fight the finger over the position. Touches on cards and slots let the
    // slide finish.
    if (drag_.source == DragSource::Page) pages_->stopAllActions();
    return true;
}

// For a slot, drag_.index is the slot's number, so the item in it is looked up first: slot 1
// holding gun 4 shows littlegun5.png. onTouchBegan picks a slot source only when the slot is
// filled.
void ShopScene::startGhost(const char* picture) {
    const vk::ShopStock& stock = shop_.stock();
    int shown = drag_.index;
    if (drag_.source == DragSource::ArmedSlot) shown = stock.armedSlots[static_cast<std::size_t>(drag_.index)];
    if (drag_.source == DragSource::PropSlot) shown = stock.propSlots[static_cast<std::size_t>(drag_.index)];
    drag_.ghost = engine::Sprite::create(vk::shop_widgets::numberedPicture(picture, shown));
    drag_.ghost->setOpacity(200);
    addChild(drag_.ghost, Z_GHOST);
}

void ShopScene::onTouchMoved(const engine::Touch& touch) {
    // Done before the slop test, so even a move too small to count as a drag ends the hint.
    if (guideFinger_) {
        guideFinger_->removeFromParent();
        guideFinger_ = nullptr;
        vk::profileStore().setBool(vk::key::one_shop, false);
    }
    const engine::Vec2 at = touch.location;
    // Set once and kept: a finger that strays past the slop and comes back is still a drag, not a
    // tap.
    if (std::hypot(at.x - drag_.start.x, at.y - drag_.start.y) > layout::TAP_SLOP) drag_.moved = true;
    if (!drag_.moved) return;
    switch (drag_.source) {
        case DragSource::Page: {
            // The position that shows the last page: three pages on a 1024-wide view would give
            // -2048. The first page is at 0.
            const float farthest = -visible_.width * static_cast<float>(layout::PAGE_COUNT - 1);
            pages_->setPositionX(std::clamp(drag_.pagesStartX + at.x - drag_.start.x, farthest, 0.0f));
            return;
        }
        case DragSource::GunCard:
        case DragSource::ArmedSlot:
            if (!drag_.ghost) startGhost("ShopScene/littlegun%d.png");
            break;
        case DragSource::PropCard:
        case DragSource::PropSlot:
            if (!drag_.ghost) startGhost("ShopScene/littleprop%d.png");
            break;
        case DragSource::None:
            return;
    }
    // Page and None have returned above, so a ghost exists here. It is a child of the scene, hence
    // the conversion from world coordinates.
    drag_.ghost->setPosition(convertToNodeSpace(at));
}

// Dragging left goes to the next page, right to the one before. showPage is called even when the
// page stays the same, since the drag may have left the pages between two stops. The number can be
// one beyond either end, because the finger's travel is measured and not the clamped pages.
void ShopScene::endPageDrag(const Drag& drag, engine::Vec2 at) {
    const float moved = at.x - drag.start.x;
    int page = page_;
    if (drag.moved && std::abs(moved) > visible_.width * layout::PAGE_TURN_FRACTION) page += moved < 0 ? 1 : -1;
    showPage(page);
}

void ShopScene::onTouchEnded(const engine::Touch& touch) {
    // drag_ is cleared before the drop methods run, so they find no drag in progress and work from
    // the copy.
    const Drag drag = drag_;
    drag_ = Drag{};
    if (drag.ghost) drag.ghost->removeFromParent();
    const engine::Vec2 at = touch.location;
    switch (drag.source) {
        case DragSource::Page:
            endPageDrag(drag, at);
            break;
        case DragSource::GunCard:
            // A tap on a card does nothing. The slot methods are called in both cases and get the
            // moved flag, as a tap means something there too.
            if (drag.moved) dropGunCard(drag.index, at);
            break;
        case DragSource::ArmedSlot:
            dropArmedSlot(drag.index, at, drag.moved);
            break;
        case DragSource::PropCard:
            if (drag.moved) dropPropCard(drag.index, at);
            break;
        case DragSource::PropSlot:
            dropPropSlot(drag.index, at, drag.moved);
            break;
        case DragSource::None:
            break;
    }
}
