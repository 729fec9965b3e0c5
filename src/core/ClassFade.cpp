#include "core/ClassFade.h"

#include <algorithm>

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/UIImage.h"

std::string ClassFade::NameLastLevel = "Menu";
int ClassFade::NumLastLevel = 1;
int ClassFade::CurIndScene = 0;

PX_REGISTER(ClassFade) {
    PX_FIELD(picClock);
    PX_FIELD(picBlack);
    PX_FIELD(arrScenes);
    PX_FIELD(nameCurLevel);
    PX_FIELD(isNeedStartFading);
    PX_OP(startAction);
    PX_OP(startPicBlackActive);
    PX_OP(endAction);
    PX_OP(showClock);
    PX_OP(hideClock);
}

namespace {
// The instance of the current world: a handle, so a world that has gone (a test's) leaves none.
px::Handle<ClassFade> gInstance;
}  // namespace

ClassFade* ClassFade::GetI() {
    if (ClassFade* fade = gInstance.get())
        return fade;
    px::World* world = px::World::current();
    if (!world)
        return nullptr;
    px::Object* clone = nullptr;
    try {
        clone = world->cloneTemplate(kTemplate);
    } catch (const std::exception& e) {
        px::logError("ClassFade", "GetI", "template", kTemplate, "problem", e.what());
        return nullptr;
    }
    ClassFade* fade = clone ? clone->getBehaviour<ClassFade>() : nullptr;
    if (!fade) {
        px::logError("ClassFade", "GetI", "template", kTemplate, "problem", "no ClassFade on it");
        if (clone)
            world->destroy(clone);
        return nullptr;
    }
    world->keepAcrossLoads(clone);
    gInstance = fade;
    fade->endAction();
    return fade;
}

void ClassFade::awake() {
    endAction();
}

bool ClassFade::Fading() {
    const ClassFade* fade = gInstance.get();
    return fade && fade->isFading;
}

int ClassFade::BuildIndex(const std::string& sceneName) {
    ClassFade* fade = GetI();
    if (!fade)
        return -1;
    auto it = std::find(fade->arrScenes.begin(), fade->arrScenes.end(), sceneName);
    return it == fade->arrScenes.end() ? -1 : int(it - fade->arrScenes.begin());
}

void ClassFade::LoadScene(const std::string& nameLevel, bool isNeedStartFading) {
    if (Fading())
        return;
    ClassFade* fade = GetI();
    if (!fade) {
        // Without its picture the game still changes scene, only without the fade.
        if (px::World* world = px::World::current()) {
            NameLastLevel = world->sceneName();
            world->loadScene(nameLevel);
        }
        return;
    }
    NameLastLevel = fade->world().sceneName();
    fade->isNeedStartFading = isNeedStartFading;
    fade->nameCurLevel = nameLevel;
    fade->begin();
}

void ClassFade::LoadLevelByInd(int indLevel, bool isNeedStartFading) {
    if (Fading())
        return;
    ClassFade* fade = GetI();
    if (!fade)
        return;
    // An index outside the build order names no scene: nothing to load.
    if (indLevel < 0 || indLevel >= int(fade->arrScenes.size())) {
        px::logWarning("ClassFade", "LoadLevelByInd", "indLevel", indLevel, "problem",
                       "no scene has this build index");
        return;
    }
    fade->nameCurLevel.clear();
    NumLastLevel = CurIndScene;
    CurIndScene = indLevel;
    fade->isNeedStartFading = isNeedStartFading;
    fade->begin();
}

void ClassFade::ReloadScene() {
    ClassFade* fade = GetI();
    if (!fade)
        return;
    const std::string& active = fade->world().sceneName();
    const int index = BuildIndex(active);
    // A scene outside the build order (a test scene started by name) is reloaded by its name.
    if (index < 0)
        LoadScene(active, true);
    else
        LoadLevelByInd(index, true);
}

void ClassFade::LoadNextScene() {
    ClassFade* fade = GetI();
    if (!fade)
        return;
    LoadLevelByInd(BuildIndex(fade->world().sceneName()) + 1, true);
}

void ClassFade::begin() {
    // Marked before anything waits: a second request in the same frame is already dropped.
    isFading = true;
    object()->setActive(true);
    startRoutine(fadeRoutine());
}

px::Routine ClassFade::fadeRoutine() {
    startPicBlackActive();
    setAlpha(0.0f);
    if (!isNeedStartFading) {
        setAlpha(1.0f);
        // The load is asked for at the end of this frame, as after a fade: it takes place in
        // the same frame either way, and the frames after it count alike.
        co_await px::endOfFrame();
    } else {
        while (alpha_ < 1.0f) {
            setAlpha(alpha_ + kAlphaStep);
            co_await px::endOfFrame();
        }
        showClock();
        co_await px::endOfFrame();
    }
    setAlpha(1.0f);
    // A load made from a pause must not leave the next scene standing still.
    px::Time::setTimeScale(1.0f);
    const std::string name = !nameCurLevel.empty() ? nameCurLevel
                             : (CurIndScene >= 0 && CurIndScene < int(arrScenes.size()))
                                 ? arrScenes[size_t(CurIndScene)]
                                 : std::string();
    if (!name.empty())
        world().loadScene(name);
    co_await px::endOfFrame();
    startPicBlackActive();
    setAlpha(1.0f);
    for (int i = 0; i < kHoldFrames; ++i)
        co_await px::endOfFrame();
    hideClock();
    while (alpha_ > 0.0f) {
        setAlpha(alpha_ - kAlphaStep);
        co_await px::endOfFrame();
    }
    // The kept object itself stays active (its pictures are off): deactivating it here would
    // stop this very routine from inside.
    isFading = false;
    endAction();
}

void ClassFade::setAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    if (px::UIImage* black = picBlack.get())
        black->color.a = alpha_;
}

void ClassFade::startAction() {
    startPicBlackActive();
    setAlpha(0.0f);
}

void ClassFade::startPicBlackActive() {
    if (px::UIImage* black = picBlack.get())
        black->object()->setActive(true);
}

void ClassFade::endAction() {
    if (px::UIImage* black = picBlack.get())
        black->object()->setActive(false);
    hideClock();
}

void ClassFade::showClock() {
    setAlpha(1.0f);
    if (px::Object* clock = picClock.get())
        clock->setActive(true);
}

void ClassFade::hideClock() {
    if (px::Object* clock = picClock.get())
        clock->setActive(false);
}
