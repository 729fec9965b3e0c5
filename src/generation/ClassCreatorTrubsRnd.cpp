/*
 * Builds one tower of pipes and fits out what stands on it. activate plans the changes of settings
 * and runs startCreate, which registers the pre-placed pipes, stacks random ones and closes the
 * tower with the concrete pipe. Each pipe passes through prepareTruba, which appends it to
 * arrCreatedTrubs and moves higestYPos, the base of the next one. The finishing steps then rework
 * that list, and one fixed step later most pipes are hidden and the track is announced. Later
 * calls swap pipes in place, switch sounds or settle the whole track in its jumper.
 */
#include "generation/ClassCreatorTrubsRnd.h"

#include <cmath>

#include "camera/ClassCameraRacursController.h"
#include "camera/ClassEffectManager.h"
#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorFishkasRnd.h"
#include "generation/ClassOneTrack.h"
#include "generation/PipeKind.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/physics/Collider.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "scenario/ClassLevelPlayer.h"
#include "track/ClassActionProtector.h"
#include "track/ClassBeton.h"
#include "track/ClassFire.h"
#include "track/ClassFishka.h"
#include "track/ClassLazer.h"
#include "track/ClassPila.h"
#include "track/ClassPruzhina.h"
#include "track/ClassRedBlack.h"
#include "track/ClassShell.h"
#include "track/ClassSteklo.h"
#include "track/ClassTarakan.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassCreatorTrubsRnd) {
    PX_FIELD(creatorFishkasRnd);
    PX_FIELD(forcePruzhina);
    PX_FIELD(isNeedBalkaForBeton);
    PX_FIELD(isTutorial);
    PX_FIELD(isHole);
    PX_FIELD(isHouse);
    PX_FIELD(isCreateFinishTruba);
    PX_FIELD(isBetonMove);
    PX_FIELD(isAllowMoveBetonWithLazer);
    PX_FIELD(isRedToSafe);
    PX_FIELD(isTarakanStaticOnRed);
    PX_FIELD(isTarakanStaticOnBeton);
    PX_FIELD(stepMoveBeton);
    PX_FIELD(speedMoveBeton);
    PX_FIELD(koefSpeedPila);
    PX_FIELD(zazorF);
    PX_FIELD(timeRed);
    PX_FIELD(timeBlack);
    PX_FIELD(koefPilaWay);
    PX_FIELD(kStekloTarakanSpeed);
    PX_FIELD(fireLenghtPilahtWay);
    PX_FIELD(speedAnimFire);
    PX_FIELD(deltaYPosEffect);
    PX_FIELD(lazerForReplace);
    PX_OP(removePlayer);
}

void ClassCreatorTrubsRnd::findContainer() {
    if (TRUBA.get())
        return;
    ClassOneTrack* track = object()->getBehaviourInChildren<ClassOneTrack>(true);
    TRUBA = track ? track->object() : nullptr;
}

void ClassCreatorTrubsRnd::init() {
    makeSounds();
    findContainer();
    findPlayer();
    px::Object* container = TRUBA.get();
    // A second call finds the column already standing and adds no other.
    if (!container || tempBeton.get())
        return;
    float bottom = 0.0f;
    if (container->childCount() > 0) {
        const px::Object* last = container->children().back();
        // Pipes have their origin in the middle, so the top is the centre plus half the height. A
        // last pipe at 3 with height 2 ends at 4; with needHeight 20 the column is then 16 high
        // and centred at 12.
        bottom = last->localPosition().y + last->localScale().y * 0.5f;
    }
    const float height = needHeight - bottom;
    // A track without a fixed height (or whose pipes already reach it) has nothing to stand for.
    if (!(height > 0.0f))
        return;
    px::Object* column = world().cloneTemplate(betonTruba.path, container);
    if (!column)
        return;
    const glm::vec3 scale = column->localScale();
    column->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    column->setLocalScale({scale.x, height, scale.z});
    column->setLocalPosition({0.0f, bottom + height * 0.5f, 0.0f});
    column->setName("tempBeton");
    // The column leaves the container because removeTrubs destroys the container and then shows
    // this column in its place.
    column->setParent(container->parent(), true);
    tempBeton = column;
}

void ClassCreatorTrubsRnd::makeSounds() {
    if (soundRotate.isSet())
        return;
    soundRotate = ClassSound::GetSoundObject("mechanizm", object(), false);
    soundClose = ClassSound::GetSoundObject("metal", object(), false);
    soundElectro = ClassSound::GetSoundObject("explosion008", object(), false);
    soundAttle = ClassSound::GetSoundObject("attle", object(), false);
}

