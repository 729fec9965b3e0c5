// The house selector from its own scene: each house's status and its icons follow the store, the
// stars of an icon read taken against the level's total, a newly opened house rises once, and a
// tap on a house starts its level or flies up to its floors.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ClassFade.h"
#include "core/ClassFlags.h"
#include "core/ClassSensorMouse.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PlayArea.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WorldSprite.h"
#include "platform/ui/WorldText.h"
#include "scenario/ClassStenaAndEtazhi.h"
#include "ui/ClassHouseInSelector.h"
#include "ui/ClassHousesController.h"
#include "ui/ClassLevelInSelector.h"
#include "ui/ClassStarsInLevelSelector.h"

namespace {

constexpr float kStep = 0.02f;  // one fixed step a frame

class Selector : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationCenter::GetI()->clearCallbacks();
        px::PlayArea::setCurrent(px::PlayArea());  // the default 540 x 960 window
        px::Log::setMuted(true);
        ClassSharePrefs::ClearAll();
    }
    void TearDown() override {
        controller = nullptr;
        worldHolder.reset();
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
        ClassSharePrefs::ClearAll();
    }
    // A fresh world each time, so a level started by the last visit never loads into this one.
    void open() {
        controller = nullptr;
        worldHolder.reset();
        worldHolder = std::make_unique<px::World>();
        worldHolder->loadSceneNow("Selector");
        steps(3);
        controller = worldHolder->findFirst<ClassHousesController>();
        ASSERT_NE(controller, nullptr);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            worldHolder->frame(kStep);
    }
    ClassHouseInSelector* house(int n) const { return controller->houseByNumber(n); }
    static glm::vec4 wallColour(const ClassHouseInSelector* h) {
        const px::MeshRenderer* body = h->house.get()->renderEtazh.get();
        return body->getMaterials().at(1).color;
    }
    std::vector<ClassLevelInSelector*> icons(const ClassHouseInSelector* h) const {
        return h->object()->getBehavioursInChildren<ClassLevelInSelector>(true);
    }
    // What the level scene stores when the player wins its levels 0 to last in one session: the
    // first win is counted, each raises the highest level won and selects the next, and a
    // house's tenth level (its lever) wins the house and readies the next one.
    static void winLevels(int last) {
        for (int level = 0; level <= last; ++level) {
            if (level == 0)
                ClassSharePrefs::CountGamePlayed(ClassSharePrefs::CountGamePlayed() + 1);
            if (level % 10 == 9) {
                const int n = level / 10 + 1;
                ClassSharePrefs::SetStatusHouse(n, ClassSharePrefs::HOUSE_WIN_FULL);
                ClassSharePrefs::HouseSelected(n);
                ClassSharePrefs::SetStatusHouse(n + 1, ClassSharePrefs::HOUSE_READY);
            }
            ClassSharePrefs::MaxLevelBeWin(level);
            ClassSharePrefs::LevelSelected(level + 1);
        }
    }
    std::unique_ptr<px::World> worldHolder;
    ClassHousesController* controller = nullptr;
};

TEST_F(Selector, TheSceneLaysOutTenHousesInAZigZagWithTheirLevelRanges) {
    open();
    ASSERT_EQ(controller->housesMade(), ClassFlags::CountHouses);
    for (int n = 1; n <= ClassFlags::CountHouses; ++n) {
        const ClassHouseInSelector* h = house(n);
        ASSERT_NE(h, nullptr) << n;
        EXPECT_EQ(h->startLevel, 10 * n - 9);
        EXPECT_EQ(h->textRangeLevels.get()->text,
                  std::to_string(10 * n - 9) + "-" + std::to_string(10 * n));
        EXPECT_FLOAT_EQ(h->object()->position().x, n % 2 == 1 ? 3.6f : -3.6f);
        EXPECT_FLOAT_EQ(h->object()->position().z, 16.0f * float(n - 1));
        // The house model numbers its floors from the bottom: house 3 has 21 to 30.
        std::vector<ClassLevelInSelector*> floors = icons(h);
        ASSERT_EQ(floors.size(), 10u);
        EXPECT_EQ(floors.front()->num, 10 * n - 9);
        EXPECT_EQ(floors.back()->num, 10 * n);
    }
}

