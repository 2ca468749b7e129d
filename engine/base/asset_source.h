// AssetSource: where the game's read-only files come from. Every loader (pictures, armatures, sounds,
// fonts, tables, layouts, texts) finds a file by its name here and takes its bytes; none opens a path
// itself. The search paths on disk (Files) are the source unless a host sets another: an archive, or a
// phone's package.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    // Where the source finds `name` (for a directory, the file's absolute path): what caches key by, and
    // what read() takes. Empty when the source has no such file.
    virtual std::string locate(const std::string& name) const = 0;
    // The first of several names found, every name tried in one place before the next, so an earlier
    // place wins whichever name it holds. Empty when none is found.
    virtual std::string locateAny(const std::vector<std::string>& names) const = 0;
    // The bytes of a located file; nothing when it cannot be read. Safe on any thread, and logs nothing
    // (a load worker's caller reports on the main thread).
    virtual std::optional<std::string> read(const std::string& located) const = 0;

    // locate() then read(), with a log line for a file that is there but cannot be read.
    std::optional<std::string> readAll(const std::string& name) const;
};

// The source every loader uses.
AssetSource& assets();
// Another source (not owned; it must outlive its use), or null for the search paths on disk again.
void setAssetSource(AssetSource* source);

}  // namespace engine