// The track's template holds its player, active or not yet.
void ClassCreatorTrubsRnd::findPlayer() {
    if (player.isSet())
        return;
    player = object()->getBehaviourInChildren<ClassLevelPlayer>(true);
}

void ClassCreatorTrubsRnd::removePlayer() {
    if (ClassLevelPlayer* p = player.get())
        world().destroy(p->object());
}

void ClassCreatorTrubsRnd::activate(bool isNeedTrubaRotate) {
    // The reseed comes before the base activation, which already draws the start steps of the pipe
    // kinds; drawn earlier, they would depend on whatever used the generator before.
    px::Random::reseedGeneration(px::AppConfig::current().seed, numLevel, object()->name());
    Super::activate(isNeedTrubaRotate);
    // The placeholder has to be hidden before startCreate, whose search for active pipes would
    // otherwise take it for a pre-placed one.
    if (px::Object* column = tempBeton.get())
        column->setActive(false);
    // The switch heights must be known before building starts, since createTrubaOnUp compares each
    // new pipe's top with the first of them.
    planNextAlgoritms();
    startCreate();
    if (isNeedTrubaRotate)
        if (px::Object* container = TRUBA.get())
            container->setLocalEulerAngles({0, 180, 0});
}

// A mixed track of N parts switches settings at every N-th of its height. The heights are
// counted (k times the part), never summed, so float error cannot add a height with no
// creator behind it.
void ClassCreatorTrubsRnd::planNextAlgoritms() {
    const size_t parts = tracksNewAlgoritm.size();
    if (parts == 0)
        return;
    // With needHeight 90 and three creators the part is 30, giving switches at 30 and 60. Dropping
    // the first creator leaves two, one for each height. A track without a height gets no
    // switches.
    const float part = needHeight / float(parts);
    if (part < needHeight)
        for (size_t k = 1; k < parts; ++k)
            arrHeightAddNextAlgoritm.push_back(part * float(k));
    // The first creator is the template of this very track.
    tracksNewAlgoritm.erase(tracksNewAlgoritm.begin());
}

void ClassCreatorTrubsRnd::startCreate() {
    findContainer();
    isBuildStopped_ = false;
    // The item kinds draw their first steps before any pipe exists, because pipes receive their
    // items while the tower is still growing.
    if (ClassCreatorFishkasRnd* placer = creatorFishkasRnd.get())
        placer->calculateStartStep();
    registerPreplacedTrubs();
    // A track without a fixed height keeps just its pre-placed pipes: nothing is generated,
    // closed, hidden or announced.
    if (needHeight > 0.0f) {
        // Each turn adds one pipe of positive height or ends the loop; the count is capped.
        while (!needCreateNewTrubaOnUp(nullptr)) {
        }
        createLastBeton();
        if (isCreateFinishTruba)
            createFinishTruba();
    }
    setUpTarakans();
    if (needHeight > 0.0f)
        startRoutine(waitHideAllTrubs());
}

// The cockroaches learn whether they may walk on their pipe, and between which items, once
// every pipe and item of the tower is in place.
void ClassCreatorTrubsRnd::setUpTarakans() {
    for (ClassTarakan* tarakan : object()->getBehavioursInChildren<ClassTarakan>()) {
        tarakan->setStaticOrDynamic(isTarakanStaticOnRed, isTarakanStaticOnBeton);
        tarakan->calculateLimitsOnStart();
    }
    finishBuild();
}

// The pre-placed pipes: every active pipe below the creator that is not scenery, in hierarchy
// order (the placeholder column is hidden by now). A pipe object counts once, whatever number
// of pipe behaviours it carries.
void ClassCreatorTrubsRnd::registerPreplacedTrubs() {
    const px::Object* lastObject = nullptr;
    for (ClassTruba* behaviour : object()->getBehavioursInChildren<ClassTruba>(false)) {
        if (behaviour->object() == lastObject)
            continue;
        lastObject = behaviour->object();
        ClassTruba* truba = pipeKindOf(*behaviour->object());
        if (truba && !truba->isOutFormArray)
            needCreateNewTrubaOnUp(truba);
    }
}

// The result tells the loop in startCreate whether to end. A given pipe is only registered, which
// never ends it; with nullptr the answer comes from the attempt to make a random pipe.
bool ClassCreatorTrubsRnd::needCreateNewTrubaOnUp(ClassTruba* nextTruba) {
    if (!nextTruba)
        return createTrubaOnUp();
    nextTruba->isFirstOnLevel = true;
    prepareTruba(*nextTruba);
    return false;
}

