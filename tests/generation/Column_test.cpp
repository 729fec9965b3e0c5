// The column of tracks: jumpers stacked on the tracks below, at most three kept, the turn and
// the settle of a track at the same angle, and the end of the column.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "ColumnTest.h"
#include "camera/ClassCameraRacursController.h"
#include "core/ClassLocalizeText.h"
#include "generation/ClassGroupLevelCorrector.h"
#include "generation/ClassMixTrack.h"
#include "platform/ui/WorldText.h"

namespace {
bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}
}  // namespace

TEST_F(ColumnTest, TheFirstTrackIsBuiltAndTheNextStackedOnIt) {
    makeColumn({{"l0_000", "l1_000", "l2_000", "l3_LAST_000"}});
    start();
    ASSERT_EQ(column->arrJumpers.size(), 2u);
    ClassCreatorTrubsRnd* current = column->currentTrack.get();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(column->nameCurrentLumper, "J_l0_000");
    EXPECT_EQ(current->object()->name(), "FixtureLevel_l0_000");
    EXPECT_FALSE(current->arrCreatedTrubs.empty());  // built
    EXPECT_EQ(current->object()->parent(), column->object());
    EXPECT_NEAR(column->firstJumper->object()->position().y, -7.5f, 1e-4f);
    // Its turn ends while its track is still below it: it stays where the column put it.
    EXPECT_EQ(column->firstJumper->object()->parent(), column->object());
    // The next jumper stands on the top of the first track; its track waits, not built.
    ClassTrubaJumper* next = column->arrJumpers[1].get();
    EXPECT_NEAR(next->object()->position().y, current->object()->position().y + 40.0f, 1e-3f);
    EXPECT_FALSE(next->track->object()->activeSelf());
    EXPECT_TRUE(next->track->arrCreatedTrubs.empty());
    EXPECT_FLOAT_EQ(column->allDist, 80.0f);
    // The railing runs from the plate up the whole track, however often it is stretched.
    px::Object* railing = column->firstJumper->perila.get();
    column->firstJumper->createPerila();
    EXPECT_FLOAT_EQ(railing->lossyScale().y, 0.5f + 0.5f + 40.0f);
    EXPECT_TRUE(railing->activeSelf());
}

TEST_F(ColumnTest, TheFourthJumperDropsTheFirst) {
    makeColumn({{"l0_000", "l1_045", "l2_000", "l3_045", "l4_LAST_000"}});
    start();
    column->setNextTrack();
    ASSERT_EQ(column->arrJumpers.size(), 3u);
    EXPECT_EQ(column->indCurJumper, 1);
    px::Handle<ClassTrubaJumper> first = column->arrJumpers[0];
    px::Handle<ClassCreatorTrubsRnd> firstTrack = first->track;
    column->setNextTrack();  // the fourth is stacked
    EXPECT_EQ(column->arrJumpers.size(), 3u);
    EXPECT_EQ(column->indCurJumper, 1);
    EXPECT_FALSE(first.get());
    EXPECT_FALSE(firstTrack.get());
    EXPECT_EQ(column->currentTrack, column->arrJumpers[1]->track);
    EXPECT_EQ(column->nameCurrentLumper, "J_l2_000");
    steps(1);  // the dropped ones are gone for good at the end of the frame
    EXPECT_EQ(world.findRoot("J_l0_000"), nullptr);
}

TEST_F(ColumnTest, AJumperTurnsItsTrackToItsAngle) {
    makeColumn({{"l0_000", "l1_045", "l2_LAST_-90"}});
    start();
    ClassTrubaJumper* second = column->arrJumpers[1].get();
    EXPECT_FLOAT_EQ(second->endRotation.x, 45.0f);
    EXPECT_FLOAT_EQ(second->globalAngel, 45.0f);
    EXPECT_EQ(second->track->globalAngel, 45);
    EXPECT_EQ(second->track->numLevel, 1);
    // The track already stands turned; the jumper itself turns when it is reached.
    const glm::vec3 up = second->track->object()->up();
    EXPECT_TRUE(near(up, {0.0f, std::sqrt(0.5f), std::sqrt(0.5f)})) << up.y << " " << up.z;
    EXPECT_TRUE(near(second->object()->eulerAngles(), {0.0f, 0.0f, 0.0f}));
    // The turn pivots on the plate's edge: the plate and the track sit half its width aside.
    EXPECT_FLOAT_EQ(second->yelow->localPosition().z, -1.0f);
    bool turned = false;
    second->activate({[&turned] { turned = true; }});
    steps(20 + 20);  // the wait before the turn, the 0.3 s turn
    EXPECT_TRUE(turned);
    EXPECT_TRUE(near(second->object()->up(), up));
}

