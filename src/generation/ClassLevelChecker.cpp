/*
 * Walks a level template and collects a message for each broken rule it finds. checkLevel first
 * passes a row of gates (name, existence, reading, creator), and a failure there ends the check
 * because the later steps need the result. Behind the gates the checks mostly go on after a
 * problem, so one run can report several. The read helpers turn a DataError into a message or a
 * null pointer, the range helpers return whether the value passed, and the messages gather in
 * problems_.
 */
#include "generation/ClassLevelChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <sstream>

#include "generation/ClassControllRandomRange.h"
#include "generation/ClassCreatorFishkasRnd.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassOneTrack.h"
#include "generation/GenerationRandom.h"
#include "generation/PipeKind.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Object.h"
#include "scenario/ClassScenarioChecker.h"
#include "track/ClassBeton.h"
#include "track/ClassFishka.h"
#include "track/ClassSteklo.h"

namespace {
std::string text(float value) {
    std::ostringstream out;
    out << std::setprecision(7) << value;  // a float's digits, no exponent below 10 million
    return out.str();
}

std::string pairText(glm::vec2 range) {
    return "(" + text(range.x) + ", " + text(range.y) + ")";
}

// The largest step a range can give: the upper bound is exclusive unless both bounds are equal.
int largestDraw(glm::vec2 range) {
    // The range (0, 2) gives 1, (0, 1) gives 0 and (1, 1) gives 1.
    const int low = GenerationRandom::roundWhole(range.x);
    const int high = GenerationRandom::roundWhole(range.y);
    return low >= high ? low : high - 1;
}

bool hasStartRange(glm::vec2 range) {
    // A pair of zeros means that no start range is set; (0, 1) already counts as one.
    return range.x != 0.0f || range.y != 0.0f;
}

// A kind that may be chosen on every call: not fatal, no quota, steps of 0 or 1.
bool isAlwaysEligible(const StructTruba& kind) {
    // A countNeed of 0 or below is no quota here.
    if (kind.isFatalType || kind.countNeed > 0 || kind.isDeactivate)
        return false;
    // A range of (0, 2) still passes, as its largest step is 1; (0, 3) can give 2 and fails.
    if (largestDraw(kind.minMaxStep) > 1)
        return false;
    return !hasStartRange(kind.minMaxStartStep) || largestDraw(kind.minMaxStartStep) <= 1;
}

// Active once cloned: the object and every parent up to the template's top are active.
bool isActiveBelow(const px::Object* object, const px::Object* top) {
    // The active flag is tested before the comparison with top, so an inactive top makes
    // everything below it inactive.
    for (; object; object = object->parent()) {
        if (!object->activeSelf())
            return false;
        if (object == top)
            return true;
    }
    // Reached when the parents run out before top is met; every object on the way was active.
    return true;
}
}  // namespace

std::string ClassLevelChecker::resourceOf(const std::string& levelName) {
    return "templates/levels/" + levelName;
}

std::vector<std::string> ClassLevelChecker::check(px::World& world, const std::string& levelName) {
    // The checker keeps a reference to this library, so the library must be declared first and
    // outlive it.
    px::AssetLibrary library(world);
    ClassLevelChecker checker(levelName, library);
    checker.checkLevel();
    return checker.problems_;
}

void ClassLevelChecker::checkLevel() {
    // Tested before the name becomes part of a resource path.
    if (!px::AppConfig::isPlainLevelName(level_)) {
        problem("name", "a level name is words of letters, digits, '_' and '-' joined by '/'");
        return;
    }
    if (!px::AssetLibrary::exists(resourceOf(level_))) {
        problem("template", "there is no level template " + resourceOf(level_) + ".json");
        return;
    }
    px::Object* top = readTemplate(resourceOf(level_), "template");
    // readTemplate has already recorded the reason.
    if (!top)
        return;
    auto* creator = top->getBehaviour<ClassCreatorTrubsRnd>();
    if (!creator) {
        problem("template", "its top object has no ClassCreatorTrubsRnd, so it is no level");
        return;
    }
    // Problems found here do not stop the scenario check below, whose messages reach the same list
    // through the callback.
    checkCreator(*creator);
    ClassScenarioChecker::checkLevel(
        *top, library_,
        [this](const std::string& where, const std::string& what) { problem(where, what); });
}

