/*
 * Keeps the one process-wide choice of asset source, with the disk search as the fallback, and
 * builds reading by name on a source's own locate() and read().
 */
#include "engine/base/asset_source.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

AssetSource* chosen = nullptr;

}  // namespace

std::optional<std::string> AssetSource::readAll(const std::string& name) const {
    const std::string located = locate(name);
    if (located.empty()) return std::nullopt;
    std::optional<std::string> bytes = read(located);
    if (!bytes) log("Assets: cannot read %s", located.c_str());
    return bytes;
}

AssetSource& assets() { return chosen ? *chosen : Files::instance(); }

void setAssetSource(AssetSource* source) { chosen = source; }

}  // namespace engine
