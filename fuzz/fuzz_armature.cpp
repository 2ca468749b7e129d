// An armature description, parsed, made into an armature, each movement played and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/media/armature.h"
#include "engine/media/armature_data.h"
#include "engine/scene/scene.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vkfuzz::setUpEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::ArmatureParseResult parsed = engine::parseArmatureData("Fuzz", text, "armatures/Fuzz.json");
    // A description that yields no data ends the run before any scene is built.
    if (!parsed.data) return 0;
    engine::Scene* scene = vkfuzz::freshScene();
    engine::Armature* armature = engine::Armature::createWithData(parsed.data);
    if (!armature) return 0;
    // The middle of the 1024 x 768 design, turned so that drawing does not stay axis-aligned.
    armature->setPosition(512, 384);
    armature->setRotation(30);
    scene->addChild(armature);
    int played = 0;
    for (const engine::MovementData& movement : parsed.data->movements) {
        // Bounds the work per input: at most four movements of 20 frames, 81 frames with the last
        // call.
        if (++played > 4) break;
        armature->play(movement.name);
        vkfuzz::drawFrames(20);
    }
    // Makes sure an armature without movements is drawn too.
    vkfuzz::drawFrames(1);
    return 0;
}
