// The finales on small fixtures: each chain from what sets it off to its end, followed, as a
// quarter's level is, by the closing view that wins the level (NEED_SHOW_WIN).
#include "ScenarioRig.h"
#include "camera/ClassCameraRotate.h"
#include "core/ClassSound.h"
#include "hero/ClassTapController.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "scenario/ClassBatareika.h"
#include "scenario/ClassContactOnRoof.h"
#include "scenario/ClassFragmentChangePosCam.h"
#include "scenario/ClassFragmentFinishComplex.h"
#include "scenario/ClassFragmentHouseElectroOn.h"
#include "scenario/ClassFragmentPause.h"
#include "scenario/ClassGreenLamp.h"
#include "scenario/ClassLevelFinishHeroPoklon.h"
#include "scenario/ClassNLO.h"
#include "scenario/ClassReactor.h"
#include "scenario/ClassRoofLamp.h"
#include "scenario/ClassWaitReactorAcrivated.h"
#include "scenario/ClassYellowBarel.h"
#include "track/ClassTopRychag.h"

// The fixture makes the track, player, hero and camera but plays nothing: a test adds its finale
// first and the closing view after it, then calls play().
class Finales : public ScenarioRig {
protected:
    void SetUp() override {
        ScenarioRig::SetUp();
        events->listen({ClassEventsName::FRAGMENT_OVERPLAY, ClassEventsName::NEED_SHOW_WIN,
                        ClassEventsName::HERO_MADE_POKLON, ClassRoofLamp::ROOF_LAMPS_ON,
                        ClassEventsName::READY_TO_PLAY_AFTER_ROOF_ELECTO_ON,
                        ClassEventsName::REACTOR_DOORS_OPENED,
                        ClassEventsName::BARELL_COMES_TO_REACTOR,
                        ClassEventsName::REACTOR_DOORS_CLOSED, ClassEventsName::REACTOR_ACTIVATED,
                        ClassEventsName::PLAYER_OVERPLAY});
        cam = gameCamera({-11.0f, 2.0f, 6.0f});
        owner = track(40.0f);
        levelPlayer = player(owner->object());
        h = spawnHero(3.0f);
    }
    // The closing view after the finale, with its camera, starting at once.
    ClassFragmentFinishComplex* closingView() {
        px::Object* o = world.createObject("ClosingView", levelPlayer->object());
        // The object stays off until its camera and pause are in place, so the fragment wakes with
        // both. myCam can be read straight after this call, without a step.
        o->setActive(false);
        px::Object* c = world.createObject("Camera", o);
        c->setLocalPosition({-20.0f, 30.0f, -20.0f});
        c->addBehaviour<px::Camera>();
        auto* f = o->addBehaviour<ClassFragmentFinishComplex>();
        f->pauseBeforeStart = 1.0f;
        o->setActive(true);
        return f;
    }
    px::Object* fromTemplate(const std::string& name) {
        return world.cloneTemplate(name, levelPlayer->object());
    }
    // The fragments have to be under the player before this call, and the player is activated
    // before it is given the hero.
    void play() {
        levelPlayer->activate();
        levelPlayer->play(h);
    }
    // The events the chain posted, without the fragments' own ends.
    std::vector<std::string> chain() const {
        // Ends of fragments are left out, so a test can compare the story's own events exactly,
        // whatever number of fragments took part.
        std::vector<std::string> out;
        for (const std::string& e : events->seen)
            if (e != ClassEventsName::FRAGMENT_OVERPLAY)
                out.push_back(e);
        return out;
    }

    ClassCamera* cam = nullptr;
    ClassCreatorTrubsRnd* owner = nullptr;
    ClassLevelPlayer* levelPlayer = nullptr;
    ClassHeroGameAnimations* h = nullptr;
};

TEST_F(Finales, TheBowEndsWhenTheHeroHasBowedAndTheLevelIsWon) {
    fragment<ClassLevelFinishHeroPoklon>(levelPlayer, "Bow");
    closingView();
    play();
    EXPECT_FALSE(h->tapController->isAllowMouseMode);
    step(100);  // the camera comes to the hero in 2 s
    // The bow waits for the camera, so nothing but fragment ends may have been posted by now.
    EXPECT_TRUE(chain().empty());
    step(110);  // the bow takes 2 s, the closing view 2 s more
    EXPECT_EQ(events->count(ClassEventsName::HERO_MADE_POKLON), 1);
    step(110);
    EXPECT_EQ(chain(), (std::vector<std::string>{ClassEventsName::HERO_MADE_POKLON,
                                                 ClassEventsName::NEED_SHOW_WIN,
                                                 ClassEventsName::PLAYER_OVERPLAY}));
}

