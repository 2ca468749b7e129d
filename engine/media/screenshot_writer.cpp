/*
 * Hands pictures from the calling thread to worker threads through slots, one slot per thread.
 * save fills a free slot and marks it busy; the slot's thread encodes it, closes the file through
 * PngEncoder and marks it free again. The mutex guards the busy flags, the failures and the stop
 * flag, while a slot's other fields belong to whichever side the flag names.
 */
#include "engine/media/screenshot_writer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/media/png_writer.h"

namespace engine {
namespace {

constexpr int kMostThreads = 2;

}  // namespace

struct ScreenshotWriter::Slot {
    PngRows rows;
    PngEncoder encoder;
    std::string path;
    std::FILE* file = nullptr;
    bool busy = false;   // a picture is in it, not yet written
};

ScreenshotWriter::ScreenshotWriter(int threads) {
    // One core is left to the caller: 8 cores give 7, cut to 2; an unknown count of 0 gives -1,
    // raised to 1.
    if (threads <= 0) threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads);
    for (int i = 0; i < threads; ++i) slots_.push_back(std::make_unique<Slot>());
    for (auto& slot : slots_) threads_.emplace_back([this, s = slot.get()] { work(*s); });
}

ScreenshotWriter::~ScreenshotWriter() {
    finish();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : threads_) t.join();
}

bool ScreenshotWriter::save(const SDL_Surface& picture, const std::string& path, std::string& error) {
    error.clear();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] {
        return std::any_of(slots_.begin(), slots_.end(), [](const auto& s) { return !s->busy; });
    });
    Slot& slot = **std::find_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->busy; });
    lock.unlock();
    // A free slot is the caller's alone until it is marked busy.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open the file for writing";
        return false;
    }
    if (!slot.rows.take(picture, error)) {
        std::fclose(file);
        std::remove(path.c_str());
        return false;
    }
    slot.path = path;
    slot.file = file;
    lock.lock();
    // Set last and under the lock, so the worker that sees the flag also sees the rows, path and
    // file filled in above.
    slot.busy = true;
    lock.unlock();
    changed_.notify_all();
    return true;
}

std::vector<ScreenshotWriter::Failure> ScreenshotWriter::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] {
        return std::none_of(slots_.begin(), slots_.end(), [](const auto& s) { return s->busy; });
    });
    // The list is emptied as it is handed over, so each failure is reported once.
    return std::exchange(failures_, {});
}

void ScreenshotWriter::work(Slot& slot) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || slot.busy; });
        // A busy slot is written even when stopping; the thread ends only with its slot empty.
        if (!slot.busy) return;
        lock.unlock();
        std::string error;
        const bool ok = slot.encoder.write(slot.rows, slot.file, slot.path, error);
        slot.file = nullptr;
        lock.lock();
        if (!ok) failures_.push_back({slot.path, error});
        slot.busy = false;
        changed_.notify_all();
    }
}

}  // namespace engine