// Adds one random pipe and gives false, or gives true when the tower is ready to be closed. The
// kind is booked before its height is known to fit, so the kind that ends the tower has still used
// its turn.
bool ClassCreatorTrubsRnd::createTrubaOnUp() {
    if (isBuildStopped_)
        return true;
    if (arrCreatedTrubs.size() >= kMaxTrubsPerBuild)
        return stopBuild("the tower has the most pipes one build makes", "");
    StructTruba* record = getStructNextTruba();
    if (!record)
        return stopBuild("no pipe kind may be chosen", "");
    const float height =
        record->currentSize > 0.0f ? record->currentSize : templateHeight(record->truba);
    if (!(height > 0.0f) || !std::isfinite(height))
        return stopBuild("the pipe kind has no height", record->truba.path);
    // Generated pipes may not reach into the top kTopGap of the tower; createLastBeton fills
    // whatever remains. A pipe that would is simply not made, and no lower kind is tried instead.
    const float top = higestYPos + height;
    if (needHeight > 0.0f && top > needHeight - kTopGap)
        return true;
    // Tested before cloning, so that a kind with no step number to draw does not leave an
    // unregistered pipe in the scene.
    if (!record->controllRandomFishkaStep.hasNumbers())
        return stopBuild("the item step range holds no number", record->truba.path);
    ClassTruba* truba = cloneTruba(record->truba, height, higestYPos + height * 0.5f);
    if (!truba)
        return stopBuild("the pipe template cannot be cloned", record->truba.path);
    const int fishkaStep = record->getRndFisklaStep();
    // A drawn step of 0 or less leaves the pipe with the value from its own template.
    if (fishkaStep > 0)
        truba->stepsForFishkas = fishkaStep;
    // Noted before a possible switch of tables, because the pipe follows the kind it was made
    // from.
    const bool isAllowAddFishka = record->isAllowAddFishka;
    // Reaching the height is not enough; the switch waits for a pipe that isSwitchingTruba
    // accepts. With a switch at 30, a red pipe ending at 31 passes under the old settings and a
    // still concrete pipe ending at 34 brings the new ones. It comes before prepareTruba and the
    // item placing, so this pipe already gets its items from the new table.
    if (!arrHeightAddNextAlgoritm.empty() && top >= arrHeightAddNextAlgoritm.front() &&
        isSwitchingTruba(*truba))
        activateNextAlgoritm();
    prepareTruba(*truba);
    if (isAllowAddFishka)
        if (ClassCreatorFishkasRnd* placer = creatorFishkasRnd.get())
            placer->createFishkas(truba);
    return false;
}

bool ClassCreatorTrubsRnd::stopBuild(const char* problem, const std::string& truba) {
    // Only the first problem of a build is logged. The flag then makes further attempts end at
    // once until startCreate clears it.
    if (!isBuildStopped_)
        px::logError("ClassCreatorTrubsRnd", "createTrubaOnUp", "name", object()->name(), "truba",
                     truba.empty() ? "-" : truba, "higestYPos", higestYPos, "problem", problem,
                     "then", "the build stops: the last concrete pipe ends the tower");
    isBuildStopped_ = true;
    return true;
}

void ClassCreatorTrubsRnd::createLastBeton() {
    // The last pipe takes exactly the height that is left: with needHeight 50 and higestYPos 44 it
    // is 6 high, centred at 47 and ends at 50.
    const float height = needHeight - higestYPos;
    if (!(height > 0.0f)) {
        px::logError("ClassCreatorTrubsRnd", "createLastBeton", "name", object()->name(),
                     "needHeight", needHeight, "higestYPos", higestYPos, "problem",
                     "the pre-placed pipes reach the tower's height: no last pipe");
        return;
    }
    ClassTruba* truba = cloneTruba(betonTruba, height, higestYPos + height * 0.5f);
    if (!truba)
        return;
    prepareTruba(*truba);
    if (ClassCreatorFishkasRnd* placer = creatorFishkasRnd.get())
        placer->createFishkas(truba, true);
}

// The finish pipe keeps its template's height and starts at higestYPos, so it comes on top of
// needHeight instead of being fitted into it.
void ClassCreatorTrubsRnd::createFinishTruba() {
    const float height = templateHeight(prefabfinishTruba);
    if (!(height > 0.0f)) {
        px::logError("ClassCreatorTrubsRnd", "createFinishTruba", "prefabfinishTruba",
                     prefabfinishTruba.path, "problem", "no finish pipe template with a height");
        return;
    }
    if (ClassTruba* truba = cloneTruba(prefabfinishTruba, height, higestYPos + height * 0.5f))
        prepareTruba(*truba);
}

