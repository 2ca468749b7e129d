// The autoplay's shopping between battles of a campaign. After a result it taps "go" into the shop, buys
// one thing per frame with taps on the buttons a player sees (turning to the right page first), drags a
// better gun onto an armed slot, and leaves by the level-selection button when nothing more is worth
// buying. The policy, in order, each step taking the first thing it can pay for:
//   1. ammunition for every armed gun holding less than an eighth of its cap;
//   2. keeping two packs of ammunition per armed gun in reserve, the cheapest first within each group:
//      an item of a prop while it holds fewer than five; a shotgun level; the next locked gun (lowest
//      index) or a level of another armed gun; the rest that makes the player stronger (a shotgun
//      magazine step, a defence unlocked or upgraded, a prop unlocked or upgraded).
// The best two unlocked guns (highest index) are kept armed. Without shopping it still leaves a shop it
// was sent into (the tutorial's result has only "go"). It draws no random numbers.
#pragma once

#include <set>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace vk {
class BattleView;
}
class ShopScene;

namespace host {

class ShopAutoplay {
public:
    explicit ShopAutoplay(bool shopping) : shopping_(shopping) {}
    bool shopping() const { return shopping_; }

    // The campaign's hook between battles: true while it is doing something, false when the campaign
    // may go on.
    bool step();
    // "bought G guns, L gun levels, A ammunition packs, M magazine steps, D defences, P props for S gold"
    std::string boughtLine() const;

private:
    enum class Kind { Gun, GunLevel, Ammunition, Magazine, Defence, Prop };
    struct Choice {
        int page = 0;
        const engine::Node* button = nullptr;
        int price = 0;
        Kind kind = Kind::Gun;
        std::string name;
        int order = 0;   // after the ammunition, a lower order is bought first
    };

    bool afterBattle(const vk::BattleView& battle);
    bool inShop(ShopScene& shop);
    bool arm(ShopScene& shop);
    bool choose(const ShopScene& shop, Choice& choice) const;
    void count(Kind kind);

    bool shopping_;
    engine::WeakRef<const engine::Node> sentFrom_;
    engine::WeakRef<ShopScene> shop_;
    // A tap made, its result read on the next frame.
    bool pending_ = false;
    Choice pendingChoice_;
    int goldBefore_ = 0;
    std::set<std::string> refused_;   // choices that did not buy this visit
    bool left_ = false;

    int guns_ = 0;
    int gunLevels_ = 0;
    int ammunition_ = 0;
    int magazine_ = 0;
    int defences_ = 0;
    int props_ = 0;
    long spent_ = 0;
};

}  // namespace host
