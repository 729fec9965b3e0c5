#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace px {
class AssetLibrary;
class Object;
class World;
}  // namespace px
class ClassCreatorTrubsRnd;
class ClassTruba;
struct StructFishka;
struct StructTruba;

// The rules a level template keeps so that the generator can build it: a positive height, a
// first pipe to start from, an always-eligible kind, ranges whose first value is not above the
// second after rounding, and templates that exist and are what they are named for. Each broken
// rule gives one message in plain words.
class ClassLevelChecker {
public:
    // The highest tower a level may ask for, and the tallest pipe or item height.
    static constexpr float kMaxHeight = 10000.0f;
    // Counts and caps (quotas, the fatal cap, the item placer's step count) stay within this.
    static constexpr float kMaxCount = 1000000.0f;

    // The resource of a level: its template under templates/levels.
    static std::string resourceOf(const std::string& levelName);
    // Every problem of the level (none when it is fine). Reads the templates into the world.
    static std::vector<std::string> check(px::World& world, const std::string& levelName);

private:
    ClassLevelChecker(std::string levelName, px::AssetLibrary& library)
        : level_(std::move(levelName)), library_(library) {}
    void checkLevel();
    void checkCreator(const ClassCreatorTrubsRnd& creator);
    void checkFirstPipes(const ClassCreatorTrubsRnd& creator);
    void checkKindTable(const ClassCreatorTrubsRnd& creator);
    void checkKind(const StructTruba& kind, const std::string& where);
    void checkSizes(const StructTruba& kind, const std::string& where, float templateHeight);
    void checkItems(const ClassCreatorTrubsRnd& creator);
    void checkItem(const StructFishka& item, const std::string& where);
    void checkLastAndFinishPipes(const ClassCreatorTrubsRnd& creator);
    void checkReplacement(const ClassCreatorTrubsRnd& creator);
    bool checkRange(const std::string& where, const char* field, glm::vec2 range);
    // A single number from low to high; a message naming the field otherwise.
    bool checkWithin(const std::string& where, const char* field, float value, float low,
                     float high);
    // A range a bag is filled from: a valid range no wider than a bag holds.
    bool checkBagRange(const std::string& where, const char* field, glm::vec2 range);
    // The top object of a template; nullptr (and a message) when it cannot be read.
    px::Object* readTemplate(const std::string& name, const std::string& where);
    const ClassTruba* readPipe(const std::string& name, const std::string& where);
    // The pipe of a template, or none, without a problem (its own check reports it).
    const ClassTruba* quietPipe(const std::string& name);
    void problem(const std::string& where, const std::string& what);

    std::string level_;
    px::AssetLibrary& library_;
    std::vector<std::string> problems_;
};
