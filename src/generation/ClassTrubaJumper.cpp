/*
 * Carries a track's platform through its life: init prepares the plate, sounds and track, activate
 * builds the track and starts a delayed turn, and the end of the turn runs the caller's callback,
 * stretches the railing and moves the platform beside its track. The waits are routines counted in
 * fixed steps, and the tween leads back into onEndRotate. A platform that does not rotate skips
 * the tween but takes the same ending. init must come first, because the later steps rely on the
 * plate, track and sounds it finds.
 */
#include "generation/ClassTrubaJumper.h"

#include <cmath>

#include "camera/ClassCamera.h"
#include "camera/ClassEffectManager.h"
#include "core/ClassLocalizeText.h"
#include "core/ClassSound.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WorldText.h"

PX_REGISTER(ClassTrubaJumper) {
    PX_FIELD(settings);
    PX_FIELD(textHeight);
    PX_FIELD(yelow);
    PX_FIELD(rolic);
    PX_FIELD(speedRotate);
    PX_FIELD(globalAngel);
    PX_FIELD(deltaXpos);
    PX_FIELD(deltaYScale);
    PX_FIELD(globalRotatingResult);
    PX_FIELD(endRotation);
    PX_FIELD(isRevers);
    PX_FIELD(isNeedTrackTrubaRotate180);
    PX_FIELD(track);
    PX_FIELD(posEffect);
    PX_FIELD(perila);
    PX_FIELD(objectActivateOnRotated);
    PX_FIELD(isNotRotateJumper);
    PX_FIELD(objectsForDestroy);
    PX_FIELD(startBeton);
    PX_FIELD(isNoPlaceJumperImages);
    PX_OP(onEndRotate);
    PX_OP(createPerila);
    PX_OP(hidePerila);
    PX_OP(showTextLevel);
    PX_OP(removeElemetns);
}

namespace {
float signOf(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}
}  // namespace

ClassCreatorTrubsRnd* ClassTrubaJumper::findTrack(const px::Object& jumper) {
    return jumper.getBehaviourInChildren<ClassCreatorTrubsRnd>(true);
}

void ClassTrubaJumper::init() {
    makeSounds();
    // The railing stays hidden until createPerila has stretched it to the track.
    hidePerila();
    if (!yelow.get())
        yelow = object()->findChild("yelow");
    px::Object* plate = yelow.get();
    if (plate && !isNoPlaceJumperImages)
        placeImages(*plate);
    if (!rolic.get())
        rolic = object()->findChild("rolicRotate");
    if (!track.get())
        track = findTrack(*object());
    // The track is prepared before the plate is checked, so a jumper without a plate still gets a
    // usable track. It must also be found before setAsideByHalfPlate, which moves it along with
    // the plate.
    if (ClassCreatorTrubsRnd* creator = track.get())
        creator->init();
    if (!plate)
        return;
    // A plate below the jumper's origin marks a reversed jumper; only then is its height stored in
    // deltaYScale.
    isRevers = plate->localPosition().y < 0.0f;
    setAsideByHalfPlate();
    if (isRevers)
        deltaYScale = plate->localScale().y;
}

void ClassTrubaJumper::makeSounds() {
    // One sound stands for all four, so a repeated init does not create a second set.
    if (soundRotate.isSet())
        return;
    soundRotate = ClassSound::GetSoundObject("mechanizm", object(), false);
    soundClose = ClassSound::GetSoundObject("metal", object(), false);
    soundElectro = ClassSound::GetSoundObject("explosion008", object(), false);
    soundAttle = ClassSound::GetSoundObject("attle", object(), false);
}

void ClassTrubaJumper::placeImages(px::Object& plate) {
    if (plate.findChild("jumperImages"))
        return;
    // The clone is given the name that the check above looks for, so a repeated init adds no
    // second set of images.
    if (px::Object* images = world().cloneTemplate("templates/jumperImages", &plate))
        images->setName("jumperImages");
}

