#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "generation/StructJumperSettings.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"

namespace px {
class WorldText;
}
class ClassCreatorTrubsRnd;
class ClassSound;

// The platform a level's track stands on: a yellow plate, a railing up the track, a roller that
// shows the turn and the track's creator below it. When the hero reaches it, it builds its
// track and turns by endRotation so that the track faces the camera's new angle.
class ClassTrubaJumper : public px::Behaviour {
    PX_BEHAVIOUR(ClassTrubaJumper, px::Behaviour)
public:
    static constexpr int kStepsBeforeTurn = 20;
    static constexpr int kStepsBeforeFlash = 20;

    StructJumperSettings settings;
    px::Handle<px::WorldText> textHeight;
    px::Handle<px::Object> yelow;
    px::Handle<px::Object> rolic;
    float speedRotate = 1.0f;
    float globalAngel = 0.0f;
    float deltaXpos = 0.0f;
    float deltaYScale = 0.0f;
    float globalRotatingResult = 0.0f;
    glm::vec3 endRotation{0.0f};
    bool isRevers = false;
    bool isNeedTrackTrubaRotate180 = false;
    px::Handle<ClassCreatorTrubsRnd> track;
    px::Callback action;
    px::Handle<px::Object> posEffect;
    px::Handle<ClassSound> soundRotate;
    px::Handle<ClassSound> soundClose;
    px::Handle<ClassSound> soundElectro;
    px::Handle<ClassSound> soundAttle;
    px::Handle<px::Object> perila;
    px::Handle<px::Object> objectActivateOnRotated;
    bool isNotRotateJumper = false;
    std::vector<px::Handle<px::Object>> objectsForDestroy;
    px::Handle<px::Object> startBeton;
    bool isNoPlaceJumperImages = false;

    // Makes the sounds, finds the plate, the roller and the creator (and puts up its
    // placeholder column), and sets the plate and the track aside by half the plate's width,
    // opposite to the turn.
    void init();
    // Builds the track and, 20 fixed steps later, turns; method_in is called when it is over.
    void activate(px::Callback method_in);
    void activateTrack();
    void onEndRotate();
    // Stretches the railing from the plate up the whole track.
    void createPerila();
    void hidePerila();
    // The label reads "Level N" in the player's language and stays hidden until shown.
    void setTextHeight(int height);
    void showTextLevel();
    // Destroys what is only needed until the track is played, and the track's player.
    void removeElemetns();
    void setNotRotateJumper();

    float getDurCam() const;
    bool getIsHorizontal() const;
    bool getIsLookDown() const;
    bool getIsHidePerila() const { return false; }

    // The creator of the track below a jumper object (also in inactive templates).
    static ClassCreatorTrubsRnd* findTrack(const px::Object& jumper);

private:
    void makeSounds();
    void placeImages(px::Object& plate);
    void setAsideByHalfPlate();
    px::Routine waitAndTurn();
    px::Routine waitAndFlash();
    void flash();
    void snapRotation();
    void moveUnderTrackParent();
    static void playSound(const px::Handle<ClassSound>& sound, float volume);

    float perilaAuthoredHeight_ = -1.0f;  // the railing's height before any stretch
};
