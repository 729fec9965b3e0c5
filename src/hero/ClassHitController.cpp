#include "hero/ClassHitController.h"

#include <algorithm>

#include "hero/ClassHeroGameAnimations.h"
#include "track/ClassFishka.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassHitController) {}

void ClassHitController::testHitObject(ClassTruba* hitTruba,
                                       const std::vector<px::Handle<ClassFishka>>& arrHitFishka) {
    ClassHeroGameAnimations* h = getHero();
    // An item reported several times during one search is touched once: a first-aid kit or a
    // star must not count twice for one grab.
    std::vector<px::Handle<ClassFishka>> touched;
    for (const px::Handle<ClassFishka>& item : arrHitFishka) {
        if (std::find(touched.begin(), touched.end(), item) != touched.end())
            continue;
        touched.push_back(item);
        if (ClassFishka* f = item.get())
            f->heroTouched(h, object());
    }
    if (hitTruba)
        hitTruba->triggerHeroEnter(h);
}
