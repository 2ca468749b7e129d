// The cross-promotion record texts: each line of the input is one record as the online parameters
// carry it ("appId~extra~iconUrl~title~titleCn"); every line is decoded, and the first four are read
// back as the installed list the panel shows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/settings.h"
#include "fuzz/fuzz_engine.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/platform/more_games_layer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vkfuzz::setUpEngine();
    engine::Settings& store = engine::Settings::instance();
    // Kept in memory: the decoder is under test, not the disk.
    if (store.isOpen()) store.close();
    const std::string text(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string record = text.substr(at, end - at);
        MoreGamesLayer::decodeMoreGameString(record);
        if (lines < MORE_GAME_MAX_APPS) store.setString(vk::profile::moreGameLocalKey(++lines), record);
        at = end + 1;
    }
    store.setInt(vk::key::MORE_GAME_APP_LOCAL_COUNT, lines);
    MoreGamesLayer::installedList();
    MoreGamesLayer::iconsReady();
    return 0;
}
