// The generated picture pack: every picture the descriptions name is there at its size, an atlas picture
// holds its frames, and the generator gives the same bytes twice and a picture to a name it has never seen,
// but none to the bones of an armature it has no look for.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/files.h"
#include "engine/media/audio_engine.h"
#include "game/common/sound_catalogue.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A file that cannot be opened gives an empty string, which callers see as a wrong size or missing
// content.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Width and height from a PNG's header; 0, 0 when the file is not a PNG.
std::pair<int, int> pngSize(const fs::path& file) {
    const std::string b = bytesOf(file);
    // The signature's first byte is not text, so "PNG" is compared from byte 1. Width and height
    // are big-endian numbers at bytes 16 and 20, which is why 24 bytes are the least that will do.
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto be32 = [&b](std::size_t at) {
        // Without the unsigned casts a byte such as 200 could be read as -56 and spoil the sum of
        // the shifted parts.
        return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
               (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
    };
    return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

std::vector<Json> jsonFilesIn(const fs::path& dir) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    }
    // Directory order is unspecified, and the caller lets later files override earlier ones, so
    // the paths are sorted to make the result repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<Json> docs;
    for (const fs::path& path : paths) docs.push_back(Json::parse(bytesOf(path), nullptr, false));
    return docs;
}

// Rounds a side up to whole pixels, so 33.5 becomes 34. The small allowance keeps a value like
// 40.0000001, a rounding error above 40, from becoming 41.
int whole(double side) { return static_cast<int>(std::ceil(side - 1e-6)); }

const fs::path kAssets = fs::path(VK_SOURCE_DIR) / "assets";
const fs::path kPack = VK_PACK_DIR;

TEST(ArtPack, EveryDeclaredPictureIsGeneratedAtItsDeclaredSize) {
    std::map<std::string, std::pair<int, int>> declared;   // later files override earlier ones
    for (const Json& doc : jsonFilesIn(kAssets / "manifest")) {
        if (!doc.contains("pictures")) continue;
        for (const auto& [path, entry] : doc["pictures"].items()) {
            declared[path] = {whole(entry["size"][0].get<double>()), whole(entry["size"][1].get<double>())};
        }
    }
    // Without this check an empty manifest folder would pass, since the loop below would test
    // nothing.
    ASSERT_FALSE(declared.empty());
    for (const auto& [path, size] : declared) {
        EXPECT_EQ(pngSize(kPack / path), size) << path;
    }
}

TEST(ArtPack, EveryAtlasPictureHoldsItsFrames) {
    for (const Json& doc : jsonFilesIn(kAssets / "manifest")) {
        if (!doc.contains("atlases")) continue;
        for (const auto& [atlas, entry] : doc["atlases"].items()) {
            const auto [w, h] = pngSize(kPack / entry["picture"].get<std::string>());
            for (const auto& [frame, f] : entry["frames"].items()) {
                // A frame's offset plus its size must stay within the picture: one at x 10 with
                // width 50 needs a width of at least 60. A missing picture counts as 0 x 0 and
                // fails.
                EXPECT_GE(w, f["rect"][0].get<double>() + f["rect"][2].get<double>()) << atlas << " " << frame;
                EXPECT_GE(h, f["rect"][1].get<double>() + f["rect"][3].get<double>()) << atlas << " " << frame;
            }
        }
    }
}

TEST(ArtPack, EveryBoneOfEveryArmatureHasAPictureOfItsBoxSize) {
    int bones = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "armatures")) {
        if (entry.path().extension() != ".json") continue;
        const Json doc = Json::parse(bytesOf(entry.path()));
        const std::string armature = entry.path().stem().string();
        for (const Json& bone : doc["bones"]) {
            const double w = bone["box"][2].get<double>(), h = bone["box"][3].get<double>();
            // A bone without area draws nothing, so no picture is expected for it.
            if (w <= 0 || h <= 0) continue;
            // A bone's own "display" path takes precedence; otherwise the path is built from the
            // armature's file name and the bone's name.
            const std::string picture = bone.value("display", "armatures/" + armature + "/" +
                                                                  bone["name"].get<std::string>() + ".png");
            // A picture named through "display" is checked for existence alone, since its size
            // need not be that of this bone's box.
            if (bone.contains("display")) {
                EXPECT_TRUE(fs::exists(kPack / picture)) << picture;
            } else {
                EXPECT_EQ(pngSize(kPack / picture), std::make_pair(whole(w), whole(h))) << picture;
            }
            ++bones;
        }
    }
    // Guards against a pass with few or no bones looked at.
    EXPECT_GT(bones, 100);
}

