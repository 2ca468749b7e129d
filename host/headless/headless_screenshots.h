// HeadlessScreenshots: the headless host's pictures of the running scene. The first shot makes the
// software renderer (the scene's visible size) and the writer; each shot draws the scene and hands the
// pixels to the writer, which compresses and writes the file on its own thread. Drawing reads no clock
// and no random numbers, so a shot never changes a run.
#pragma once

#include <memory>
#include <string>

namespace engine {
class ScreenshotWriter;
class SoftwareRenderer;
}  // namespace engine

namespace host {

class HeadlessScreenshots {
public:
    HeadlessScreenshots();
    ~HeadlessScreenshots();

    // False, said even when quiet, when the picture cannot be taken or its file not opened: a run
    // asked for it must not pass.
    bool take(const std::string& file);
    // Waits for every file and lets the pictures go (the next shot starts afresh); false (each said
    // even when quiet) when one could not be written.
    bool finish();

private:
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    std::unique_ptr<engine::ScreenshotWriter> writer_;
};

}  // namespace host
