// DirLock: one process at a time in a directory (a data directory: its profile, its log). An exclusive
// advisory lock on "<dir>/vormak.lock", given up when the object goes or the process ends, killed or not,
// so a crashed game never leaves the directory locked.
#pragma once

#include <memory>
#include <string>

namespace engine {

class DirLock {
public:
    // Null when another process holds the directory; `problem` then says so, naming that process.
    static std::unique_ptr<DirLock> take(const std::string& dir, std::string& problem);
    ~DirLock();
    DirLock(const DirLock&) = delete;
    DirLock& operator=(const DirLock&) = delete;

private:
    explicit DirLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
