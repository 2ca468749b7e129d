// The cross-promotion chain against a loopback HTTP server: online parameters → server list → icon
// downloads with three tries → install, across launches.
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/media/label.h"
#include "engine/media/menu_item_image.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/platform/http_get_img.h"
#include "game/platform/more_games_layer.h"
#include "tests/engine/net/loopback_http_server.h"
#include "tests/game/app_fixture.h"

namespace {

using vk::test::LoopbackHttpServer;

// A 2 × 2 PNG.
const std::string kIcon(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00"
    "\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x41\x08\x0c\x01"
    "\x45\xcc\x07\xf9\xca\x27\x19\xcf\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

// Each path answers with its planned statuses in turn (200 sends its body), then with its last one.
class IconServer {
public:
    // The statuses are used up one per request and the last one then repeats: {500, 503, 200}
    // fails twice and succeeds from the third on, and {500} fails for good.
    struct Plan {
        std::vector<int> statuses;
        std::string body = kIcon;
    };

    // The handler answers requests while the test goes on, so the plan is copied and the request
    // counted under the lock, and the reply is sent after it is released. A large body therefore
    // does not block plan or hits.
    IconServer()
        : server_([this](const std::string& path, LoopbackHttpServer::Connection& connection) {
              Plan plan;
              int served = 0;
              {
                  std::lock_guard<std::mutex> lock(mutex_);
                  plan = plans_[path];
                  served = hits_[path]++;
              }
              // served is the count before this request, so the first request takes status 0. A
              // path without a plan gets an empty one from the map and answers 404.
              const int status = plan.statuses.empty() ? 404
                                 : static_cast<std::size_t>(served) < plan.statuses.size()
                                     ? plan.statuses[static_cast<std::size_t>(served)]
                                     : plan.statuses.back();
              connection.send(LoopbackHttpServer::response(status, status == 200 ? plan.body : "no"));
          }) {}

    // The new plan takes effect with the next request, but the hit count goes on. After three
    // requests a new plan {200} still answers 200, because a count beyond the list takes the last
    // status.
    void plan(const std::string& path, Plan plan) {
        std::lock_guard<std::mutex> lock(mutex_);
        plans_[path] = std::move(plan);
    }
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return hits_[path];
    }
    std::string url(const std::string& path) const { return server_.url(path); }

private:
    std::mutex mutex_;
    std::map<std::string, Plan> plans_;
    std::map<std::string, int> hits_;
    // Declared last, so that it is built after the mutex and the maps its handler uses and
    // destroyed before them.
    LoopbackHttpServer server_;
};

// Each test describes the server's answers, publishes a list of records, launches the app and
// judges the outcome by the files in the data folder, the stored settings, the log and the number
// of requests.
class MoreGamesTest : public vktest::AppFixture {
protected:
    engine::Settings& store() { return engine::Settings::instance(); }

    // The parts are joined by a tilde: app id, a 0, the icon's address on the loopback server, and
    // the English and the Chinese title.
    std::string record(const std::string& id, const std::string& path, const std::string& en = "Puzzle",
                       const std::string& cn = "拼图") {
        return id + "~0~" + server.url(path) + "~" + en + "~" + cn;
    }
    // Entries are numbered from 1 and the count is sent as a string. The file has to be written
    // before the launch that is to read it.
    void publish(const std::vector<std::string>& records) {
        nlohmann::json params;
        params["MORE_GAME_APP_COUNT"] = std::to_string(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) params["MORE_GAME_APP" + std::to_string(i + 1)] = records[i];
        writeDataFile("online_params.json", params.dump());
    }
    bool inWritableDir(const std::string& name) const { return std::filesystem::exists(dataDir + "/" + name); }
    int localCount() { return store().getInt(vk::key::MORE_GAME_APP_LOCAL_COUNT); }
    // A launch runs the chain; it ends installed, or given up after the third try.
    void launchAndSettle() {
        launch();
        // Three ends are possible: a list installed, a download given up, or a record refused.
        // Without the last two a test of a failure would wait until the time runs out.
        runUntil([&] { return localCount() > 0 || log.contains("failed 3 times") || log.contains("is skipped"); });
        step(2);
    }
    // The settings are opened again, so that only what was really stored reaches the second
    // launch. The log has to be cleared too, or a failure message from the first launch would end
    // the wait at once.
    void relaunch() {
        exitApp();
        reopenSettings();
        log.clear();
        launchAndSettle();
    }

