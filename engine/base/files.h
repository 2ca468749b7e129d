// Files: search paths, full-path lookup, whole-file reads and writes, rename and remove. As the game's
// asset source (engine/base/asset_source.h) it finds names through the search paths in order (the
// writable directory first once the game adds it).
// Names from data or the network go through confine(), which keeps them inside the writable directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/asset_source.h"

namespace engine {

class Files : public AssetSource {
public:
    static Files& instance();

    void setWritableDir(const std::string& dir);   // created when missing
    const std::string& writableDir() const { return writableDir_; }

    void addSearchPath(const std::string& dir, bool atFront = false);
    void setSearchPaths(std::vector<std::string> dirs);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // An absolute path is returned as it is when the file exists; a relative name is tried under each
    // search path in order. Empty when not found.
    std::string fullPathFor(const std::string& name) const;
    // The first of several relative names found, all names being tried under one search path before the
    // next path, so an earlier path wins whichever name it holds. Empty when none is found.
    std::string fullPathForAny(const std::vector<std::string>& names) const;
    bool exists(const std::string& name) const;

    std::string locate(const std::string& name) const override { return fullPathFor(name); }
    std::string locateAny(const std::vector<std::string>& names) const override { return fullPathForAny(names); }
    // The bytes of the file at a full path (readAll() finds a name first).
    std::optional<std::string> read(const std::string& located) const override;

    // Writable-directory operations. `name` is relative to the writable directory and confined to it.
    bool writeAll(const std::string& name, const std::string& bytes);   // atomic: temp file + rename
    bool rename(const std::string& from, const std::string& to);
    bool remove(const std::string& name);
    // Absolute path inside the writable directory, or empty (and a log line) for an absolute name, a
    // ".." component, or a path that escapes through a symlink.
    std::string confine(const std::string& name) const;

    // Goes up whenever a lookup could find something else: the paths changed or this class wrote a file.
    std::uint64_t changeCount() const { return changes_; }

private:
    std::uint64_t changes_ = 0;
    std::string writableDir_;
    std::vector<std::string> searchPaths_;
};

}  // namespace engine
