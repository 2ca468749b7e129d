/*
 * Checks how long textures live and on which thread they arrive. A picture is loaded at once or in
 * the background; a background result waits in the main-thread queue until a test drains it, and
 * only then does the callback run. The cache, the renderers, the sprite frames and the test's own
 * RefPtrs may each have a stake in a texture, so several tests drain the release pool before
 * asking what is left. The scene test ties this to the director, which frees unused pictures after
 * a scene is left.
 */
#include "engine/media/texture_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/main_thread_queue.h"
#include "engine/media/asset_caches.h"
#include "engine/media/sdl_renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "tests/engine/media/render_fixture.h"

using engine::Texture;
using engine::TextureCache;

namespace {

class TextureCacheTest : public vktest::RenderFixture {
protected:
    // Drains the main-thread queue until `done` holds or two seconds pass.
    template <class Done>
    bool drainUntil(Done done) {
        // A steady clock keeps the limit at two seconds even if the system time is changed
        // meanwhile.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            // Draining here runs the waiting callbacks on the test's own thread; the short sleep
            // leaves time for the background work.
            engine::MainThreadQueue::instance().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so work finished by the last drain counts even when the time has run
        // out.
        return done();
    }
    TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, AsyncLoadCompletesOnTheMainThreadOnlyWhenDrained) {
    writeSolidPicture("pics/async.png", 8, 4, {10, 20, 30, 255});
    // The callbacks write to these locals by reference. That needs no lock, because they run
    // inside drain on this same thread.
    std::vector<Texture*> got;
    std::thread::id calledOn;
    for (int i = 0; i < 2; ++i) {
        cache.addImageAsync("pics/async.png", [&](Texture* t) {
            got.push_back(t);
            calledOn = std::this_thread::get_id();
        });
    }
    // Two requests for one picture count as one load, yet both callbacks are answered, with the
    // same texture.
    EXPECT_EQ(cache.pendingAsyncLoads(), 1u);
    // Gives the decoder time to finish, so an empty list shows that the result is waiting for the
    // drain.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(got.empty()) << "completions wait for the main thread";

    ASSERT_TRUE(drainUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0], cache.textureForKey("pics/async.png"));
    EXPECT_FALSE(got[0]->isPlaceholder());
    EXPECT_EQ(got[0]->contentSize(), (engine::Size{8, 4}));
    EXPECT_EQ(got[0]->pixelAt(3, 2), (engine::Color4B{10, 20, 30, 255}));
    EXPECT_EQ(cache.pendingAsyncLoads(), 0u);
}

// Both answers must be textures and not null, since the wait below ends only when both pointers
// are set. An absent file gives a placeholder of 64 by 64.
TEST_F(TextureCacheTest, AsyncLoadOfCachedOrMissingPictureStillCallsBack) {
    writeSolidPicture("pics/cached.png", 2, 2, {255, 255, 255, 255});
    Texture* cached = cache.addImage("pics/cached.png");
    Texture* fromCache = nullptr;
    Texture* missing = nullptr;
    cache.addImageAsync("pics/cached.png", [&](Texture* t) { fromCache = t; });
    cache.addImageAsync("pics/absent.png", [&](Texture* t) { missing = t; });
    ASSERT_TRUE(drainUntil([&] { return fromCache && missing; }));
    EXPECT_EQ(fromCache, cached);
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->contentSize(), (engine::Size{64, 64}));
}

// A decoded picture waiting when the queue was cleared stayed "waiting" for ever and leaked.
TEST_F(TextureCacheTest, ClearingTheQueueSettlesEveryWaitingPicture) {
    writeSolidPicture("pics/dropped.png", 8, 4, {1, 2, 3, 255});
    int calls = 0;
    cache.addImageAsync("pics/dropped.png", [&](Texture*) { ++calls; });
    cache.addImageAsync("pics/nowhere.png", [&](Texture*) { ++calls; });
    // The missing picture's answer waits in the queue at once, the decoded one soon after.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Watches the queue's size without draining it; drainUntil would deliver the callbacks that
    // this test wants to see dropped.
    while (engine::MainThreadQueue::instance().size() < 2 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine::MainThreadQueue::instance().size(), 2u);
    // Clearing throws both answers away uncalled, and the cache must still learn that they are
    // settled, or its pending count would stay above zero.
    engine::MainThreadQueue::instance().clear();
    EXPECT_EQ(cache.pendingAsyncLoads(), 0u);
    EXPECT_EQ(calls, 0);
    int later = 0;
    // Asks for the same name again. If the dropped load still counted as pending, this request
    // would join it and get no answer.
    cache.addImageAsync("pics/dropped.png", [&](Texture*) { ++later; });
    ASSERT_TRUE(drainUntil([&] { return later == 1; })) << "a new request is not stuck behind the dropped one";
}

TEST_F(TextureCacheTest, APictureForAnOwnerThatIsGoneIsDropped) {
    writeSolidPicture("pics/owned.png", 2, 2, {1, 2, 3, 255});
    int calls = 0;
    {
        // The handle dies at the end of this block, before anything is drained, so its owner is
        // already gone when the picture would be delivered.
        engine::CancelHandle layer;
        cache.addImageAsync("pics/owned.png", [&](Texture*) { ++calls; }, layer.owner());
    }
    // The callback must not run, so the end of the load can only be seen from the pending count.
    ASSERT_TRUE(drainUntil([&] { return cache.pendingAsyncLoads() == 0; }));
    EXPECT_EQ(calls, 0);
}

