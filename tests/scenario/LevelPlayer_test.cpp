// The order in which a level's fragments are played, and how the player ends.
#include "ScenarioRig.h"

namespace {
const std::string& kLastOver = ClassEventsName::PLAYER_LAST_FRAGMENT_OVER;
const std::string& kPlayerOver = ClassEventsName::PLAYER_OVERPLAY;
using Calls = std::vector<std::string>;
}  // namespace

class LevelPlayer : public ScenarioRig {
protected:
    // A player on a track with one fragment per name; a name ending in '+' stays after playing.
    ClassLevelPlayer* playerWith(const std::vector<std::string>& names,
                                 const std::string& trackName = "Track") {
        // The fragments are added in the order of the names, which is the order they are played
        // in. A second call appends to the same vector, so its indices run on from the first
        // player's.
        ClassLevelPlayer* p = player(world.createObject(trackName));
        for (const std::string& n : names) {
            auto* f = fragment<TestFragment>(p, n);
            // back() needs a non-empty name.
            f->isDestroyAfterOverplay = n.back() != '+';
            fragments.push_back(f);
        }
        return p;
    }
    // Ends a fragment directly, whether or not it is the one being played; the tests of ignored
    // ends depend on that.
    void end(size_t i) { fragments[i]->overplay(); }

    // Plain pointers in creation order. A fragment without '+' is removed after it ends, so its
    // entry must not be used once a step has passed.
    std::vector<TestFragment*> fragments;
};

TEST_F(LevelPlayer, PlaysEachFragmentAfterTheOneBeforeEndsThenEndsOnce) {
    events->listen({kLastOver, kPlayerOver});
    ClassLevelPlayer* p = playerWith({"A", "B", "C"});
    // activate() collects the fragments and has to come before play(), which starts the first of
    // them.
    p->activate();
    p->play(nullptr);
    EXPECT_EQ(TestFragment::Calls, Calls{"activate A"});
    end(0);
    end(1);
    EXPECT_EQ(TestFragment::Calls, (Calls{"activate A", "activate B", "activate C"}));
    EXPECT_TRUE(events->seen.empty());
    end(2);
    EXPECT_TRUE(p->arrLevelsFragments.empty());
    EXPECT_EQ(events->seen, (Calls{kLastOver, kPlayerOver}));
    // senders runs parallel to seen, so index 1 belongs to the player's own end, posted after the
    // last-fragment notice.
    EXPECT_EQ(events->senders[1], p);
    step(1);
    EXPECT_EQ(p->object()->childCount(), 0u);  // each fragment went when it ended
}

TEST_F(LevelPlayer, AFragmentThatStaysIsSteppedPastAndKept) {
    ClassLevelPlayer* p = playerWith({"A+", "B"});
    p->activate();
    p->play(nullptr);
    end(0);
    // A+ keeps slot 0 of the list, so the player has to move its index on to reach B.
    EXPECT_EQ(p->indCurrentFragment, 1);
    EXPECT_EQ(TestFragment::Calls, (Calls{"activate A+", "activate B"}));
    end(1);
    step(1);
    ASSERT_EQ(p->arrLevelsFragments.size(), 1u);
    EXPECT_EQ(p->arrLevelsFragments[0].get(), fragments[0]);
    EXPECT_TRUE(fragments[0]->isAlive());
}

TEST_F(LevelPlayer, LoopingReplaysOnlyTheFragmentsThatStay) {
    events->listen({kLastOver, kPlayerOver});
    ClassLevelPlayer* p = playerWith({"A", "B+"});
    p->setLoopMode(true);
    p->activate();
    p->play(nullptr);
    end(0);
    // Each end of B+ closes a pass and starts the next, as A is gone by then: one activation from
    // A's end plus three from here make four, with three last-fragment notices and no end of the
    // player.
    for (int pass = 0; pass < 3; ++pass)
        end(1);
    EXPECT_EQ(TestFragment::Calls,
              (Calls{"activate A", "activate B+", "activate B+", "activate B+", "activate B+"}));
    EXPECT_TRUE(p->isAllFragmentsWasPlayed);
    EXPECT_EQ(events->count(kLastOver), 3);
    EXPECT_EQ(events->count(kPlayerOver), 0);
}

