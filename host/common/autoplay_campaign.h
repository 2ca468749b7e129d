// Campaign: the autoplay playing battle after battle through the screens between them, from the level
// selection with the profile as it is. It takes the tutorial while it is still to be played, then the
// level after each win and the same level again after a loss (restarting from the result while stamina
// lasts, otherwise waiting on the level selection for a point to come back); from the shop it goes on to
// the level selection. Each run prints the
// autoplay's result line; the last line sums the campaign up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ref.h"

namespace engine {
class Node;
}
namespace vk {
class BattleView;
}
class ShopScene;

namespace host {

class Autoplay;

class Campaign {
public:
    Campaign(int battles, bool takeContinue);
    ~Campaign();

    // One look and the touches it leads to; call before each frame.
    void step();
    bool finished() const { return ended_ || played_ >= battles_ || refused_; }
    // The level selection refused the battle the campaign chose (its tables cannot make it playable).
    bool refused() const { return refused_; }
    // "campaign: played N, won W, furthest C-L, gold G, stamina S"
    std::string summaryLine() const;

    // Between two battles, after a result and before its dialog is answered: where shopping goes. Called
    // every frame until it returns false (nothing more to do), and on screens the campaign does not know.
    std::function<bool()> betweenBattles;
    // As each battle starts, with its name ("tutorial", "2-3"), the profile as the battle found it.
    std::function<void(const std::string& battleName)> battleStarting;
    // Out of stamina, the player puts the game away and comes back when the next point is due: the wall
    // clock jumps on instead of the level selection waiting ten minutes frame by frame. Same profile,
    // far fewer frames; for long campaigns such as the balance report's.
    bool comesBackLater = false;
    // When a battle of this name ("4-5") first starts, the campaign ends there, unplayed: all a campaign
    // that notes the profiles each level starts with needs from it. Empty: the campaign plays its battles.
    std::string endsAt;
    // The player's own randomness: each battle's autoplay is seeded with this plus the battles played.
    std::uint64_t playerSeed = 1;

private:
    void playBattle(const vk::BattleView& battle);
    void answerResult(const vk::BattleView& battle);
    void chooseNext();

    int battles_;
    bool takeContinue_;
    int played_ = 0;
    int won_ = 0;
    bool refused_ = false;
    bool ended_ = false;
    std::unique_ptr<Autoplay> autoplay_;
    engine::WeakRef<const engine::Node> battle_;
    bool answered_ = false;
    // The run just played: the tutorial, or chapter and level from 1.
    bool lastTutorial_ = false;
    int lastChapter_ = 0;
    int lastLevel_ = 0;
    bool lastWon_ = false;
    bool waiting_ = false;
    engine::WeakRef<ShopScene> leftShop_;   // the shop whose level-selection button was tapped
};

}  // namespace host
