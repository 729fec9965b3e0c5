/*
 * Walks the objects of a built level template and reports scene data that would leave play stuck
 * or out of place, one problem call for each broken rule, then goes on checking. checkLevel leads:
 * it passes the level's players to checkPlayer, counts the jumper climbs over all of them, looks
 * at the reactors and the barrel templates they name, and ends with checkPlaces, which can also be
 * called alone. checkClipEvent is the shared test for clips that must call an operation. No state
 * is kept between calls.
 */
#include "scenario/ClassScenarioChecker.h"

#include <algorithm>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/scene/Object.h"
#include "scenario/ClassBaseIntermediateActions.h"
#include "scenario/ClassBaseLevelIntro.h"
#include "scenario/ClassBaseLevelPlaceEtazhi.h"
#include "scenario/ClassEtazh.h"
#include "scenario/ClassFinishHouse.h"
#include "scenario/ClassFragmentHouseElectroOn.h"
#include "scenario/ClassHouse.h"
#include "scenario/ClassLevelFinishHeroPoklon.h"
#include "scenario/ClassLevelPlayer.h"
#include "scenario/ClassMoveToJumper.h"
#include "scenario/ClassReactor.h"
#include "scenario/ClassRoofLamp.h"
#include "scenario/ClassYellowBarel.h"
#include "track/ClassRychag.h"

namespace {
// The path of an object below the template's top ("Player/Intro"); the top is "template".
std::string pathOf(const px::Object& object, const px::Object& top) {
    // The walk goes upwards, so each parent's name is put in front of what was gathered so far. An
    // object that is not below top gives the path from its own root instead.
    std::string path;
    for (const px::Object* at = &object; at && at != &top; at = at->parent())
        path = path.empty() ? at->name() : at->name() + "/" + path;
    return path.empty() ? "template" : path;
}

// The fragments a player plays: the fragments on the objects below it, in scene order.
std::vector<const ClassBaseLevelFragment*> fragmentsOf(const px::Object& player) {
    // Only direct children count, and an inactive child is skipped with its fragments. checkPlayer
    // relies on this order to tell which fragment is the last.
    std::vector<const ClassBaseLevelFragment*> out;
    for (const px::Object* child : player.children())
        if (child->activeSelf())
            for (const auto* f : child->getBehaviours<ClassBaseLevelFragment>())
                out.push_back(f);
    return out;
}

// A fragment that nothing in its own script ends.
bool neverEndsByItself(const ClassBaseLevelFragment& f) {
    // The cast also catches classes derived from the intermediate actions, whereas the intro test
    // below compares the exact type: a derived intro falls through to false.
    if (dynamic_cast<const ClassBaseIntermediateActions*>(&f))
        return true;
    // The plain intro ends only by its hint, and a hint without a message or the flags that
    // end on it ends nothing.
    if (f.type() == ClassBaseLevelIntro::staticType()) {
        // The types were just compared as equal, which is what makes the static cast valid.
        const auto& intro = static_cast<const ClassBaseLevelIntro&>(f);
        return !intro.message && !intro.isOverplayOnlyOnCloseHint && !intro.isOverplayIfHintClosed;
    }
    return false;
}
}  // namespace

void ClassScenarioChecker::checkLevel(const px::Object& top, px::AssetLibrary& library,
                                      const Problem& problem) {
    const auto players = top.getBehavioursInChildren<ClassLevelPlayer>(true);
    for (const ClassLevelPlayer* player : players)
        checkPlayer(*player->object(), top, library, problem);
    // The climbs are summed over all players because the limit belongs to the level: two players
    // with one climb each give 2 and are reported.
    size_t jumperClimbs = 0;
    for (const ClassLevelPlayer* player : players)
        for (const auto* f : fragmentsOf(*player->object()))
            if (dynamic_cast<const ClassMoveToJumper*>(f))
                ++jumperClimbs;
    // The place is a fixed text and not a path, since the climbs counted may stand on different
    // objects.
    if (jumperClimbs > 1)
        problem("Player", "the level climbs to the next jumper " + std::to_string(jumperClimbs) +
                              " times; a level reaches its next jumper once");
    for (const ClassReactor* reactor : top.getBehavioursInChildren<ClassReactor>(true)) {
        const std::string where = pathOf(*reactor->object(), top);
        // Opening and closing are separate states with separate events, so one reactor can raise a
        // problem for each.
        checkClipEvent(*reactor->object(), ClassReactor::kOpenDoors, "doorsOpened", where, problem);
        checkClipEvent(*reactor->object(), ClassReactor::kCloseDoors, "reactorActivated", where,
                       problem);
        // A template that fails with a DataError becomes a problem on the prefabBarell field, so
        // the other reactors and the places are still checked.
        try {
            if (const px::Object* barrel = library.buildTemplate(reactor->prefabBarell.path))
                checkClipEvent(*barrel, ClassYellowBarel::kClip, "stopAnimate",
                               reactor->prefabBarell.path, problem);
        } catch (const px::DataError& e) {
            problem(where + ": prefabBarell", e.what());
        }
    }
    checkPlaces(top, problem);
}