TEST_F(LevelPlayer, FragmentsThatEndAtOnceAreChainedInOneCall) {
    events->listen({kPlayerOver});
    ClassLevelPlayer* p = playerWith({"A", "B", "C"});
    // Both end inside their own activation, so the player hears A's end while it is still inside
    // play(). It must already count A as current by then, or the end would be ignored like that of
    // another fragment.
    fragments[0]->isEndOnActivate = fragments[1]->isEndOnActivate = true;
    p->activate();
    p->play(nullptr);
    EXPECT_EQ(TestFragment::Calls, (Calls{"activate A", "activate B", "activate C"}));
    EXPECT_EQ(p->currentFragment(), fragments[2]);
    EXPECT_EQ(events->count(kPlayerOver), 0);
}

TEST_F(LevelPlayer, PlayLastDropsAllButTheLastFragment) {
    ClassLevelPlayer* p = playerWith({"A", "B", "C", "D"});
    p->activate();
    p->playLast(nullptr);
    EXPECT_EQ(TestFragment::Calls, Calls{"activate D"});
    // The dropped fragments' objects are gone only after a step.
    step(1);
    ASSERT_EQ(p->arrLevelsFragments.size(), 1u);
    EXPECT_EQ(p->object()->childCount(), 1u);
    EXPECT_EQ(p->object()->child(0)->name(), "D");
}

// The end of a fragment that is not the one being played moves nothing on: not one of this
// player's later fragments, not one that has already ended.
TEST_F(LevelPlayer, AnEndOfAnotherFragmentIsIgnored) {
    events->listen({kPlayerOver});
    ClassLevelPlayer* p = playerWith({"A+", "B"});
    p->activate();
    p->play(nullptr);
    end(1);  // B is not playing yet
    EXPECT_EQ(p->currentFragment(), fragments[0]);
    end(0);
    end(0);  // A again, while B plays
    EXPECT_EQ(p->currentFragment(), fragments[1]);
    // An end without a sender must not be taken for the current fragment's either.
    post(ClassEventsName::FRAGMENT_OVERPLAY, nullptr);
    EXPECT_EQ(p->currentFragment(), fragments[1]);
    EXPECT_EQ(events->count(kPlayerOver), 0);
}

// The next track's player starts while the first one's end is being posted (the hero manager
// does so); the first player hears none of the second one's fragments.
TEST_F(LevelPlayer, AnEndedPlayerHearsNoMoreEnds) {
    events->listen({kPlayerOver});
    ClassLevelPlayer* first = playerWith({"A"}, "Track1");
    ClassLevelPlayer* second = playerWith({"B", "C"}, "Track2");
    first->activate();
    first->play(nullptr);
    end(0);
    EXPECT_EQ(events->count(kPlayerOver), 1);
    // The recorder listens only for the player's end here and the second player is not active yet,
    // so zero means that the first one unsubscribed as it ended.
    EXPECT_EQ(NotificationCenter::GetI()->subscriberCount(ClassEventsName::FRAGMENT_OVERPLAY), 0u);
    second->activate();
    second->play(nullptr);
    // Indices 1 and 2 are B and C, since A of the first player holds index 0.
    end(1);
    end(2);
    EXPECT_EQ(events->count(kPlayerOver), 2);
    EXPECT_EQ(events->senders.back(), second);
}

TEST_F(LevelPlayer, ActivatingTwiceAddsNoFragmentTwice) {
    ClassLevelPlayer* p = playerWith({"A", "B"});
    p->activate();
    p->activate();
    EXPECT_EQ(p->arrLevelsFragments.size(), 2u);
}

TEST_F(LevelPlayer, AFragmentRemovedMeanwhileIsSkipped) {
    ClassLevelPlayer* p = playerWith({"A", "B", "C"});
    p->activate();
    p->play(nullptr);
    // No step follows, so the player meets a fragment that was destroyed only just now and has to
    // pass over it to C.
    world.destroy(fragments[1]->object());
    end(0);
    EXPECT_EQ(TestFragment::Calls, (Calls{"activate A", "activate C"}));
}

