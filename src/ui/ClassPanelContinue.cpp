/*
 * Offers a continue for stars or for an advert and reports the outcome as notifications. After a
 * short wait show lays out the panel, and onShow starts the countdown bar unless this is the first
 * showing on this store. isChoiceSelected lets the first choice win, be it stars, advert, close or
 * timeout. Stars and refusal are settled at once, while the advert waits for its reward events.
 * The closing animation is started by hide; onHide brings the music back, posts the last
 * notification and destroys the object.
 */
#include "ui/ClassPanelContinue.h"

#include <algorithm>

#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassLocalizeText.h"
#include "core/ClassMusic.h"
#include "core/NotificationCenter.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ClassAdMob.h"
#include "services/ClassAdMobeReward.h"
#include "ui/ClassButtonSeeAndToContinue.h"
#include "ui/ClassButtonStarContinue.h"
#include "ui/ClassPelenaPanel.h"
#include "ui/ClassProgressBar.h"

const std::string ClassPanelContinue::IS_PANEL_CONTINUE_SHOWED = "IS_PANEL_CONTINUE_SHOWED";

PX_REGISTER(ClassPanelContinue) {
    PX_FIELD(progressBar);
    PX_FIELD(butStars);
    PX_FIELD(butSeeAd);
    PX_FIELD(butReset);
    PX_FIELD(textContinue);
    PX_FIELD(textPercent);
    PX_FIELD(yAddForText);
    PX_FIELD(yAddForButtons);
    PX_FIELD(starsForContinue);
    PX_FIELD(allText);
    PX_FIELD(allButtons);
    PX_FIELD(distPersent);
    PX_FIELD(pelenaPanel);
    PX_OP(onShow);
    PX_OP(onHide);
    PX_OP(pressShowAdsToContinue);
    PX_OP(pressGiveStars);
    PX_OP(pressToClose);
    PX_OP(onOverProgress);
    PX_OP(adsContinueShowed);
}

// ---- the wallet --------------------------------------------------------------------------------

int ClassPanelContinue::starsTotal() const {
    return ClassStarsManager::GetI().allCount();
}

// Stored at once and announced by the wallet; never below nothing.
void ClassPanelContinue::payStars(int count) {
    ClassStarsManager::GetI().minusStars(count);
}

// ---- opening -----------------------------------------------------------------------------------

void ClassPanelContinue::start() {
    Super::start();
    stopAnimate();
    ClassDelay::delayFramesCallBack(this, kStepsBeforeShow, {this, &ClassPanelContinue::show});
}

void ClassPanelContinue::setDist(float dist) {
    distPersent = dist;
}

std::string ClassPanelContinue::PercentText(float distPersent) {
    // NaN counts as nothing done.
    const float safe = distPersent == distPersent ? std::clamp(distPersent, -1.0f, 101.0f) : 0.0f;
    const int percent = std::clamp(px::roundHalfEven(safe), 0, 100);
    return std::to_string(percent) + "% " + ClassLocalizeText::GetText("done");
}

void ClassPanelContinue::moveUp(px::Object* o, float dy) {
    if (!o)
        return;
    glm::vec3 p = o->localPosition();
    p.y += dy;
    o->setLocalPosition(p);
}

void ClassPanelContinue::show() {
    // A choice made before the panel opened has already started its hide: never open it again.
    if (isChoiceSelected)
        return;
    // A wallet that holds exactly the price is enough; pressGiveStars repeats this test, as the
    // count may change while the panel is open.
    if (ClassButtonStarContinue* stars = butStars.get())
        stars->setInteractable(starsTotal() >= starsForContinue);
    // A missing entry reads as 0, the first showing. That one has no bar and no advert, only stars
    // and the reset button, so it does not time out.
    isHideProgress = px::PrefsStore::current().getInt(IS_PANEL_CONTINUE_SHOWED, 0) == 0;
    ClassProgressBar* bar = progressBar.get();
    ClassButtonSeeAndToContinue* ad = butSeeAd.get();
    ClassBaseButton* reset = butReset.get();
    if (!isHideProgress) {
        if (bar)
            bar->object()->setActive(true);
        if (reset)
            reset->object()->setActive(false);
        if (ad)
            ad->object()->setActive(true);
    } else {
        // The offsets are added to the present positions, so running this branch twice on one
        // panel would move everything twice.
        moveUp(allText.get(), yAddForText);
        moveUp(allButtons.get(), yAddForButtons);
        if (bar)
            bar->object()->setActive(false);
        if (ad)
            ad->object()->setActive(false);
        if (reset)
            reset->object()->setActive(true);
        if (ClassButtonStarContinue* stars = butStars.get())
            stars->setFlashByScale();
    }
    if (px::Text* text = textPercent.get())
        text->setText(PercentText(distPersent));
    playAnimate("continueShow");
}

void ClassPanelContinue::onShow() {
    stopAnimate();
    // A choice made while the panel was still opening has already stopped everything.
    if (!isHideProgress && !isChoiceSelected)
        if (ClassProgressBar* bar = progressBar.get())
            bar->startScroll_0_100({this, &ClassPanelContinue::onOverProgress});
    // Stored only when the opening has ended: a panel that goes away earlier leaves the next one
    // to count as the first.
    px::PrefsStore::current().setInt(IS_PANEL_CONTINUE_SHOWED, 1);
}

// ---- choices -----------------------------------------------------------------------------------

