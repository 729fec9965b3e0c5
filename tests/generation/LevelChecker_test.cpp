// The level check: every rule the generator needs, said in plain words.
#include <gtest/gtest.h>

#include <filesystem>

#include "GenerationTest.h"
#include "generation/ClassLevelChecker.h"

namespace {
// Each message gets its own newline, so the result is "" just when the list is empty. Tests can
// then compare against "" or search the whole text, and a failure prints the full list.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}
}  // namespace

// Comparing with "" rather than testing for emptiness puts the unexpected problems themselves in
// the failure output, next to the level's name.
TEST_F(GenerationTest, TheFixtureLevelsAreFine) {
    for (const char* name : {"base", "hand"})
        EXPECT_EQ(joined(ClassLevelChecker::check(world, name)), "") << name;
}

// Each case pairs a fixture level with a part of the message it must give. The part is searched
// for in the joined text, so a level may report other problems as well. The level
// bad/item_not_an_item is listed twice with different messages, so one check has to go on after
// its first finding.
TEST_F(GenerationTest, EachBrokenRuleIsNamed) {
    // Ranges are compared after rounding: (2.6, 2.4) becomes 3 and 2 and is refused as 3 > 2. The
    // last two entries are names that climb out of a folder or start at the root, and they are
    // answered with a message about the name itself.
    const std::pair<const char*, const char*> cases[] = {
        {"bad/no_height", "bad/no_height: needHeight: the tower's height must be above 0"},
        {"bad/too_high", "at most 10000, it is 20000"},
        {"bad/no_eligible", "no kind may be chosen on every call"},
        {"bad/reversed_step",
         "pipe kind 0 (templates/pipes/concrete): minMaxStep (3, 1): its first value is above "
         "the second after rounding (3 > 1)"},
        {"bad/reversed_after_rounding",
         "minMaxSize (2.6, 2.4): its first value is above the second after rounding (3 > 2)"},
        {"bad/empty_table", "the pipe-kind table is empty"},
        {"bad/not_a_pipe", "the template templates/pipes/not_a_pipe is not a pipe"},
        {"bad/flat_template", "a size of 0 takes the template's height, and the template's is 0"},
        {"bad/negative_size", "gives heights below 0"},
        {"bad/wide_bag", "is wider than a bag holds"},
        {"bad/finish_unnamed", "prefabfinishTruba: no template is named"},
        {"bad/beton_not_concrete", "must be a concrete pipe (ClassBeton)"},
        {"bad/glass_without_replacement",
         "lazerForReplace: the track has glass pipes but names no pipe to put in place"},
        {"bad/missing_template", "no asset \"templates/pipes/nowhere\""},
        {"bad/items_without_placer", "pipe kinds allow items but no item placer is named"},
        {"bad/not_a_number", "must hold numbers within 1000000"},
        {"bad/no_first_pipe", "there is no pre-placed pipe for the tower to start from"},
        {"bad/no_container", "no child carries ClassOneTrack"},
        {"bad/first_pipe_too_high", "the pre-placed pipes reach 4, leaving no room"},
        {"bad/no_creator", "its top object has no ClassCreatorTrubsRnd"},
        {"bad/item_not_an_item", "item kind 0 (templates/pipes/red): the template has no item"},
        {"bad/item_not_an_item", "minMaxStep (5, 2): its first value is above the second"},
        {"bad/nowhere", "there is no level template templates/levels/bad/nowhere.json"},
        {"bad/intro_ends_twice",
         "Player/Intro: isOverplayOnlyOnCloseHint and isOverplayIfHintClosed are both set"},
        {"bad/never_ends", "Player/Wait: ClassBaseIntroDown never ends by itself"},
        {"bad/two_jumper_climbs", "the level climbs to the next jumper 2 times"},
        {"bad/lamp_without_event",
         "Player/RoofLights/Lamp: the clip anims/lamp_without_event of \"RoofLampOn\" never "
         "calls lampOn"},
        {"bad/bow_without_event",
         "the hero's bow: the clip anims/lamp_without_event of "
         "\"heroOnFinish\" never calls onStopAnimPoklon"},
        {"bad/floor_step_zero", "House: stepEtazh: the step between floors must be above 0"},
        {"bad/roof_below_floor",
         "House/roof: the roof's height above the floor Etazh0 must be above 0, it is -1"},
        {"../base", "name: a level name is words"},
        {"/etc/passwd", "name: a level name is words"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run shows each case that fails, with its
    // level named by the trace.
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        std::string problems = joined(ClassLevelChecker::check(world, name));
        EXPECT_NE(problems.find(message), std::string::npos) << problems;
    }
}

// Counts, caps and sizes one step beyond what the check allows are each refused by name.
TEST_F(GenerationTest, NumbersOutsideTheirRangesAreNamed) {
    // One level holds all these faults and is checked once, so the messages must be gathered in a
    // single pass.
    const std::string problems =
        joined(ClassLevelChecker::check(world, "bad/numbers_out_of_range"));
    // Most values sit just past a limit, such as 1000001 against 1000000 or -1 against 0. The size
    // (9995, 10005) starts within 10000 and ends above it, so the upper end must be tested too.
    const char* const expected[] = {
        "maxContunousSizeFatalTrubs: the fatal cap must be from 0 to 1000000, it is -1",
        "pipe kind 1 (templates/pipes/glass): countNeed must be from -1000000 to 1000000, it is "
        "1000001",
        "pipe kind 1 (templates/pipes/glass): minMaxSize (10001, 10001) gives heights above 10000",
        "pipe kind 2 (templates/pipes/red): countNeed must be from -1000000 to 1000000, it is "
        "-1000001",
        "pipe kind 2 (templates/pipes/red): minMaxSize (9995, 10005) gives heights above 10000",
        "item placer: countSteps must be from -1000000 to 1000000, it is 1000001",
        "item kind 0 (templates/items/star): countNeed must be from -1000000 to 1000000, it is "
        "2000000",
        "item kind 0 (templates/items/star): minTrubaSize must be from 0 to 10000, it is 10001",
        "item kind 1 (templates/items/star): minTrubaSize must be from 0 to 10000, it is -1",
    };
    for (const char* message : expected)
        EXPECT_NE(problems.find(message), std::string::npos) << message << "\n" << problems;
}

// Every level template of the game passes the check, the first house and the test set.
TEST(GameLevels, EveryLevelTemplatePassesTheCheck) {
    px::World world;
    const std::filesystem::path root = std::filesystem::path(PX_ASSET_DIR) / "templates/levels";
    // Counts the levels checked, for the guard after the loop.
    int levels = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The recursive walk also yields the folders themselves, which have no .json extension and
        // are passed over here.
        if (entry.path().extension() != ".json")
            continue;
        // The name is the path below the root without its extension: house1/level05.json becomes
        // "house1/level05". generic_string keeps forward slashes on any platform.
        std::string name =
            std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        EXPECT_EQ(joined(ClassLevelChecker::check(world, name)), "") << name;
        ++levels;
    }
    // Without a lower bound, a folder with no templates in it would pass, since the loop would
    // check nothing.
    EXPECT_GE(levels, 11);
}