void ClassScenarioChecker::checkPlayer(const px::Object& player, const px::Object& top,
                                       px::AssetLibrary& library, const Problem& problem) {
    const auto fragments = fragmentsOf(player);
    // The lever is searched from the template's top and not below the player, so one lever
    // anywhere in the level serves every player.
    const bool hasRoofLever = top.getBehaviourInChildren<ClassRychag>(true) != nullptr;
    for (size_t i = 0; i < fragments.size(); ++i) {
        const ClassBaseLevelFragment& f = *fragments[i];
        const std::string where = pathOf(*f.object(), top);
        if (const auto* intro = dynamic_cast<const ClassBaseLevelIntro*>(&f))
            if (intro->isOverplayOnlyOnCloseHint && intro->isOverplayIfHintClosed)
                problem(where,
                        "isOverplayOnlyOnCloseHint and isOverplayIfHintClosed are both "
                        "set: the intro would end twice when its hint closes");
        // An endless fragment passes only with a lever and in last place: of three fragments,
        // index 2 may be endless (2 + 1 == 3), while index 0 or 1 would block those after it.
        if (neverEndsByItself(f) && !(hasRoofLever && i + 1 == fragments.size()))
            problem(where, f.className() +
                               " never ends by itself: it may only be the last fragment of a "
                               "track whose roof lever ends the level");
        // The bow is played by the hero, so the clip is looked up on the hero's own template; the
        // reported place still names the fragment that needs it.
        if (dynamic_cast<const ClassLevelFinishHeroPoklon*>(&f)) {
            try {
                if (const px::Object* hero = library.buildTemplate("templates/hero"))
                    checkClipEvent(*hero, "heroOnFinish", "onStopAnimPoklon",
                                   where + ": the hero's bow", problem);
            } catch (const px::DataError& e) {
                problem(where, std::string("the bow needs the hero: ") + e.what());
            }
        }
        if (const auto* roof = dynamic_cast<const ClassFragmentHouseElectroOn*>(&f)) {
            // Lamps are searched below the fragment's own object, so a lamp elsewhere in the level
            // does not count for it.
            const auto lamps = f.object()->getBehavioursInChildren<ClassRoofLamp>(true);
            if (lamps.empty())
                problem(where, "no roof lamp below the roof lights: ROOF_LAMPS_ON never comes");
            for (const ClassRoofLamp* lamp : lamps) {
                const std::string lampWhere = pathOf(*lamp->object(), top);
                checkClipEvent(*lamp->object(), ClassRoofLamp::kClip, "lampOn", lampWhere, problem);
                // The pause event is asked for on top of lampOn, from the same clip, and only when
                // the fragment pauses on the roof.
                if (roof->isNeedPauseOnLookRoof)
                    checkClipEvent(*lamp->object(), ClassRoofLamp::kClip, "lampOnAfterPause",
                                   lampWhere, problem);
            }
        }
    }
}

void ClassScenarioChecker::checkClipEvent(const px::Object& animated, const std::string& state,
                                          const std::string& op, const std::string& where,
                                          const Problem& problem) {
    // Without an animator found stays null, which is reported like a missing state. If several
    // states share the name, the last one is used, as the loop does not stop at a match.
    const px::Animator* animator = animated.getBehaviour<px::Animator>();
    const px::AnimatorState* found = nullptr;
    if (animator)
        for (const px::AnimatorState& s : animator->states)
            if (s.name == state)
                found = &s;
    if (!found) {
        problem(where, "no animation state \"" + state + "\", whose clip must call " + op);
        return;
    }
    // A clip that cannot be loaded is reported by itself and ends the check, since there are no
    // events to search.
    const px::AnimationClip* clip = px::AnimationClip::tryLoad(found->clip.path);
    if (!clip) {
        problem(where, "the clip " + found->clip.path + " of \"" + state + "\" cannot be read");
        return;
    }
    // One event with exactly this operation name is enough; its time in the clip is not looked at.
    const bool hasEvent =
        std::any_of(clip->events.begin(), clip->events.end(),
                    [&](const px::AnimationClip::Event& e) { return e.op == op; });
    if (!hasEvent)
        problem(where, "the clip " + found->clip.path + " of \"" + state + "\" never calls " + op +
                           ", which the level waits for");
}

void ClassScenarioChecker::checkPlaces(const px::Object& top, const Problem& problem) {
    // The negated comparison also reports a step that is not a number, which a test for <= 0 would
    // let through.
    for (const auto* place : top.getBehavioursInChildren<ClassBaseLevelPlaceEtazhi>(true))
        if (!(place->stepEtazh > 0.0f))
            problem(pathOf(*place->object(), top) + ": stepEtazh",
                    "the step between floors must be above 0, it is " +
                        std::to_string(place->stepEtazh));
    for (const auto* house : top.getBehavioursInChildren<ClassHouse>(true))
        checkRoofHeight(*house, top, problem);
    for (const auto* house : top.getBehavioursInChildren<ClassFinishHouse>(true))
        if (!(house->stepEtazh > 0.0f))
            problem(pathOf(*house->object(), top) + ": stepEtazh",
                    "the step between floors must be above 0, it is " +
                        std::to_string(house->stepEtazh));
}

// The house keeps its roof as high above its top floor as the roof stands above the last floor
// placed in the scene; a roof at or below that floor would sink into the floors.
void ClassScenarioChecker::checkRoofHeight(const ClassHouse& house, const px::Object& top,
                                           const Problem& problem) {
    const px::Object* roof = house.object()->findChild("roof");
    // The last floor is the last direct child carrying ClassEtazh in child order, which need not
    // be the highest one.
    const px::Object* lastFloor = nullptr;
    for (const px::Object* child : house.object()->children())
        if (child->getBehaviour<ClassEtazh>())
            lastFloor = child;
    // Without a roof or a floor there is no height to measure, so the house passes.
    if (!roof || !lastFloor)
        return;
    // A roof at y 12 over a last floor at y 9 gives 3 and passes; a roof at 9 gives 0 and is
    // reported.
    const float height = roof->position().y - lastFloor->position().y;
    if (!(height > 0.0f))
        problem(pathOf(*roof, top), "the roof's height above the floor " + lastFloor->name() +
                                        " must be above 0, it is " + std::to_string(height));
}
