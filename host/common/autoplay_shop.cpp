/*
 * Does the shopping as a small state machine, advanced by one action per call of step(). After a
 * battle it answers the result dialog, and once a shop is the scene it arms guns, picks a buy,
 * turns to its page and taps it. Whether a tap bought anything is judged on a later call, by
 * comparing the gold with the amount noted before the tap. What failed is remembered by name for
 * the rest of the visit, which is what lets the visit come to an end.
 */
#include "host/common/autoplay_shop.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/base/log.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "game/battle/battle_view.h"
#include "game/common/vk_menu_item_image.h"
#include "game/economy/shop_prices.h"
#include "game/scenes/shop_layout.h"
#include "game/scenes/shop_scene.h"
#include "host/common/autoplay_dialogs.h"

namespace host {
namespace {

constexpr int kShopFinger = 3;
constexpr int kPropItemsWanted = 5;
constexpr int kReservePacks = 2;
// Ammunition is bought for a gun holding less than this share of its cap: more is fired off without
// killing more (tried on seeded campaigns).
constexpr int kLowAmmunitionShare = 8;

// Which buys come first once the ammunition is bought (the cheapest first within each): the props a
// player throws are restocked, the shotgun (always carried, fired the most) is levelled, then the next
// gun or a level of another armed gun, then the rest. With the cheapest of everything first and the
// next gun as soon as it was affordable, small differences in gold decided the gun levels between
// campaigns: a level was a wall on one and a free pass on another.
enum BuyOrder : int { RESTOCK_PROPS, SHOTGUN_LEVEL, GUNS, EVERYTHING_ELSE };

engine::Vec2 centreOf(const engine::Node* node) {
    return node->convertToWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2});
}

// Press and release go out in the same call, so no finger is left down between frames.
void tapAt(engine::Vec2 at) {
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchesBegan({{kShopFinger, at}});
    touches.touchesEnded({{kShopFinger, at}});
}

void dragBetween(engine::Vec2 from, engine::Vec2 to) {
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchesBegan({{kShopFinger, from}});
    constexpr int kMoves = 6;
    // The cast to float matters: i / kMoves in integers would be 0 until the last step. A drag
    // from x = 0 to x = 60 moves through 10, 20, 30, 40, 50 and 60.
    for (int i = 1; i <= kMoves; ++i) touches.touchesMoved({{kShopFinger, from + (to - from) * (static_cast<float>(i) / kMoves)}});
    touches.touchesEnded({{kShopFinger, to}});
}

bool isShown(const ShopButton& button) { return button.item && button.item->isVisible(); }

int ammunitionReserve(const vk::ShopStock& stock) {
    int reserve = 0;
    for (int gun : stock.armedSlots) {
        // The price table starts at gun 1, so gun g is read at g - 1. Two armed guns with packs at
        // 100 and 150 give a reserve of 200 + 300 = 500.
        if (gun != vk::NO_GUN) reserve += kReservePacks * vk::AMMO_PACK_PRICE[static_cast<std::size_t>(gun - 1)];
    }
    return reserve;
}

}  // namespace

bool ShopAutoplay::step() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return false;
    if (ShopScene* shop = engine::findFirstOfType<ShopScene>(scene)) return inShop(*shop);
    if (const std::optional<vk::BattleView> battle = vk::BattleView::in(scene)) return afterBattle(*battle);
    return false;
}

bool ShopAutoplay::afterBattle(const vk::BattleView& battle) {
    // When not shopping, the result dialog is left to the caller.
    if (!shopping_) return false;
    if (sentFrom_.get() == &battle.layer()) return true;   // "go" was tapped; the shop opens at the frame's end
    engine::Node* result = dialogs::resultDialog(battle);
    if (!result) return false;
    // Returning true holds the campaign back until the dialog has been up long enough.
    if (!dialogs::hasBeenRead(result)) return true;
    engine::log("autoplay: answers the result with \"gobtn\" to shop");
    // The layer is noted so that this result is answered once; the next battle has another layer
    // and gets its own answer.
    sentFrom_ = &battle.layer();
    dialogs::tapNamed(result, "gobtn");
    return true;
}