void ClassPanelContinue::lockAllButtons() {
    // The casts give the list one element type. An empty handle stays null through the cast and is
    // skipped.
    for (ClassBaseButton* b : {static_cast<ClassBaseButton*>(butSeeAd.get()),
                               static_cast<ClassBaseButton*>(butStars.get()), butReset.get()})
        if (b)
            if (px::Button* ui = b->getBehaviour<px::Button>())
                ui->interactable = false;
}

void ClassPanelContinue::choiceSelected() {
    // Set before the rest, so that a press or a timeout arriving from here on is turned away.
    isChoiceSelected = true;
    lockAllButtons();
    // An advert that loads while the panel goes must not unlock its button again.
    if (ClassButtonSeeAndToContinue* ad = butSeeAd.get())
        ad->setLock();
    if (ClassProgressBar* bar = progressBar.get())
        if (bar->object()->activeInHierarchy())
            bar->stopScroll();
}

void ClassPanelContinue::pressGiveStars() {
    // One choice per panel, and no continue on credit: a wallet short of the price buys nothing.
    if (isChoiceSelected || starsTotal() < starsForContinue)
        return;
    // The choice is closed before the stars are taken, so a listener to the wallet's announcement
    // cannot bring about a second payment.
    choiceSelected();
    payStars(starsForContinue);
    post(ClassEventsName::PANEL_CONTINUE_ALLOW);
    hide();
}

void ClassPanelContinue::pressToClose() {
    if (isChoiceSelected)
        return;
    decline();
}

void ClassPanelContinue::onOverProgress() {
    // The timeout takes the same way as the close button, so it counts as a refusal and is ignored
    // once a choice was made.
    pressToClose();
}

void ClassPanelContinue::decline() {
    choiceSelected();
    post(ClassEventsName::PANEL_CONTINUE_DONT_ALLOW);
    hide();
}

void ClassPanelContinue::pressShowAdsToContinue() {
    if (isChoiceSelected)
        return;
    choiceSelected();
    // Subscribed before the advert is requested, so a failure reported from within that call is
    // still heard.
    subscribeAdEvents(true);
    if (ClassAdMob* service = ClassAdMob::GetI())
        service->showRewardedAd();
    ClassMusic::Pause();
    // Remembered so that onDestroy can bring the music back if the panel goes before onHide has
    // run.
    isMusicPausedForAd_ = true;
}

void ClassPanelContinue::resumeMusic() {
    isMusicPausedForAd_ = false;
    ClassMusic::PlayContinue();
}

void ClassPanelContinue::subscribeAdEvents(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    using P = ClassPanelContinue;
    // One table serves both directions, which keeps every added callback paired with its removal.
    const std::pair<const std::string*, void (P::*)(px::Behaviour*)> table[] = {
        {&ClassAdMobeReward::ON_REWARD_AD_FAILED_TO_SHOW, &P::adRewardFailed},
        {&ClassAdMobeReward::ON_REWARD_AD_ERNED, &P::adEarnedReward},
        {&ClassAdMobeReward::ON_REWARD_AD_CLOSED, &P::adRewardClosed},
    };
    for (const auto& [name, method] : table) {
        if (isOn)
            bus->addCallback(*name, this, method);
        else
            bus->removeCallback(*name, this, method);
    }
}

// An advert that cannot be shown is not the player's fault: the continue is granted.
void ClassPanelContinue::adRewardFailed(px::Behaviour*) {
    subscribeAdEvents(false);
    adsContinueShowed();
}

void ClassPanelContinue::adEarnedReward(px::Behaviour*) {
    // Leaving the events first means that the advert's later close notice no longer reaches this
    // panel and cannot start a refusal.
    subscribeAdEvents(false);
    adsContinueShowed();
}

void ClassPanelContinue::adsContinueShowed() {
    // Grants at most once per panel, whichever event or operation arrives first.
    if (isEarnedReward)
        return;
    isEarnedReward = true;
    hide();
    post(ClassEventsName::PANEL_CONTINUE_ALLOW);
}

void ClassPanelContinue::adRewardClosed(px::Behaviour*) {
    // The reward may be reported after the close, so the panel stays subscribed for
    // kStepsForRewardAfterClose steps before it takes the advert as unrewarded.
    ClassDelay::delayFramesCallBack(this, kStepsForRewardAfterClose,
                                    {this, &ClassPanelContinue::afterAdClosed});
}

void ClassPanelContinue::afterAdClosed() {
    subscribeAdEvents(false);
    // The reward came during the wait: the continue is already granted and the hide is under way.
    if (isEarnedReward)
        return;
    post(ClassEventsName::PANEL_CONTINUE_DONT_ALLOW);
    hide();
}

// ---- closing -----------------------------------------------------------------------------------

void ClassPanelContinue::hide() {
    if (ClassProgressBar* bar = progressBar.get())
        bar->stopScroll();
    playAnimate("continueHide");
}

void ClassPanelContinue::onHide() {
    stopAnimate();
    // This also clears the paused flag, so the onDestroy that follows does not start the music a
    // second time.
    resumeMusic();
    post(ClassEventsName::PANEL_CONTINUE_HIDED);
    if (object())
        px::World::get().destroy(object());
}

void ClassPanelContinue::onDestroy() {
    // Needed when the panel is destroyed with the advert still open; otherwise the notification
    // centre would keep callbacks to an object that is gone.
    subscribeAdEvents(false);
    if (isMusicPausedForAd_)
        resumeMusic();
    Super::onDestroy();
}

void ClassPanelContinue::post(const std::string& name) {
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(name, this);
}
