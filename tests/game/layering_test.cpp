// Arrows only down: the folders of game/ are stacked in one written order (game/README.md draws it), and
// every file's whole include closure stays in its own folder or below it; engine/ knows nothing of game/,
// game/ nothing of host/; no include circle anywhere; the settings store is reached from the profile's
// folder only (and by the host where it opens the store file while setting the engine up). The includes
// are read from the files themselves, so an include that only reaches an upper folder through another
// header is caught too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Bottom first. A file may include files of its own folder and of the folders before it.
const std::vector<std::string> GAME_ORDER = {
    "game/common", "game/economy", "game/platform", "game/guns", "game/equipment",
    "game/monsters", "game/battle", "game/scenes", "game/app",
};
const std::vector<std::string> REPO_ORDER = {"engine", "game", "host"};

using Graph = std::map<std::string, std::vector<std::string>>;   // file -> the files it includes

// The file a line `#include "path"` names, or "" for any other line.
std::string includedBy(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
    const std::size_t open = line.find_first_not_of(" \t", at + 7);
    if (open == std::string::npos || line[open] != '"') return "";
    const std::size_t close = line.find('"', open + 1);
    return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

Graph readTree(const std::filesystem::path& root, const std::vector<std::string>& tops) {
    Graph graph;
    for (const std::string& top : tops) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
            std::vector<std::string>& includes = graph[file];
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                const std::string named = includedBy(line);
                if (!named.empty() && std::filesystem::exists(root / named)) includes.push_back(named);
            }
        }
    }
    return graph;
}

// The rank of a file in an order of folders: the longest folder that holds it; -1 when none does.
int rankIn(const std::vector<std::string>& order, const std::string& file) {
    int rank = -1;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& folder = order[i];
        if (file.compare(0, folder.size() + 1, folder + "/") == 0 && folder.size() > longest) {
            rank = static_cast<int>(i);
            longest = folder.size();
        }
    }
    return rank;
}

// Every file reached from a file that lies above it, with the chain of includes that reaches it.
std::vector<std::string> arrowsUp(const Graph& graph, const std::vector<std::string>& order) {
    std::vector<std::string> found;
    for (const auto& [from, ignored] : graph) {
        const int own = rankIn(order, from);
        if (own < 0) continue;
        std::set<std::string> seen{from};
        std::function<void(const std::string&, const std::string&)> visit = [&](const std::string& file,
                                                                                 const std::string& chain) {
            const auto it = graph.find(file);
            if (it == graph.end()) return;
            for (const std::string& next : it->second) {
                if (!seen.insert(next).second) continue;
                const std::string reached = chain + " -> " + next;
                if (rankIn(order, next) > own) {
                    found.push_back(reached);
                } else {
                    visit(next, reached);
                }
            }
        };
        visit(from, from);
    }
    return found;
}