void ClassLevelChecker::checkCreator(const ClassCreatorTrubsRnd& creator) {
    const float height = creator.needHeight;
    // Both comparisons are negated so that NaN, which fails every comparison, is reported too. A
    // height of 10000 passes, 0 does not.
    if (!(height > 0.0f) || !(height <= kMaxHeight))
        problem("needHeight", "the tower's height must be above 0 and at most " + text(kMaxHeight) +
                                  ", it is " + text(height));
    checkWithin("maxContunousSizeFatalTrubs", "the fatal cap", creator.maxContunousSizeFatalTrubs,
                0.0f, kMaxCount);
    checkFirstPipes(creator);
    checkKindTable(creator);
    checkItems(creator);
    checkLastAndFinishPipes(creator);
}

void ClassLevelChecker::checkFirstPipes(const ClassCreatorTrubsRnd& creator) {
    const px::Object* top = creator.object();
    // Without the container the search for a first pipe is skipped, so only this message appears.
    if (!top->getBehaviourInChildren<ClassOneTrack>(true)) {
        problem("pipes", "no child carries ClassOneTrack, the container of the pipes");
        return;
    }
    const ClassTruba* last = nullptr;
    // Keeps the last match in list order, which need not be the highest pipe. Inactive pipes and
    // those marked isOutFormArray do not count.
    for (ClassTruba* truba : top->getBehavioursInChildren<ClassTruba>(true))
        if (isActiveBelow(truba->object(), top) && !truba->isOutFormArray)
            last = truba;
    if (!last) {
        problem("pipes", "there is no pre-placed pipe for the tower to start from");
        return;
    }
    // The top must lie strictly below the tower's height: pipes reaching 50 in a tower of 50 are
    // reported.
    if (!(pipeTopOf(*last) < creator.needHeight))
        problem("pipes", "the pre-placed pipes reach " + text(pipeTopOf(*last)) +
                             ", leaving no room below the tower's height " +
                             text(creator.needHeight));
}

void ClassLevelChecker::checkKindTable(const ClassCreatorTrubsRnd& creator) {
    const std::vector<StructTruba>& table = creator.arrStructRangesTrubs;
    // Returns early because none_of is true for an empty table and would add a second message
    // below.
    if (table.empty()) {
        problem("arrStructRangesTrubs", "the pipe-kind table is empty");
        return;
    }
    for (size_t i = 0; i < table.size(); ++i)
        checkKind(table[i], "pipe kind " + std::to_string(i) + " (" + table[i].truba.path + ")");
    // One such kind is enough, whatever the other rows hold.
    if (std::none_of(table.begin(), table.end(), isAlwaysEligible))
        problem("arrStructRangesTrubs",
                "no kind may be chosen on every call: the table needs one kind that is not fatal, "
                "has no quota and whose steps are 0 or 1 (as a rule the concrete pipe)");
}

void ClassLevelChecker::checkKind(const StructTruba& kind, const std::string& where) {
    // A null pipe has its message already; the remaining checks still run, and only the size check
    // needs the pipe.
    const ClassTruba* pipe = readPipe(kind.truba.path, where);
    checkWithin(where, "countNeed", float(kind.countNeed), -kMaxCount, kMaxCount);
    if (hasStartRange(kind.minMaxStartStep))
        checkRange(where, "minMaxStartStep", kind.minMaxStartStep);
    checkRange(where, "minMaxStep", kind.minMaxStep);
    checkBagRange(where, "stepsForFishkas", kind.stepsForFishkas);
    if (pipe)
        checkSizes(kind, where, pipe->object()->localScale().y);
}

