/*
 * Checks the boundary between the game and its host: rewards the host reports, questions it asks,
 * calls the game sends back, online parameters and analytics. A reward goes from VungleSucc into
 * the stored gold, host calls are read back from the recording bridge, and parameters are read
 * from a file in the data directory. Analytics events wait until a frame update writes them as
 * lines, so tests on events step the application before reading them. The tests share a fixture
 * that supplies the log, bridge and settings.
 */
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/scene/director.h"
#include "game/economy/profile.h"
#include "game/economy/profile_keys.h"
#include "game/platform/ad_and_analysis.h"
#include "game/platform/analytics_client.h"
#include "game/platform/native_exports.h"
#include "tests/game/app_fixture.h"

namespace {

using Call = vk::RecordingHostBridge::Call;

class PlatformTest : public vktest::AppFixture {
protected:
    // Gets the credited amount as the difference in gold around the call. Each call also uses up a
    // random draw and the first-time bonus, so the order of calls in a test matters.
    int rewardAmount() {
        const int before = vk::profile::gold();
        VungleSucc();
        return vk::profile::gold() - before;
    }
};

TEST_F(PlatformTest, FirstRewardIsTheGenerousOneAndLaterOnesAreSmaller) {
    for (long seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Without the mark the next reward counts as the first again; left in place, it would give
        // every seed after the first a small reward only.
        engine::Settings::instance().remove(vk::key::NOT_FIRST_TIME_GET_FREE_COIN);
        engine::Random::seed(seed);
        const int first = rewardAmount();
        EXPECT_GE(first, 600);
        EXPECT_LE(first, 1000);
        EXPECT_EQ(first % 10, 0);
        for (int i = 0; i < 5; ++i) {
            const int later = rewardAmount();
            EXPECT_GE(later, 100);
            EXPECT_LE(later, 500);
            EXPECT_EQ(later % 10, 0);
        }
    }
}

TEST_F(PlatformTest, RewardFollowsTheDrawAndIsLogged) {
    engine::Random::seed(3);
    // Looks ahead at the two draws and then seeds again with the same number, so the rewards below
    // get the same values. This holds only while a reward takes exactly one draw. A draw of 85
    // would give 85 % 41 = 3, so 630 as a first reward or 130 as a later one.
    const long first = engine::Random::draw();
    const long second = engine::Random::draw();
    engine::Random::seed(3);
    EXPECT_EQ(rewardAmount(), 600 + 10 * static_cast<int>(first % 41));
    EXPECT_EQ(rewardAmount(), 100 + 10 * static_cast<int>(second % 41));
    EXPECT_TRUE(log.contains("AdAndAnalysis::VungleSuccessHdlr addCoin:" + std::to_string(600 + 10 * (first % 41))));
}

TEST_F(PlatformTest, RewardedGoldAndTheFirstTimeMarkSurviveARestart) {
    vk::profile::setGold(50);
    const int first = rewardAmount();
    reopenSettings();
    EXPECT_EQ(vk::profile::gold(), 50 + first);
    EXPECT_TRUE(engine::Settings::instance().getBool(vk::key::NOT_FIRST_TIME_GET_FREE_COIN));
    const int later = rewardAmount();
    // A first reward is at least 600, so an amount of 500 or less shows that the mark was still
    // there after the settings were reopened.
    EXPECT_LE(later, 500);
    reopenSettings();
    EXPECT_EQ(vk::profile::gold(), 50 + first + later);
}

// No frame runs between the call and the reading of the gold, so the credit has to happen inside
// the call and not in a scene's update.
TEST_F(PlatformTest, RewardArrivingDuringAnyScreenStillCredits) {
    launch();
    engine::Director::instance().pause();
    const int amount = rewardAmount();
    EXPECT_GE(amount, 600);
}

TEST_F(PlatformTest, NativeAnswersTheHostReliesOn) {
    // 48 hours in seconds.
    EXPECT_EQ(getNotificationDelaySec(), 172800);
    EXPECT_EQ(isNotificationEnabled(), 1);
    EXPECT_EQ(isVungleAdEnabled(), 0);
    rateOK();
    rateCancel();
    EXPECT_TRUE(log.contains("RATE OK"));
    EXPECT_TRUE(log.contains("RATE CANCEL"));
    EXPECT_TRUE(AdAndAnalysis::getCurVersion().empty());
}

// An empty argument means the current application; only viewAppInStore passes an id. The whole
// list is compared, so an extra call or another order fails as well.
TEST_F(PlatformTest, HostCallsGoThroughTheBridge) {
    showFeedbackInC();
    viewAppInMarketInC();
    AdAndAnalysis::viewCurAppInStore();
    AdAndAnalysis::viewAppInStore("com.example.other");
    EXPECT_EQ(bridge.calls(), (std::vector<Call>{{"sendShowFeedbackMsg", ""},
                                                 {"sendViewInMarketMsg", ""},
                                                 {"sendViewInMarketMsg", ""},
                                                 {"sendViewInMarketMsg", "com.example.other"}}));
}

TEST_F(PlatformTest, WithoutAHostCallsAreLoggedAndDoNothing) {
    vk::setHostBridge(nullptr);
    showFeedbackInC();
    AdAndAnalysis::viewAppInStore("x");
    EXPECT_EQ(log.count("AdAndAnalysis: no host for"), 2);
}

// Numbers and booleans come back as their JSON text, such as 0.5 or true. A list as the value,
// broken JSON or a top level that is no object gives an empty text and a log line, while a missing
// file gives the empty text silently.
TEST_F(PlatformTest, OnlineParametersComeFromTheWritableDirectory) {
    struct Case {
        const char* file;   // null: no file
        const char* key;
        const char* value;
        bool logged;
    };
    const Case cases[] = {
        {nullptr, "MORE_GAME_COUNT", "", false},
        {R"({"MORE_GAME_COUNT": "3", "ratio": 0.5, "on": true})", "MORE_GAME_COUNT", "3", false},
        {R"({"ratio": 0.5})", "ratio", "0.5", false},
        {R"({"on": true})", "on", "true", false},
        {R"({"list": [1, 2]})", "list", "", true},
        {"{not json", "MORE_GAME_COUNT", "", true},
        {R"(["MORE_GAME_COUNT"])", "MORE_GAME_COUNT", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        // Removes the previous case's file; when there is none, the failed removal does no harm.
        std::remove((dataDir + "/" + vk::ONLINE_PARAMS_FILE).c_str());
        if (c.file) writeDataFile(vk::ONLINE_PARAMS_FILE, c.file);
        log.clear();
        AdAndAnalysis::startAnalytics();
        EXPECT_EQ(AdAndAnalysis::getOnlineParam(c.key), c.value);
        EXPECT_TRUE(log.contains(std::string("getOnlineParam key:") + c.key + " value:" + c.value));
        EXPECT_EQ(log.contains("Analytics: "), c.logged);
    }
}

TEST_F(PlatformTest, StartUsesTheKeyAndChannelSettings) {
    engine::Settings::instance().setString(vk::ANALYTICS_CHANNEL_SETTING, "Desktop");
    engine::Settings::instance().setString(vk::ANALYTICS_APP_KEY_SETTING, "not-a-key");
    AdAndAnalysis::startAnalytics();
    EXPECT_EQ(vk::AnalyticsClient::instance().channel(), "Desktop");
    EXPECT_TRUE(log.contains("Analytics: the application key is not 24 hexadecimal characters"));
    EXPECT_EQ(analyticsLines().at(0).value("channel", ""), "Desktop");
    // Searches the complete text of each line, so the key would be found in whatever field it
    // stood.
    for (const auto& line : analyticsLines()) EXPECT_EQ(line.dump().find("not-a-key"), std::string::npos);
}

// A damaged channel setting aborted every start with an uncaught exception.
TEST_F(PlatformTest, TextsThatAreNotUtf8AreReplacedAndLogged) {
    // The byte ff cannot occur in UTF-8, and the event texts below end in the middle of a
    // character. Each damaged place becomes ef bf bd, the replacement character U+FFFD.
    engine::Settings::instance().setString(vk::ANALYTICS_CHANNEL_SETTING, "Google\xffPlay");
    launch();
    AdAndAnalysis::onEvent("bad\xc3", "\xe2\x82");
    step();
    const auto lines = analyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value("channel", ""), "Google\xef\xbf\xbdPlay");
    EXPECT_EQ(lines[1].value("id", ""), "bad\xef\xbf\xbd");
    // Three texts are damaged, yet two log lines are expected, as many as there are analytics
    // lines.
    EXPECT_EQ(log.count("is not UTF-8"), 2);
}

TEST_F(PlatformTest, CustomEventsAreWrittenByTheFrameUpdate) {
    launch();
    AdAndAnalysis::onEvent("click_more_game");
    AdAndAnalysis::onEvent("show_more_game", "home \"top\"");
    // Before the step only the start line exists; both events are still waiting.
    EXPECT_EQ(analyticsTypes(), std::vector<std::string>{"start"});
    step();
    const auto lines = analyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].value("id", ""), "click_more_game");
    // An event without a label leaves the field out instead of writing it empty.
    EXPECT_FALSE(lines[1].contains("label"));
    EXPECT_EQ(lines[2].value("id", ""), "show_more_game");
    EXPECT_EQ(lines[2].value("label", ""), "home \"top\"");
    EXPECT_EQ(lines[2].value("time", 0LL), vktest::kStartUnixTime);
}

}  // namespace
