// EngineFixture: a clean engine per test — simulated clock, seeded random stream, a temporary writable
// directory with its own settings store, the packaged assets on the search path and nothing cached from
// them by earlier tests, and a captured log.
// Helpers advance simulated time in the host's fixed steps and tap or drag at design coordinates.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/geometry.h"

namespace engine {
class Scene;
}

namespace vktest {

constexpr double kStep = 1.0 / 60.0;
// 2026-01-05 12:00:00 UTC, a Monday: tests that read dates see the same day on every machine.
constexpr long kStartUnixTime = 1767614400;

std::string assetsDir();                     // the repository's assets/
std::string makeTempDir(const std::string& prefix);
void removeTree(const std::string& path);

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the engine for whole frames of kStep (clock first, then the director).
    void step(int frames = 1);
    void advance(double seconds);
    // Steps frames until `done` holds, waiting a millisecond between them for worker threads (async
    // loads, HTTP); false when it still does not hold after `maxFrames`.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 5000);
    // A new empty scene, running at once; returns it for adding children.
    engine::Scene* runEmptyScene();

    void touchDown(engine::Vec2 at, int id = 0);
    void touchMove(engine::Vec2 at, int id = 0);
    void touchUp(engine::Vec2 at, int id = 0);
    void tap(engine::Vec2 at, int id = 0);
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 5, int id = 0);

    // Closes and reopens the settings store, as a new start of the game would.
    void reopenSettings();

    std::string dataDir;   // the writable directory of this test
    engine::LogCapture log;
};

}  // namespace vktest