// Two lamps light the roof; the day comes once and the fragment ends once.
TEST_F(Finales, RoofLightsEndOnceWhateverTheNumberOfLamps) {
    struct Case {
        bool pauseOnRoof;
    };
    // Looking at the roof for longer must not change the events or their order, so both cases
    // share one expected list.
    for (const Case& c : std::vector<Case>{{false}, {true}}) {
        SCOPED_TRACE(c.pauseOnRoof);
        events->seen.clear();
        px::Object* o = fromTemplate("templates/scenario/finaleRoofLights");
        auto* f = o->getBehaviour<ClassFragmentHouseElectroOn>();
        f->isNeedPauseOnLookRoof = c.pauseOnRoof;
        closingView();
        step(1);
        EXPECT_FALSE(f->objectActivateOnLampOn->activeSelf());
        play();
        // The camera's flight is turned from seconds into steps, with 30 more for the lamps, which
        // take 0.4 s to light.
        step(int(f->durationCamGoToRoof / kStep) + 30);  // at the roof, the lamps light
        EXPECT_EQ(events->count(ClassRoofLamp::ROOF_LAMPS_ON), 2);
        EXPECT_TRUE(f->objectActivateOnLampOn->activeSelf());
        step(250);
        // Each lamp reports for itself, hence two entries, while the day and the win come once.
        EXPECT_EQ(chain(), (std::vector<std::string>{
                               ClassRoofLamp::ROOF_LAMPS_ON, ClassRoofLamp::ROOF_LAMPS_ON,
                               ClassEventsName::READY_TO_PLAY_AFTER_ROOF_ELECTO_ON,
                               ClassEventsName::NEED_SHOW_WIN, ClassEventsName::PLAYER_OVERPLAY}));
        // One end belongs to the roof lights and one to the closing view; a second end of the roof
        // lights would make three.
        EXPECT_EQ(events->count(ClassEventsName::FRAGMENT_OVERPLAY), 2);
        // It stays in the list for a looping player; the next case starts a fresh one.
        world.destroy(levelPlayer->object());
        // The step lets the destruction finish before a new player is made on the same track. The
        // hero is not under the player and serves both cases.
        step(1);
        levelPlayer = player(owner->object());
    }
}

// The left roof lamp's battery sparks, glows and clicks as the lamp lights, and only then.
TEST_F(Finales, TheLampsBatteryFlashesOnceWhenTheLampLights) {
    px::Object* o = fromTemplate("templates/scenario/finaleRoofLights");
    auto* battery = o->getBehaviourInChildren<ClassBatareika>(true);
    ASSERT_NE(battery, nullptr);
    step(1);
    px::Object* light = battery->boom.get();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->activeSelf());
    // Counts the sounds still living in the shared list. A handle may have outlived its sound, so
    // get() is tested before the name is read.
    const auto takeSounds = [] {
        int n = 0;
        for (const auto& handle : ClassSound::ArrSounds)
            if (ClassSound* sound = handle.get(); sound && sound->nameClip == "take")
                ++n;
        return n;
    };
    // The lamp is lit directly, with no player or camera, so the flash can only come from the
    // lamp.
    battery->object()->getBehaviour<ClassRoofLamp>()->activate();
    step(30);  // the lamp lights 0.4 s in
    EXPECT_TRUE(battery->isTaken);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_TRUE(
        battery->object()->findChild("Effect")->getBehaviour<px::ParticleSystem>()->isPlaying());
    ASSERT_EQ(takeSounds(), 1);
    EXPECT_EQ(battery->s1->object()->parent(), nullptr) << "the sound outlives the battery";
    // The battery is already taken, so asking again must not add a second sound.
    battery->startFlash();
    EXPECT_EQ(takeSounds(), 1);
}