bool ShopAutoplay::inShop(ShopScene& shop) {
    // A different shop scene is a new visit: refusals are forgotten, since gold and stock may have
    // changed, and no tap is waiting for its result.
    if (shop_.get() != &shop) {
        shop_ = &shop;
        pending_ = false;
        refused_.clear();
        left_ = false;
    }
    // The way out was tapped; keep the campaign waiting, without a second tap, until the scene
    // changes.
    if (left_) return true;
    // A dialog is cleared before a pending buy is judged; pending_ stays set meanwhile, so the buy
    // is still read afterwards.
    if (dialogs::answerAllowanceDialogs(shop.staminaClock()) || dialogs::answerAllowanceDialogs(shop.staminaBar())) {
        return true;
    }
    const vk::ShopStock& stock = shop.stock();
    if (pending_) {
        pending_ = false;
        // Less gold is the proof of a buy: 500 before and 380 now counts 120 as spent. Unchanged
        // gold puts the name in refused_, without which the same button would be chosen again on
        // every look.
        if (stock.gold < goldBefore_) {
            spent_ += goldBefore_ - stock.gold;
            count(pendingChoice_.kind);
            engine::log("autoplay: bought %s for %d", pendingChoice_.name.c_str(), goldBefore_ - stock.gold);
        } else {
            refused_.insert(pendingChoice_.name);
        }
        return true;
    }
    // The taps and drags below go to positions read at this moment, so they wait until the pages
    // have settled.
    if (!shop.pagesSettled()) return true;
    if (!shopping_) {
        left_ = true;
        dialogs::tap(shop.levelSelectionButton());
        return true;
    }
    // Arming comes before buying because the armed slots decide which guns get ammunition and
    // levels and how large the reserve is.
    if (arm(shop)) return true;
    Choice choice;
    if (!choose(shop, choice)) {
        engine::log("autoplay: leaves the shop with %d gold", stock.gold);
        left_ = true;
        dialogs::tap(shop.levelSelectionButton());
        return true;
    }
    // The choice is not kept while the page turns; the next look chooses again from the stock as
    // it is then.
    if (shop.currentPage() != choice.page) {
        tapAt(shop.tabPosition(choice.page));
        return true;
    }
    pending_ = true;
    pendingChoice_ = choice;
    // Noted before the tap, so that whatever the tap takes shows up as a difference.
    goldBefore_ = stock.gold;
    tapAt(centreOf(choice.button));
    return true;
}

// The two best unlocked guns belong in the armed slots: the best one left out is dragged onto the slot
// of the weakest armed one (or an empty slot).
bool ShopAutoplay::arm(ShopScene& shop) {
    const vk::ShopStock& stock = shop.stock();
    int best = -1;
    // Runs from the highest index down, so the first unlocked gun not armed is the best one left
    // out.
    for (int gun = GUN_TYPE_COUNT - 1; gun > GUN_SHOTGUN; --gun) {
        if (stock.guns[static_cast<std::size_t>(gun)].unlocked && !vk::isArmed(stock, gun)) {
            best = gun;
            break;
        }
    }
    if (best < 0) return false;
    int target = -1;
    for (int slot = 0; slot < vk::ARMED_SLOT_COUNT; ++slot) {
        const int armed = stock.armedSlots[static_cast<std::size_t>(slot)];
        if (armed == vk::NO_GUN) {
            target = slot;
            break;
        }
        // Only a slot with a lower gun qualifies, and the lowest wins: with gun 5 left out and
        // guns 4 and 2 armed, the slot of gun 2 is taken. With gun 3 left out and 4 and 5 armed,
        // target stays -1 and nothing is dragged.
        if (armed < best && (target < 0 || armed < stock.armedSlots[static_cast<std::size_t>(target)])) target = slot;
    }
    const std::string name = "arming gun " + std::to_string(best);
    if (target < 0 || refused_.count(name)) return false;
    // Turning the page does not use up the one try; the name goes into refused_ only when the drag
    // is made.
    if (shop.currentPage() != vk::shop_layout::PAGE_GUNS) {
        tapAt(shop.tabPosition(vk::shop_layout::PAGE_GUNS));
        return true;
    }
    engine::log("autoplay: drags gun %d onto armed slot %d", best, target + 1);
    refused_.insert(name);   // tried once per visit
    dragBetween(shop.gunCardPosition(best), shop.armedSlotPosition(target));
    return true;
}