// After a death the fragment being played restarts with the manager's new hero, and the
// fragments after it are played with him too.
TEST_F(LevelPlayer, ARestartHandsTheNewHeroOn) {
    ClassLevelPlayer* p = playerWith({"A", "B"});
    ClassHeroGameAnimations* first = spawnHero(5.0f);
    p->activate();
    p->play(first);
    world.destroy(first->object());
    step(1);
    ClassHeroGameAnimations* second = spawnHero(5.0f);
    // replay() is given no hero, so the player has to fetch the new one itself; its old one is
    // already destroyed.
    p->replay();
    EXPECT_EQ(fragments[0]->hero.get(), second);
    p->continuePlay({0.0f, 0.0f, 0.0f});
    end(0);
    EXPECT_EQ(TestFragment::Calls, (Calls{"activate A", "replay A", "continue A", "activate B"}));
    EXPECT_EQ(fragments[1]->hero.get(), second);
}

TEST_F(LevelPlayer, StopStopsTheFragmentBeingPlayed) {
    ClassLevelPlayer* p = playerWith({"A", "B"});
    p->activate();
    p->play(nullptr);
    p->stop();
    EXPECT_FALSE(fragments[0]->isActive);
    EXPECT_EQ(TestFragment::Calls.back(), "stop A");
}

TEST_F(LevelPlayer, TheDirectionIsTheCurrentFragments) {
    ClassLevelPlayer* p = playerWith({"A"});
    // Nothing is being played yet, and the player has to answer false to both.
    EXPECT_FALSE(p->isModeMoveDown());
    EXPECT_FALSE(p->isModeMoveHorizontal());
    fragments[0]->_isModeDown = true;
    fragments[0]->isMoveHorizontal = true;
    p->activate();
    p->play(nullptr);
    EXPECT_TRUE(p->isModeMoveDown());
    EXPECT_TRUE(p->isModeMoveHorizontal());
}

TEST_F(LevelPlayer, WithoutAMessageAHintThatEndsTheFragmentEndsItAtOnce) {
    ClassLevelPlayer* p = playerWith({"A", "B"});
    p->activate();
    p->play(nullptr);
    // Without a message the hint closes at once, but with the flag still unset that does not end
    // A; the same call after setting it moves on to B.
    fragments[0]->showHint();
    EXPECT_EQ(p->currentFragment(), fragments[0]);
    fragments[0]->isOverplayOnlyOnCloseHint = true;
    fragments[0]->showHint();
    EXPECT_EQ(p->currentFragment(), fragments[1]);
}

TEST_F(LevelPlayer, AnObjectPutOnAFragmentGoesBackWhenItEnds) {
    ClassLevelPlayer* p = playerWith({"A"});
    px::Object* home = world.createObject("Home");
    px::Object* thing = world.createObject("Thing", home);
    fragments[0]->putObjOnMe = thing;
    p->activate();
    p->play(nullptr);
    EXPECT_EQ(thing->parent(), fragments[0]->object());
    // The object has to be back home as soon as the fragment ends, because the fragment's own
    // object is removed afterwards.
    end(0);
    EXPECT_EQ(thing->parent(), home);
}

TEST_F(LevelPlayer, AFragmentOnThePlayersOwnObjectEndsWithoutThePlayer) {
    ClassLevelPlayer* p = playerWith({"A"});
    // A handle rather than a pointer, so that it can be asked after the removal whether the
    // fragment is gone.
    px::Handle<TestFragment> own = p->object()->addBehaviour<TestFragment>();
    p->activate();
    ASSERT_EQ(p->arrLevelsFragments.size(), 2u);
    p->play(nullptr);
    // The fragment on the player's object is played before A: were it second, this end would be
    // ignored and it would outlive the test. Only the behaviour may be removed, as destroying its
    // object would take the player with it.
    own->overplay();
    end(0);
    step(1);
    EXPECT_TRUE(p->isAlive());
    EXPECT_FALSE(own.get());
}

TEST_F(LevelPlayer, TheRoofLeverStopsTheFragmentOfTheTrackBeingPlayed) {
    ClassLevelPlayer* p = playerWith({"A", "B"});
    ClassHeroGameAnimations* h = spawnHero(5.0f);
    p->activate();
    p->play(h);
    // The lever reaches the fragment through the manager's current player, which is set by hand
    // because this test starts the player directly.
    manager()->currentPlayer = p;
    manager()->winRychagTouched();
    EXPECT_EQ(TestFragment::Calls.back(), "stop A");
    EXPECT_FALSE(fragments[0]->isActive);
}
