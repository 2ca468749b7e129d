// Loading: the loading screen every switch between the big screens goes through. It frees or fills the
// texture and armature caches, preloads the next screen's pictures and armatures asynchronously, moves
// its bar with the completions and replaces the running scene once the last one has arrived. A picture
// that cannot be loaded still counts (the engine gives its placeholder), so a loading always ends; the
// failed names are logged.
// One loading runs at a time: a loader asked for while another is under way is refused with a log line,
// and each loading switches scenes once. Completions reach a layer that is still alive only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "game/scenes/choose_scene.h"

namespace engine {
class ProgressTimer;
class Scene;
class Texture;
}  // namespace engine

class Loading : public engine::Layer {
public:
    static constexpr int kHomeLoads = 61;        // the menu pictures
    static constexpr int kMenuLoads = 64;        // the menu armatures and pictures
    static constexpr int kBattleBaseLoads = 27;  // before the level's monsters are added

    // A new scene holding a new loading layer tagged LOAD_LAYER_TAG.
    static engine::Scene* scene();
    static Loading* create() { return engine::createObject<Loading>(); }
    // The loading layer of a scene made by scene(); null for any other scene.
    static Loading* inScene(engine::Scene* scene);

    bool init() override;

    // Home screen, after the 61 menu pictures.
    void homeGame();
    // Level selection, after the 3 menu armatures and the 61 pictures; `freeCaches` empties the caches first.
    void playGame(bool freeCaches, ChooseScene::Opening opening = ChooseScene::Opening::dealCards);
    void shopGame(bool freeCaches) { loadShopResAsyn(freeCaches); }
    // Shop, after the same 64 loads.
    void loadShopResAsyn(bool freeCaches);
    // Battle: 1-based scene and level; (t, -1) for the endless tier t - 1; (0, 0) for the tutorial.
    // Always empties the caches first.
    void chooselevel(int scene, int level);
    // Replaces the running scene with the battle these arguments name.
    static void startLevel(unsigned scene, int level);

    // Progress, for the screens' tests and the autoplay's log.
    int completed() const { return count_; }
    int target() const { return target_; }
    float barPercentage() const;
    bool isUnderWay() const { return target_ > 0 && !switched_; }
    const std::vector<std::string>& failedLoads() const { return failed_; }
    // The tip shown at the bottom of the screen.
    const std::string& tip() const { return tip_; }
    // A loader is running somewhere (on any scene).
    static bool anyUnderWay();

private:
    using SceneFactory = std::function<engine::Scene*()>;

    // False, logged, when another loading is under way or this one already started.
    bool begin(const char* loader);
    void loadingScene();
    void addLoadingArmatures();
    void addTip();
    void startMenuLoads(int target, bool withArmatures, SceneFactory next);
    void menuLoadDone(const engine::Texture* texture, const std::string& name);
    void switchTo(SceneFactory next);

    void preloadMonsterResources4GameScene(int scene, int level);
    void loadBattleArmature(const std::string& file);
    void loadMonsterArmature(int kind);
    void battleLoadDone();
    void battleWaitTick();

    int targetScene_ = 0;
    int targetLevel_ = 0;
    int waitTicks_ = 0;   // one-second ticks since the battle loads completed
    int count_ = 0;       // completions of the running loader
    int target_ = 0;      // completions it waits for (the battle's grows with its monsters); 0 before a loader
    bool switched_ = false;
    SceneFactory next_;
    std::string loaderName_;
    std::string tip_;
    std::vector<std::string> failed_;
    engine::Node* screen_ = nullptr;   // the black screen holding what the loading shows
    engine::ProgressTimer* progressBar_ = nullptr;
};
