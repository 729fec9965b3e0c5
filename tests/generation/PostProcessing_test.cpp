// The end-of-build pass and the play-time changes of a built tower, on small stacks of fixture
// pipes: lifts between red pipes, lasers beside fire, saws near fire, replacements that keep
// their pipe's place, the idle sounds.
#include <functional>
#include <utility>

#include "GenerationTest.h"
#include "camera/ClassCameraRacursController.h"
#include "generation/PipeKind.h"
#include "track/ClassBeton.h"
#include "track/ClassEmpty.h"
#include "track/ClassFire.h"
#include "track/ClassLazer.h"
#include "track/ClassLightTruba.h"
#include "track/ClassPila.h"
#include "track/ClassRed.h"
#include "track/ClassSteklo.h"

namespace {
// One entry of a stack, listed from the bottom up. The saw is off by default, so {"red", 4} is a
// full entry.
struct Pipe {
    std::string kind;  // a fixture pipe template
    float height;
    bool hasPila = false;
};
}  // namespace

// Builds towers of known pipes, so that a test can name each pipe by its place in the stack:
// at(*creator, 2) is the third entry. The blank track's own settings hold unless a test changes
// them through the settings callback.
class PostProcessing : public GenerationTest {
protected:
    // The pipes stacked from 0 up in the blank track's container, then the build.
    ClassCreatorTrubsRnd* buildStack(
        const std::vector<Pipe>& stack,
        const std::function<void(ClassCreatorTrubsRnd&)>& settings = {}) {
        ClassCreatorTrubsRnd* creator = level("post/blank");
        if (!creator)
            return nullptr;
        px::Object* container = creator->object()->findChild("Truba");
        float y = 0.0f;
        for (const Pipe& p : stack) {
            px::Object* o = world.cloneTemplate("templates/pipes/" + p.kind, container);
            o->setLocalScale({1.0f, p.height, 1.0f});
            // A pipe's position is its centre, so it is placed half its height above the running
            // bottom. Heights 4 and 5 give centres at 2 and 6.5, and the next pipe starts at 9.
            o->setLocalPosition({0.0f, y + p.height * 0.5f, 0.0f});
            if (p.hasPila) {
                // The saw is a child of the pipe, so the zero position puts it at the pipe's
                // middle.
                px::Object* saw = world.cloneTemplate("templates/items/pila", o);
                saw->setLocalPosition({0.0f, 0.0f, 0.0f});
            }
            y += p.height;
        }
        // The settings must be in place before init and activate, since the pass at the end of the
        // build reads them. An empty callback tests as false and is skipped.
        if (settings)
            settings(*creator);
        creator->init();
        creator->activate(false);
        return creator;
    }
    // Runs n frames of 0.02 seconds. The tests take one step before looking for replaced objects,
    // because the tower's list changes at once while the old objects are looked for only after a
    // frame.
    void step(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(0.02f);
    }
    // An index past the end throws instead of reading outside the list. The handle gives null when
    // its pipe has been destroyed.
    static ClassTruba* at(ClassCreatorTrubsRnd& creator, size_t i) {
        return creator.arrCreatedTrubs.at(i).get();
    }
    // Keeps just the class names, bottom first, for tests where heights and places do not matter.
    static std::vector<std::string> kinds(const ClassCreatorTrubsRnd& creator) {
        std::vector<std::string> out;
        for (const BuiltPipe& p : towerOf(creator))
            out.push_back(p.kind);
        return out;
    }
};