bool ClassCreatorTrubsRnd::isSwitchingTruba(const ClassTruba& truba) const {
    // A concrete pipe in move mode does not bring a switch, so the settings change on one that
    // stands still.
    if (truba.type()->isA(ClassBeton::staticType()))
        return !truba.isMoveMode;
    return truba.type()->isA(ClassPruzhina::staticType());
}

void ClassCreatorTrubsRnd::activateNextAlgoritm() {
    if (tracksNewAlgoritm.empty()) {
        arrHeightAddNextAlgoritm.clear();
        return;
    }
    ClassCreatorTrubsRnd* next = tracksNewAlgoritm.front().get();
    // Both lists lose their first entry together, even if the creator turns out to be gone, so
    // that each remaining height stays paired with its own creator.
    tracksNewAlgoritm.erase(tracksNewAlgoritm.begin());
    arrHeightAddNextAlgoritm.erase(arrHeightAddNextAlgoritm.begin());
    if (!next) {
        px::logError("ClassCreatorTrubsRnd", "activateNextAlgoritm", "name", object()->name(),
                     "problem", "the next part's creator is gone; these settings go on");
        return;
    }
    activateAlgoritm(next);
    if (ClassCreatorFishkasRnd* placer = creatorFishkasRnd.get())
        placer->activateNewAlgoritm(next);
    // Lifts are switched on at most once, and a later part without them does not switch them off.
    // The size of the list is the index the current pipe is about to receive: with 12 pipes
    // registered, setBetonMove starts at index 12 and leaves the pipes below alone.
    if (!isBetonMove && next->isBetonMove) {
        isBetonMove = true;
        speedMoveBeton = next->speedMoveBeton;
        stepMoveBeton = next->stepMoveBeton;
        indStartMoveBeton = int(arrCreatedTrubs.size());
    }
}

void ClassCreatorTrubsRnd::prepareTruba(ClassTruba& truba) {
    // The pipe below is looked up before the push, or the new pipe would be handed itself. It is
    // nullptr for the first pipe of the tower.
    ClassTruba* last = arrCreatedTrubs.empty() ? nullptr : arrCreatedTrubs.back().get();
    truba.initOnLevel(last, isNeedBalkaForBeton);
    arrCreatedTrubs.push_back(&truba);
    truba.indInArray = int(arrCreatedTrubs.size()) - 1;
    higestYPos = pipeTopOf(truba);
}

// Makes a pipe without registering it; callers pass it to prepareTruba. The centre is the base
// plus half the height, so a pipe of 4 standing on 10 is given 12. Only the Y scale is replaced,
// the thickness stays the template's.
ClassTruba* ClassCreatorTrubsRnd::cloneTruba(const px::AssetRef& pipeTemplate, float height,
                                             float centre) {
    px::Object* clone = world().cloneTemplate(pipeTemplate.path, parentForNewTruba());
    if (!clone)
        return nullptr;
    ClassTruba* truba = pipeKindOf(*clone);
    if (!truba) {
        px::logError("ClassCreatorTrubsRnd", "cloneTruba", "truba", pipeTemplate.path, "problem",
                     "the template is not a pipe");
        // A clone that is no pipe is removed again, so a failed call leaves nothing in the scene.
        world().destroy(clone);
        return nullptr;
    }
    const glm::vec3 scale = clone->localScale();
    clone->setLocalScale({scale.x, height, scale.z});
    clone->setLocalPosition({0.0f, centre, 0.0f});
    truba->zazorF = zazorF;
    handOverKindSettings(*truba);
    return truba;
}

// What the track's settings say about pipes of some kinds.
void ClassCreatorTrubsRnd::handOverKindSettings(ClassTruba& truba) const {
    if (auto* redBlack = dynamic_cast<ClassRedBlack*>(&truba)) {
        redBlack->timeRed = timeRed;
        redBlack->timeBlack = timeBlack;
    } else if (auto* red = dynamic_cast<ClassRed*>(&truba)) {
        if (isRedToSafe)
            red->stopAnimSafe();
    } else if (auto* glass = dynamic_cast<ClassSteklo*>(&truba)) {
        glass->kStekloTarakanSpeed = kStekloTarakanSpeed;
    }
}

// New pipes go next to the highest one; a tower with no pre-placed pipe starts in the pipe
// container at height 0 (or, lacking even that, on the creator's own object).
px::Object* ClassCreatorTrubsRnd::parentForNewTruba() const {
    if (px::Object* last = getLastTruba())
        return last->parent();
    if (px::Object* container = TRUBA.get())
        return container;
    return object();
}

namespace {
bool isKind(const ClassTruba* truba, const px::TypeInfo* kind) {
    return truba && truba->type()->isA(kind);
}
}  // namespace

