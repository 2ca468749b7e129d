// What the menu screens preload: the common menu pictures (home, level selection, shop) and the three
// menu armatures, in the order they are asked for.
#pragma once

#include <array>

// Two fixed lists of paths, one for pictures and one for armatures, give the menu preload its work
// as compile-time data. Both are inline constants, so every source that includes the header shares
// one copy, and the strings are literals that nobody has to free. The declared size has to follow
// the list: with more than 61 entries the code does not compile, and with fewer the array ends in
// null pointers that a loop over it would hand on as paths.
inline constexpr std::array<const char*, 61> MENU_TEXTURES = {
    "ChooseScene/coinicon.png", "ChooseScene/diamondicon.png", "ChooseScene/levelnumber.png",
    "ChooseScene/scorebg.png", "ChooseScene/scorenumber.png", "ChooseScene/tired.png",
    "ChooseScene/tired_end.png",
    "ChooseScene2/chooselevelbg.png", "ChooseScene2/fan.png", "ChooseScene2/leftbtn.png",
    "ChooseScene2/level1.png", "ChooseScene2/level1boss.png", "ChooseScene2/level2.png",
    "ChooseScene2/level2boss.png", "ChooseScene2/level3.png", "ChooseScene2/level3boss.png",
    "ChooseScene2/level4.png", "ChooseScene2/lock.png", "ChooseScene2/shopbtn.png",
    "ChooseScene2/quickstartbtn.png",
    "game/bg0.jpg", "game/bg1.jpg", "game/bg2.jpg", "game/bg0_top.png", "game/bg1_top.png", "game/bg2_top.png",
    "ShopScene/Cash/special/diamondflash.png",
    "ShopScene/Cash/fatiguebuy.png", "ShopScene/Cash/fatiguefull.png", "ShopScene/Cash/fatiguerefill.png",
    "ShopScene/buyammobtn.png", "ShopScene/buyammonbtn.png", "ShopScene/coinnumber.png", "ShopScene/base.png",
    "ShopScene/gun1.png", "ShopScene/gun2.png", "ShopScene/gun3.png", "ShopScene/gun4.png", "ShopScene/gun5.png",
    "ShopScene/gun6.png", "ShopScene/lock.png", "ShopScene/prop1.png", "ShopScene/prop2.png",
    "ShopScene/prop3.png", "ShopScene/prop4.png", "ShopScene/prop5.png", "ShopScene/prop6.png",
    "ShopScene/prop7.png", "ShopScene/unbuybtn.png", "ShopScene/upgrademaxbtn.png",
    "ShopScene/defense/defense1.png", "ShopScene/defense/defense2.png", "ShopScene/defense/defense3.png",
    "ShopScene/defense/defense4.png", "ShopScene/defense/defense5.png",
    "ShopScene2/base_bg.png", "ShopScene2/gamebg.png", "ShopScene2/role1.png", "ShopScene2/role2.png",
    "ShopScene2/role3.png", "ShopScene2/Tabico.png",
};

// The same rule of size holds here, with three entries. The list mixes two export formats, one
// .csb and two .ExportJson, so a reader of it cannot assume a single file type.
inline constexpr std::array<const char*, 3> MENU_ARMATURES = {
    "game/fire/fire.csb",
    "ShopScene/tophomebtnAnimation/tophomebtnAnimation.ExportJson",
    "ShopScene/tophomebtnCNAnimation/tophomebtnCNAnimation.ExportJson",
};
