// FullDisk: while alive, every SQLite file opened through the default VFS fails its writes with
// SQLITE_FULL as a full disk does, whenever full() is set. Reads, locks and syncs still work, so a store
// sees exactly what a disk without free space gives it. One at a time.
#pragma once

namespace vktest {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void setFull(bool full);
    // Fills up once this many more commits have reached the disk (each is one sync of the log), so the
    // next write after them fails as on a disk that was nearly full.
    void fillAfterCommits(int commits);
    // A disk of this many bytes for the files open through it (0: no limit): a write that would grow
    // them beyond it fails, and what a file gives back by shrinking is free again.
    void setCapacity(long long bytes);
    long long bytesInUse() const;
};

}  // namespace vktest
