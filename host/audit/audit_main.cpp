/*
 * Runs the game without a window on simulated time, brings up each screen of the tour in both
 * languages and several sizes, and counts what the screen checks find. runAudit reads the
 * arguments, starts the engine and the game, and loops over the cases. Audit runs one case at a
 * time and gathers the totals and screenshots, while its HeadlessPlayer supplies the passing time
 * and the taps. The language must be set before a case runs, and the engine may be torn down only
 * after the last one, since later steps use nothing but the gathered results.
 */
#include "host/audit/audit_main.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "engine/base/files.h"
#include "engine/media/audio_engine.h"
#include "engine/media/software_renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "game/common/language.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"
#include "game/platform/host_bridge.h"
#include "host/audit/picture_words.h"
#include "host/audit/screen_checks.h"
#include "host/audit/screen_tour.h"
#include "host/common/engine_setup.h"
#include "host/common/fixed_step_loop.h"
#include "host/common/game_session.h"
#include "host/common/host_options.h"
#include "host/common/step_input.h"

namespace audit {
namespace {

// Press and release must carry the same id to count as one touch; nothing else here depends on the
// number.
constexpr int kFinger = 7;

struct ScreenSize {
    int width, height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
// Each size is also resized to the next: 1365x768 -> 1024x768 narrows at the same scale (a window made
// narrower), 1024x768 -> 2340x1080 widens and scales up, 2340x1080 -> 1365x768 narrows and scales down.
const std::vector<ScreenSize> kSizes = {{1365, 768}, {1024, 768}, {2340, 1080}};

// What a screen's visit uses to get there: it lets simulated time pass and taps, without a real
// clock or mouse.
class HeadlessPlayer : public Player {
public:
    HeadlessPlayer() : input_([](const std::string&) {}), steps_(input_) {}

    // Rounds to whole steps, so with steps of 1/60 s, 0.5 s would run 30 of them. Less than half a
    // step runs none.
    void play(double seconds) override {
        for (long n = std::lround(seconds / host::kStepSeconds); n > 0; --n) steps_.runStep();
    }
    // Taps the middle of the node. A null node is passed over without running a step.
    void tap(const engine::Node* node) override {
        if (node) tapAt(node->convertToWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2}));
    }
    // Press and release come in the same instant with no move between, so the game sees a plain
    // tap. The step afterwards lets it act on the tap before the caller looks.
    void tapAt(engine::Vec2 world) override {
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.touchesBegan({{kFinger, world}});
        touches.touchesEnded({{kFinger, world}});
        steps_.runStep();
    }

private:
    // Must stay declared before steps_, which is constructed from it.
    host::StepInput input_;
    host::FixedStepLoop steps_;
};

struct Shot {
    std::string screen, language, size, file;
    int problems = 0;
};

// Turns whatever is not a letter or digit into a dash, so "1024x768>2340x1080" becomes
// "1024x768-2340x1080". A dot is replaced too, which is why the caller adds ".png" afterwards.
std::string fileNameFor(const std::string& text) {
    std::string name;
    for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return name;
}

void writeContactSheet(const std::string& dir, const std::vector<Shot>& shots) {
    std::ofstream html(std::filesystem::path(dir) / "index.html");
    html << "<!doctype html><meta charset=\"utf-8\"><title>Screen audit</title>\n"
            "<style>body{font:14px sans-serif;background:#222;color:#eee}figure{display:inline-block;margin:6px}"
            "img{height:180px;border:2px solid #4a4}figure.bad img{border-color:#e44}</style>\n";
    std::string screen;
    for (const Shot& shot : shots) {
        // A new heading starts whenever the screen's name changes, so shots of one screen must
        // follow each other. The tour is run once per language, so a screen normally gets one
        // heading for each.
        if (shot.screen != screen) {
            html << (screen.empty() ? "" : "</div>\n") << "<h2>" << shot.screen << "</h2><div>\n";
            screen = shot.screen;
        }
        html << "<figure" << (shot.problems ? " class=\"bad\"" : "") << "><a href=\"" << shot.file << "\"><img src=\""
             << shot.file << "\"></a><figcaption>" << shot.language << " " << shot.size << ": " << shot.problems
             << " problems</figcaption></figure>\n";
    }
    html << "</div>\n";
}

// Carries the running totals from case to case. One player serves all the cases, so its time goes
// on from one to the next.
class Audit {
public:
    Audit(const PictureWords& words, std::string outDir) : words_(words), outDir_(std::move(outDir)) {}