TEST_F(ColumnTest, ATrackAtTheSameAngleAsTheOneBelowIsShiftedAndSettlesBack) {
    makeColumn({{"l0_000", "l1_000", "l2_045", "l3_LAST_045"}});
    start();
    ClassCreatorTrubsRnd* same = column->arrJumpers[1]->track.get();
    ASSERT_TRUE(same->isNeedDeltaBack);
    const glm::vec3 shifted = same->object()->position();
    EXPECT_TRUE(
        near(shifted - column->arrJumpers[1]->object()->position(), glm::vec3(0.0f, 20.5f, 0.0f)));
    column->setNextTrack();
    EXPECT_FALSE(column->arrJumpers[2]->track->isNeedDeltaBack);  // 0 then 45: not shifted

    bool settled = false;
    column->arrJumpers[1]->activateTrack();  // reached: its tower is built, then it settles
    same->goOnStartPosInJumper({[&settled] { settled = true; }});
    EXPECT_FALSE(settled);
    steps(60);  // a step, the 0.7 s settle, the 15 steps before the flash
    EXPECT_TRUE(settled);
    EXPECT_TRUE(near(same->object()->position(), shifted - glm::vec3(0.0f, 20.0f, 0.0f)));

    bool atOnce = false;
    column->arrJumpers[2]->track->goOnStartPosInJumper({[&atOnce] { atOnce = true; }});
    EXPECT_TRUE(atOnce);
}

// A shifted track that is not shown cannot run its settle; it is put back at once so the
// caller is never left waiting.
TEST_F(ColumnTest, AHiddenShiftedTrackIsPutBackAtOnce) {
    makeColumn({{"l0_000", "l1_000", "l2_LAST_000"}});
    start();
    ClassCreatorTrubsRnd* hidden = column->arrJumpers[1]->track.get();
    ASSERT_TRUE(hidden->isNeedDeltaBack);
    ASSERT_FALSE(hidden->object()->activeInHierarchy());
    bool settled = false;
    hidden->goOnStartPosInJumper({[&settled] { settled = true; }});
    EXPECT_TRUE(settled);
    EXPECT_TRUE(near(hidden->object()->localPosition(), hidden->startPos));
    EXPECT_TRUE(logHas("ClassCreatorTrubsRnd goOnStartPosInJumper"));
}

TEST_F(ColumnTest, ATemplateThatIsNoJumperGivesNoJumper) {
    makeColumn({{"l0_000", "l1_LAST_000"}});
    world.createObject("plain_000", collection->groups()[0])->setActive(false);
    EXPECT_EQ(generator->getNewJumper(2), nullptr);
    EXPECT_TRUE(logHas("not a jumper with a track below it"));
}

TEST_F(ColumnTest, AMixedTrackIsBuiltFromItsFirstJumperWithAllTheParts) {
    makeColumn({{"l0_000", "mix_LAST_045"}, {"partA_000", "partB_000"}});
    px::Object* mixTemplate = collection->getLevelTrack(1);
    auto* mix = mixTemplate->addBehaviour<ClassMixTrack>();
    mix->arrJumpers = {collection->getLevelTrack(2)->getBehaviour<ClassTrubaJumper>(),
                       collection->getLevelTrack(3)->getBehaviour<ClassTrubaJumper>()};
    mix->height = 90.0f;
    ClassTrubaJumper* jumper = generator->getNewJumper(1);
    ASSERT_NE(jumper, nullptr);
    EXPECT_EQ(jumper->object()->name(), "J_mix_LAST_045");
    EXPECT_FLOAT_EQ(jumper->globalAngel, 45.0f);
    ClassCreatorTrubsRnd* track = jumper->track.get();
    EXPECT_FLOAT_EQ(track->needHeight, 90.0f);
    ASSERT_EQ(track->tracksNewAlgoritm.size(), 2u);
    EXPECT_EQ(track->tracksNewAlgoritm[0].get(), track);
    EXPECT_EQ(track->tracksNewAlgoritm[1].get(),
              ClassTrubaJumper::findTrack(*collection->getLevelTrack(3)));
}