TEST_F(Finales, ThePauseLastsItsFramesLessOne) {
    struct Case {
        float framePause;
        int steps;
    };
    // The steps are the pause rounded up, less one, and not below zero: 2.5 rounds up to 3 and
    // gives 2, 30 gives 29, and both 1 and 0 end within activate().
    for (const Case& c : std::vector<Case>{{1.0f, 0}, {0.0f, 0}, {2.5f, 2}, {30.0f, 29}}) {
        events->seen.clear();
        auto* f = fragment<ClassFragmentPause>(levelPlayer, "Pause");
        f->framePause = c.framePause;
        // Activated without the player, so the steps are counted from this call and nothing
        // follows the pause.
        f->activate(h);
        for (int i = 0; i < c.steps; ++i) {
            EXPECT_EQ(events->count(ClassEventsName::FRAGMENT_OVERPLAY), 0) << c.framePause;
            step(1);
        }
        EXPECT_EQ(events->count(ClassEventsName::FRAGMENT_OVERPLAY), 1) << c.framePause;
        // Further steps show that a finished pause does not report its end again.
        step(3);
        EXPECT_EQ(events->count(ClassEventsName::FRAGMENT_OVERPLAY), 1) << c.framePause;
        world.destroy(f->object());
        step(1);
    }
}

TEST_F(Finales, TheClosingViewFliesAfterItsPauseAndWinsTwoSecondsLater) {
    ClassFragmentFinishComplex* f = closingView();
    // A pause of 30 ends on step 29, as with ClassFragmentPause: after 28 steps the game's camera
    // still draws, one step later the view's own.
    f->pauseBeforeStart = 30.0f;
    px::Object* view = f->myCam.get();
    ASSERT_NE(view, nullptr);
    f->activate(h);
    step(28);
    EXPECT_TRUE(cam->getBehaviour<px::Camera>()->enabled());
    step(1);
    EXPECT_FALSE(cam->getBehaviour<px::Camera>()->enabled());
    EXPECT_TRUE(view->getBehaviour<px::Camera>()->enabled());
    // The win has to fall between the 97th and the 101st step after the cameras change over.
    step(96);
    EXPECT_EQ(events->count(ClassEventsName::NEED_SHOW_WIN), 0);
    step(5);
    // The whole log is compared: the win comes before the fragment's own end, and no
    // PLAYER_OVERPLAY follows, because the fragment was not run by the player.
    EXPECT_EQ(events->seen, (std::vector<std::string>{ClassEventsName::NEED_SHOW_WIN,
                                                      ClassEventsName::FRAGMENT_OVERPLAY}));
    // The flight ends where closingView() placed the camera, so that local position is the view's
    // goal.
    EXPECT_NEAR(glm::distance(view->localPosition(), glm::vec3(-20.0f, 30.0f, -20.0f)), 0.0f,
                1e-3f);
}

TEST_F(Finales, TheUfoSpinsTheCameraOnceRoundAndTheLevelIsWon) {
    px::Object* o = fromTemplate("templates/scenario/finaleNlo");
    auto* ufo = o->getBehaviour<ClassNLO>();
    // Held by handle and not by pointer, because the mast is destroyed once the finale plays and
    // the handle then reads null.
    const px::Handle<px::Object> mast = ufo->kreplenie;
    ASSERT_NE(mast.get(), nullptr);
    closingView();
    step(1);
    // It stands 4.8 above the track's top beside the column.
    EXPECT_NEAR(o->position().y, 40.0f + ClassNLO::kAboveTrack, 1e-3f);
    px::Object* rig = ClassCameraRotate::CameraRotate->object();
    play();
    step(1);
    EXPECT_EQ(mast.get(), nullptr);
    step(50);  // half way round
    EXPECT_NEAR(rig->localEulerAngles().y, 180.0f, 10.0f);
    EXPECT_TRUE(chain().empty());
    step(60);
    // A quaternion and its negative are the same turn, and a full circle may end on either, so the
    // sign is dropped. A dot above 1 - 1e-5 leaves the rig within about half a degree of its
    // start.
    EXPECT_GT(std::abs(glm::dot(rig->rotation(), glm::quat(1, 0, 0, 0))), 1.0f - 1e-5f);
    step(110);
    EXPECT_EQ(chain(), (std::vector<std::string>{ClassEventsName::NEED_SHOW_WIN,
                                                 ClassEventsName::PLAYER_OVERPLAY}));
}

class Reactor : public Finales {
protected:
    void SetUp() override {
        Finales::SetUp();
        // The reactor stands outside the player and is no fragment: it is set off by bus events,
        // whatever the player is doing.
        reactor = world.cloneTemplate("templates/scenario/reactor")->getBehaviour<ClassReactor>();
        step(1);
    }
    bool carriesBarrel(ClassHeroGameAnimations* hero) const {
        return hero->object()->getBehaviourInChildren<ClassYellowBarel>(true) != nullptr;
    }
    ClassReactor* reactor = nullptr;
};

