#pragma once
// A world with a canvas, the advert service, and the continue offer opened from its template the
// way the level opens it, with the bus events it posts written down.
#include <string>
#include <vector>

#include "core/BusRecorder.h"
#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/scene/AppConfig.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"
#include "services/ClassAdMob.h"
#include "services/ClassAdMobeReward.h"
#include "services/ClassLocalAdPanel.h"
#include "ui/ClassButtonSeeAndToContinue.h"
#include "ui/ClassButtonStarContinue.h"
#include "ui/ClassPanelContinue.h"
#include "ui/ClassProgressBar.h"

struct ContinueScene {
    static constexpr float kStep = 0.02f;  // one fixed step a frame

    explicit ContinueScene(const std::string& adverts = "ok") {
        NotificationCenter::GetI()->clearCallbacks();
        BusRecorder::posts().clear();
        px::PrefsStore::current().deleteAll();
        px::AppConfig::current().adverts = adverts;
        BusRecorder::listen(scene.world, {ClassEventsName::PANEL_CONTINUE_ALLOW,
                                          ClassEventsName::PANEL_CONTINUE_DONT_ALLOW,
                                          ClassEventsName::PANEL_CONTINUE_HIDED});
        ClassAdMob::GetI()->init();
    }
    ~ContinueScene() {
        NotificationCenter::GetI()->clearCallbacks();
        px::AppConfig::current() = px::AppConfig{};
    }

    // Opens the offer and waits until it rests open.
    void open(int stars, bool isSeenBefore, float distPersent = 37.2f) {
        ClassSharePrefs::AllStarsCount(stars);
        px::PrefsStore::current().setInt(ClassPanelContinue::IS_PANEL_CONTINUE_SHOWED,
                                         isSeenBefore ? 1 : 0);
        px::Object* o = scene.world.cloneTemplate("templates/ui/panelContinue", scene.canvasObject);
        panelHandle = o->getBehaviour<ClassPanelContinue>();
        panel()->distPersent = distPersent;
        steps(30);  // two steps, then the show animation
    }
    ClassPanelContinue* panel() const { return panelHandle.get(); }

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.world.frame(kStep);
    }
    void seconds(float s) { steps(int(s / kStep + 0.5f)); }

    static glm::vec2 centre(const px::Behaviour* b) {
        auto layout = b->object()->getBehaviour<px::RectTransform>()->layout();
        return layout->canvasPoint(layout->rect.center());
    }
    void tap(const px::Behaviour* b) {
        scene.press(centre(b));
        steps(1);
        scene.release(centre(b));
        steps(1);
    }
    // Until the advert service has an advert ready (the local one takes a second and a half).
    bool advertLoaded() const {
        const ClassAdMobeReward* holder = ClassAdMob::GetI()->adMobeReward.get();
        return holder && holder->isRewardedAdLoaded();
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& p : BusRecorder::posts())
            n += p.name == name;
        return n;
    }
    int allows() const { return count(ClassEventsName::PANEL_CONTINUE_ALLOW); }
    int declines() const { return count(ClassEventsName::PANEL_CONTINUE_DONT_ALLOW); }
    ClassLocalAdPanel* advertPanel() {
        for (px::Object* root : scene.world.roots())
            if (auto* p = root->getBehaviourInChildren<ClassLocalAdPanel>())
                return p;
        return nullptr;
    }

    UiTestScene scene;
    px::Handle<ClassPanelContinue> panelHandle;
};
