// A bad recipe must fail the build with a message that names the file and the JSON location.
#include <gtest/gtest.h>

#include <string>

#include "synth/RecipeError.h"
#include "synth/RecipeParser.h"

namespace px::synth {
namespace {

// Feeds broken recipes to the parser and checks the text of the error it throws. errorOf() turns a
// RecipeError into its message and gives an empty string when parsing succeeds, so a recipe
// wrongly accepted fails the searches that follow. Any other kind of exception passes through and
// fails the test. The file name handed to the parser is only a label for the message, as the JSON
// comes from memory.
std::string errorOf(const std::string& json, RecipeKind kind = RecipeKind::Sound) {
    try {
        RecipeParser::parse(json, "assets/sounds/test.json", kind);
    } catch (const RecipeError& error) {
        return error.what();
    }
    return "";
}

TEST(SynthRecipeErrorTest, MessagesNameTheFileTheLocationAndTheProblem) {
    struct Case {
        const char* json;
        // A path of keys and zero-based indexes, with "/" for the whole recipe. A wrong value is
        // located at its own key, a missing key at the object that lacks it: without "osc" the
        // first layer is reported as /layers/0.
        const char* location;
        // Only a telling fragment, so the rest of the wording may change freely.
        const char* problem;
    };
    // Some rows turn on arithmetic. Two bars of four beats hold eight beats, which a pattern of
    // three one-beat steps cannot fill evenly, and four steps repeated three times need twelve,
    // running past the last bar.
    const Case cases[] = {
        {R"({"duration": 1, "layers": [{"osc": "sine", "freq": 440, "lenght": 1}]})",
         "/layers/0/lenght", "unknown key"},
        {R"({"duration": 1, "layers": [{"freq": 440}]})", "/layers/0", "missing \"osc\""},
        {R"({"duration": 1, "layers": [{"osc": "sinus", "freq": 440}]})", "/layers/0/osc",
         "not one of"},
        {R"({"duration": 1, "layers": [{"osc": "sine"}]})", "/layers/0", "freq"},
        {R"({"duration": 1, "layers": [{"osc": "sine", "freq": "high"}]})", "/layers/0/freq",
         "expected a number"},
        {R"({"duration": -2, "layers": [{"osc": "noise"}]})", "/duration", "got -2"},
        {R"({"layers": [{"osc": "noise"}]})", "/", "missing \"duration\""},
        {R"({"duration": 1})", "/", "nothing to play"},
        {R"({"duration": 1, "tracks": [{"instrument": "lead", "pattern": "C4"}]})", "/tracks",
         "tempo"},
        {R"({"tempo": 120, "bars": 1, "tracks": [{"instrument": "lead", "pattern": "C4"}]})",
         "/tracks/0/instrument", "unknown instrument"},
        {R"({"tempo": 120, "bars": 1, "tracks": [{"instrument": {"osc": "sine"}, "pattern": "C4 H4"}]})",
         "/tracks/0/pattern", "'H4'"},
        {R"({"tempo": 120, "bars": 1, "tracks": [{"instrument": {"osc": "sine"}, "pattern": "~ C4"}]})",
         "/tracks/0/pattern", "'~'"},
        {R"({"tempo": 120, "bars": 2, "tracks": [{"instrument": {"osc": "sine"}, "pattern": "C4 D4 E4"}]})",
         "/tracks/0", "does not divide"},
        {R"({"tempo": 120, "bars": 2, "tracks": [{"instrument": {"osc": "sine"}, "pattern": "C4 D4 E4 F4", "repeat": 3}]})",
         "/tracks/0/repeat", "last bar"},
        {R"({"tempo": 120, "bars": 1, "tracks": [{"instrument": {"osc": "sine"}, "patterns": {"a": "C4 D4 E4 F4"}, "sequence": ["a", "b"]}]})",
         "/tracks/0/sequence/1", "patterns"},
        {R"({"duration": 1, "bars": 1, "tempo": 120, "layers": [{"osc": "noise"}]})", "/duration",
         "not both"},
        {R"({"duration": 1, "rate": 48000, "layers": [{"osc": "noise"}]})", "/rate", "44100"},
        {R"({"duration": 1, "echo": {"beats": 1, "mix": 0.3}, "layers": [{"osc": "noise"}]})",
         "/echo/beats", "tempo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string message = errorOf(c.json);
        EXPECT_NE(message.find("assets/sounds/test.json: "), std::string::npos) << message;
        // The colons on both sides pin the exact location: a message about /layers/0/freq does not
        // match when /layers/0 is expected.
        EXPECT_NE(message.find(std::string(": ") + c.location + ": "), std::string::npos)
            << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

TEST(SynthRecipeErrorTest, MusicMustLoopOnWholeBars) {
    // A length in seconds is accepted for a sound, but music has to give its length in bars.
    EXPECT_NE(errorOf(R"({"duration": 10, "layers": [{"osc": "noise"}]})", RecipeKind::Music)
                  .find("bars"),
              std::string::npos);
    const std::string noLoop = errorOf(
        R"({"tempo": 120, "bars": 1, "loop": false, "tracks": [{"instrument": {"osc": "sine"}, "pattern": "C4"}]})",
        RecipeKind::Music);
    // Location and problem are matched as one piece here, so the error must point at the "loop"
    // key itself.
    EXPECT_NE(noLoop.find("/loop: music must loop"), std::string::npos) << noLoop;
}

TEST(SynthRecipeErrorTest, JsonSyntaxErrorsGiveLineAndColumn) {
    // The array opened on the third line is closed by a brace on the fourth, and that is where the
    // parser notices.
    const std::string message = errorOf("{\n  \"duration\": 1,\n  \"layers\": [\n}");
    EXPECT_NE(message.find("assets/sounds/test.json: "), std::string::npos) << message;
    EXPECT_NE(message.find("line 4"), std::string::npos) << message;
    // The JSON library starts its own messages with this text; it must be removed before the
    // message reaches the reader.
    EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
}

TEST(SynthRecipeErrorTest, AMissingFileIsNamed) {
    try {
        RecipeParser::parseFile("/nonexistent/sounds/ghost.json");
        // Reached only if parseFile() returns, so a missing file that raises no error cannot pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const RecipeError& error) {
        EXPECT_NE(std::string(error.what()).find("ghost.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace px::synth