// Runs the real generator program on a small asset tree in a temporary directory, so its treatment
// of new names can be tested apart from the game's own assets. Output folders and logs land in the
// same tree and go with it.
class ArtPackGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        root = vktest::makeTempDir("vk-art");
        fs::create_directories(fs::path(root) / "assets/manifest");
        fs::create_directories(fs::path(root) / "assets/armatures");
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the generator is started.
        std::ofstream(fs::path(root) / "assets/manifest/new_screen.json") << R"({
          "pictures": {
            "NewScreen/okbtn.png": {"size": [120, 48]},
            "NewScreen/panelbg.png": {"size": [300, 200]},
            "NewScreen/mystery.png": {"size": [33.5, 20]},
            "NewScreen/digits.png": {"size": [110, 20], "glyphs": "0123456789x"}
          }})";
        // A creature's bones borrowed under a name the pack has no look for, and an effect it draws.
        std::ofstream(fs::path(root) / "assets/armatures/Newcomer.json")
            << R"({"bones": [{"name": "root", "box": [0, 0, 0, 0]}, {"name": "head", "box": [0, 0, 40, 30]},
                             {"name": "body", "box": [0, 0, 50, 40]}]})";
        std::ofstream(fs::path(root) / "assets/armatures/Gold.json")
            << R"({"bones": [{"name": "coin", "box": [0, 0, 24, 24]}]})";
    }
    void TearDown() override { vktest::removeTree(root); }
    // Writes pictures to the folder named by out and the program's standard output to a .txt file
    // beside it, which the tests read. Zero means success.
    int generate(const std::string& out) {
        const std::string command = std::string(VK_ART_PACK_BIN) + " " + root + "/assets " + root + "/" + out +
                                    " >" + root + "/" + out + ".txt";
        return std::system(command.c_str());
    }
    std::string root;
};

TEST_F(ArtPackGenerator, NewDeclarationsGetPicturesOfTheirSizeTheSameEveryRun) {
    ASSERT_EQ(generate("a"), 0);
    // The second run writes to a folder of its own, so both results exist side by side for
    // comparison.
    ASSERT_EQ(generate("b"), 0);
    const std::pair<const char*, std::pair<int, int>> expected[] = {
        {"NewScreen/okbtn.png", {120, 48}},
        {"NewScreen/panelbg.png", {300, 200}},
        {"NewScreen/mystery.png", {34, 20}},
        {"NewScreen/digits.png", {110, 20}},
        {"armatures/Gold/coin.png", {24, 24}},
    };
    for (const auto& [name, size] : expected) {
        const fs::path a = fs::path(root) / "a" / name;
        EXPECT_EQ(pngSize(a), size) << name;
        // Equal sizes would not reveal random or time-dependent drawing, so the whole files are
        // compared.
        EXPECT_EQ(bytesOf(a), bytesOf(fs::path(root) / "b" / name)) << name << " differs between two runs";
    }
}

// Drawn as labelled boxes they would pass for pictures; left out, the game shows and counts placeholders.
TEST_F(ArtPackGenerator, AnArmatureWithoutALookIsLeftOutAndNamed) {
    // A picture from an earlier run is planted where the head would go: the generator has to
    // delete it, not merely skip writing it.
    const fs::path stale = fs::path(root) / "a/armatures/Newcomer/head.png";
    fs::create_directories(stale.parent_path());
    std::ofstream(stale) << "an old drawing";
    ASSERT_EQ(generate("a"), 0);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(fs::path(root) / "a/armatures/Newcomer/body.png"));
    const std::string said = bytesOf(fs::path(root) / "a.txt");
    // Newcomer has three bones, but its root has an empty box and is not counted, which leaves
    // two.
    EXPECT_NE(said.find("armature \"Newcomer\" has no look: its 2 bone pictures are left to the game's placeholders"),
              std::string::npos)
        << said;
    // The five are the four NewScreen pictures and Gold's coin.
    EXPECT_NE(said.find("vk_art_pack: 5 pictures in " + root + "/a, 2 placeholders left out"), std::string::npos) << said;
}

// The catalogue's effects by folder: each run of names belongs to the folder of its first index.
TEST(SoundPack, EverySoundTheCatalogueNamesHasAGeneratedFile) {
    const std::pair<int, int> folderOfRun[] = {{0, 1}, {6, 8}, {11, 7}, {14, 5}, {19, 6}, {40, 4}};
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(SUOND_PATH.size()); ++i) {
        int folder = 0;
        // The last run starting at or before i wins, so the list must stay in ascending order. For
        // i = 12 the folder goes 1, 8, 7 and stays 7, because the next run starts at 14.
        for (const auto& [first, f] : folderOfRun) folder = i >= first ? f : folder;
        names.push_back(std::string("sfx/") + CLASS_SCENE[folder] + "/" + SUOND_PATH[i] + ".mp3");
    }
    // One folder per music track, in the order of BGM_PATH; another track needs another entry
    // here, or the loop reads past the end.
    const int musicFolders[] = {8, 1, 8};
    for (int i = 0; i < static_cast<int>(BGM_PATH.size()); ++i) {
        names.push_back(std::string("sfx/") + CLASS_SCENE[musicFolders[i]] + "/" + BGM_PATH[i] + ".mp3");
    }
    for (const char* gun : GUN_SOUNT) names.push_back(std::string("sfx/04_Guns/") + gun + ".mp3");
    // The first and last numbered rifle files stand for the run of five.
    for (const char* path : {MINIGUN_LOOP, MINIGUN_END, FRAME_THROWER_LOOP, FRAME_THROWER_END, "sfx/04_Guns/m16_01.mp3",
                             "sfx/04_Guns/m16_05.mp3"}) {
        names.push_back(path);
    }
    auto& files = engine::Files::instance();
    // The search paths belong to a singleton, so they are saved here and put back at the end. The
    // checks between use EXPECT, which lets a failing test still reach that restore.
    const auto saved = files.searchPaths();
    files.setSearchPaths({kPack.string()});
    for (const std::string& name : names) {
        const std::string found = engine::Audio::findSoundFile(name);
        EXPECT_FALSE(found.empty()) << name;
        // A sound that was not found reads as empty and fails here too.
        EXPECT_GT(bytesOf(found).size(), 44u) << name << " holds no samples";
    }
    files.setSearchPaths(saved);
}

}  // namespace