    // Lives through every launch of a test, so its hit counts add up over them.
    IconServer server;
};

// A download is stored as iconN_new.png and takes the name iconN.png only on installation.
// Afterwards no _new file may be left, and the pending digits and the server count must be back at
// 0.
TEST_F(MoreGamesTest, AListIsDownloadedAndInstalledAndTheIconsAreUsedFromThen) {
    server.plan("/a.png", {{200}});
    server.plan("/b.png", {{200}});
    publish({record("com.example.a", "/a.png"), record("com.example.b", "/b.png", "Bricks")});
    launchAndSettle();
    EXPECT_EQ(localCount(), 2);
    EXPECT_TRUE(inWritableDir("icon1.png"));
    EXPECT_TRUE(inWritableDir("icon2.png"));
    EXPECT_FALSE(inWritableDir("icon1_new.png"));
    EXPECT_EQ(store().getInt(vk::key::NEED_UPDATE_ICON_ID), 0);
    EXPECT_EQ(store().getInt(vk::key::MORE_GAME_APP_SERVER_COUNT), 0);
    EXPECT_TRUE(MoreGamesLayer::iconsReady());

    relaunch();   // the same list again: nothing changed, nothing fetched
    EXPECT_EQ(server.hits("/a.png"), 1);
    EXPECT_EQ(server.hits("/b.png"), 1);
    EXPECT_EQ(localCount(), 2);
}

TEST_F(MoreGamesTest, TwoFailedTriesAndASuccessfulThirdStillInstall) {
    server.plan("/a.png", {{500, 503, 200}});
    publish({record("com.example.a", "/a.png")});
    launchAndSettle();
    EXPECT_EQ(server.hits("/a.png"), 3);
    // The retry line for the third try shows that the success came from the chain's own last
    // attempt and not from a new start.
    EXPECT_TRUE(log.contains("--- retry : 3"));
    EXPECT_EQ(localCount(), 1);
    EXPECT_TRUE(inWritableDir("icon1.png"));
}

TEST_F(MoreGamesTest, ThreeFailuresStopTheChainAndTheNextLaunchFetchesOnlyWhatIsMissing) {
    server.plan("/a.png", {{500}});
    server.plan("/b.png", {{200}});
    publish({record("com.example.a", "/a.png"), record("com.example.b", "/b.png")});
    launchAndSettle();
    EXPECT_EQ(server.hits("/b.png"), 1);   // entry 2 is the last pending one, so it came first
    EXPECT_EQ(server.hits("/a.png"), 3);
    // Nothing is installed until every icon is there. The finished one waits as icon2_new.png,
    // which is why the next launch need not fetch it again.
    EXPECT_EQ(localCount(), 0);
    EXPECT_TRUE(inWritableDir("icon2_new.png"));
    EXPECT_FALSE(inWritableDir("icon1.png"));

    server.plan("/a.png", {{200}});
    relaunch();
    // Three failed requests from the first launch and one successful one now; /b.png stays at its
    // single request.
    EXPECT_EQ(server.hits("/a.png"), 4);
    EXPECT_EQ(server.hits("/b.png"), 1);
    EXPECT_EQ(localCount(), 2);
    EXPECT_TRUE(inWritableDir("icon1.png"));
    EXPECT_TRUE(inWritableDir("icon2.png"));
}

TEST_F(MoreGamesTest, BodiesThatAreNoIconAreNeverKeptAndCountAsFailedTries) {
    struct Case {
        const char* name;
        std::string body;
    };
    // In a PNG the first 16 bytes are the signature and the start of the header chunk, followed by
    // width and height in 4 bytes each, high byte first. 0xea60 is 60000. The picture would need
    // about 14 GB when decoded at 4 bytes a pixel, so it has to be refused by its header. The
    // explicit length 8 keeps the zero bytes in the string.
    std::string hugeHeader = kIcon.substr(0, 16) + std::string("\x00\x00\xea\x60\x00\x00\xea\x60", 8) + kIcon.substr(24);
    const Case cases[] = {
        {"50 MB", std::string(50u << 20, 'x')},
        {"not a picture", "<html>hello</html>"},
        {"a PNG header claiming 60000 x 60000", hugeHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The app is closed and the log emptied before each case, since a message left from the
        // case before would satisfy the wait in launchAndSettle.
        exitApp();
        log.clear();
        // A path of its own for each case, made from its index, lets the hit count start at 0.
        const std::string path = std::string("/") + std::to_string(&c - cases) + ".png";
        // The status is 200 each time, so the three tries can only fail because of the body.
        server.plan(path, {{200}, c.body});
        publish({record("com.example.a", path)});
        launchAndSettle();
        EXPECT_EQ(server.hits(path), 3);
        EXPECT_TRUE(log.contains("failed 3 times"));
        EXPECT_FALSE(inWritableDir("icon1_new.png"));
        EXPECT_EQ(localCount(), 0);
    }
}

// The home screen's delayed retry may start the chain again while a slow download is still in flight;
// the download keeps its own three tries instead of being dropped and counted afresh.
TEST_F(MoreGamesTest, AStartWhileADownloadIsInFlightDoesNotAddTries) {
    launch();
    // Planned after the launch and published nowhere, so the requests counted here all come from
    // the two calls below.
    server.plan("/slow.png", {{404}});
    HttpGetImg::GetHttpImg(server.url("/slow.png"), "icon1_new.png");
    HttpGetImg::GetHttpImg(server.url("/slow.png"), "icon1_new.png");
    ASSERT_TRUE(runUntil([&] { return log.contains("failed 3 times"); }));
    step(2);
    // Three and not six: the second call found the first still running and added no tries of its
    // own.
    EXPECT_EQ(server.hits("/slow.png"), 3);
    EXPECT_TRUE(log.contains("is still downloading"));
    EXPECT_FALSE(HttpGetImg::downloading());
}

TEST_F(MoreGamesTest, RecordsThatCannotBeTrustedAreSkippedWithoutARequest) {
    // Everything after the app id, with its leading tilde, so a case can put a different id in
    // front or further parts behind.
    const std::string ok = "~0~" + server.url("/a.png") + "~A~B";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"a file address", "com.example.a~0~file:///etc/passwd~A~B"},
        {"two parts", "com.example.a~" + server.url("/a.png")},
        {"seven parts", "com.example.a" + ok + "~x~y"},
        {"an empty part", "com.example.a~~" + server.url("/a.png") + "~A~B"},
        {"an app id with a slash", "../../evil" + ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(MoreGamesLayer::decodeMoreGameString(c.text).has_value());
    }
    EXPECT_TRUE(MoreGamesLayer::decodeMoreGameString("com.example.a" + ok).has_value());
    // Four parts are accepted as well: the single title then serves for both languages.
    const auto four = MoreGamesLayer::decodeMoreGameString("com.example.a~0~" + server.url("/a.png") + "~Only");
    ASSERT_TRUE(four.has_value());
    EXPECT_EQ(four->titleEn, "Only");
    EXPECT_EQ(four->titleCn, "Only");

    // The same refusal through a whole launch: the chain must stop at the record and leave no icon
    // file behind.
    publish({cases[0].text});
    launchAndSettle();
    EXPECT_EQ(server.hits("/a.png"), 0);
    EXPECT_FALSE(inWritableDir("icon1_new.png"));
}

// The digits of the stored number name the entries to install and are taken from the right: 931
// means 1, then 3, then 9. The list has three entries, so 9 is logged and passed over.
TEST_F(MoreGamesTest, NeedUpdateDigitsInstallLowestFirstAndIgnoreEntriesTheListLacks) {
    auto& files = engine::Files::instance();
    files.writeAll("icon1_new.png", kIcon);
    files.writeAll("icon3_new.png", kIcon);
    // An icon from an earlier list, which the new one must replace and not merely stand beside.
    files.writeAll("icon3.png", "old");
    store().setInt(vk::key::MORE_GAME_APP_SERVER_COUNT, 3);
    store().setInt(vk::key::NEED_UPDATE_ICON_ID, 931);
    serverPara = {"a", "b", "c"};
    MoreGamesLayer::updateLocalData();

    const auto& lines = log.lines();
    const auto first = std::find(lines.begin(), lines.end(), "MoreGamesLayer: installed icon1.png");
    const auto third = std::find(lines.begin(), lines.end(), "MoreGamesLayer: installed icon3.png");
    ASSERT_NE(first, lines.end());
    ASSERT_NE(third, lines.end());
    // Both iterators point into the same log, so their order is the order of installation.
    EXPECT_LT(first, third);
    EXPECT_TRUE(log.contains("names entry 9, which the list does not have; ignored"));
    EXPECT_EQ(*files.readAll(dataDir + "/icon3.png"), kIcon);
    EXPECT_EQ(localCount(), 3);
    // Entry 2 had no digit and no new icon, yet its record is stored: the whole list is taken
    // over, the digits only decide which pictures are moved.
    EXPECT_EQ(store().getString(vk::profile::moreGameLocalKey(2)), "b");
    EXPECT_EQ(store().getInt(vk::key::NEED_UPDATE_ICON_ID), 0);
}

// Each title stands under its own icon, the lower row as close as the upper, whatever size the icons were
// scaled to (the lower row's titles stood 64 px lower than the upper row's under 96 px icons).
TEST_F(MoreGamesTest, EachTitleStandsUnderItsOwnIcon) {
    auto& files = engine::Files::instance();
    const auto picture = files.readAll(files.fullPathFor("demo/coins.png"));
    ASSERT_TRUE(picture);
    // One name is needed for each of the MORE_GAME_MAX_APPS entries, because the loop below and
    // the icon tags both use this array by index.
    const char* names[] = {"Puzzle", "Racer", "Farm", "Chess"};
    store().setInt(vk::key::MORE_GAME_APP_LOCAL_COUNT, MORE_GAME_MAX_APPS);
    for (int i = 0; i < MORE_GAME_MAX_APPS; ++i) {
        store().setString(vk::profile::moreGameLocalKey(i + 1), record("com.example." + std::to_string(i), "/i.png", names[i]));
        files.writeAll(ICON_NAMES[i], *picture);
    }
    // The pictures were written to the writable folder, so it must be on the search path before
    // the layer is created and looks for them.
    files.addSearchPath(files.writableDir(), true);
    MoreGamesLayer* more = MoreGamesLayer::create();
    runEmptyScene()->addChild(more);
    step();
    more->openPanel();
    step();
    std::map<std::string, engine::Vec2> titles;
    std::vector<const engine::Node*> icons;
    // Titles and icons are gathered two levels below the panel, whatever part of it they belong
    // to. Titles are kept by their text, which is why the names must differ.
    for (const engine::Node* part : more->panel()->children()) {
        for (const engine::Node* child : part->children()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) titles[label->string()] = label->position();
            // The tag is the entry's index from 0. The range leaves out image buttons on the panel
            // that are no game icons.
            if (dynamic_cast<const engine::MenuItemImage*>(child) && child->tag() >= 0 && child->tag() < MORE_GAME_MAX_APPS) {
                icons.push_back(child);
            }
        }
    }
    // Without this count the loop below would pass unseen if icons were missing.
    ASSERT_EQ(icons.size(), static_cast<std::size_t>(MORE_GAME_MAX_APPS));
    for (const engine::Node* icon : icons) {
        const engine::Rect box = icon->boundingBox();
        const engine::Vec2 title = titles[names[icon->tag()]];
        EXPECT_NEAR(title.x, box.midX(), 0.5f) << names[icon->tag()];
        // Measured from the lower edge of the icon as scaled, so the distance of 30 must hold in
        // both rows and for any icon size.
        EXPECT_NEAR(box.minY() - title.y, 30, 0.5f) << names[icon->tag()];
    }
}

}  // namespace
