#include "scenario/ClassSelectCamModeLookToHero.h"

#include "camera/ClassCamera.h"

PX_REGISTER(ClassSelectCamModeLookToHero) {
    PX_FIELD(isCamUp);
    PX_FIELD(isCamDown);
    PX_FIELD(isCamIntro);
    PX_FIELD(isCamIntroD);
    PX_FIELD(isCamIntroL);
}

// Each flag set applies its framing in turn, so the last one set is the one that stays.
void ClassSelectCamModeLookToHero::autoModeCamLookToHero(float addDopY) {
    ClassCamera* cam = ClassCamera::Camera;
    if (!cam)
        return;
    if (isCamUp)
        cam->setUpMode(addDopY, 0.0f, false);
    if (isCamDown)
        cam->setDownMode(addDopY, 0.0f, false);
    if (isCamIntro)
        cam->setIntroMode(addDopY, true);
    if (isCamIntroD)
        cam->setIntroDMode(addDopY, true);
    if (isCamIntroL)
        cam->setIntroLookHouseMode();
}