TEST_F(Selector, AHousesLookFollowsItsStoredStatus) {
    struct Case {
        int house, stored;
        bool isOpen, isWinFull, isLampOn;
    };
    const Case cases[] = {
        {3, ClassSharePrefs::HOUSE_CLOSE, false, false, false},
        {3, ClassSharePrefs::HOUSE_OPEN, true, false, false},
        {3, ClassSharePrefs::HOUSE_WIN_FULL, true, true, true},
        {3, 7, true, true, true},                               // out of range: won
        {1, ClassSharePrefs::HOUSE_CLOSE, true, false, false},  // the first house is always open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.house) + " stored " + std::to_string(c.stored));
        ClassSharePrefs::ClearAll();
        px::PrefsStore::current().setInt("PREF_ICON_STATUS-" + std::to_string(c.house), c.stored);
        open();
        const ClassHouseInSelector* h = house(c.house);
        EXPECT_EQ(h->isOpen, c.isOpen);
        EXPECT_EQ(h->isWinFull, c.isWinFull);
        const ClassStenaAndEtazhi* model = h->house.get();
        EXPECT_EQ(model->lamp.get()->activeSelf(), c.isLampOn);
        EXPECT_EQ(wallColour(h),
                  c.isOpen ? model->arrMat[size_t(c.house - 1)].color : model->closeMat.color);
        EXPECT_EQ(h->textRangeLevels.get()->object()->activeSelf(), c.isOpen);
    }
}

TEST_F(Selector, ANewlyOpenedHouseRisesOnceAndIsStoredOpen) {
    ClassSharePrefs::SetStatusHouse(2, ClassSharePrefs::HOUSE_READY);
    open();
    ClassHouseInSelector* h = house(2);
    EXPECT_FALSE(h->isOpen);
    EXPECT_LT(h->house.get()->object()->localPosition().y, 0.0f);  // waiting below its place
    steps(150);  // the rise (1 s), then the camera's flight to it (2 s)
    EXPECT_EQ(h->revealsPlayed(), 1);
    EXPECT_TRUE(h->isOpen);
    EXPECT_FLOAT_EQ(h->house.get()->object()->localPosition().y, 0.0f);
    EXPECT_EQ(ClassSharePrefs::GetStatusHouse(2), ClassSharePrefs::HOUSE_OPEN);
    EXPECT_EQ(ClassSharePrefs::HouseSelected(), 2);
    EXPECT_TRUE(h->handHint.get()->activeSelf());

    // Back in the selector later: the house is simply open.
    open();
    h = house(2);
    steps(150);
    EXPECT_EQ(h->revealsPlayed(), 0);
    EXPECT_TRUE(h->isOpen);
    EXPECT_FLOAT_EQ(h->house.get()->object()->localPosition().y, 0.0f);
    EXPECT_FALSE(controller->isOpenNextHouse);
}

TEST_F(Selector, TheIconsOfAHouseShowWhatWasWonAndWhatIsNext) {
    ClassSharePrefs::SetStatusHouse(3, ClassSharePrefs::HOUSE_OPEN);
    ClassSharePrefs::MaxLevelBeWin(25);
    ClassSharePrefs::LevelSelected(26);
    open();
    controller->moveCametaTo(3, 0.5f, true);  // a tap on house 3: some of it was won
    steps(40);
    EXPECT_TRUE(controller->isLockControl);
    EXPECT_TRUE(house(3)->sensorMouse.get()->object()->activeSelf());
    // Icon n stands for level n - 1: levels 20 to 25 (icons 21 to 26) won, level 26 next.
    for (const ClassLevelInSelector* icon : icons(house(3))) {
        SCOPED_TRACE(icon->num);
        const auto expected = icon->num <= 26   ? ClassLevelInSelector::State::Won
                              : icon->num == 27 ? ClassLevelInSelector::State::Open
                                                : ClassLevelInSelector::State::Closed;
        EXPECT_EQ(icon->state(), expected);
        EXPECT_EQ(icon->picWin.get()->activeSelf(), expected == ClassLevelInSelector::State::Won);
        EXPECT_EQ(icon->isClickEnabled, expected != ClassLevelInSelector::State::Closed);
        EXPECT_EQ(icon->marker.get()->activeSelf(), icon->num == 27);
        EXPECT_EQ(icon->textLevel.get()->object()->activeSelf(),
                  expected != ClassLevelInSelector::State::Closed);
    }
    // A tap on the open icon starts its level.
    ClassLevelInSelector* next = icons(house(3))[6];
    next->mouseClick();
    steps(ClassHousesController::kStepsBeforeIconLevel + 1);
    EXPECT_EQ(ClassSharePrefs::LevelSelected(), 26);
    EXPECT_TRUE(ClassFade::Fading());
    EXPECT_EQ(ClassFade::GetI()->nameCurLevel, "AllLevels");
}

