#include "modes/ClassRunnerScoresController.h"

#include <algorithm>

#include "core/ClassLocalizeText.h"
#include "core/ClassSharePrefs.h"
#include "modes/ClassPopUpScore.h"
#include "modes/ClassSayNumber.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Text.h"

const std::string ClassRunnerScoresController::RUNNER_RECORD = "RUNNER_RECORD";
ClassRunnerScoresController* ClassRunnerScoresController::ScoresController = nullptr;

PX_REGISTER(ClassRunnerScoresController) {
    PX_FIELD(textDist);
    PX_FIELD(textRecord);
    PX_FIELD(currentHeight);
    PX_FIELD(prefPopUpScore);
    PX_FIELD(popUpParent);
    PX_FIELD(sayNumber);
    PX_FIELD(stepForPopUp);
}

void ClassRunnerScoresController::awake() {
    ScoresController = this;
}

// A run left unfinished (the scene or the game closed mid-climb) ends here: its height is kept
// like that of a run that ended by a death.
void ClassRunnerScoresController::onDestroy() {
    if (isRunOpen_)
        saveShare();
    if (ScoresController == this)
        ScoresController = nullptr;
}

int ClassRunnerScoresController::HeightFor(float climbed, int shareSaved) {
    // Far out of any climb (a broken body flung away) still reads as a whole number.
    const float safe = std::clamp(climbed, -1.0e6f, 1.0e6f);
    return std::max(px::roundHalfEven(safe + float(shareSaved)), shareSaved);
}

int ClassRunnerScoresController::record() const {
    return std::max(record_, int(currentHeight));
}

void ClassRunnerScoresController::loadShare() {
    px::PrefsStore& store = px::PrefsStore::current();
    shareSaved_ = std::max(store.getInt(ClassSharePrefs::CUR_HEIGHT, 0), 0);
    record_ = std::max(store.getInt(RUNNER_RECORD, 0), shareSaved_);
}

void ClassRunnerScoresController::saveShare() {
    px::PrefsStore& store = px::PrefsStore::current();
    const int height = int(currentHeight);
    record_ = std::max(record_, height);
    store.setInt(ClassSharePrefs::CUR_HEIGHT, height);
    store.setInt(RUNNER_RECORD, record_);
    isRunOpen_ = false;
}

void ClassRunnerScoresController::activate(px::Object* hero) {
    loadShare();
    object()->setActive(true);
    target_ = hero;
    delta_ = hero ? -hero->localPosition().y : 0.0f;
    currentHeight = float(shareSaved_);
    milestones_ = 0;
    isActivated = true;
    isRunOpen_ = true;
    writeTexts();
}

void ClassRunnerScoresController::stop() {
    isActivated = false;
}

void ClassRunnerScoresController::continueWork(px::Object* hero) {
    target_ = hero;
    isActivated = true;
}

void ClassRunnerScoresController::lateUpdate() {
    const px::Object* hero = target_.get();
    if (!hero || !isActivated)
        return;
    const int height = HeightFor(hero->localPosition().y + delta_, shareSaved_);
    currentHeight = float(height);
    greetMilestones(height);
    writeTexts();
}

void ClassRunnerScoresController::writeTexts() {
    if (px::Text* text = textDist.get())
        text->setText(std::to_string(int(currentHeight)));
    if (px::Text* text = textRecord.get())
        text->setText(ClassLocalizeText::GetText("BEST") + " " + std::to_string(record()));
}

// Each new step of height in this run: "+step" rises beside the tower (the newest alone) and the
// step's number is spoken (the clips go up to ten). Steps passed in one frame rise as one "+N".
void ClassRunnerScoresController::greetMilestones(int height) {
    if (stepForPopUp <= 0)
        return;
    const int reached = (height - shareSaved_) / stepForPopUp;
    if (reached <= milestones_)
        return;
    const int gained = (reached - milestones_) * stepForPopUp;
    milestones_ = reached;
    // The newest one takes the place of one still rising, so they never pile up.
    if (px::Object* parent = popUpParent.get())
        for (ClassPopUpScore* old : parent->getBehavioursInChildren<ClassPopUpScore>())
            world().destroy(old->object());
    if (!prefPopUpScore.empty())
        if (px::Object* o = world().cloneTemplate(prefPopUpScore.path, popUpParent.get()))
            if (auto* popUp = o->getBehaviour<ClassPopUpScore>())
                popUp->setScore(gained);
    if (ClassSayNumber* voice = sayNumber.get())
        voice->say(milestones_);
}