// The turn pivots about the plate's edge on the side it turns away from, so the plate and the
// track move by half the plate's width the other way.
void ClassTrubaJumper::setAsideByHalfPlate() {
    // The plate is used without a null check; init returns early when there is none.
    px::Object* plate = yelow.get();
    px::Object* trackObject = track.get() ? track->object() : nullptr;
    const float halfWidth = plate->localScale().x / 2.0f;
    if (endRotation.x != 0.0f) {
        const float z = -(signOf(endRotation.x) * halfWidth);
        deltaXpos = 0.0f;
        glm::vec3 p = plate->localPosition();
        plate->setLocalPosition({p.x, p.y, z});
        if (trackObject) {
            glm::vec3 t = trackObject->localPosition();
            trackObject->setLocalPosition({t.x, t.y, z});
        }
    } else if (endRotation.z != 0.0f) {
        // For endRotation.z = 90 and a plate 2 wide, x is 1 and deltaXpos is -1. A turn about x
        // shifts along z instead and leaves deltaXpos at 0; when both are set, x wins.
        const float x = signOf(endRotation.z) * halfWidth;
        deltaXpos = -x;
        glm::vec3 p = plate->localPosition();
        plate->setLocalPosition({x, p.y, p.z});
        if (trackObject) {
            glm::vec3 t = trackObject->localPosition();
            trackObject->setLocalPosition({x, t.y, t.z});
        }
        // The quarter turn is added to the roller's present angle, while the positions above are
        // set outright, so running this again would turn the roller further.
        if (px::Object* roller = rolic.get())
            roller->setLocalEulerAngles(roller->localEulerAngles() + glm::vec3(0.0f, 90.0f, 0.0f));
    }
}

void ClassTrubaJumper::activate(px::Callback method_in) {
    action = std::move(method_in);
    // The vector's length gives the size of a turn about one axis whatever its sign: (0, 0, -90)
    // gives 90. Any other size, such as 180, keeps the speedRotate already set.
    const int turn = int(std::lround(glm::length(endRotation)));
    if (turn == 90)
        speedRotate = 0.6f;
    else if (turn == 45)
        speedRotate = 0.3f;
    else if (turn == 135)
        speedRotate = 1.0f;
    activateTrack();
    startRoutine(waitAndTurn());
}

void ClassTrubaJumper::activateTrack() {
    ClassCreatorTrubsRnd* creator = track.get();
    if (!creator) {
        px::logWarning("ClassTrubaJumper", "activateTrack", "jumper", object()->name(), "problem",
                       "no track below the jumper");
        return;
    }
    creator->object()->setActive(true);
    creator->activate(isNeedTrackTrubaRotate180);
}

px::Routine ClassTrubaJumper::waitAndTurn() {
    // The flag is read after the wait, so a setNotRotateJumper made during these steps still
    // cancels the turn.
    for (int i = 0; i < kStepsBeforeTurn; ++i)
        co_await px::nextFixedStep();
    if (isNotRotateJumper) {
        onEndRotate();
        co_return;
    }
    px::Tweens::rotateLocalBy(
        object(), endRotation, speedRotate,
        {.ease = px::Ease::InCubic, .onComplete = {this, &ClassTrubaJumper::onEndRotate}});
    playSound(soundRotate, 0.5f);
    playSound(soundAttle, 1.0f);
}

void ClassTrubaJumper::onEndRotate() {
    if (!isNotRotateJumper) {
        if (ClassSound* s = soundRotate.get())
            s->stop();
        playSound(soundClose, 0.9f);
        startRoutine(waitAndFlash());
    }
    // The order matters: the callback finds the angles already rounded, and the railing and the
    // move come after it, so they use whatever height and parent the callback leaves the track
    // with. The flash runs on its own routine and holds none of this up.
    snapRotation();
    action();
    createPerila();
    moveUnderTrackParent();
}

px::Routine ClassTrubaJumper::waitAndFlash() {
    for (int i = 0; i < kStepsBeforeFlash; ++i)
        co_await px::nextFixedStep();
    flash();
}

// Each part is optional: a missing camera, effect manager, effect position or object to activate
// skips only its own step.
void ClassTrubaJumper::flash() {
    playSound(soundElectro, 1.0f);
    if (px::Object* shown = objectActivateOnRotated.get())
        shown->setActive(true);
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->startShock();
    if (ClassEffectManager* effects = ClassEffectManager::GetI()) {
        if (const px::Object* at = posEffect.get())
            ClassEffectManager::PlayEffect(effects->plasmaExplosion.get(), nullptr, at->position(),
                                           true);
        ClassEffectManager::PlayAnim(effects->blueLight.get(), effects->object(),
                                     object()->position());
    }
}

void ClassTrubaJumper::snapRotation() {
    // Clears the small fractions a tween can leave, such as 89.9998 for 90, which the jumper's
    // children would otherwise inherit. Angles meant to be fractional would be rounded too.
    const glm::vec3 e = object()->localEulerAngles();
    object()->setLocalEulerAngles({std::round(e.x), std::round(e.y), std::round(e.z)});
}

