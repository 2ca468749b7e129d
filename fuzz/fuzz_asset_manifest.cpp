// A picture manifest, loaded in place of the packaged ones, then a packaged layout drawn with it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/media/asset_manifest.h"
#include "engine/media/texture_cache.h"
#include "engine/media/ui_layout.h"
#include "engine/scene/scene.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vkfuzz::setUpEngine();
    auto& manifest = engine::AssetManifest::instance();
    // The manifest and the texture cache outlive a single input, so both are emptied to keep the
    // previous input's entries and pictures out of this run.
    manifest.clear();
    engine::TextureCache::instance().removeAllTextures();
    const std::string text(reinterpret_cast<const char*>(data), size);
    manifest.loadText(text, "manifest/fuzz.json");
    // Called only to exercise the lookup; the result is not used.
    manifest.pictureSize("publish/pausebanner/board.png");
    engine::Scene* scene = vkfuzz::freshScene();
    // Loaded after the manifest so that its pictures are looked up in the input's entries.
    if (engine::UiPanel* root = engine::UiLayout::load("publish/pause.json")) {
        scene->addChild(root);
        vkfuzz::drawFrames(1);
    }
    return 0;
}