void ClassCreatorTrubsRnd::finishBuild() {
    // The order matters here. Lasers beside fire turn into concrete before setBetonMove looks for
    // red ends and lifts, so it sees the final kinds. pilaStopIfFire comes after setPilaWays,
    // which would otherwise overwrite its shorter ways.
    if (needHeight > 0.0f)
        hideShellsWhileShielded();
    setFireSpeed();
    setPilaWays();
    createBetonNearFire();
    if (isBetonMove)
        setBetonMove();
    pilaStopIfFire();
}

// A hero who already wears the hand shield finds no shield items on a new tower.
void ClassCreatorTrubsRnd::hideShellsWhileShielded() {
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    ClassHeroGameAnimations* hero = manager ? manager->hero.get() : nullptr;
    ClassActionProtector* shield = hero ? hero->actionHitProtector.get() : nullptr;
    // If the manager, the hero or the shield is not there, the shield items stay as they are.
    if (!shield || !shield->isSelected)
        return;
    for (ClassShell* shell : object()->getBehavioursInChildren<ClassShell>(true))
        shell->object()->setActive(false);
}

void ClassCreatorTrubsRnd::setFireSpeed() {
    for (ClassFire* fire : object()->getBehavioursInChildren<ClassFire>(false))
        fire->speedAnimFire = speedAnimFire;
}

// Saws run shorter on a track with fire.
void ClassCreatorTrubsRnd::setPilaWays() {
    const bool hasFire = object()->getBehaviourInChildren<ClassFire>(false) != nullptr;
    for (ClassPila* pila : object()->getBehavioursInChildren<ClassPila>(false)) {
        pila->lengPilahtWay = hasFire ? kPilaWayWithFire : koefPilaWay;
        // The way is set but the speed is multiplied, so running this twice on the same saws would
        // apply koefSpeedPila twice.
        pila->speed *= koefSpeedPila;
    }
}

// A laser right below or above a fire pipe is too much at once: it becomes concrete.
void ClassCreatorTrubsRnd::createBetonNearFire() {
    for (size_t i = 0; i < arrCreatedTrubs.size(); ++i) {
        if (!isKind(arrCreatedTrubs[i].get(), ClassFire::staticType()))
            continue;
        // At an end of the list the missing neighbour is skipped (i - 1 of 0 wraps past the end).
        for (size_t j : {i - 1, i + 1}) {
            if (j >= arrCreatedTrubs.size())
                continue;
            ClassTruba* laser = arrCreatedTrubs[j].get();
            if (!isKind(laser, ClassLazer::staticType()))
                continue;
            // The laser is destroyed only after its replacement has taken the slot, since the
            // replacement copies its place and size. If that fails, the laser stays. The list
            // keeps its length, so the indices of both loops remain valid.
            if (replaceTrubaAt(j, betonTruba))
                world().destroy(laser->object());
        }
    }
}

// A tall concrete pipe between two red pipes becomes a lift sliding between them; after each
// lift the next stepMoveBeton - 1 pipes are passed over.
void ClassCreatorTrubsRnd::setBetonMove() {
    // Starting at the full step lets the very first pipe be considered. After a lift the counter
    // is 0: with stepMoveBeton 3 the next two pipes raise it to 1 and 2 and are passed over, and
    // the third is looked at again.
    counterStepMoveBeton = stepMoveBeton;
    ClassTruba* lower = nullptr;
    ClassTruba* lift = nullptr;
    for (size_t i = size_t(std::max(0, indStartMoveBeton)); i < arrCreatedTrubs.size(); ++i) {
        ClassTruba* truba = arrCreatedTrubs[i].get();
        ++counterStepMoveBeton;
        if (counterStepMoveBeton < stepMoveBeton || !truba)
            continue;
        // Laser pipes can serve as the ends of a lift's way too, but only when the track allows
        // it.
        const bool isRedLike =
            isKind(truba, ClassRed::staticType()) ||
            (isAllowMoveBetonWithLazer && isKind(truba, ClassLazer::staticType()));
        // The search remembers a lower end, then a lift, and acts on the upper end. Red A, tall
        // concrete B, red C make A lower, B the lift and C upper. A tall concrete pipe with no
        // lower end yet is ignored.
        if (isRedLike) {
            if (!lower) {
                lower = truba;
            } else if (lift) {
                makeMoveSet(*lower, *lift, *truba);
                counterStepMoveBeton = 0;
                lower = lift = nullptr;
            }
        } else if (isKind(truba, ClassBeton::staticType()) &&
                   truba->object()->localScale().y > kMinLiftHeight && !lift) {
            if (lower)
                lift = truba;
        } else {
            // Any other kind, a low concrete pipe or a second tall one breaks the run, and the
            // search needs a new lower end.
            lower = lift = nullptr;
        }
    }
}

