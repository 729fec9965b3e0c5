// Which releases leave a place the hero may continue from after a death.
#include "HeroRig.h"
#include "hero/ClassHeroControlManager.h"
#include "track/ClassActionHitLazer.h"
#include "track/ClassActionHitPila.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassActionHitSteklo.h"

namespace {
// A marker no case can reach by itself: the hero is spawned at x = 1 and height 20, so finding it
// after a jump means nothing was written.
const glm::vec3 kNotSaved{-99.0f, -99.0f, -99.0f};

enum class Action { Concrete, Laser, Glass, Red };

// One row of the table: `pipe` names the template to clone, and the two flags are copied onto the
// pipe and the hero's saw action before the jump.
struct ReleaseCase {
    const char* what;
    Action action;
    const char* pipe;
    bool isPipeMoving;
    bool isInSaw;
    bool isSaved;
};
}  // namespace

class SafePosition : public HeroRig {
protected:
    // Needs a spawned hero. Concrete uses the action the hero already carries; the others are
    // added to his object, so they need a step before use.
    ClassActionHitBeton* actionFor(Action a) {
        px::Object* o = hero->object();
        switch (a) {
            case Action::Concrete:
                return beton();
            case Action::Laser:
                return o->addBehaviour<ClassActionHitLazer>();
            case Action::Glass:
                return o->addBehaviour<ClassActionHitSteklo>();
            case Action::Red:
                return o->addBehaviour<ClassActionHitRed>();
        }
        return nullptr;
    }
};

TEST_F(SafePosition, IsSavedAtTheReleaseOfSafePipesOnly) {
    const ReleaseCase cases[] = {
        {"concrete", Action::Concrete, "concrete", false, false, true},
        {"moving concrete", Action::Concrete, "concrete", true, false, false},
        {"concrete, caught in a saw", Action::Concrete, "concrete", false, true, false},
        {"laser", Action::Laser, "laser", false, false, false},
        {"glass", Action::Glass, "glass", false, false, false},
        {"red", Action::Red, "red", false, false, false},
    };
    auto* manager =
        world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClassTruba* pipe = spawnPipe(c.pipe, 20.0f);
        pipe->isMoveMode = c.isPipeMoving;
        spawnHero(20.0f);
        manager->hero = hero;
        ClassActionHitBeton* action = actionFor(c.action);
        step(1);  // the action's start-up
        // The manager outlives each round, so without this reset the place saved by the first case
        // would still be there in the second, which expects none.
        manager->safeLevelPosition = kNotSaved;
        action->startAction(pipe);
        hero->actionHitPila->isInPila = c.isInSaw;
        // No step runs between the jump and the check, so the hero's position is still the one he
        // let go from.
        action->jump();
        if (c.isSaved)
            EXPECT_EQ(manager->safeLevelPosition, hero->object()->position());
        else
            EXPECT_EQ(manager->safeLevelPosition, kNotSaved);
        // The next round spawns at the same coordinates, so this pair has to go first.
        world.destroy(hero->object());
        world.destroy(pipe->object());
        step(1);
    }
}
