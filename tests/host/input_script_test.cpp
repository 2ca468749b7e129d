// Input scripts as the hosts read them: the lines a player or a recording writes, the first bad line
// named by its number, and recorded lines that read back to the very inputs they were made from.
#include <gtest/gtest.h>

#include <string>

#include "host/common/input_script.h"
#include "host/common/step_input.h"

namespace {

// Lines that start with a time become inputs in file order, six here; the others, end 4 among
// them, fill the script's own fields. Two inputs at second 2 are accepted, since equal times do
// not go back.
TEST(InputScript, ReadsInputsCommentsAndWhatARecordingStartedFrom) {
    const std::string text =
        "# a held finger\n"
        "seed 7\n"
        "clock 1767614400\n"
        "arg --level\n"
        "arg 1-2\n"
        "profile gold=150\n"
        "\n"
        "1 down 600 150   # on the road\n"
        "1.5 move 610.5 140\n"
        "2 key v\n"
        "2 up\n"
        "3 up 10 20\n"
        "3.5 loaded 61\n"
        "end 4\n";
    host::InputScript script;
    std::string error;
    ASSERT_TRUE(host::parseInputScript(text, "hold.txt", script, error)) << error;
    EXPECT_EQ(script.seed, 7);
    EXPECT_EQ(script.clockStart, 1767614400);
    EXPECT_EQ(script.args, (std::vector<std::string>{"--level", "1-2"}));
    EXPECT_EQ(script.profile, (std::vector<std::string>{"gold=150"}));
    EXPECT_EQ(script.endSeconds, 4.0);
    // Fatal on failure, because the checks below index up to inputs[5].
    ASSERT_EQ(script.inputs.size(), 6u);
    EXPECT_EQ(script.inputs[5].kind, host::ScriptedInput::Kind::Loaded);
    EXPECT_EQ(script.inputs[5].loads, 61u);
    EXPECT_EQ(host::formatInput(script.inputs[5]), "3.500000 loaded 61");
    EXPECT_EQ(script.inputs[0].kind, host::ScriptedInput::Kind::Down);
    EXPECT_EQ(script.inputs[0].at, engine::Vec2(600, 150));
    EXPECT_EQ(script.inputs[1].at, engine::Vec2(610.5f, 140));
    EXPECT_EQ(script.inputs[2].key, "v");
    // The point is optional for up: the line at second 2 has none, the one at second 3 gives 10
    // 20.
    EXPECT_FALSE(script.inputs[3].hasPoint);
    EXPECT_TRUE(script.inputs[4].hasPoint);
}

TEST(InputScript, TheFirstBadLineIsNamedByItsNumber) {
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"1 jump 3 4", "unknown input \"jump\""},
        {"x down 3 4", "\"x\" is not a time"},
        {"-1 up", "is not a time"},
        {"1 down 3", "takes the point X Y"},
        {"1 down 3 nan", "takes the point X Y"},
        {"1 up 3", "where the finger left"},
        {"1 key space", "one of escape, f12, v"},
        {"1 loaded -2", "\"loaded\" takes how many loads"},
        {"1", "a time needs an input"},
        {"seed many", "\"seed\" takes one whole number"},
        {"profile gold", "\"profile\" takes KEY=VALUE"},
        {"0.5 up", "the time goes back"},
        // Odd bytes are quoted escaped and short, never raw.
        {"\x1b[2J\xff\xfe down 1 1", "\"\\x1b[2J\\xff\\xfe\" is not a time"},
        {"1 \x7f", "unknown input \"\\x7f\""},
        {"9\xe4\xb8 up", "\"9\\xe4\\xb8\" is not a time"},
    };
    for (const auto& c : cases) {
        host::InputScript script;
        std::string error;
        EXPECT_FALSE(host::parseInputScript(std::string("1 down 1 1\n# fine\n") + c.line + "\n", "s.txt", script, error))
            << c.line;
        // rfind from position 0 can match only at the front, so this tests the prefix.
        EXPECT_EQ(error.rfind("s.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// A binary file once gave its raw bytes, cut at the first NUL.
TEST(InputScript, ABinaryFileIsNamedForWhatItIs) {
    host::InputScript script;
    std::string error;
    EXPECT_FALSE(host::parseInputScript(std::string("1 down 1 1\n\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 22), "shot.png", script, error));
    EXPECT_EQ(error, "shot.png:4: a byte 0, so not a text file: an input script is lines of text");
}

TEST(InputScript, ARecordedLineReadsBackToItsStepAndPoint) {
    for (const long step : {0L, 1L, 59L, 60L, 61L, 12345L, 216000L}) {
        host::ScriptedInput input;
        input.atSeconds = static_cast<double>(step) * host::kStepSeconds;
        input.kind = host::ScriptedInput::Kind::Move;
        // Neither number is short in decimal, so formatInput must write enough digits for the same
        // float to come back.
        input.at = {123.456789f, 1.0f / 3.0f};
        host::InputScript script;
        std::string error;
        ASSERT_TRUE(host::parseInputScript(host::formatInput(input), "r", script, error)) << error;
        // Times are written with six decimals and may come back slightly rounded, so the step is
        // compared and not the seconds.
        EXPECT_EQ(host::stepAt(script.inputs[0].atSeconds), step);
        EXPECT_EQ(script.inputs[0].at, input.at) << host::formatInput(input);
    }
}

}  // namespace