TEST_F(ColumnTest, TheLastMarkerEndsTheStacking) {
    makeColumn({{"l0_000", "l1_LAST_000", "l2_000"}});
    start();
    EXPECT_TRUE(column->isStopCreateJumpers);
    column->setNextTrack();
    EXPECT_EQ(column->arrJumpers.size(), 2u);
    EXPECT_EQ(column->nameCurrentLumper, "J_l1_LAST_000");
    column->setNextTrack();
    EXPECT_EQ(column->currentTrack.get(), nullptr);
}

TEST_F(ColumnTest, AColumnThatRunsOutOfTemplatesEndsWithALogLine) {
    makeColumn({{"l0_000", "l1_000"}});
    start();
    column->setNextTrack();  // wants a third template; there is none
    EXPECT_TRUE(column->isStopCreateJumpers);
    EXPECT_TRUE(logHas("ClassJumpersGenerator getNewJumper numLev=2"));
    EXPECT_EQ(column->arrJumpers.size(), 2u);
    EXPECT_NE(column->currentTrack.get(), nullptr);
    column->setNextTrack();
    EXPECT_EQ(column->currentTrack.get(), nullptr);
    column->setNextTrack();
    EXPECT_EQ(column->currentTrack.get(), nullptr);
}

TEST_F(ColumnTest, AGroupCorrectorChangesItsTracks) {
    struct Case {
        float koefHeight;
        float height;
        float speedAnimFire;
    };
    // The fixture level is 40 high with a fire animation speed of 1; the corrector asks 2.5.
    const Case cases[] = {{1.5f, 60.0f, 2.5f}, {0.0f, 40.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.koefHeight);
        makeColumn({{"l0_000", "l1_LAST_000"}});
        auto* corrector = collection->groups()[0]->addBehaviour<ClassGroupLevelCorrector>();
        corrector->koefHeight = c.koefHeight;
        corrector->speedAnimFire = 2.5f;
        ClassTrubaJumper* jumper = generator->getNewJumper(1);
        ClassCreatorTrubsRnd* track = jumper->track.get();
        EXPECT_FLOAT_EQ(track->needHeight, c.height);
        EXPECT_FLOAT_EQ(track->speedAnimFire, c.speedAnimFire);
        EXPECT_FLOAT_EQ(track->timeRed, 0.3f);
        EXPECT_FLOAT_EQ(track->timeBlack, 1.0f);
        EXPECT_FLOAT_EQ(track->zazorF, 2.5f);
        EXPECT_EQ(track->stepMoveBeton, 10);
    }
}

TEST_F(ColumnTest, EveryLevelButTheFirstGetsItsHiddenLabel) {
    makeColumn({{"l0_000", "l1_000", "l2_LAST_000"}});
    const std::pair<int, std::string> cases[] = {{0, ""},
                                                 {1, ClassLocalizeText::GetText("Level") + " 1"}};
    for (const auto& [level, text] : cases) {
        ClassTrubaJumper* jumper = generator->getNewJumper(level);
        ASSERT_NE(jumper->textHeight.get(), nullptr);
        EXPECT_EQ(jumper->textHeight->text, text);
        EXPECT_EQ(jumper->textHeight->object()->activeSelf(), level == 0);
        EXPECT_EQ(jumper->object()->name(), "J_l" + std::to_string(level) + "_000");
    }
}

TEST_F(ColumnTest, AJumperTurnsFromTheCameraAngleToItsTrack) {
    makeColumn({{"l0_045", "l1_-45", "l2_135", "l3_-135", "l4_LAST_000"}});
    auto* racurs = world.createObject("Racurs")->addBehaviour<ClassCameraRacursController>();
    struct Case {
        int cameraAngle, level;
        float turn;
    };
    const Case cases[] = {{0, 0, 45.0f}, {45, 1, -90.0f}, {-180, 2, -45.0f}, {180, 3, 45.0f}};
    for (const Case& c : cases) {
        racurs->currentAngel = c.cameraAngle;
        ClassTrubaJumper* jumper = generator->getNewJumper(c.level);
        EXPECT_FLOAT_EQ(jumper->endRotation.x, c.turn) << c.level;
        EXPECT_EQ(rotator->newGlobalAngelTrack, int(jumper->globalAngel));
    }
}