    // Shows one screen at one size, optionally resizes it, then checks it. The size is set before
    // the visit, so the screen is built for it; a resize comes after, so the finished screen has
    // to adapt. `chinese` only picks the rules and the names here: the caller must already have
    // switched the game's language.
    void runCase(const ScreenCase& screenCase, bool chinese, const ScreenSize& size, const ScreenSize* resizedTo) {
        auto& director = engine::Director::instance();
        // The case before may have left the director paused, for example by opening a pause
        // dialog.
        director.resume();
        director.setFrameSize({static_cast<float>(size.width), static_cast<float>(size.height)});
        const Visit visit = screenCase.visit(player_);
        std::string sizeName = size.name();
        if (resizedTo) {
            director.setFrameSize({static_cast<float>(resizedTo->width), static_cast<float>(resizedTo->height)});
            // Gives the screen half a second of game time to lay itself out again and finish short
            // movements.
            player_.play(0.5);
            sizeName += ">" + resizedTo->name();
        }
        // Asked for only now, because the visit and the time played may have changed the scene.
        engine::Scene* scene = director.runningScene();
        if (!scene) return;
        ScreenRules rules;
        rules.chinese = chinese;
        // Read after any resize, so the rules measure against the screen as it now is.
        rules.screen = {director.visibleOrigin(), director.visibleSize()};
        // Without a word list the checks that need the words in pictures are passed over, not
        // failed.
        rules.words = words_.loaded() ? &words_ : nullptr;
        rules.dialogs = visit.dialogs;
        rules.mayBeCut = visit.mayBeCut;
        const std::vector<Problem> found = checkScreen(*scene, rules);
        const std::string where = screenCase.name + "/" + (chinese ? "zh" : "en") + "/" + sizeName;
        for (const Problem& p : found) {
            std::printf("%s: %s: %s\n", where.c_str(), p.node.c_str(), p.text.c_str());
            ++perCheck_[p.check];
        }
        problems_ += found.size();
        if (!outDir_.empty()) screenshot(screenCase.name, chinese, sizeName, static_cast<int>(found.size()));
    }

    std::size_t problems() const { return problems_; }
    const std::map<Check, int>& perCheck() const { return perCheck_; }
    const std::vector<Shot>& shots() const { return shots_; }

private:
    // Draws the scene again into a picture with one pixel per visible unit, which need not be the
    // frame's size in pixels. It is cleared to black first, so places where nothing is drawn come
    // out black.
    void screenshot(const std::string& screen, bool chinese, const std::string& size, int problems) {
        auto& director = engine::Director::instance();
        const engine::Size visible = director.visibleSize();
        const int w = static_cast<int>(std::lround(visible.width)), h = static_cast<int>(std::lround(visible.height));
        auto renderer = engine::SoftwareRenderer::create(w, h);
        if (!renderer) return;
        renderer->clear({0, 0, 0, 255});
        director.drawScene(*renderer);
        const std::string file = fileNameFor(screen + "-" + (chinese ? "zh" : "en") + "-" + size) + ".png";
        // Listed only once it is saved, so the contact sheet never links to a picture that could
        // not be written.
        if (renderer->savePng((std::filesystem::path(outDir_) / file).string())) {
            shots_.push_back({screen, chinese ? "zh" : "en", size, file, problems});
        }
    }

    // Held by reference: the word list has to outlive the Audit.
    const PictureWords& words_;
    std::string outDir_;
    HeadlessPlayer player_;
    std::size_t problems_ = 0;
    std::map<Check, int> perCheck_;
    std::vector<Shot> shots_;
};

}  // namespace

bool isAuditRun(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--audit-screens") return true;
    }
    return false;
}