// One chain for each include circle found, "a -> b -> a".
std::vector<std::string> circles(const Graph& graph) {
    std::vector<std::string> found;
    std::map<std::string, int> state;   // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& file) {
        state[file] = 1;
        path.push_back(file);
        const auto it = graph.find(file);
        if (it != graph.end()) {
            for (const std::string& next : it->second) {
                if (state[next] == 1) {
                    std::string chain;
                    for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p) chain += *p + " -> ";
                    found.push_back(chain + next);
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        path.pop_back();
        state[file] = 2;
    };
    for (const auto& [file, ignored] : graph) {
        if (state[file] == 0) visit(file);
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

const Graph& repository() {
    static const Graph graph = readTree(VK_SOURCE_DIR, REPO_ORDER);
    return graph;
}

// Everything that builds on the game: the layers, and the tests, benchmarks, fuzzers and tools.
const Graph& everyUser() {
    static const Graph graph = readTree(VK_SOURCE_DIR, {"engine", "game", "host", "tests", "bench", "fuzz", "tools"});
    return graph;
}

TEST(Layering, TheCheckSeesAnArrowUpThroughAHeaderAndACircle) {
    // A monster including the settlement, which includes the battle scene: no include names the scene.
    const Graph tree = {
        {"game/monsters/monster_thing.cpp", {"game/battle/settlement.h", "game/economy/profile.h"}},
        {"game/battle/settlement.h", {"game/battle/game_scene.h"}},
        {"game/battle/game_scene.h", {"game/monsters/monster.h"}},
        {"game/monsters/monster.h", {}},
        {"game/economy/profile.h", {"game/common/words.h"}},
        {"game/common/words.h", {}},
    };
    EXPECT_EQ(arrowsUp(tree, GAME_ORDER),
              std::vector<std::string>{"game/monsters/monster_thing.cpp -> game/battle/settlement.h"});
    EXPECT_TRUE(circles(tree).empty());

    const Graph circle = {{"game/battle/a.h", {"game/battle/b.h"}}, {"game/battle/b.h", {"game/battle/a.h"}}};
    EXPECT_EQ(circles(circle), std::vector<std::string>{"game/battle/a.h -> game/battle/b.h -> game/battle/a.h"});
}

TEST(Layering, EveryFileOfTheRepositoryHasAPlaceInTheOrder) {
    std::vector<std::string> homeless;
    for (const auto& [file, ignored] : repository()) {
        if (file.compare(0, 5, "game/") == 0 && rankIn(GAME_ORDER, file) < 0) {
            homeless.push_back(file);
        }
    }
    EXPECT_TRUE(homeless.empty()) << "files of game/ outside every listed folder:" << joined(homeless);
}

TEST(Layering, NoArrowRunsUpBetweenTheLayersOrTheFoldersOfTheGame) {
    EXPECT_TRUE(arrowsUp(repository(), REPO_ORDER).empty()) << joined(arrowsUp(repository(), REPO_ORDER));
    const std::vector<std::string> up = arrowsUp(repository(), GAME_ORDER);
    EXPECT_TRUE(up.empty()) << "includes that run up the order of game/:" << joined(up);
}

TEST(Layering, TheBattlesInsidesStayInTheBattle) {
    // The screens, the start-up and the hosts make battles through battle_factory.h, tests and tools hold
    // one through battle_handles.h, and all of them read it through the view.
    std::vector<std::string> outside;
    for (const auto& [file, includes] : everyUser()) {
        if (file.compare(0, 12, "game/battle/") == 0) continue;
        if (std::count(includes.begin(), includes.end(), "game/battle/game_scene.h") > 0) outside.push_back(file);
    }
    EXPECT_TRUE(outside.empty()) << "files outside game/battle/ that include game_scene.h:" << joined(outside);
}

TEST(Layering, NoIncludeCircle) {
    EXPECT_TRUE(circles(repository()).empty()) << joined(circles(repository()));
}

// Outside the engine the settings store is the profile's: game/ and host/ reach it through game/economy/,
// except where the host sets the engine up and opens or closes the store file for it.
bool mayUseTheSettingsStore(const std::string& file) {
    if (file.compare(0, 5, "game/") != 0 && file.compare(0, 5, "host/") != 0) return true;
    return file.rfind("game/economy/", 0) == 0 || file.rfind("host/common/engine_setup.", 0) == 0;
}

TEST(Layering, OnlyTheProfileReachesTheSettingsStore) {
    std::vector<std::string> outside;
    for (const auto& [file, includes] : repository()) {
        if (mayUseTheSettingsStore(file)) continue;
        std::ifstream in(std::filesystem::path(VK_SOURCE_DIR) / file);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (std::count(includes.begin(), includes.end(), "engine/base/settings.h") > 0 ||
            text.find("engine::Settings") != std::string::npos) {
            outside.push_back(file);
        }
    }
    EXPECT_TRUE(outside.empty()) << "files of game/ or host/ outside game/economy/ that use the settings store "
                                    "(use vk::profileStore()):"
                                 << joined(outside);
}

}  // namespace