TEST_F(Selector, ATapOnAHouseWithNothingWonStartsItsFirstLevelUnlessTheFingerDragged) {
    struct Case {
        int house;
        float drag;
        int maxWon;
        bool starts;
        int level;
    };
    for (const Case c :
         {Case{3, 9.9f, 19, true, 20}, Case{3, 10.0f, 19, false, 77}, Case{1, 0.0f, 0, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.house) + " drag " + std::to_string(c.drag));
        ClassSharePrefs::ClearAll();
        ClassSharePrefs::SetStatusHouse(3, ClassSharePrefs::HOUSE_OPEN);
        ClassSharePrefs::MaxLevelBeWin(c.maxWon);
        ClassSharePrefs::LevelSelected(77);
        open();
        controller->clearDist();
        controller->mouseDraging(c.drag);
        controller->houseMouseUp(house(c.house));
        steps(30);  // the glide of half a second
        EXPECT_EQ(ClassFade::Fading(), c.starts);
        EXPECT_EQ(ClassSharePrefs::LevelSelected(), c.level);
        EXPECT_EQ(controller->isLockControl, c.starts);
    }
}

TEST_F(Selector, AnIconsStarsReadTakenAgainstTheLevelsTotal) {
    open();
    ClassStarsInLevelSelector* stars = icons(house(3))[0]->stars.get();
    ASSERT_NE(stars, nullptr);
    const int level = 21;
    ClassSharePrefs::SetAllStarsOnLevel(level, 5);
    const int total = ClassStarsInLevelSelector::TotalStars(level);
    ASSERT_GT(total, 2);
    struct Case {
        int stored, shown;
        bool isTextShown;
    };
    // More stored than the level holds (an old store) shows as all of them.
    for (const Case c : {Case{total, total, false}, Case{2, 2, true}, Case{0, 0, true},
                         Case{total + 2, total, false}}) {
        ClassSharePrefs::ClearTakedStarOnLevel(level);
        for (int i = 0; i < c.stored; ++i)
            ClassSharePrefs::SetOneTakedStarOnLevel(level);
        stars->init(level);
        EXPECT_TRUE(stars->object()->activeSelf());
        EXPECT_EQ(stars->textStar.get()->object()->activeSelf(), c.isTextShown) << c.stored;
        EXPECT_EQ(stars->textStar.get()->text,
                  std::to_string(c.shown) + "/" + std::to_string(total));
        EXPECT_FLOAT_EQ(stars->imageStar.get()->fillAmount, float(c.shown) / float(total));
    }
    // A level without stars (none in the table, none stored) shows none.
    const int starless = 150;
    ASSERT_EQ(ClassStarsInLevelSelector::TotalStars(starless), 0);
    stars->init(starless);
    EXPECT_FALSE(stars->object()->activeSelf());
}

// A tap where the player sees a point of the world, through the pointer routing of the game.
TEST_F(Selector, InsideAHouseATapOnTheNextLevelStartsItAndATapBesideItFliesBack) {
    ClassSharePrefs::SetStatusHouse(2, ClassSharePrefs::HOUSE_OPEN);
    ClassSharePrefs::MaxLevelBeWin(12);
    ClassSharePrefs::HouseSelected(2);  // back from a level: the house's floors show at once
    open();
    steps(5);
    ASSERT_TRUE(controller->isLockControl);
    auto tapAt = [this](const glm::vec3& worldPoint) {
        const px::Camera* camera = px::Camera::main(*worldHolder);
        const glm::vec3 at = camera->worldToViewportPoint(worldPoint, {540.0f, 960.0f});
        px::UISystem* ui = worldHolder->system<px::UISystem>();
        ui->pointerDown({at.x, at.y});
        steps(1);
        ui->pointerUp({at.x, at.y});
        steps(1);
    };
    // Beside the icons, on the facade: back to the row, the controls free again.
    tapAt(house(2)->object()->position() + glm::vec3(2.2f, 6.0f, -2.0f));
    steps(30);
    EXPECT_FALSE(controller->isLockControl);
    EXPECT_FALSE(icons(house(2))[0]->object()->activeSelf());
    // A tap on the house flies up to it again (some of its levels were won); then the open icon.
    controller->moveCametaTo(2, 0.5f, true);
    steps(40);
    ClassLevelInSelector* next = icons(house(2))[3];  // icon 14, level 13
    ASSERT_EQ(next->state(), ClassLevelInSelector::State::Open);
    tapAt(next->object()->position() + glm::vec3(-1.0f, 0.0f, 0.0f));
    steps(ClassHousesController::kStepsBeforeIconLevel + 1);
    EXPECT_EQ(ClassSharePrefs::LevelSelected(), 13);
    EXPECT_EQ(ClassFade::GetI()->nameCurLevel, "AllLevels");
}