void ClassLevelChecker::checkSizes(const StructTruba& kind, const std::string& where,
                                   float templateHeight) {
    // These raw bounds stand for a fixed size; a drawn size replaces them with rounded ones, since
    // its bag is filled with whole numbers.
    float lowest = kind.minMaxSize.x;
    float highest = kind.minMaxSize.y;
    if (!kind.hasFixedSize()) {
        if (!checkBagRange(where, "minMaxSize", kind.minMaxSize))
            return;
        lowest = float(GenerationRandom::roundWhole(kind.minMaxSize.x));
        highest = float(GenerationRandom::roundWhole(kind.minMaxSize.y));
    } else if (!std::isfinite(lowest)) {
        // A fixed size does not pass through checkRange, which turns away NaN and infinity for
        // drawn sizes, so that test is made here.
        problem(where, "minMaxSize " + pairText(kind.minMaxSize) + " is not a number");
        return;
    }
    // A size of 0 stands for the template's own height, so that height is held to the same limit:
    // size 0 on a template 12000 high is reported.
    if (highest > kMaxHeight)
        problem(where, "minMaxSize " + pairText(kind.minMaxSize) + " gives heights above " +
                           text(kMaxHeight));
    else if (lowest == 0.0f && templateHeight > kMaxHeight)
        problem(where, "a size of 0 takes the template's height, " + text(templateHeight) +
                           ", which is above " + text(kMaxHeight));
    // Separate from the upper limit above, so one kind can get a message for each end.
    if (lowest < 0.0f)
        problem(where, "minMaxSize " + pairText(kind.minMaxSize) + " gives heights below 0");
    else if (lowest == 0.0f && !(templateHeight > 0.0f))
        problem(where, "a size of 0 takes the template's height, and the template's is " +
                           text(templateHeight));
}

void ClassLevelChecker::checkItems(const ClassCreatorTrubsRnd& creator) {
    const ClassCreatorFishkasRnd* placer = creator.creatorFishkasRnd.get();
    const auto& kinds = creator.arrStructRangesTrubs;
    const bool wantsItems = std::any_of(kinds.begin(), kinds.end(),
                                        [](const StructTruba& k) { return k.isAllowAddFishka; });
    // A missing placer is a problem only if some kind allows items. A placer that is present is
    // checked in full even when no kind does.
    if (!placer) {
        if (wantsItems)
            problem("creatorFishkasRnd", "pipe kinds allow items but no item placer is named");
        return;
    }
    checkWithin("item placer", "countSteps", float(placer->countSteps), -kMaxCount, kMaxCount);
    for (size_t i = 0; i < placer->arrStructFishka.size(); ++i) {
        const StructFishka& item = placer->arrStructFishka[i];
        checkItem(item, "item kind " + std::to_string(i) + " (" + item.fishka.path + ")");
    }
}

void ClassLevelChecker::checkItem(const StructFishka& item, const std::string& where) {
    // An unreadable template gives null and its own message, so the missing behaviour is reported
    // only for one that was read.
    px::Object* top = readTemplate(item.fishka.path, where);
    if (top && !top->getBehaviour<ClassFishka>())
        problem(where, "the template has no item behaviour (ClassFishka)");
    checkWithin(where, "countNeed", float(item.countNeed), -kMaxCount, kMaxCount);
    // Uses the height limit, not the count limit, because it is compared with pipe sizes.
    checkWithin(where, "minTrubaSize", float(item.minTrubaSize), 0.0f, kMaxHeight);
    if (hasStartRange(item.minMaxStartStep))
        checkRange(where, "minMaxStartStep", item.minMaxStartStep);
    checkRange(where, "minMaxStep", item.minMaxStep);
}

void ClassLevelChecker::checkLastAndFinishPipes(const ClassCreatorTrubsRnd& creator) {
    checkReplacement(creator);
    const ClassTruba* beton = readPipe(creator.betonTruba.path, "betonTruba");
    if (beton && !beton->type()->isA(ClassBeton::staticType()))
        problem("betonTruba", "the last pipe's template must be a concrete pipe (ClassBeton)");
    // Without the flag the finish pipe's template is not looked at, so a wrong or empty name there
    // goes unreported.
    if (!creator.isCreateFinishTruba)
        return;
    const ClassTruba* finish = readPipe(creator.prefabfinishTruba.path, "prefabfinishTruba");
    if (finish && !(finish->object()->localScale().y > 0.0f))
        problem("prefabfinishTruba", "the finish pipe's template has no height");
}

