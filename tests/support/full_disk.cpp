/*
 * Puts a shim between SQLite and its default VFS: file calls are forwarded to the real file, while
 * writes can be refused with SQLITE_FULL. The FullDisk object sets a flag, a countdown or a
 * capacity, and the write and sync callbacks consult them. This state is global because SQLite
 * calls plain functions that receive no FullDisk. Opening, growing, shrinking and closing files
 * keep a shared byte count that the capacity is compared with. Stores must be opened after the
 * object is constructed to pass through the shim.
 */
#include "tests/support/full_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace vktest {
namespace {

std::atomic<bool> diskFull{false};
std::atomic<int> commitsBeforeFull{0};
std::atomic<long long> capacity{0};
std::atomic<long long> inUse{0};
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs shimVfs;

// The shim's file wraps the real one, which lives in the bytes right after it.
struct ShimFile {
    // Must stay the first member: SQLite holds a pointer to this base, and the casts below turn it
    // back into a ShimFile.
    sqlite3_file base;
    sqlite3_int64 size;   // counted in `inUse` while open
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* shimOf(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file); }

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real(); }

int shimClose(sqlite3_file* f) {
    // The size is given back while the shim can still be read; a closed file no longer counts
    // against the capacity.
    inUse -= shimOf(f)->size;
    return realOf(f)->pMethods->xClose(realOf(f));
}
int shimRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return realOf(f)->pMethods->xRead(realOf(f), buffer, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (diskFull) return SQLITE_FULL;
    ShimFile* shim = shimOf(f);
    // Bytes by which the write passes the known end. In a file of 4096 bytes, 4096 bytes written
    // at offset 4096 grow it by 4096, while the same write at offset 0 gives 0 and passes even at
    // full capacity.
    const sqlite3_int64 growth = offset + amount - shim->size;
    if (growth > 0 && capacity > 0 && inUse + growth > capacity) return SQLITE_FULL;
    const int rc = realOf(f)->pMethods->xWrite(realOf(f), buffer, amount, offset);
    // Counted after the real write has succeeded, so a failed write leaves both totals as they
    // were.
    if (rc == SQLITE_OK && growth > 0) {
        shim->size += growth;
        inUse += growth;
    }
    return rc;
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    const int rc = realOf(f)->pMethods->xTruncate(realOf(f), size);
    ShimFile* shim = shimOf(f);
    if (rc == SQLITE_OK && size < shim->size) {
        inUse -= shim->size - size;
        shim->size = size;
    }
    return rc;
}
int shimSync(sqlite3_file* f, int flags) {
    const int rc = realOf(f)->pMethods->xSync(realOf(f), flags);
    // The sync that ends the countdown has already gone through, so with a count of 2 the second
    // sync succeeds and the next write fails.
    if (commitsBeforeFull > 0 && --commitsBeforeFull == 0) diskFull = true;
    return rc;
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int shimLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int shimUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int shimCheckReservedLock(sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int shimSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int shimDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int shimShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int shimShmUnmap(sqlite3_file* f, int deleteFlag) { return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag); }
// No memory-mapped pages: every write then goes through xWrite, where the full disk is simulated.
int shimFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
}
int shimUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// The leading 3 is the version of the method table, the one that includes xFetch and xUnfetch.
const sqlite3_io_methods shimMethods = {
    3,           shimClose,     shimRead,      shimWrite,       shimTruncate,
    shimSync,    shimFileSize,  shimLock,      shimUnlock,      shimCheckReservedLock,
    shimFileControl, shimSectorSize, shimDeviceCharacteristics, shimShmMap, shimShmLock,
    shimShmBarrier, shimShmUnmap, shimFetch,   shimUnfetch,
};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // Cleared first, so that a real open that fails before setting its methods leaves null there
    // for the check below.
    std::memset(shim->real(), 0, static_cast<std::size_t>(realVfs->szOsFile));
    const int rc = realVfs->xOpen(realVfs, name, shim->real(), flags, outFlags);
    // SQLite calls xClose only on a file whose methods are set, so a failed open leaves them unset.
    shim->base.pMethods = shim->real()->pMethods ? &shimMethods : nullptr;
    shim->size = 0;
    // A file that already has content counts with its present size from the moment it is opened.
    if (shim->base.pMethods && shim->real()->pMethods->xFileSize(shim->real(), &shim->size) == SQLITE_OK) {
        inUse += shim->size;
    }
    return rc;
}

}  // namespace

// Copies the default VFS and replaces its name, file size and open call, so deleting or looking up
// files still goes straight to the real one. Registering it as default catches stores that name no
// VFS. A second object would find the shim as the default, and its open would then call itself.
FullDisk::FullDisk() {
    realVfs = sqlite3_vfs_find(nullptr);
    shimVfs = *realVfs;
    shimVfs.zName = "vk-full-disk";
    // SQLite allocates this many bytes per file, so it must cover the wrapper and the real file
    // behind it.
    shimVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
    shimVfs.xOpen = shimOpen;
    sqlite3_vfs_register(&shimVfs, 1);
}

FullDisk::~FullDisk() {
    diskFull = false;
    commitsBeforeFull = 0;
    capacity = 0;
    sqlite3_vfs_unregister(&shimVfs);
    sqlite3_vfs_register(realVfs, 1);
}

void FullDisk::setFull(bool full) {
    // Drops a pending countdown, which could otherwise fill the disk again after setFull(false).
    commitsBeforeFull = 0;
    diskFull = full;
}

void FullDisk::setCapacity(long long bytes) { capacity = bytes; }

long long FullDisk::bytesInUse() const { return inUse; }

// Starts from a disk with room. A count of 0 never triggers, because the sync tests for a positive
// count before lowering it.
void FullDisk::fillAfterCommits(int commits) {
    diskFull = false;
    commitsBeforeFull = commits;
}

}  // namespace vktest
