// A layout description, built, run for a few frames and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/media/ui_layout.h"
#include "engine/scene/scene.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vkfuzz::setUpEngine();
    engine::Scene* scene = vkfuzz::freshScene();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::UiPanel* root = engine::UiLayout::loadText(text, "fuzz.json")) {
        scene->addChild(root);
        vkfuzz::drawFrames(3);
    }
    return 0;
}
