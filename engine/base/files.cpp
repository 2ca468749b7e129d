/*
 * Finds files by trying a name under an ordered list of search paths, reads them whole, and
 * changes files only below one writable directory. A lookup gives back a full path, which read()
 * then opens as it stands. writeAll(), rename() and remove() first pass their names through
 * confine() and touch nothing when it returns empty, so setWritableDir() has to come before them.
 * The object takes no lock around its paths or its change counter.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace engine {

namespace {

// A lone "/" is kept, since stripping it would turn the root into an empty name; "/data//" becomes
// "/data".
std::string withoutTrailingSlashes(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// Pins a relative directory to the current one, so a later change of working directory does not
// move it. An empty name stays empty, and a failed getcwd leaves the name relative.
std::string absolute(const std::string& dir) {
    if (dir.empty() || dir.front() == '/') return dir;
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return dir;
    return std::string(cwd) + "/" + dir;
}

// Works on the text alone: "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".".
std::string parentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates missing parents first, by recursion that ends at a directory that exists or at a name
// that is its own parent ("/" or ".").
bool makeDirectories(const std::string& dir) {
    if (dir.empty() || isDirectory(dir)) return true;
    const std::string parent = parentOf(dir);
    if (parent != dir && !makeDirectories(parent)) return false;
    // EEXIST counts as success because another process may create the directory between the check
    // above and this call.
    return ::mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST;
}

// Symlinks and ".." are resolved by the file system, so every component must exist; otherwise the
// result is empty.
std::string realPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) return {};
    return resolved;
}

// write() may take only part of the bytes, so the loop moves on by what was taken and repeats a
// call that a signal interrupted. Empty input succeeds without a write.
bool writeFully(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a power cut, not only a crash of the process.
void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure is not reported: the renamed file is already in place by now.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

void Files::setWritableDir(const std::string& dir) {
    ++changes_;
    // An empty `dir` stays empty through both helpers, and confine() then refuses every name.
    writableDir_ = withoutTrailingSlashes(absolute(dir));
    if (!makeDirectories(writableDir_)) {
        log("Files: cannot create writable directory %s: %s", writableDir_.c_str(), std::strerror(errno));
    }
}

void Files::addSearchPath(const std::string& dir, bool atFront) {
    ++changes_;
    const std::string path = withoutTrailingSlashes(dir);
    if (path.empty()) return;
    // A path already listed is moved, not repeated: with A, B listed, adding B at the front gives
    // B, A. The comparison is textual, so two spellings of one directory count as two.
    searchPaths_.erase(std::remove(searchPaths_.begin(), searchPaths_.end(), path), searchPaths_.end());
    if (atFront) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

// Taken by value, so a caller may pass searchPaths() itself and the list survives the clear().
void Files::setSearchPaths(std::vector<std::string> dirs) {
    searchPaths_.clear();
    for (const std::string& dir : dirs) addSearchPath(dir);
}

std::string Files::fullPathFor(const std::string& name) const {
    // access() stops at the first NUL, so a name holding one would be matched by its beginning
    // only.
    if (name.empty() || name.find('\0') != std::string::npos) return {};
    if (name.front() == '/') return ::access(name.c_str(), F_OK) == 0 ? name : std::string();
    for (const std::string& dir : searchPaths_) {
        std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), F_OK) == 0) return candidate;
    }
    return {};
}

std::string Files::fullPathForAny(const std::vector<std::string>& names) const {
    for (const std::string& dir : searchPaths_) {
        for (const std::string& name : names) {
            // Unlike in fullPathFor(), an absolute name is skipped here, as it belongs to no
            // search path.
            if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) continue;
            std::string candidate = dir + "/" + name;
            if (::access(candidate.c_str(), F_OK) == 0) return candidate;
        }
    }
    return {};
}

bool Files::exists(const std::string& name) const {
    return !fullPathFor(name).empty();
}

std::optional<std::string> Files::read(const std::string& located) const {
    std::FILE* file = std::fopen(located.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    // fread returns 0 both at the end and on an error, so ferror tells them apart, before fclose
    // discards the stream. An empty file gives an empty string, not nullopt.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool Files::writeAll(const std::string& name, const std::string& bytes) {
    ++changes_;
    const std::string path = confine(name);
    if (path.empty()) return false;
    const std::string dir = parentOf(path);
    if (!makeDirectories(dir)) {
        log("Files: cannot create directory %s: %s", dir.c_str(), std::strerror(errno));
        return false;
    }
    // The temporary file sits beside its target because rename() replaces a file atomically only
    // within one file system.
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log("Files: cannot create a temporary file for %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp creates the file with mode 0600, hence the fchmod. The fsync comes before the
    // rename, so the final name does not come to point at bytes still missing from the disk.
    const bool written = ::fchmod(fd, 0644) == 0 && writeFully(fd, bytes) && ::fsync(fd) == 0;
    // Kept here because close() may overwrite the errno of a failed write.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        log("Files: cannot write %s: %s", path.c_str(), std::strerror(written && closed ? errno : savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(dir);
    return true;
}

bool Files::rename(const std::string& from, const std::string& to) {
    ++changes_;
    // Both names are checked before anything changes; an existing target file is replaced.
    const std::string source = confine(from);
    const std::string target = confine(to);
    if (source.empty() || target.empty()) return false;
    if (!makeDirectories(parentOf(target)) || ::rename(source.c_str(), target.c_str()) != 0) {
        log("Files: cannot rename %s to %s: %s", source.c_str(), target.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool Files::remove(const std::string& name) {
    ++changes_;
    const std::string path = confine(name);
    if (path.empty()) return false;
    if (std::remove(path.c_str()) != 0) {
        // A missing file still returns false but is not logged.
        if (errno != ENOENT) log("Files: cannot remove %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

std::string Files::confine(const std::string& name) const {
    if (writableDir_.empty()) {
        log("Files: rejected \"%s\": no writable directory is set", name.c_str());
        return {};
    }
    if (name.empty()) {
        log("Files: rejected an empty file name");
        return {};
    }
    if (name.find('\0') != std::string::npos) {
        log("Files: rejected \"%s\": the name holds a NUL byte", name.c_str());
        return {};
    }
    if (name.front() == '/') {
        log("Files: rejected \"%s\": absolute paths are not allowed here", name.c_str());
        return {};
    }

    // Rebuilds the name without empty and "." parts: "saves//./a.txt" becomes "saves/a.txt". The
    // loop runs while start <= size, so a trailing slash yields one last empty part, which is
    // dropped.
    std::string relative;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, slash - start);
        if (part == "..") {
            log("Files: rejected \"%s\": \"..\" is not allowed in a file name", name.c_str());
            return {};
        }
        if (!part.empty() && part != ".") {
            if (!relative.empty()) relative += '/';
            relative += part;
        }
        start = slash + 1;
    }
    if (relative.empty()) {
        log("Files: rejected \"%s\": it names no file", name.c_str());
        return {};
    }
    const std::string path = writableDir_ + "/" + relative;

    const std::string root = realPath(writableDir_);
    if (root.empty()) {
        log("Files: rejected \"%s\": writable directory %s is not reachable", name.c_str(), writableDir_.c_str());
        return {};
    }
    // lstat finds a dangling symlink too; realpath then fails on it and the name is refused.
    std::string existing = path;
    // The file may not exist yet, so the nearest existing ancestor is checked instead: for
    // "a/b/c.txt" with only "a" present, that is "a". The climb ends because the writable
    // directory was just resolved.
    struct stat st {};
    while (::lstat(existing.c_str(), &st) != 0) existing = parentOf(existing);
    const std::string resolved = realPath(existing);
    // The slash after the root matters: without it "/data/game2" would pass as inside
    // "/data/game". A root of "/" needs its own case, since "//" would match nothing.
    const bool inside = !resolved.empty() && (root == "/" || resolved == root ||
                                              resolved.compare(0, root.size() + 1, root + "/") == 0);
    if (!inside) {
        log("Files: rejected \"%s\": it leads outside the writable directory %s", name.c_str(), root.c_str());
        return {};
    }
    return path;
}

}  // namespace engine
