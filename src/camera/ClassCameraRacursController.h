#pragma once
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

// The running angle of the level's towers, in steps of 45 degrees, turned into a camera pose
// taken from a few authored base poses and mirrored as the angle and the side require.
class ClassCameraRacursController : public px::Behaviour {
    PX_BEHAVIOUR(ClassCameraRacursController, px::Behaviour)
public:
    static const std::string SIDE_LEFT;
    static const std::string SIDE_RIGHT;

    static ClassCameraRacursController* Instance;

    px::Handle<px::Object> transReturn;  // the output pose, rewritten by each request
    px::Handle<px::Object> baza_0F;
    px::Handle<px::Object> baza_0B;
    px::Handle<px::Object> baza_45;
    px::Handle<px::Object> baza_90;
    px::Handle<px::Object> baza_135;
    px::Handle<px::Object> baza_180F;
    px::Handle<px::Object> baza_180B;
    px::Handle<px::Object> selectedBaza;
    int currentAngel = 0;

    void awake() override;
    void onDestroy() override;

    // The hero's eight camera poses in the order output, 0-front, 0-back, 45, 90, 135,
    // 180-front, 180-back.
    void activate(const std::vector<px::Handle<px::Object>>& arrRacursCams);
    // Adds the turn to the running angle and returns the output pose for it (null before
    // activate). A turn that is not a finite number of int range leaves the angle as it was.
    px::Object* getCameraRacurs(float addToRotate, const std::string& Const_side);

    // The running angle after one turn is added: the six angles past a half turn each way are
    // brought back within it (225 is -135, -270 is 90); every other value stays.
    static int normaliseAngel(int angle);
};