// Fills choice and returns true when there is something to buy; otherwise choice is left untouched
// and the visit ends.
bool ShopAutoplay::choose(const ShopScene& shop, Choice& choice) const {
    namespace layout = vk::shop_layout;
    const vk::ShopStock& stock = shop.stock();
    const int reserve = ammunitionReserve(stock);
    // With 900 gold and 500 to keep, a price of up to 400 passes.
    auto usable = [&](const Choice& c, int keep) {
        return c.button && c.price <= stock.gold - keep && !refused_.count(c.name);
    };
    // 1. Ammunition for the armed guns.
    for (int gun : stock.armedSlots) {
        if (gun == vk::NO_GUN) continue;
        const auto g = static_cast<std::size_t>(gun);
        const ShopButton& button = shop.gunButtons(gun).ammunition;
        Choice c{layout::PAGE_GUNS, button.item, vk::ammunitionPrice(stock, gun), Kind::Ammunition,
                 "ammunition for gun " + std::to_string(gun)};
        // Nothing is kept back here, as the reserve exists to pay for ammunition. The share is an
        // integer division: a cap of 100 gives 12, so 11 bullets call for a pack and 12 do not.
        if (isShown(button) && stock.guns[g].bullets < wea_bullet_num_max[g - 1] / kLowAmmunitionShare && usable(c, 0)) {
            choice = c;
            return true;
        }
    }
    // 2. Everything else that makes the player stronger, with the reserve kept, in BuyOrder.
    std::vector<Choice> buys;
    for (int gun = GUN_SHOTGUN + 1; gun < GUN_TYPE_COUNT; ++gun) {
        if (stock.guns[static_cast<std::size_t>(gun)].unlocked) continue;
        buys.push_back({layout::PAGE_GUNS, shop.gunButtons(gun).unlock.item, vk::GUN_UNLOCK_PRICE[static_cast<std::size_t>(gun)],
                        Kind::Gun, "gun " + std::to_string(gun), GUNS});
        // Only the first locked gun is offered; those after it wait until it is unlocked.
        break;
    }
    for (int gun = 0; gun < GUN_TYPE_COUNT; ++gun) {
        if (!vk::isArmed(stock, gun)) continue;
        const ShopScene::GunButtons& buttons = shop.gunButtons(gun);
        if (isShown(buttons.upgrade)) {
            buys.push_back({layout::PAGE_GUNS, buttons.upgrade.item, vk::gunUpgradePrice(stock, gun), Kind::GunLevel,
                            "level for gun " + std::to_string(gun), gun == GUN_SHOTGUN ? SHOTGUN_LEVEL : GUNS});
        }
        // For the shotgun the ammunition button counts as a magazine step, so it has a kind of its
        // own and the last place in the order.
        if (gun == GUN_SHOTGUN && isShown(buttons.ammunition)) {
            buys.push_back({layout::PAGE_GUNS, buttons.ammunition.item, vk::ammunitionPrice(stock, gun),
                            Kind::Magazine, "shotgun magazine", EVERYTHING_ELSE});
        }
    }
    for (int d = 0; d < vk::DEFENCE_KIND_COUNT; ++d) {
        const ShopScene::DefenceButtons& buttons = shop.defenceButtons(d);
        // Owning the defence selects both the button and the price, and the two must stay matched.
        const bool owned = stock.defences[static_cast<std::size_t>(d)] > 0;
        const ShopButton& button = owned ? buttons.upgrade : buttons.unlock;
        if (!isShown(button)) continue;
        const int price = owned ? vk::defenceUpgradePrice(stock, d) : vk::DEFENCE_UNLOCK_PRICE[static_cast<std::size_t>(d)];
        buys.push_back({layout::PAGE_DEFENCES, button.item, price, Kind::Defence, "defence " + std::to_string(d),
                        EVERYTHING_ELSE});
    }
    for (int p = 0; p < vk::PROP_KIND_COUNT; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const ShopScene::PropButtons& buttons = shop.propButtons(p);
        if (isShown(buttons.unlock)) {
            buys.push_back({layout::PAGE_PROPS, buttons.unlock.item, vk::PROP_UNLOCK_PRICE[i], Kind::Prop, "prop " + std::to_string(p),
                            EVERYTHING_ELSE});
        }
        if (isShown(buttons.upgrade)) {
            buys.push_back({layout::PAGE_PROPS, buttons.upgrade.item, vk::propUpgradePrice(stock, p), Kind::Prop,
                            "level for prop " + std::to_string(p), EVERYTHING_ELSE});
        }
        if (isShown(buttons.item) && stock.props[i].count < kPropItemsWanted) {
            buys.push_back({layout::PAGE_PROPS, buttons.item.item, vk::PROP_ITEM_PRICE[i], Kind::Prop,
                            "item of prop " + std::to_string(p), RESTOCK_PROPS});
        }
    }
    const Choice* best = nullptr;
    for (const Choice& c : buys) {
        if (!usable(c, reserve)) continue;
        // Order decides before price, and on a full tie the earlier entry stays. A shotgun level
        // at 300 beats a gun level at 100, but if the reserve rules out the 300, the gun level is
        // bought rather than saved up for.
        if (!best || c.order < best->order || (c.order == best->order && c.price < best->price)) best = &c;
    }
    if (best) choice = *best;
    return best != nullptr;
}

void ShopAutoplay::count(Kind kind) {
    switch (kind) {
        case Kind::Gun: ++guns_; break;
        case Kind::GunLevel: ++gunLevels_; break;
        case Kind::Ammunition: ++ammunition_; break;
        case Kind::Magazine: ++magazine_; break;
        case Kind::Defence: ++defences_; break;
        // Unlocks, levels and single items of props all add to this one total.
        case Kind::Prop: ++props_; break;
    }
}

std::string ShopAutoplay::boughtLine() const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "bought %d guns, %d gun levels, %d ammunition packs, %d magazine steps, %d defences, %d props for %ld gold",
                  guns_, gunLevels_, ammunition_, magazine_, defences_, props_, spent_);
    return line;
}

}  // namespace host