// The jumper goes beside its track, just before it among the column's objects. A track still
// below the jumper (the first one, before it joins the column) leaves the jumper where it is.
void ClassTrubaJumper::moveUnderTrackParent() {
    ClassCreatorTrubsRnd* creator = track.get();
    px::Object* parent = creator ? creator->object()->parent() : nullptr;
    // A parent that is the jumper itself or lies below it is refused, since moving the jumper
    // there would make the tree a loop.
    if (!parent || parent == object() || parent->isChildOf(object()))
        return;
    object()->setParent(parent, true);
    // The count includes the jumper by now: with five children it gets index 3, next to last. That
    // is just before the track only while the track is the last child.
    object()->setSiblingIndex(int(parent->childCount()) - 2);
}

void ClassTrubaJumper::createPerila() {
    px::Object* railing = perila.get();
    px::Object* plate = yelow.get();
    ClassCreatorTrubsRnd* creator = track.get();
    if (!railing || !plate || !creator)
        return;
    railing->setActive(true);
    const float a = plate->localScale().y;
    const float b = creator->needHeight;
    // The railing changes parent three times, keeping its place in the world: beside the plate, so
    // that its scale is in the plate's units; under the track, so that its height is set in the
    // track's coordinates; and finally under the jumper, so that it moves with it.
    railing->setParent(plate->parent(), true);
    glm::vec3 s = railing->localScale();
    // Stretched from its authored height every time: the first jumper is stretched twice (when
    // its turn ends and when the hero is placed), and must not grow twice as long.
    if (perilaAuthoredHeight_ < 0.0f)
        perilaAuthoredHeight_ = s.y;
    // With an authored height of 0.5, a plate 1 high and a track of 20, the scale is 21.5 and the
    // centre below comes to 21 / 2 - 1 / 2 = 10, the middle of the track.
    railing->setLocalScale({s.x, perilaAuthoredHeight_ + a + b, s.z});
    railing->setParent(creator->object(), true);
    glm::vec3 p = railing->localPosition();
    railing->setLocalPosition({p.x, (a + b) / 2.0f - a / 2.0f, p.z});
    railing->setParent(object(), true);
}

void ClassTrubaJumper::hidePerila() {
    if (px::Object* railing = perila.get())
        railing->setActive(false);
}

void ClassTrubaJumper::setTextHeight(int height) {
    px::WorldText* label = textHeight.get();
    if (!label)
        return;
    label->setText(ClassLocalizeText::GetText("Level") + " " + std::to_string(height));
    label->object()->setActive(false);
}

void ClassTrubaJumper::showTextLevel() {
    px::WorldText* label = textHeight.get();
    if (!label)
        return;
    // The label's present alpha becomes the target of the fade, so it must be at its full value
    // when this is called.
    const float alpha = label->color.a;
    label->color.a = 0.0f;
    label->object()->setActive(true);
    px::Tweens::alpha(label, alpha, 2.0f);
}

void ClassTrubaJumper::removeElemetns() {
    for (const px::Handle<px::Object>& h : objectsForDestroy)
        if (px::Object* o = h.get())
            world().destroy(o);
    // Emptying the list makes a second call harmless for these objects.
    objectsForDestroy.clear();
    if (ClassCreatorTrubsRnd* creator = track.get())
        creator->removePlayer();
}

void ClassTrubaJumper::setNotRotateJumper() {
    isNotRotateJumper = true;
    if (px::Object* roller = rolic.get())
        roller->setActive(false);
}

float ClassTrubaJumper::getDurCam() const {
    // Rounding before the switch lets an angle that is slightly off, such as 89.7, still count as
    // 90; the sign is dropped, so both directions share a duration.
    switch (int(std::lround(std::fabs(globalRotatingResult)))) {
        case 180:
            return 4.0f;
        case 90:
            return 8.0f;
        case 135:
            return 3.0f;
        case 45:
            return 5.0f;
        default:
            return 3.0f;
    }
}

bool ClassTrubaJumper::getIsHorizontal() const {
    // Compared exactly, without the rounding used in getDurCam: 90 and -90 count, 90.2 does not.
    return std::fabs(globalRotatingResult) == 90.0f;
}

bool ClassTrubaJumper::getIsLookDown() const {
    return std::fabs(globalRotatingResult) > 90.0f;
}

void ClassTrubaJumper::playSound(const px::Handle<ClassSound>& sound, float volume) {
    if (ClassSound* s = sound.get())
        s->play(volume, false, false, 0);
}