TEST_F(PostProcessing, LiftsAreMadeOfTallConcreteBetweenTwoRedPipes) {
    struct Case {
        std::string name;
        std::vector<Pipe> stack;
        int stepMoveBeton;
        bool isAllowMoveBetonWithLazer;
        std::vector<size_t> lifts;                    // the indices that move
        std::vector<std::pair<float, float>> limits;  // each lift's range of its whole length
    };
    // A lift's range covers the red pipes around it as well as its own length: 4 + 5 + 4 gives 0
    // to 13, and a run of two red pipes below gives 4 + 2 + 5 + 4, so 0 to 15. In the last two
    // cases the stack is the same; a step of 4 leaves the concrete at index 4 still, a step of 1
    // makes it a second lift from 13 to 26.
    const std::vector<Case> cases = {
        {"red, tall concrete, red",
         {{"red", 4}, {"concrete", 5}, {"red", 4}},
         10,
         false,
         {1},
         {{0.0f, 13.0f}}},
        {"red, short concrete, red", {{"red", 4}, {"concrete", 3}, {"red", 4}}, 10, false, {}, {}},
        {"red, red, tall concrete, red",
         {{"red", 4}, {"red", 2}, {"concrete", 5}, {"red", 4}},
         10,
         false,
         {2},
         {{0.0f, 15.0f}}},
        {"a laser ends no lift", {{"red", 4}, {"concrete", 5}, {"laser", 4}}, 10, false, {}, {}},
        {"a laser ends a lift when allowed",
         {{"red", 4}, {"concrete", 5}, {"laser", 4}},
         10,
         true,
         {1},
         {{0.0f, 13.0f}}},
        {"two tall concrete pipes in a row",
         {{"red", 4}, {"concrete", 5}, {"concrete", 5}, {"red", 4}},
         10,
         false,
         {},
         {}},
        {"another kind between",
         {{"red", 4}, {"fire", 2}, {"concrete", 5}, {"red", 4}},
         10,
         false,
         {},
         {}},
        {"after a lift the next pipes are passed over",
         {{"red", 4}, {"concrete", 5}, {"red", 4}, {"red", 4}, {"concrete", 5}, {"red", 4}},
         4,
         false,
         {1},
         {{0.0f, 13.0f}}},
        {"a step of 1 considers every pipe",
         {{"red", 4}, {"concrete", 5}, {"red", 4}, {"red", 4}, {"concrete", 5}, {"red", 4}},
         1,
         false,
         {1, 4},
         {{0.0f, 13.0f}, {13.0f, 26.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing the case by reference is fine, as buildStack calls the function before it
        // returns.
        ClassCreatorTrubsRnd* creator = buildStack(c.stack, [&c](ClassCreatorTrubsRnd& t) {
            t.isBetonMove = true;
            t.stepMoveBeton = c.stepMoveBeton;
            t.isAllowMoveBetonWithLazer = c.isAllowMoveBetonWithLazer;
        });
        ASSERT_NE(creator, nullptr);
        std::vector<size_t> moving;
        for (size_t i = 0; i < creator->arrCreatedTrubs.size(); ++i)
            if (at(*creator, i)->isMoveMode)
                moving.push_back(i);
        EXPECT_EQ(moving, c.lifts);
        // Bounded by both lists, so a wrong number of lifts is reported by the comparison above
        // and does not read past the expected ranges.
        for (size_t k = 0; k < moving.size() && k < c.limits.size(); ++k) {
            auto* lift = static_cast<ClassBeton*>(at(*creator, moving[k]));
            // The limits are for the lift's centre, so half its length is taken off or added to
            // get the ends. A lift 5 long in the range 0 to 13 has its centre between 2.5 and
            // 10.5.
            const float half = lift->object()->localScale().y * 0.5f;
            EXPECT_FLOAT_EQ(lift->yDownLimitMove - half, c.limits[k].first);
            EXPECT_FLOAT_EQ(lift->yUpLimitMove + half, c.limits[k].second);
            EXPECT_EQ(lift->coursMove, -1);
        }
        // The tower is removed before the next case, so that the cases do not pile up in the
        // shared world.
        world.destroy(creator->object());
    }
}

TEST_F(PostProcessing, ALiftKnowsItsRedPipesAndTheyKnowEachOther) {
    // From the bottom: red 0 to 4, red 4 to 6, concrete 6 to 11, red 11 to 15.
    ClassCreatorTrubsRnd* creator =
        buildStack({{"red", 4}, {"red", 2}, {"concrete", 5}, {"red", 4}},
                   [](ClassCreatorTrubsRnd& t) { t.isBetonMove = true; });
    // The lower partner is index 0, the lowest of the run of red pipes, and not index 1, which
    // touches the concrete.
    auto* lower = static_cast<ClassRed*>(at(*creator, 0));
    auto* lift = static_cast<ClassBeton*>(at(*creator, 2));
    auto* upper = static_cast<ClassRed*>(at(*creator, 3));
    EXPECT_EQ(lower->moveBeton.get(), lift);
    EXPECT_EQ(upper->moveBeton.get(), lift);
    // The link goes both ways: on the upper pipe trubaOverBeton holds the lower one, whatever its
    // name suggests.
    EXPECT_EQ(lower->trubaOverBeton.get(), upper);
    EXPECT_EQ(upper->trubaOverBeton.get(), lower);
    // The lowest red pipe is stretched up to the concrete's top, its bottom staying.
    EXPECT_FLOAT_EQ(pipeBottomOf(*lower), 0.0f);
    // The pipe grows from a top of 4 to 4 + 2 + 5 = 11, covering the second red pipe and the
    // concrete's place.
    EXPECT_FLOAT_EQ(pipeTopOf(*lower), 11.0f);
    // The lift pauses while a red pipe is held and moves on after a death.
    lower->triggerHeroEnter(nullptr);
    EXPECT_TRUE(lift->isMovePaused);
    creator->continueMoveBeton();
    EXPECT_FALSE(lift->isMovePaused);
}

TEST_F(PostProcessing, NoLiftsUnlessTheTrackMakesThemOrBelowItsStart) {
    const std::vector<Pipe> stack = {{"red", 4}, {"concrete", 5}, {"red", 4},
                                     {"red", 4}, {"concrete", 5}, {"red", 4}};
    // No settings are passed, so the same stack that can give lifts must give none.
    ClassCreatorTrubsRnd* off = buildStack(stack);
    for (size_t i = 0; i < stack.size(); ++i)
        EXPECT_FALSE(at(*off, i)->isMoveMode) << i;
    // With a start index of 3, the concrete at 1 lies below the start and stays still, while the
    // one at 4 may move.
    ClassCreatorTrubsRnd* upper = buildStack(stack, [](ClassCreatorTrubsRnd& t) {
        t.isBetonMove = true;
        t.indStartMoveBeton = 3;
    });
    EXPECT_FALSE(at(*upper, 1)->isMoveMode);
    EXPECT_TRUE(at(*upper, 4)->isMoveMode);
}

TEST_F(PostProcessing, LasersRightBesideAFirePipeBecomeConcreteOfTheirHeight) {
    // The lasers at 0 and 4 stand right below a fire pipe and the one at 2 right above one, so
    // both sides are covered.
    ClassCreatorTrubsRnd* creator = buildStack(
        {{"laser", 3}, {"fire", 4}, {"laser", 5}, {"concrete", 2}, {"laser", 3}, {"fire", 2}});
    EXPECT_EQ(kinds(*creator), (std::vector<std::string>{"ClassBeton", "ClassFire", "ClassBeton",
                                                         "ClassBeton", "ClassBeton", "ClassFire"}));
    // Kind alone would not show a shifted tower, so centre and height are compared too. The pipe
    // at 2 starts at 3 + 4 = 7 and is 5 high, centre 9.5; the one at 4 starts at 14 and is 3 high,
    // centre 15.5.
    const std::vector<BuiltPipe> tower = towerOf(*creator);
    EXPECT_EQ(tower[0], (BuiltPipe{"ClassBeton", 1.5f, 3.0f}));
    EXPECT_EQ(tower[2], (BuiltPipe{"ClassBeton", 9.5f, 5.0f}));
    EXPECT_EQ(tower[4], (BuiltPipe{"ClassBeton", 15.5f, 3.0f}));
    step(1);
    EXPECT_TRUE(world.findAll<ClassLazer>(true).empty());  // the lasers are gone
    // A laser two pipes from the fire stays.
    ClassCreatorTrubsRnd* far = buildStack({{"laser", 3}, {"concrete", 3}, {"fire", 3}});
    // Concrete stands between this laser and the fire, so the laser is not a direct neighbour and
    // keeps its kind.
    EXPECT_EQ(kinds(*far)[0], "ClassLazer");
}

TEST_F(PostProcessing, SawsRunShorterOnATrackWithFireAndShorterStillNearIt) {
    std::vector<Pipe> stack;
    // The fire at index 5 carries no saw, so the checking loop below must skip that index.
    for (int i = 0; i < 12; ++i)
        stack.push_back(i == 5 ? Pipe{"fire", 3} : Pipe{"concrete", 3, true});
    ClassCreatorTrubsRnd* creator = buildStack(stack, [](ClassCreatorTrubsRnd& t) {
        t.koefPilaWay = 0.9f;
        t.fireLenghtPilahtWay = 0.4f;
        t.koefSpeedPila = 1.5f;
    });
    for (size_t i = 0; i < stack.size(); ++i) {
        if (i == 5)
            continue;
        auto* pila = at(*creator, i)->object()->getBehaviourInChildren<ClassPila>();
        ASSERT_NE(pila, nullptr);
        // Within three pipes of the fire, where three neighbours stand on each side (4 to 7).
        const bool nearFire = i >= 4 && i <= 7;
        EXPECT_FLOAT_EQ(pila->lengPilahtWay, nearFire ? 0.4f : 0.7f) << i;
        // The speed is the same near the fire and far from it; the fire changes just the length of
        // the saw's way.
        EXPECT_FLOAT_EQ(pila->speed, 3.0f) << i;
    }
    // With no fire in the stack the saws get the track's full 0.9, where the fire track above,
    // with the same setting, gave 0.7 at most.
    std::vector<Pipe> noFire(6, Pipe{"concrete", 3, true});
    ClassCreatorTrubsRnd* cold =
        buildStack(noFire, [](ClassCreatorTrubsRnd& t) { t.koefPilaWay = 0.9f; });
    for (ClassPila* pila : cold->object()->getBehavioursInChildren<ClassPila>())
        EXPECT_FLOAT_EQ(pila->lengPilahtWay, 0.9f);
}

TEST_F(PostProcessing, FirePipesTakeTheTracksFlameSpeed) {
    // Fire stands at both ends, so the speed has to reach more than the first fire pipe found.
    ClassCreatorTrubsRnd* creator =
        buildStack({{"fire", 3}, {"concrete", 3}, {"fire", 3}},
                   [](ClassCreatorTrubsRnd& t) { t.speedAnimFire = 1.7f; });
    for (ClassFire* fire : creator->object()->getBehavioursInChildren<ClassFire>())
        EXPECT_FLOAT_EQ(fire->speedAnimFire, 1.7f);
}

TEST_F(PostProcessing, AReplacementKeepsThePipesSlotHeightThicknessAndScoring) {
    ClassCreatorTrubsRnd* creator = buildStack({{"concrete", 3}, {"glass", 4}, {"concrete", 2}});
    ClassTruba* glass = at(*creator, 1);
    px::Object* glassObject = glass->object();
    glassObject->setLocalScale({1.4f, 4.0f, 1.3f});  // thicker than the replacement template
    // Both scoring marks are set by hand, so that they can be seen to move to the replacement and
    // not come from its template.
    glass->isCalculatedScores = true;
    glass->isInversCalkulatedScores = true;
    // The sibling index and parent must be read now, because after the replacement the slot holds
    // another object.
    const int sibling = glassObject->siblingIndex();
    px::Object* parent = glassObject->parent();
    creator->replaceOnLazer(glass);
    ClassTruba* clone = at(*creator, 1);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->className(), "ClassEmpty");
    EXPECT_EQ(clone->object()->parent(), parent);
    EXPECT_EQ(clone->object()->siblingIndex(), sibling);
    // The thickness 1.4 by 1.3 is compared exactly, so the old scale has to be carried over whole.
    // The centre stays at 3 + 4 / 2 = 5.
    EXPECT_EQ(clone->object()->localScale(), glm::vec3(1.4f, 4.0f, 1.3f));
    EXPECT_EQ(clone->object()->localPosition(), glm::vec3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(clone->indInArray, 1);
    EXPECT_TRUE(clone->isCalculatedScores);
    EXPECT_TRUE(clone->isInversCalkulatedScores);
    // The replacement takes over the old slot; an inserted pipe would make this 4 and shift the
    // indices above it.
    EXPECT_EQ(creator->arrCreatedTrubs.size(), 3u);
    step(1);
    EXPECT_TRUE(world.findAll<ClassSteklo>(true).empty());  // the glass is gone
    // A pipe that is not in the tower is left alone.
    px::Object* stranger = world.cloneTemplate("templates/pipes/glass");
    creator->replaceOnLazer(stranger->getBehaviour<ClassTruba>());
    step(1);
    EXPECT_TRUE(stranger->isAlive());
    EXPECT_EQ(kinds(*creator),
              (std::vector<std::string>{"ClassBeton", "ClassEmpty", "ClassBeton"}));
}

TEST_F(PostProcessing, ReplacedFirePipesStayAsLockedScenery) {
    ClassCreatorTrubsRnd* creator = buildStack({{"fire", 3}, {"concrete", 3}, {"fire", 2}});
    // The objects are remembered before the call, since afterwards the slots lead to the
    // replacements.
    std::vector<px::Object*> fires = {at(*creator, 0)->object(), at(*creator, 2)->object()};
    creator->replaceFire();
    step(1);
    EXPECT_EQ(kinds(*creator),
              (std::vector<std::string>{"ClassEmpty", "ClassBeton", "ClassEmpty"}));
    // Unlike replaced glass, the old fire objects stay in the world; what they lose is their
    // ClassFire, so they no longer act as fire pipes.
    for (px::Object* fire : fires) {
        EXPECT_TRUE(fire->isAlive());
        EXPECT_EQ(fire->getBehaviour<ClassFire>(), nullptr);
    }
}

TEST_F(PostProcessing, RedPipesCanAllBeReplaced) {
    ClassCreatorTrubsRnd* creator =
        buildStack({{"red", 3}, {"concrete", 3}, {"red_black", 2}, {"laser", 2}});
    // Both the plain red and the red-black pipe are replaced, while the concrete and the laser
    // keep their kinds.
    creator->replaceRedOnBlue(0);
    EXPECT_EQ(kinds(*creator),
              (std::vector<std::string>{"ClassEmpty", "ClassBeton", "ClassEmpty", "ClassLazer"}));
}

TEST_F(PostProcessing, IdleSoundsAreAllowedAndLockedOnEveryPipeAndItemShownOrNot) {
    ClassCreatorTrubsRnd* creator =
        buildStack({{"concrete", 3, true}, {"fire", 3}, {"concrete", 3, true}});
    // Hides a pipe together with its saw, so the calls must reach inactive objects too. The
    // searches below pass true for the same reason: to include what is hidden.
    at(*creator, 2)->object()->setActive(false);
    creator->setAllowSounds();
    for (ClassTruba* t : creator->object()->getBehavioursInChildren<ClassTruba>(true))
        EXPECT_TRUE(t->isAllowDefouldSounds);
    for (ClassFishka* f : creator->object()->getBehavioursInChildren<ClassFishka>(true))
        EXPECT_TRUE(f->isAllowDefouldSounds);
    // Locking comes after allowing, so the false values show a real change and not just the
    // starting state.
    creator->setLockSounds();
    for (ClassTruba* t : creator->object()->getBehavioursInChildren<ClassTruba>(true))
        EXPECT_FALSE(t->isAllowDefouldSounds);
    for (ClassFishka* f : creator->object()->getBehavioursInChildren<ClassFishka>(true))
        EXPECT_FALSE(f->isAllowDefouldSounds);
}

TEST_F(PostProcessing, EveryLightPipeShownOrNotTurnsItsGlowToTheCameraAngle) {
    ClassCreatorTrubsRnd* creator = buildStack({{"red", 3}, {"concrete", 3}, {"laser", 3}});
    std::vector<px::Object*> glows;
    for (size_t i : {size_t(0), size_t(2)}) {
        // The cast relies on red and laser pipes both being kinds of ClassLightTruba. The concrete
        // at index 1 is left out and gets no glow.
        auto* light = static_cast<ClassLightTruba*>(at(*creator, i));
        light->gradient = world.createObject("Glow", light->object());
        glows.push_back(light->gradient.get());
    }
    // Hiding the laser pipe hides its glow as well, which must be turned all the same.
    at(*creator, 2)->object()->setActive(false);
    // The angle is not passed to the call below, so it has to come from this controller in the
    // world: 180 must turn each glow to 54 degrees.
    auto* angles = world.createObject("Angles")->addBehaviour<ClassCameraRacursController>();
    angles->currentAngel = 180;
    creator->setAngelForGradientLight();
    for (px::Object* glow : glows)
        EXPECT_NEAR(glow->localEulerAngles().y, 54.0f, 1e-3f);
}
