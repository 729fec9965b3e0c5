/*
 * Switches a selector house between its closed, open and won looks and drives the level icons
 * below it. The three public modes choose a lamp state, a foundation colour and a floor material,
 * and setMode applies them. The icons are looked up anew on each call, so init has to number them
 * before they are shown.
 */
#include "scenario/ClassStenaAndEtazhi.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "ui/ClassLevelInSelector.h"

PX_REGISTER(ClassStenaAndEtazhi) {
    PX_FIELD(stena);
    PX_FIELD(lamp);
    PX_FIELD(arrMat);
    PX_FIELD(renderFundament);
    PX_FIELD(renderEtazh);
    PX_FIELD(closeMat);
    PX_FIELD(colorFundamentOpen);
    PX_OP(setCloseMode);
    PX_OP(setOpenMode);
    PX_OP(setWinMode);
}

void ClassStenaAndEtazhi::init(int numHouse) {
    int i = 0;
    for (ClassLevelInSelector* icon :
         object()->getBehavioursInChildren<ClassLevelInSelector>(true)) {
        // For house 2 the first icon gets 20 + 0 - 9 = 11 and the tenth 20 + 9 - 9 = 20, so the
        // numbers follow the order in which the icons are found.
        icon->init(numHouse * 10 + i - 9);
        icon->hide();
        ++i;
    }
}

void ClassStenaAndEtazhi::showLevelIcons(int /*startLevel*/, bool isHouseWinFull) {
    for (ClassLevelInSelector* icon : object()->getBehavioursInChildren<ClassLevelInSelector>(true))
        icon->show(isHouseWinFull);
}

void ClassStenaAndEtazhi::hideLevelIcons() {
    for (ClassLevelInSelector* icon : object()->getBehavioursInChildren<ClassLevelInSelector>(true))
        icon->hide();
}

void ClassStenaAndEtazhi::setCloseMode() {
    setMode(false, glm::vec4(1.0f), closeMat);
}

void ClassStenaAndEtazhi::setOpenMode(int numIcon) {
    // numIcon counts from 1, so material 1 is arrMat[0]. A number outside the list leaves the
    // house looking as it did.
    if (numIcon < 1 || numIcon > int(arrMat.size())) {
        px::logWarning("ClassStenaAndEtazhi", "setOpenMode", "numIcon", numIcon, "problem",
                       "no material for the house");
        return;
    }
    setMode(false, colorFundamentOpen, arrMat[size_t(numIcon - 1)]);
}

void ClassStenaAndEtazhi::setWinMode(int numIcon) {
    if (numIcon < 1 || numIcon > int(arrMat.size())) {
        px::logWarning("ClassStenaAndEtazhi", "setWinMode", "numIcon", numIcon, "problem",
                       "no material for the house");
        return;
    }
    setMode(true, colorFundamentOpen, arrMat[size_t(numIcon - 1)]);
}

void ClassStenaAndEtazhi::setMode(bool isLampOn, const glm::vec4& fundament,
                                  const px::Material& etazh) {
    // Each part is optional: an empty handle skips that part and the others still change.
    if (px::Object* l = lamp.get())
        l->setActive(isLampOn);
    if (px::MeshRenderer* renderer = renderFundament.get())
        renderer->setColor(0, fundament);
    if (px::MeshRenderer* renderer = renderEtazh.get())
        renderer->setMaterial(1, etazh);
}
