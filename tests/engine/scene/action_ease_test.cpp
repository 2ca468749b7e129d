/*
 * Checks the easing curves as plain functions from progress to eased progress, then the eased
 * action that wraps another action with one of them. A table gives each curve its parameter and
 * its value at one half, and a single parameterized test runs over all rows. The last test needs
 * no scene: it creates eased actions and reads back their parameter, duration and log lines.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/actions/action_delay.h"
#include "engine/scene/actions/action_ease.h"
#include "engine/scene/actions/ease.h"
#include "engine/scene/ref.h"

namespace {

using engine::Ease;

// For In, Out and InOut the parameter is the exponent: In with 3 gives 0.5^3 = 0.125 at half. Rows
// whose curve takes no parameter hold 0.
struct EaseCase {
    std::string name;
    Ease ease;
    float parameter;
    float atHalf;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const EaseCase& c, std::ostream* out) { *out << c.name; }


const std::vector<EaseCase>& easeCases() {
    // Where a curve has both an In and an Out row with the same parameter, the two values add up
    // to 1, since Out is In mirrored: OutRate2 is 1 - 0.5^2 = 0.75, not the square root of 0.5.
    static const std::vector<EaseCase> cases = {
        {"Linear", Ease::Linear, 0, 0.5f},
        {"InRate2", Ease::In, 2, 0.25f},
        {"OutRate2", Ease::Out, 2, 0.75f},
        {"InRate3", Ease::In, 3, 0.125f},
        {"InOutRate3", Ease::InOut, 3, 0.5f},
        {"SineIn", Ease::SineIn, 0, 0.29289322f},
        {"SineOut", Ease::SineOut, 0, 0.70710678f},
        {"SineInOut", Ease::SineInOut, 0, 0.5f},
        {"ExponentialIn", Ease::ExponentialIn, 0, 0.03125f},
        {"ExponentialOut", Ease::ExponentialOut, 0, 0.96875f},
        {"ExponentialInOut", Ease::ExponentialInOut, 0, 0.5f},
        {"BackIn", Ease::BackIn, 0, -0.0876975f},
        {"BackOut", Ease::BackOut, 0, 1.0876975f},
        {"BackInOut", Ease::BackInOut, 0, 0.5f},
        {"BounceIn", Ease::BounceIn, 0, 0.234375f},
        {"BounceOut", Ease::BounceOut, 0, 0.765625f},
        {"BounceInOut", Ease::BounceInOut, 0, 0.5f},
        {"ElasticIn", Ease::ElasticIn, 0.3f, -0.015625f},
        {"ElasticOut", Ease::ElasticOut, 0.3f, 1.015625f},
        {"ElasticInOut", Ease::ElasticInOut, 0.45f, 0.5f},
    };
    return cases;
}

class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {};

// The ends are compared exactly because an eased action must land on its target. The usual formula
// 2^(10(t - 1)) still gives about 0.001 at t = 0, so a curve that merely comes close fails here.
TEST_P(EaseCurveTest, EndsExactlyAndPassesItsMidpoint) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(engine::easeValue(c.ease, 0, c.parameter), 0.0f);
    EXPECT_EQ(engine::easeValue(c.ease, 1, c.parameter), 1.0f);
    EXPECT_NEAR(engine::easeValue(c.ease, 0.5f, c.parameter), c.atHalf, 1e-5);
    // Close to the ends the curve must already be close to them: no jump on the last step.
    EXPECT_NEAR(engine::easeValue(c.ease, 0.999f, c.parameter), 1.0f, 0.02f);
    EXPECT_NEAR(engine::easeValue(c.ease, 0.001f, c.parameter), 0.0f, 0.02f);
}

// GoogleTest requires these names to be unique and made of letters, digits and underscores, which
// binds the name column of the table.
INSTANTIATE_TEST_SUITE_P(Eases, EaseCurveTest, ::testing::ValuesIn(easeCases()),
                         [](const auto& info) { return info.param.name; });

TEST(EasedActionTest, NonsenseParameterFallsBackToTheCurveDefaultWithALogLine) {
    engine::LogCapture log;
    engine::RefPtr<engine::EasedAction> eased(
        engine::EasedAction::create(engine::DelayAction::create(1), Ease::ElasticOut, 0));
    EXPECT_EQ(eased->parameter(), 0.3f);
    EXPECT_EQ(eased->duration(), 1.0f);
    EXPECT_TRUE(log.contains("EasedAction: parameter 0 makes no sense"));

    // The log still holds the line from the first action, so a count of 1 means that this one
    // added none.
    engine::RefPtr<engine::EasedAction> linear(engine::EasedAction::create(engine::DelayAction::create(1), Ease::SineIn));
    EXPECT_EQ(log.count("EasedAction"), 1) << "curves without a parameter take none";
    // No frame runs in this test, so the pool is drained by hand.
    engine::ReleasePool::instance().drain();
}

}  // namespace
