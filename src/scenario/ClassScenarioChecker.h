#pragma once
#include <functional>
#include <string>

namespace px {
class AssetLibrary;
class Object;
}  // namespace px
class ClassHouse;

// What a level's scene data must get right for its fragments and places to play: an intro
// ends once, a fragment that never ends by itself stands only where the roof lever ends the
// level, a level climbs to at most one next jumper, the clips the finales wait on carry the
// events they wait for, floors are a step above zero apart and a house's roof stands above its
// floors.
class ClassScenarioChecker {
public:
    // Says where a rule is broken (a path below the template's top, or a field) and how.
    using Problem = std::function<void(const std::string& where, const std::string& what)>;

    // A level template's players, fragments and set pieces, and any place it carries.
    static void checkLevel(const px::Object& top, px::AssetLibrary& library,
                           const Problem& problem);
    // The places and houses below an object (a place template, a scene object).
    static void checkPlaces(const px::Object& top, const Problem& problem);

private:
    static void checkPlayer(const px::Object& player, const px::Object& top,
                            px::AssetLibrary& library, const Problem& problem);
    // The clip a state of the animator on an object plays must carry the operation.
    static void checkClipEvent(const px::Object& animated, const std::string& state,
                               const std::string& op, const std::string& where,
                               const Problem& problem);
    static void checkRoofHeight(const ClassHouse& house, const px::Object& top,
                                const Problem& problem);
};