// The player counts levels from 1, the level scene from 0: icon n starts level n - 1 and shows
// its stars, and the icons follow what the level scene stored on its wins.
TEST_F(Selector, AfterWinningTheFirstLevelsEachIconStartsTheLevelBeforeItsLabel) {
    struct Case {
        const char* name;
        int lastWon;       // levels 0..lastWon won; -1 for none
        bool isReplaying;  // then the first level was started again and left unwon
        int house;
        int lastWonLabel;  // icons up to this label are won
        int openLabel;     // the next to play; 0 for none in this house
        int markerLabel;   // the selected level's icon; 0 for none in this house
        bool isFlyingIn;   // a tap on the house shows its icons, else it starts its first level
        int startsLevel;   // what a tap on the open icon (or the house) starts; -1 for nothing
    };
    const Case cases[] = {
        {"nothing won", -1, false, 1, 0, 1, 1, false, 0},
        {"level 0 won", 0, false, 1, 1, 2, 2, true, 1},
        {"level 0 won, replayed", 0, true, 1, 1, 2, 1, true, 1},
        {"levels 0-4 won", 4, false, 1, 5, 6, 6, true, 5},
        {"house 1 won", 9, false, 1, 10, 0, 0, true, -1},
        {"house 1 won, house 2", 9, false, 2, 0, 11, 11, false, 10},
        {"levels 0-12 won", 12, false, 2, 13, 14, 14, true, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassSharePrefs::ClearAll();
        winLevels(c.lastWon);
        if (c.isReplaying)
            ClassSharePrefs::LevelSelected(0);
        if (c.openLabel > 0) {
            // A total for the first levels, which the table leaves without stars.
            ClassSharePrefs::SetAllStarsOnLevel(c.openLabel - 1, 5);
            ClassSharePrefs::SetOneTakedStarOnLevel(c.openLabel - 1);
        }
        open();
        steps(150);  // a house won last rises and the camera flies to it
        ClassHouseInSelector* h = house(c.house);
        h->showLevelIcons();
        for (const ClassLevelInSelector* icon : icons(h)) {
            SCOPED_TRACE(icon->num);
            EXPECT_EQ(icon->level(), icon->num - 1);
            const auto expected = icon->num <= c.lastWonLabel ? ClassLevelInSelector::State::Won
                                  : icon->num == c.openLabel  ? ClassLevelInSelector::State::Open
                                                              : ClassLevelInSelector::State::Closed;
            EXPECT_EQ(icon->state(), expected);
            EXPECT_EQ(icon->marker.get()->activeSelf(), icon->num == c.markerLabel);
            if (icon->num == c.openLabel) {
                const int total = ClassStarsInLevelSelector::TotalStars(c.openLabel - 1);
                ASSERT_GT(total, 1);
                EXPECT_EQ(icon->stars.get()->textStar.get()->text, "1/" + std::to_string(total));
            }
        }
        h->hideLevelIcons();
        EXPECT_EQ(h->hasWonLevel(), c.isFlyingIn);

        controller->clearDist();
        controller->houseMouseUp(h);
        steps(40);
        if (c.isFlyingIn && c.openLabel > 0) {
            ClassLevelInSelector* next = icons(h)[size_t((c.openLabel - 1) % 10)];
            ASSERT_EQ(next->num, c.openLabel);
            next->mouseClick();
            steps(ClassHousesController::kStepsBeforeIconLevel + 1);
        }
        EXPECT_EQ(ClassFade::Fading(), c.startsLevel >= 0);
        if (c.startsLevel >= 0) {
            EXPECT_EQ(ClassSharePrefs::LevelSelected(), c.startsLevel);
        }
    }
}

}  // namespace
