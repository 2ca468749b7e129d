/*
 * Holds the table that gives each creature armature its face and colours, and looks armatures up
 * in it by exact name. The table is built on the first call and is not changed afterwards. Callers
 * get a pointer into it, or null when the name is not listed.
 */
#include "tools/art_pack/creature_kinds.h"

#include <map>

namespace art {

const CreatureKind* creatureKind(const std::string& armature) {
    // A function-local static is initialised once, even with several threads calling, and lives
    // until the program ends, so the returned pointers stay valid between calls.
    static const std::map<std::string, CreatureKind> kinds = [] {
        std::map<std::string, CreatureKind> k;
        // The colours come in the order skin, cloth, eye; swapping two still compiles and only
        // shows in the pictures.
        const auto add = [&k](const char* name, Face face, std::uint32_t skin, std::uint32_t cloth, std::uint32_t eye) {
            k[name] = CreatureKind{face, hex(skin), hex(cloth), hex(eye)};
        };
        add("Zombie", Face::Zombie, 0x8fb36a, 0x4f6a9a, 0xf4e04a);
        add("LittleZombie", Face::Zombie, 0x9cc070, 0xb0603a, 0xf4e04a);
        add("FemaleZombie", Face::Zombie, 0xa3c47e, 0xa84a78, 0xf4e04a);
        add("ZombieFat", Face::Zombie, 0x9db46a, 0x8a5a42, 0xf0d040);
        add("ZombieRunner", Face::Zombie, 0x87ad62, 0xc2502e, 0xff8a3a);
        add("ZombieCrawler", Face::Zombie, 0x7f9f5e, 0x5d5248, 0xf4e04a);
        add("ZombieKing", Face::Zombie, 0x79a45a, 0x6e2a86, 0xff4a3a);
        add("Goblin", Face::Goblin, 0x7fae3c, 0x7b5a3a, 0xffd23a);
        add("RockImp", Face::Stone, 0x8a7f73, 0xe8853a, 0xffb340);
        add("RockGiant", Face::Stone, 0x7a7168, 0xf07a2a, 0xffd040);
        add("Scarecrow", Face::Sack, 0xd9b45a, 0x5c4a8c, 0x2b2233);
        add("Toadstool", Face::Mushroom, 0xf0e2c4, 0xd33c3c, 0x2b2233);
        add("Sprout", Face::Sprout, 0x74c04e, 0x4e8a34, 0x2b2233);
        add("LittleDryad", Face::Sprout, 0x7aa848, 0xe07aa0, 0x2b2233);
        add("Dryad", Face::Tree, 0x6b4e2e, 0x4f9a3a, 0x9cff6a);
        add("Monkey", Face::Ape, 0x8a5a34, 0xe9c39b, 0x2b2233);
        add("Orangutan", Face::Ape, 0xc0622e, 0xe8b58a, 0x2b2233);
        add("WolfGrey", Face::Wolf, 0x8d96a3, 0xdde2e8, 0xffd23a);
        add("WolfBrown", Face::Wolf, 0x9b6b43, 0xe6c9a0, 0xffd23a);
        // Keys are case-sensitive, so this is a separate entry from WolfBrown with the same look.
        // A colour changed in one must be changed in the other to keep them alike.
        add("wolf", Face::Wolf, 0x9b6b43, 0xe6c9a0, 0xffd23a);
        add("WildBoar", Face::Boar, 0x6e4a35, 0xa07a5a, 0xff5a3a);
        add("WildBoarZombie", Face::Boar, 0x74865a, 0x4a3a2a, 0xf4e04a);
        add("IronBoar", Face::Boar, 0x7b8590, 0x4a3a30, 0xff4a2a);
        add("SwampFrog", Face::Frog, 0x5f9b3d, 0xdad47a, 0xffd23a);
        add("FireDragon", Face::Dragon, 0xd8432e, 0xf3a03a, 0xffe24a);
        add("FieryDragon", Face::Dragon, 0xd8432e, 0xf3a03a, 0xffe24a);
        add("IceDragon", Face::Dragon, 0x4f9ee0, 0xd6f0ff, 0xe8ffff);
        add("SnakeGreen", Face::Snake, 0x4fa34a, 0xd8e37a, 0xffd23a);
        add("SnakeBlack", Face::Snake, 0x3c3c4c, 0xc8383c, 0xff4a3a);
        add("Eagle", Face::Bird, 0x7a5230, 0xf2efe6, 0xffc23a);
        add("Harpy", Face::Bird, 0xd9a070, 0x7a4e8a, 0xffd23a);
        add("CrowZombie", Face::Crow, 0x3a3444, 0x8fb36a, 0xff4a3a);
        add("Bee", Face::Bee, 0xf2c230, 0x2b2233, 0x2b2233);
        add("Bat", Face::Bat, 0x5b3f78, 0x9a7bb8, 0xffd23a);
        add("Ghost", Face::Ghost, 0xe4ecf7, 0x8fa6c8, 0x3a4a7a);
        add("Hero", Face::Hero, 0xf0c8a0, 0x3b6fb0, 0x2b2233);
        // These flags are not parameters of add. Indexing creates a default entry for a missing
        // key, so the names here must match ones added above.
        k["Hero"].facesRight = true;
        k["Ghost"].translucent = true;
        return k;
    }();
    const auto it = kinds.find(armature);
    return it == kinds.end() ? nullptr : &it->second;
}

}  // namespace art