void ClassCreatorTrubsRnd::makeMoveSet(ClassTruba& lower, ClassTruba& lift, ClassTruba& upper) {
    upper.removeAllFish();
    lower.removeAllFish();
    // The lower pipe is stretched over the lift's old place, which the lift leaves free as it
    // slides. With the lift from 12 to 16 and the upper pipe from 16 to 18, the lower one gets 16
    // as its new top and the lift may rise to 18.
    lower.changeScaleToUpY(pipeTopOf(lift));
    if (auto* beton = dynamic_cast<ClassBeton*>(&lift))
        beton->setMoveMode(pipeBottomOf(lower), pipeTopOf(upper), speedMoveBeton);
    // Both ends learn the lift and each other, so either can reach the whole set.
    lower.setMoveBeton(&lift);
    upper.setMoveBeton(&lift);
    lower.setRedOverMoveBeton(&upper);
    upper.setRedOverMoveBeton(&lower);
}

// Saws within three pipes of a fire pipe run shorter still; only pipes with three neighbours on
// each side are looked at.
void ClassCreatorTrubsRnd::pilaStopIfFire() {
    const int count = int(arrCreatedTrubs.size());
    // The bounds keep i - d and i + d inside the list, so the lookups below need no test. With a
    // reach of 3 and 10 pipes, i runs from 4 to 5. The count is signed on purpose: in a short
    // tower the upper bound falls below the start and the loop does not run, where an unsigned one
    // would wrap.
    for (int i = kPilaFireReach + 1; i <= count - kPilaFireReach - 2; ++i) {
        ClassTruba* truba = arrCreatedTrubs[size_t(i)].get();
        ClassPila* pila =
            truba ? truba->object()->getBehaviourInChildren<ClassPila>(true) : nullptr;
        if (!pila)
            continue;
        for (int d = 1; d <= kPilaFireReach; ++d)
            if (isKind(arrCreatedTrubs[size_t(i - d)].get(), ClassFire::staticType()) ||
                isKind(arrCreatedTrubs[size_t(i + d)].get(), ClassFire::staticType())) {
                pila->lengPilahtWay = fireLenghtPilahtWay;
                break;
            }
    }
}

// Puts a new pipe into the old one's slot, with the same size, height and score state. The old
// pipe is taken out of the list but not destroyed, that is left to the caller: replaceFire keeps
// it. On failure the result is nullptr and the list is unchanged.
ClassTruba* ClassCreatorTrubsRnd::replaceTrubaAt(size_t index, const px::AssetRef& pipeTemplate) {
    ClassTruba* old = index < arrCreatedTrubs.size() ? arrCreatedTrubs[index].get() : nullptr;
    if (!old)
        return nullptr;
    px::Object* oldObject = old->object();
    px::Object* clone = world().cloneTemplate(pipeTemplate.path, oldObject->parent());
    ClassTruba* truba = clone ? pipeKindOf(*clone) : nullptr;
    if (!truba) {
        px::logError("ClassCreatorTrubsRnd", "replaceTrubaAt", "name", object()->name(), "truba",
                     pipeTemplate.path.empty() ? "-" : pipeTemplate.path, "problem",
                     "the replacement template is not a pipe", "then", "the old pipe stays");
        // The clone may exist without being a pipe; it must not stay behind.
        if (clone)
            world().destroy(clone);
        return nullptr;
    }
    clone->setLocalScale(oldObject->localScale());
    clone->setLocalPosition({0.0f, oldObject->localPosition().y, 0.0f});
    truba->indInArray = old->indInArray;
    truba->isInversCalkulatedScores = old->isInversCalkulatedScores;
    truba->isCalculatedScores = old->isCalculatedScores;
    clone->setSiblingIndex(oldObject->siblingIndex());
    // It is shown or hidden as the old pipe was, so the look around the camera stays right.
    clone->setActive(oldObject->activeSelf());
    truba->initOnLevel(nullptr, false);
    arrCreatedTrubs[index] = truba;
    return truba;
}

void ClassCreatorTrubsRnd::replaceAndDestroyAt(size_t index) {
    // The index must lie inside the list. The old pipe is fetched first because the replacement
    // overwrites its slot.
    ClassTruba* old = arrCreatedTrubs[index].get();
    if (old && replaceTrubaAt(index, lazerForReplace))
        world().destroy(old->object());
}

void ClassCreatorTrubsRnd::continueMoveBeton() {
    for (const px::Handle<ClassTruba>& handle : arrCreatedTrubs)
        if (auto* beton = dynamic_cast<ClassBeton*>(handle.get()); beton && beton->isMovePaused)
            beton->continueMove();
}

