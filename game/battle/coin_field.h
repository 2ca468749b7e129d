// CoinField: the coins of a battle. Dying monsters and bonus drops leave them; they bounce on the ground
// until they time out, a touch collects one and flies it to the HUD's coin counter, where its value joins
// the score. A coin is among the lying coins or the flying ones, never both, so its value counts once:
// on arrival, or when the settlement takes the flying ones at the end of the run.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/battle/field_coin.h"

namespace engine {
class Node;
}

namespace vk {

// What the coin field asks of the battle it lies on.
class CoinFieldHost {
public:
    // The layer the coins are drawn on.
    virtual engine::Node& coinLayer() = 0;
    // Where a collected coin flies: the coin counter, in the layer's space; none when the HUD has none.
    virtual std::optional<engine::Vec2> coinCounterPosition() = 0;
    // A coin was collected there: its value shows above it.
    virtual void showCoinValue(engine::Vec2 at, int value) = 0;
    // A collected coin reached the counter.
    virtual void coinArrived(int value) = 0;
    // Nothing is collected once the run has ended.
    virtual bool runEnded() const = 0;

protected:
    ~CoinFieldHost() = default;
};

class CoinField {
public:
    explicit CoinField(CoinFieldHost& host) : host_(host) {}

    // A coin worth `value` at `at`; one dropped above the ground falls first. A negative value drops none.
    void drop(engine::Vec2 at, int value);
    // A coin there one time in ten (the game's random stream decides).
    void dropMaybe(engine::Vec2 at, int value);
    // Collects the first coin under the point; at most one per touch. False when none is there.
    bool collectAt(engine::Vec2 at);
    // Every lying coin flies to the counter (the run is about to end).
    void collectAll();
    // The coins still flying, counted now: their value (at most INT_MAX); they count no more on arrival.
    int takeFlying();

    const std::vector<FieldCoin>& lying() const { return lying_; }
    std::size_t flyingCount() const { return flying_.size(); }

private:
    void jump(engine::Node* coin, engine::Vec2 at);
    void fly(engine::Node* coin, int value);
    void arrived(engine::Node* coin, int value);
    void timedOut(engine::Node* coin);

    CoinFieldHost& host_;
    std::vector<FieldCoin> lying_;
    std::vector<FieldCoin> flying_;
};

}  // namespace vk
