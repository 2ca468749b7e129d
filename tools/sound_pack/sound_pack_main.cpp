// vk_sound_pack OUT_DIR: synthesises every sound of the game's sound catalogue into OUT_DIR as WAV files
// at the catalogue's paths ("sfx/<folder>/<name>.wav"; the game's ".mp3" names find them), and one short
// seamless loop of music per screen track. The same build always writes the same samples.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/common/sound_catalogue.h"
#include "tools/sound_pack/sound_recipes.h"

namespace {

// The folder of each catalogued effect, by the index its run of names starts at.
constexpr std::pair<int, int> kEffectFolders[] = {{0, 1}, {6, 8}, {11, 7}, {14, 5}, {19, 6}, {40, 4}};
constexpr int kMusicFolders[] = {8, 1, 8};

int folderOfEffect(int index) {
    int folder = kEffectFolders[0].second;
    for (const auto& [first, f] : kEffectFolders) {
        if (index >= first) folder = f;
    }
    return folder;
}

std::string stemOf(const std::string& path) {
    const std::string base = path.substr(path.find_last_of('/') + 1);
    return base.substr(0, base.find_last_of('.'));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    struct Job {
        std::string folder, name;
        bool music;
    };
    std::vector<Job> jobs;
    for (int i = 0; i < static_cast<int>(SUOND_PATH.size()); ++i) jobs.push_back({CLASS_SCENE[folderOfEffect(i)], SUOND_PATH[i], false});
    for (int i = 0; i < static_cast<int>(BGM_PATH.size()); ++i) jobs.push_back({CLASS_SCENE[kMusicFolders[i]], BGM_PATH[i], true});
    for (const char* gun : GUN_SOUNT) jobs.push_back({CLASS_SCENE[GUN_SOUND_FOLDER], gun, false});
    for (int shot = 1; shot <= M16_SHOT_COUNT; ++shot) {
        char path[64];
        std::snprintf(path, sizeof path, M16_FORMAT, shot);
        jobs.push_back({CLASS_SCENE[GUN_SOUND_FOLDER], stemOf(path), false});
    }
    for (const char* path : {MINIGUN_LOOP, MINIGUN_END, FRAME_THROWER_LOOP, FRAME_THROWER_END}) {
        jobs.push_back({CLASS_SCENE[GUN_SOUND_FOLDER], stemOf(path), false});
    }
    int failures = 0;
    for (const Job& job : jobs) {
        const std::filesystem::path file = out / "sfx" / job.folder / (job.name + ".wav");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        const sfx::Buffer sound = job.music ? sfx::makeMusic(job.name) : sfx::makeEffect(job.name);
        if (!sfx::writeWav(file.string(), sound)) {
            std::fprintf(stderr, "vk_sound_pack: cannot write %s\n", file.c_str());
            ++failures;
        }
    }
    std::printf("vk_sound_pack: %zu sounds in %s\n", jobs.size(), (out / "sfx").c_str());
    return failures ? 1 : 0;
}