TEST_F(TextureCacheTest, UndecodableFileIsLoggedAndBecomesAPlaceholder) {
    ASSERT_TRUE(engine::Files::instance().writeAll("pics/broken.png", "not a png"));
    Texture* t = cache.addImage("pics/broken.png");
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(log.count("cannot decode"), 1);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomeoneHolds) {
    writeSolidPicture("pics/a.png", 2, 2, {1, 2, 3, 255});
    writeSolidPicture("pics/b.png", 2, 2, {1, 2, 3, 255});
    engine::RefPtr<Texture> held(cache.addImage("pics/a.png"));
    cache.addImage("pics/b.png");
    // Without this, a reference still waiting in the pool could make b.png look used and keep it
    // in the cache.
    engine::ReleasePool::instance().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("pics/a.png"), held.get());
    EXPECT_EQ(cache.textureForKey("pics/b.png"), nullptr);
    // Unlike removeUnusedTextures, this drops held textures from the cache too; the RefPtr alone
    // then keeps a.png alive.
    cache.removeAllTextures();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(held->pixelAt(0, 0), (engine::Color4B{1, 2, 3, 255})) << "a held texture outlives the cache entry";
}

// A scene left behind frees the pictures only it showed (and a sprite frame nobody uses); a scene pushed
// over another leaves it running, so nothing is freed then.
TEST_F(TextureCacheTest, LeavingAScreenFreesThePicturesNothingShowsAnyMore) {
    for (const char* name : {"pics/old.png", "pics/both.png", "pics/new.png", "pics/framed.png"})
        writeSolidPicture(name, 2, 2, {1, 2, 3, 255});
    auto& director = engine::Director::instance();
    // The hook under test: the director calls it after a scene is left, and it clears sprite
    // frames as well as textures.
    director.setAfterSceneLeft(engine::releaseUnusedPictures);
    const auto showing = [](std::initializer_list<const char*> pictures) {
        engine::Scene* scene = engine::Scene::create();
        for (const char* picture : pictures) scene->addChild(engine::Sprite::create(picture));
        return scene;
    };
    director.runWithScene(showing({"pics/old.png", "pics/both.png"}));
    // This frame refers to its texture, so framed.png can go only once the frame itself has been
    // dropped.
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::create(cache.addImage("pics/framed.png"), {0, 0, 2, 2}), "framed");
    director.pushScene(showing({"pics/new.png"}));
    // Each scene change is followed by a frame before the caches are checked, giving the director
    // its turn to carry the change out.
    director.frame(1.0 / 60);
    EXPECT_NE(cache.textureForKey("pics/old.png"), nullptr) << "a pushed scene leaves the one below running";

    director.popScene();
    director.frame(1.0 / 60);
    EXPECT_EQ(cache.textureForKey("pics/new.png"), nullptr);
    // The new scene is built while the old one still runs. both.png is therefore in use throughout
    // and stays, while new.png, freed after the pop, is loaded afresh.
    director.replaceScene(showing({"pics/both.png", "pics/new.png"}));
    director.frame(1.0 / 60);
    EXPECT_EQ(cache.textureForKey("pics/old.png"), nullptr);
    EXPECT_NE(cache.textureForKey("pics/both.png"), nullptr);
    EXPECT_NE(cache.textureForKey("pics/new.png"), nullptr) << "decoded again when shown again";
    EXPECT_FALSE(engine::SpriteFrameCache::instance().hasSpriteFrame("framed"));
    EXPECT_EQ(cache.textureForKey("pics/framed.png"), nullptr);
}

TEST_F(TextureCacheTest, RendererForgetsTheUploadOfADeadTexture) {
    writeSolidPicture("pics/once.png", 4, 4, {9, 9, 9, 255});
    auto sdl = engine::SdlRenderer::createOffscreen(8, 8);
    {
        engine::RefPtr<Texture> t(cache.addImage("pics/once.png"));
        sdl->drawTexture(*t, {0, 0, 4, 4}, false, engine::AffineTransform::identity(), {4, 4}, {255, 255, 255, 255});
        EXPECT_EQ(sdl->uploadedTextureCount(), 1u);
        cache.removeAllTextures();
        // With the cache entry and the pool's references gone, t is the last holder, and the
        // texture dies at the closing brace.
        engine::ReleasePool::instance().drain();
    }
    // Nothing is drawn in between, so the renderer must have dropped its upload because the
    // texture died.
    EXPECT_EQ(sdl->uploadedTextureCount(), 0u);
}

// The software renderer draws when the picture is needed: a texture that dies first is drawn before it goes.
TEST_F(TextureCacheTest, ACopyQueuedBeforeItsTextureDiesIsStillDrawn) {
    writeSolidPicture("pics/brief.png", 4, 4, {9, 90, 200, 255});
    {
        engine::RefPtr<Texture> t(cache.addImage("pics/brief.png"));
        renderer->clear({0, 0, 0, 255});
        renderer->drawTexture(*t, {0, 0, 4, 4}, false, engine::AffineTransform::identity(), {4, 4}, {255, 255, 255, 255});
        cache.removeAllTextures();
        engine::ReleasePool::instance().drain();
    }
    // Reading a pixel asks for the finished picture, after the texture has gone. An opaque copy
    // with a white tint must keep its exact colour.
    EXPECT_EQ(pixel(1, 1), (engine::Color4B{9, 90, 200, 255}));
}

}  // namespace
