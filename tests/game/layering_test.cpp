// The monsters and the equipment see the battle only through its services: none of their files
// includes the battle scene, so no include circle runs through them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(Layering, NoMonsterOrEquipmentFileIncludesTheBattleScene) {
    for (const char* folder : {"game/monsters", "game/equipment"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(VK_SOURCE_DIR) + "/" + folder)) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str().find("#include \"game/battle/game_scene.h\""), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
