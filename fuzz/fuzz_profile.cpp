// The profile decoders: each line of the input becomes the stored text of one profile key, in catalogue
// order, and every reader of the profile reads them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/settings.h"
#include "fuzz/fuzz_engine.h"
#include "game/economy/profile.h"
#include "game/economy/profile_catalogue.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vkfuzz::setUpEngine();
    engine::Settings& store = engine::Settings::instance();
    // Kept in memory: the readers are under test, not the disk, and a synced write per key is slow.
    if (store.isOpen()) store.close();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    for (const vk::ProfileKeyInfo& info : vk::profileCatalogue()) {
        if (at > text.size()) {
            store.remove(info.key);
            continue;
        }
        const std::size_t end = std::min(text.find('\n', at), text.size());
        store.setString(info.key, text.substr(at, end - at));
        at = end + 1;
    }
    namespace p = vk::profile;
    p::gold();
    p::gems();
    p::shotgunMagazine();
    p::armedGuns();
    p::armedGunCount();
    p::occupiedPropSlotCount();
    p::furthestLevel();
    p::stamina();
    p::staminaChip();
    p::endlessRunsLeft();
    p::signInDay();
    for (int gun = 0; gun < GUN_TYPE_COUNT; ++gun) {
        p::gunLevel(gun);
        p::spareBullets(gun);
        p::battleBullets(gun);
    }
    for (int slot = 0; slot < vk::ARMED_SLOT_COUNT; ++slot) p::armedSlotGun(slot);
    for (int slot = 0; slot < vk::PROP_SLOT_COUNT; ++slot) p::propSlot(slot);
    for (int prop = 0; prop < vk::PROP_KIND_COUNT; ++prop) {
        p::propLevel(prop);
        p::propCount(prop);
    }
    for (int defence = 0; defence < vk::DEFENCE_KIND_COUNT; ++defence) p::defenceLevel(defence);
    return 0;
}