TEST_F(Reactor, TheHeroOnTheFloorBringsTheBarrelInAndTheReactorRuns) {
    auto* wait = fragment<ClassWaitReactorAcrivated>(levelPlayer, "WaitReactor");
    wait->isDestroyAfterOverplay = false;
    closingView();
    // The barrel is handed out on this event and not when the hero is spawned, so the tests post
    // it themselves.
    post(ClassEventsName::HERO_CREATING_AND_READYPLAY, h);
    post(ClassEventsName::HERO_CREATING_AND_READYPLAY, h);  // the same hero keeps one barrel
    EXPECT_EQ(h->object()->getBehavioursInChildren<ClassYellowBarel>(true).size(), 1u);
    play();  // the wait ends at once; the closing view wins the level
    step(110);
    EXPECT_EQ(events->count(ClassEventsName::NEED_SHOW_WIN), 1);
    // The win and the player's end are dropped here, so the chain below holds only what the floor
    // touch sets off.
    events->seen.clear();

    post(ClassEventsName::HERO_TOUCH_POL);
    // Each stage gets some steps to spare; the order of the four events is what counts, not their
    // exact moments.
    step(60 + 70 + 60);  // the doors open (1 s), the barrel rolls in (1.2 s), they close (1 s)
    EXPECT_EQ(chain(),
              (std::vector<std::string>{
                  ClassEventsName::REACTOR_DOORS_OPENED, ClassEventsName::BARELL_COMES_TO_REACTOR,
                  ClassEventsName::REACTOR_DOORS_CLOSED, ClassEventsName::REACTOR_ACTIVATED}));
    EXPECT_FALSE(carriesBarrel(h));
    EXPECT_TRUE(reactor->objectShowIfReactorActivated->activeSelf());
    // The chain runs once: the floor touched again opens nothing.
    post(ClassEventsName::HERO_TOUCH_POL);
    step(100);
    EXPECT_EQ(events->count(ClassEventsName::REACTOR_ACTIVATED), 1);
    // A hero made after the barrel went in carries none.
    ClassHeroGameAnimations* next = spawnHero(3.0f);
    post(ClassEventsName::HERO_CREATING_AND_READYPLAY, next);
    EXPECT_FALSE(carriesBarrel(next));
}

TEST_F(Reactor, AHeroRestoredBeforeTheBarrelArrivedCarriesANewOne) {
    post(ClassEventsName::HERO_CREATING_AND_READYPLAY, h);
    // The barrel hangs under the hero and goes with him. It had not reached the reactor, so the
    // next hero has to be given another.
    world.destroy(h->object());
    step(1);
    ClassHeroGameAnimations* next = spawnHero(3.0f);
    post(ClassEventsName::HERO_CREATING_AND_READYPLAY, next);
    EXPECT_TRUE(carriesBarrel(next));
}

TEST_F(Finales, TheTopLeverClosingTheContactSetsTheGreenLampBlinking) {
    px::Object* lampObject = world.createObject("GreenLamp");
    lampObject->addBehaviour<px::Animator>();
    auto* lamp = lampObject->addBehaviour<ClassGreenLamp>();
    px::Object* contactObject = world.createObject("Contact");
    contactObject->addBehaviour<px::Animator>();
    auto* contact = contactObject->addBehaviour<ClassContactOnRoof>();
    // This pointer is the only link between the two; lamp and contact are otherwise bare objects
    // with an Animator each.
    contact->greenLamp = lamp;
    px::Object* leverObject = world.createObject("TopLever");
    leverObject->addBehaviour<ClassTopRychag>();
    step(1);

    px::Collision touch;
    touch.object = h->object();  // not a lever: nothing
    // The handler is called directly, so no colliders or physics step are needed. The hero comes
    // first, to show that the contact looks at what touched it.
    contact->onCollisionEnter(touch);
    EXPECT_FALSE(contact->isContact);
    touch.object = leverObject;
    contact->onCollisionEnter(touch);
    EXPECT_TRUE(contact->isContact);
    contact->stopAnimate();  // the contact's clip ended
    EXPECT_TRUE(lamp->isAnimPlaying);
}