void ClassCreatorTrubsRnd::replaceOnLazer(ClassTruba* trubaReplace) {
    if (!trubaReplace)
        return;
    for (size_t i = 0; i < arrCreatedTrubs.size(); ++i)
        if (arrCreatedTrubs[i].get() == trubaReplace) {
            replaceAndDestroyAt(i);
            return;
        }
}

void ClassCreatorTrubsRnd::replaceRedOnBlue(int) {
    for (size_t i = 0; i < arrCreatedTrubs.size(); ++i)
        if (isKind(arrCreatedTrubs[i].get(), ClassRed::staticType()))
            replaceAndDestroyAt(i);
}

void ClassCreatorTrubsRnd::replaceFire() {
    for (size_t i = 0; i < arrCreatedTrubs.size(); ++i) {
        auto* fire = dynamic_cast<ClassFire*>(arrCreatedTrubs[i].get());
        // Unlike the other replacements this one does not destroy the old pipe: the fire leaves
        // the list and is locked.
        if (fire && replaceTrubaAt(i, lazerForReplace))
            fire->setLock();
    }
}

void ClassCreatorTrubsRnd::setAllowSounds() {
    for (ClassFishka* item : object()->getBehavioursInChildren<ClassFishka>(true)) {
        item->isAllowDefouldSounds = true;
        // Hidden items get the permission too, but only those in view start to sound now.
        if (item->object()->activeInHierarchy())
            item->playDefouldSound();
    }
    for (ClassTruba* truba : object()->getBehavioursInChildren<ClassTruba>(true)) {
        truba->isAllowDefouldSounds = true;
        if (truba->object()->activeInHierarchy())
            truba->playDefouldSound();
    }
}

void ClassCreatorTrubsRnd::setLockSounds() {
    for (ClassFishka* item : object()->getBehavioursInChildren<ClassFishka>(true)) {
        item->isAllowDefouldSounds = false;
        // The permission is withdrawn from hidden items as well, while stopping concerns just the
        // ones in view.
        if (item->object()->activeInHierarchy())
            item->stopDefouldSound();
    }
    for (ClassTruba* truba : object()->getBehavioursInChildren<ClassTruba>(true)) {
        truba->isAllowDefouldSounds = false;
        if (truba->object()->activeInHierarchy())
            truba->stopDefouldSound();
    }
}

void ClassCreatorTrubsRnd::setAngelForGradientLight() {
    ClassCameraRacursController* angles = ClassCameraRacursController::Instance;
    if (!angles)
        return;
    for (ClassLightTruba* light : object()->getBehavioursInChildren<ClassLightTruba>(true))
        light->setAngelYForGradient(angles->currentAngel);
}

void ClassCreatorTrubsRnd::rotate() {
    px::Tweens::rotate(object(), object()->eulerAngles() + glm::vec3(0.0f, 180.0f, 0.0f),
                       kRotateSeconds);
}

px::Object* ClassCreatorTrubsRnd::getLastTruba() const {
    // The list runs from bottom to top, so going backwards finds the highest pipe that still
    // exists; entries whose pipe is gone are passed over.
    for (auto it = arrCreatedTrubs.rbegin(); it != arrCreatedTrubs.rend(); ++it)
        if (ClassTruba* truba = it->get())
            return truba->object();
    return nullptr;
}

int ClassCreatorTrubsRnd::countBelow(const std::string& className) const {
    int count = 0;
    // Hidden items count too, so the result does not depend on which pipes are shown at the
    // moment.
    for (ClassFishka* item : object()->getBehavioursInChildren<ClassFishka>(true))
        if (ClassCreatorFishkasRnd::isOfClass(item->type(), className))
            ++count;
    return count;
}

bool ClassCreatorTrubsRnd::getIsGribsExists() const {
    return countBelow("ClassPotolok") > 0;
}

int ClassCreatorTrubsRnd::getTarakanCount() const {
    return countBelow("ClassTarakan");
}

int ClassCreatorTrubsRnd::getPlaceType() const {
    // The first flag that is set wins: a track marked as both hole and house is a hole. One with
    // no flag gives -1.
    if (isHole)
        return ClassSharePrefs::PLACE_HOLE;
    if (isHouse)
        return ClassSharePrefs::PLACE_HOUSE;
    if (isTutorial)
        return ClassSharePrefs::PLACE_TRENNING;
    return -1;
}