// Takes its own two flags out of the arguments and hands the rest to the host's parser, which
// judges them. Bad arguments and an output directory that can't be made end the run before the
// engine starts.
int runAudit(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::string outDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--audit-screens") continue;
        if (args[i] == "--out") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "vormak_headless: --out needs a directory\n");
                return 2;
            }
            // The next argument is taken whatever it looks like, and skipped by the loop.
            outDir = args[++i];
            continue;
        }
        rest.push_back(args[i]);
    }
    // The same screens on every run and machine: a fixed seed and wall clock unless asked otherwise.
    const auto given = [&](const char* flag) { return std::find(rest.begin(), rest.end(), flag) != rest.end(); };
    if (!given("--seed")) rest.insert(rest.end(), {"--seed", "1"});
    if (!given("--clock")) rest.insert(rest.end(), {"--clock", "2026-01-05 10:00:00"});
    host::HostOptions options = host::parseHostOptions(rest);
    if (!options.errors.empty()) {
        for (const auto& e : options.errors) std::fprintf(stderr, "vormak_headless: %s\n", e.c_str());
        return 2;
    }
    options.quiet = true;
    if (!outDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
        if (ec) {
            std::fprintf(stderr, "vormak_headless: cannot make %s: %s\n", outDir.c_str(), ec.message().c_str());
            return 2;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    host::EngineSetup setup;
    // Simulated time lets play() run through seconds of game time as fast as the machine can.
    if (!host::setUpEngine(options, host::TimeSource::Simulated, setup)) return 1;
    // Chosen before the game starts, so its first sounds already go to this backend.
    engine::Audio::instance().useRecordingBackend();
    auto& director = engine::Director::instance();
    director.setFrameSize({1024, 768});
    vk::RecordingHostBridge bridge(true);
    std::unique_ptr<vk::GameLauncher> game = host::startGame(options, &bridge);
    if (!game) {
        director.reset();
        // From here on the engine is up, so a failure has to undo the setup before returning.
        host::tearDownEngine(setup);
        return 1;
    }
    const PictureWords words = PictureWords::load(engine::Files::instance().fullPathFor("words.tsv"));
    if (!words.loaded()) std::fprintf(stderr, "audit: the pack has no words.tsv; the words in pictures go unchecked\n");
    const std::vector<ScreenCase> tour = screenTour();
    Audit audit(words, outDir);
    for (const bool chinese : {false, true}) {
        // The global is what the running game reads; the profile is set as well, so a screen that
        // loads the language from there gets the same one.
        if_china = chinese;
        vk::profileStore().setBool(vk::key::china, chinese);
        for (const ScreenCase& screenCase : tour) {
            for (const ScreenSize& size : kSizes) audit.runCase(screenCase, chinese, size, nullptr);
            for (std::size_t i = 0; i < kSizes.size(); ++i) {
                // The last size wraps round to the first. With the three plain cases this makes
                // six per screen and language, so a tour of 10 screens runs 120.
                audit.runCase(screenCase, chinese, kSizes[i], &kSizes[(i + 1) % kSizes.size()]);
            }
        }
    }
    // The game goes first, while the director and the engine it uses still exist; then the
    // director lets go of its scenes, and the engine comes last.
    if (game) game->shutdown();
    director.reset();
    host::tearDownEngine(setup);
    if (!outDir.empty()) writeContactSheet(outDir, audit.shots());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string counts;
    for (const auto& [check, count] : audit.perCheck()) {
        counts += (counts.empty() ? "" : ", ") + std::string(checkName(check)) + " " + std::to_string(count);
    }
    // The time taken differs from run to run, so it goes to stderr and leaves stdout the same for
    // the same findings.
    std::fprintf(stderr, "audit: %.1f s; by check: %s\n", wall, counts.empty() ? "none" : counts.c_str());
    // Problems are summed over all cases: a fault seen in all six cases of a screen in one
    // language counts six times. The sizes are the plain ones, without the resizes.
    std::printf("audit: %zu screens, 2 languages, %zu sizes, %zu problems\n", tour.size(), kSizes.size(), audit.problems());
    return audit.problems() > 0 ? 1 : 0;
}

}  // namespace audit
