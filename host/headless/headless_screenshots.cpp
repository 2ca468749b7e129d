/*
 * Draws the running scene into one reused picture and hands it on for saving. A failure can show
 * at two points, in take() at once or in finish() for files written later, so a caller has to
 * combine both results.
 */
#include "host/headless/headless_screenshots.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/media/screenshot_writer.h"
#include "engine/media/software_renderer.h"
#include "engine/scene/director.h"

namespace host {

HeadlessScreenshots::HeadlessScreenshots() = default;
// After an explicit finish() there is no writer left, and this call returns at once.
HeadlessScreenshots::~HeadlessScreenshots() { finish(); }

bool HeadlessScreenshots::take(const std::string& file) {
    auto& director = engine::Director::instance();
    // Tested on the renderer, so after a failed create the next shot tries again with the size the
    // scene has by then.
    if (!renderer_) {
        const engine::Size size = director.visibleSize();
        renderer_ = engine::SoftwareRenderer::create(static_cast<int>(std::lround(size.width)),
                                                     static_cast<int>(std::lround(size.height)));
        writer_ = std::make_unique<engine::ScreenshotWriter>();
    }
    // Remains the reason reported when there is no renderer.
    std::string error = "no picture to draw into";
    if (renderer_) {
        // Cleared as the window clears each frame, so a later shot never shows an earlier one where nothing is drawn.
        renderer_->clear({0, 0, 0, 255});
        director.drawScene(*renderer_);
        if (writer_->save(renderer_->picture(), file, error)) {
            engine::log("headless: screenshot %s", file.c_str());
            return true;
        }
    }
    engine::logEvenWhenQuiet("headless: the screenshot %s could not be saved: %s", file.c_str(), error.c_str());
    return false;
}

bool HeadlessScreenshots::finish() {
    if (!writer_) return true;
    const auto failures = writer_->finish();
    for (const auto& f : failures)
        engine::logEvenWhenQuiet("headless: the screenshot %s could not be saved: %s", f.path.c_str(), f.reason.c_str());
    writer_.reset();
    renderer_.reset();
    return failures.empty();
}

}  // namespace host
