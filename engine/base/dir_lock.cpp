#include "engine/base/dir_lock.h"

#include "engine/base/log.h"

#include <cctype>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<DirLock> DirLock::take(const std::string& dir, std::string& problem) {
    const std::string path = dir + "/vormak.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A directory the game cannot lock it cannot write either; the store says what follows from that.
        problem.clear();
        return std::unique_ptr<DirLock>(new DirLock(-1));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char holder[32] = {};
        const ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
        std::string pid;
        for (ssize_t i = 0; i < n && std::isdigit(static_cast<unsigned char>(holder[i])); ++i) pid += holder[i];
        ::close(fd);
        problem = "Another game" + (pid.empty() ? std::string() : " (process " + pid + ")") + " is using the data directory " +
                  dir + "; close it first, or give this one another --data-dir";
        return nullptr;
    }
    // The number only serves a second game's message; the lock holds without it.
    const std::string pid = std::to_string(::getpid());
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        log("DirLock: cannot write the process number into %s", path.c_str());
    }
    return std::unique_ptr<DirLock>(new DirLock(fd));
}

DirLock::~DirLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