void ClassCreatorTrubsRnd::removeTrubs() {
    if (px::Object* container = TRUBA.get())
        world().destroy(container);
    ClassCreatorFishkasRnd* placer = creatorFishkasRnd.get();
    // The placer may sit on the creator's own object, and destroying that would take the creator
    // with it.
    if (placer && placer->object() != object())
        world().destroy(placer->object());
    if (px::Object* column = tempBeton.get()) {
        column->setActive(true);
        // Colliders that are triggers let bodies through; switching that off makes the column
        // solid.
        for (px::Collider* collider : column->getBehaviours<px::Collider>())
            collider->setTrigger(false);
    }
    cam.reset();
    isLookOnTrubs = false;
    arrCreatedTrubs.clear();
    indDownForHide = 0;
    indUpForShow = 0;
}

void ClassCreatorTrubsRnd::addNewAlgoritmsBasedOnTrack(
    std::vector<px::Handle<ClassCreatorTrubsRnd>> list) {
    // The first entry must stand for this very track, because planNextAlgoritms drops it. The list
    // has to be set before activate, which reads it to plan the switch heights.
    tracksNewAlgoritm = std::move(list);
}

px::Routine ClassCreatorTrubsRnd::waitHideAllTrubs() {
    co_await px::nextFixedStep();
    // Only the two lowest pipes stay shown. The notification goes out last, when the pipes are
    // hidden and the look on them has started, so its listeners meet the track in its starting
    // state.
    for (size_t i = 0; i < arrCreatedTrubs.size(); ++i)
        if (ClassTruba* truba = arrCreatedTrubs[i].get())
            truba->object()->setActive(i < 2);
    startLookOnTrubs();
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::LEVEL_TRACK_CREATED, this);
}

void ClassCreatorTrubsRnd::createDeltaPosForEffect(px::Object* parent) {
    px::Object* self = object();
    // The resting place is noted before the shift, since settleBack returns to it.
    startPos = self->localPosition();
    if (parent) {
        px::Object* ownParent = self->parent();
        // The track is hung on the given parent just for the shift, so deltaYPosEffect is added
        // along that parent's axes, and then goes back to its own. Without a parent nothing
        // shifts, but the settle is still played.
        self->setParent(parent, true);
        self->setLocalPosition(self->localPosition() + deltaYPosEffect);
        self->setParent(ownParent, true);
    }
    isNeedDeltaBack = true;
}

// Accepts a callback that must be callable, as it is run without a test. It runs at once if there
// is no shift to undo or the track is not shown; otherwise it waits in action until
// flashAfterSettle has played the flash.
void ClassCreatorTrubsRnd::goOnStartPosInJumper(px::Callback method_in) {
    action = std::move(method_in);
    if (!isNeedDeltaBack) {
        action();
        return;
    }
    // A track that is not shown could never run its settle: it is put back at once, so the
    // caller still hears that it is in place.
    if (!object()->activeInHierarchy()) {
        px::logWarning("ClassCreatorTrubsRnd", "goOnStartPosInJumper", "track", object()->name(),
                       "problem", "the track is not active", "then", "it is put back at once");
        object()->setLocalPosition(startPos);
        action();
        return;
    }
    if (ClassSound* s = soundRotate.get())
        s->play(0.5f, false, false, 0);
    if (ClassSound* s = soundAttle.get())
        s->play(1.0f, false, false, 0);
    startRoutine(settleBack());
}

px::Routine ClassCreatorTrubsRnd::settleBack() {
    co_await px::nextFixedStep();
    // The target is a local position, so the track lands right in its parent even if the parent
    // moves meanwhile. The end of the move leads to onSettledBack, which stops the turning sound
    // and starts flashAfterSettle.
    px::Tweens::moveLocal(
        object(), startPos, kSettleDuration,
        {.ease = px::Ease::InCubic, .onComplete = {this, &ClassCreatorTrubsRnd::onSettledBack}});
}

void ClassCreatorTrubsRnd::onSettledBack() {
    if (ClassSound* s = soundRotate.get())
        s->stop();
    if (ClassSound* s = soundClose.get())
        s->play(0.9f, false, false, 0);
    startRoutine(flashAfterSettle());
}

px::Routine ClassCreatorTrubsRnd::flashAfterSettle() {
    for (int i = 0; i < kStepsBeforeSettleFlash; ++i)
        co_await px::nextFixedStep();
    if (ClassSound* s = soundElectro.get())
        s->play(1.0f, false, false, 0);
    if (ClassEffectManager* effects = ClassEffectManager::GetI()) {
        ClassEffectManager::PlayEffect(effects->plasmaExplosionSingle.get(), nullptr,
                                       object()->position(), false);
        ClassEffectManager::PlayAnim(effects->blueLight.get(), object(), glm::vec3(0.0f));
    }
    // This stands outside the effect test, so the waiting caller is told even when there is no
    // effect manager and no flash.
    action();
}