// Broken glass gives its place to lazerForReplace: a track with glass must name a pipe there.
void ClassLevelChecker::checkReplacement(const ClassCreatorTrubsRnd& creator) {
    const auto& kinds = creator.arrStructRangesTrubs;
    // Glass is recognised by the behaviour type of the built template, not by its path, so
    // templates are read in table order until the first glass pipe.
    const bool hasGlass = std::any_of(kinds.begin(), kinds.end(), [this](const StructTruba& k) {
        const ClassTruba* pipe = quietPipe(k.truba.path);
        return pipe && pipe->type()->isA(ClassSteklo::staticType());
    });
    if (creator.lazerForReplace.empty()) {
        if (hasGlass)
            problem("lazerForReplace",
                    "the track has glass pipes but names no pipe to put in place of a broken one");
        return;
    }
    // A named replacement must be a pipe even on a track without glass. The result is not needed,
    // as readPipe records the problem itself.
    readPipe(creator.lazerForReplace.path, "lazerForReplace");
}

const ClassTruba* ClassLevelChecker::quietPipe(const std::string& name) {
    try {
        px::Object* top = name.empty() ? nullptr : library_.buildTemplate(name);
        return top ? pipeKindOf(*top) : nullptr;
    } catch (const px::DataError&) {
        return nullptr;
    }
}

bool ClassLevelChecker::checkRange(const std::string& where, const char* field, glm::vec2 range) {
    // The limit is applied before rounding, because converting a float beyond the range of int is
    // undefined in C++.
    const float limit = float(GenerationRandom::kLargestWhole);
    if (!std::isfinite(range.x) || !std::isfinite(range.y) || std::fabs(range.x) > limit ||
        std::fabs(range.y) > limit) {
        problem(where, std::string(field) + " " + pairText(range) + " must hold numbers within " +
                           text(limit));
        return false;
    }
    const int low = GenerationRandom::roundWhole(range.x);
    const int high = GenerationRandom::roundWhole(range.y);
    // Compared after rounding, as the draws use whole numbers; equal bounds are valid and give a
    // single value.
    if (low > high) {
        problem(where, std::string(field) + " " + pairText(range) +
                           ": its first value is above the second after rounding (" +
                           std::to_string(low) + " > " + std::to_string(high) + ")");
        return false;
    }
    return true;
}

bool ClassLevelChecker::checkWithin(const std::string& where, const char* field, float value,
                                    float low, float high) {
    // Both ends are included. NaN fails the test and is reported.
    if (value >= low && value <= high)
        return true;
    problem(where, std::string(field) + " must be from " + text(low) + " to " + text(high) +
                       ", it is " + text(value));
    return false;
}

bool ClassLevelChecker::checkBagRange(const std::string& where, const char* field,
                                      glm::vec2 range) {
    // Has to come first: the count below rounds the bounds and relies on their order.
    if (!checkRange(where, field, range))
        return false;
    // Both ends count, unlike in largestDraw: from -2 to 3 there are 6 numbers. Widening to 64
    // bits before the subtraction keeps the difference of two distant ints from overflowing.
    const int64_t count =
        int64_t(GenerationRandom::roundWhole(range.y)) - GenerationRandom::roundWhole(range.x) + 1;
    if (count <= ClassControllRandomRange::kMaxCount)
        return true;
    problem(where, std::string(field) + " " + pairText(range) + " is wider than a bag holds (" +
                       std::to_string(ClassControllRandomRange::kMaxCount) + " numbers)");
    return false;
}

px::Object* ClassLevelChecker::readTemplate(const std::string& name, const std::string& where) {
    if (name.empty()) {
        problem(where, "no template is named");
        return nullptr;
    }
    // Only DataError becomes a message; other exceptions pass on to the caller.
    try {
        return library_.buildTemplate(name);
    } catch (const px::DataError& e) {
        problem(where, e.what());
        return nullptr;
    }
}

const ClassTruba* ClassLevelChecker::readPipe(const std::string& name, const std::string& where) {
    px::Object* top = readTemplate(name, where);
    if (!top)
        return nullptr;
    const ClassTruba* pipe = pipeKindOf(*top);
    // Reported only for a template that could be read, so each failure gives one message.
    if (!pipe)
        problem(where, "the template " + name + " is not a pipe (no ClassTruba)");
    return pipe;
}

void ClassLevelChecker::problem(const std::string& where, const std::string& what) {
    // The parts run from the widest to the narrowest: level, then place, then the broken rule.
    problems_.push_back(level_ + ": " + where + ": " + what);
}
