// ScreenshotWriter: saves pictures as PNG files on threads of its own, so a screenshot costs its caller
// only opening the file and a copy of the pixels; the compressing and writing go on meanwhile. Each
// thread keeps its copy, compressor and output buffers from one picture to the next, so a shot neither
// allocates nor faults memory once the first is taken. The files are those writePng writes, byte for
// byte. A caller that asks for more pictures than there are threads waits for one to be free. One
// thread (the game's) asks.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

class ScreenshotWriter {
public:
    struct Failure {
        std::string path;
        std::string reason;
    };

    // `threads` pictures compressed at once; 0 picks up to a few by the number of cores.
    explicit ScreenshotWriter(int threads = 0);
    ~ScreenshotWriter();   // waits for every file
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // Opens the file and copies the picture (32-bit), then returns; false with the reason in `error`
    // when the file cannot be opened or the picture converted (nothing is written then).
    bool save(const SDL_Surface& picture, const std::string& path, std::string& error);
    // Waits until every picture asked for is written; each that could not be, with its reason.
    std::vector<Failure> finish();

private:
    struct Slot;
    void work(Slot& slot);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::thread> threads_;
    std::vector<Failure> failures_;
    bool stopping_ = false;
};

}  // namespace engine
