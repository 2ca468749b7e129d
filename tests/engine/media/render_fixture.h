// RenderFixture: an engine fixture with an offscreen software renderer of the design size, an empty
// asset manifest the test fills, fresh picture caches, and helpers that write small PNG pictures into
// the writable directory (first on the search path) and find what was drawn.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/media/software_renderer.h"
#include "engine/scene/node.h"
#include "tests/support/engine_fixture.h"

namespace vktest {

class RenderFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 192;

    void SetUp() override;
    void TearDown() override;

    // Clears to black and draws the node as the root of a scene would be drawn.
    void draw(engine::Node* root);
    engine::Color4B pixel(int x, int y) const { return renderer->readPixel(x, y); }
    // The box around every pixel that differs from the clear colour, in design units; empty when none.
    engine::Rect drawnBounds() const;
    // Writes a w × h PNG whose pixel (x, y), y down, is colourAt(x, y).
    void writePicture(const std::string& name, int w, int h,
                      const std::function<engine::Color4B(int, int)>& colourAt);
    void writeSolidPicture(const std::string& name, int w, int h, engine::Color4B colour) {
        writePicture(name, w, h, [colour](int, int) { return colour; });
    }
    void declare(const std::string& json);
    // "dir/name.png" with a number new in this process before the extension: the caches log a missing
    // name once per process, so a repeated test needs a name never asked for.
    static std::string unseenName(const std::string& name);

    std::unique_ptr<engine::SoftwareRenderer> renderer;
};

// Channels may differ by one step of rounding in blending.
::testing::AssertionResult colourNear(engine::Color4B actual, engine::Color4B expected, int tolerance = 2);

}  // namespace vktest
