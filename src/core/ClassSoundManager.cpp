/*
 * Holds the named sound clips of a scene and plays one at a time on a source of its own. awake
 * publishes the object through GetI and preloads the long clips; from then until onDestroy the
 * static PlayExclusive works through that pointer. Calls made outside that span are silently
 * ignored, so callers need not check for a manager first.
 */
#include "core/ClassSoundManager.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"

// Set by awake and cleared by onDestroy; it does not own the manager.
ClassSoundManager* ClassSoundManager::GetI = nullptr;

// A new clip field has to be added in three places: the header, this list and the copy constructor
// below.
PX_REGISTER(ClassSoundManager) {
    PX_FIELD(ending4);
    PX_FIELD(ending2);
    PX_FIELD(onFinish);
    PX_FIELD(onFinish2);
    PX_FIELD(shipenie);
    PX_FIELD(zw2);
    PX_FIELD(shot);
    PX_FIELD(udushenieKor);
    PX_FIELD(onBrown);
    PX_FIELD(bomb);
    PX_FIELD(upal);
    PX_FIELD(soundscape);
    PX_FIELD(military_rotor);
    PX_FIELD(button_beep);
    PX_FIELD(takeStar2);
    PX_FIELD(explosion008);
    PX_FIELD(getAchi_1);
    PX_FIELD(startRotateElecroRychag);
    PX_FIELD(tarakanDie);
    PX_FIELD(brosok);
    PX_FIELD(select_1);
    PX_FIELD(lightRoofOn);
    PX_FIELD(rocketLaunch);
    PX_FIELD(pilaStandart);
    PX_FIELD(pilaAction);
    PX_FIELD(win);
    PX_FIELD(endingepic2);
    PX_FIELD(trubaMove2);
    PX_FIELD(flame);
    PX_FIELD(counter);
    PX_FIELD(mechanizm);
    PX_FIELD(metal);
    PX_FIELD(plasmaLazer);
    PX_FIELD(take);
    PX_FIELD(light_);
    PX_FIELD(levelUp);
    PX_FIELD(houseOpen);
    PX_FIELD(winLevel);
    PX_FIELD(touchMoveBeton);
    PX_FIELD(hightDone);
    PX_FIELD(musGame);
    PX_FIELD(musBonus4);
    PX_FIELD(bonusTrack);
    PX_FIELD(bugDie);
    PX_FIELD(tresk);
    PX_FIELD(ship);
    PX_FIELD(confirm);
    PX_FIELD(blast);
    PX_FIELD(wrath);
    PX_FIELD(boing);
    PX_FIELD(beeps);
    PX_FIELD(starFly);
    PX_FIELD(achi2);
    PX_FIELD(achi3);
    PX_FIELD(achi4);
    PX_FIELD(achi5);
    PX_FIELD(achi6);
    PX_FIELD(iconGrow);
    PX_FIELD(musLevel100);
    PX_FIELD(attle);
    PX_FIELD(grohot);
}

// The source exists from construction on, so awake and PlayExclusive use source_ without a null
// check.
ClassSoundManager::ClassSoundManager() : source_(std::make_unique<px::AudioSource>()) {}
// Written by hand because a unique_ptr cannot be copied: the copy gets a fresh source and shares
// no playback with the original. For the same reason nothing is copied implicitly, and a clip left
// out of this list would stay empty in the copy.
ClassSoundManager::ClassSoundManager(const ClassSoundManager& other)
    : px::Behaviour(other), source_(std::make_unique<px::AudioSource>()) {
    // Every clip field is a plain name; copy them as they are.
    ending4 = other.ending4;
    ending2 = other.ending2;
    onFinish = other.onFinish;
    onFinish2 = other.onFinish2;
    shipenie = other.shipenie;
    zw2 = other.zw2;
    shot = other.shot;
    udushenieKor = other.udushenieKor;
    onBrown = other.onBrown;
    bomb = other.bomb;
    upal = other.upal;
    soundscape = other.soundscape;
    military_rotor = other.military_rotor;
    button_beep = other.button_beep;
    takeStar2 = other.takeStar2;
    explosion008 = other.explosion008;
    getAchi_1 = other.getAchi_1;
    startRotateElecroRychag = other.startRotateElecroRychag;
    tarakanDie = other.tarakanDie;
    brosok = other.brosok;
    select_1 = other.select_1;
    lightRoofOn = other.lightRoofOn;
    rocketLaunch = other.rocketLaunch;
    pilaStandart = other.pilaStandart;
    pilaAction = other.pilaAction;
    win = other.win;
    endingepic2 = other.endingepic2;
    trubaMove2 = other.trubaMove2;
    flame = other.flame;
    counter = other.counter;
    mechanizm = other.mechanizm;
    metal = other.metal;
    plasmaLazer = other.plasmaLazer;
    take = other.take;
    light_ = other.light_;
    levelUp = other.levelUp;
    houseOpen = other.houseOpen;
    winLevel = other.winLevel;
    touchMoveBeton = other.touchMoveBeton;
    hightDone = other.hightDone;
    musGame = other.musGame;
    musBonus4 = other.musBonus4;
    bonusTrack = other.bonusTrack;
    bugDie = other.bugDie;
    tresk = other.tresk;
    ship = other.ship;
    confirm = other.confirm;
    blast = other.blast;
    wrath = other.wrath;
    boing = other.boing;
    beeps = other.beeps;
    starFly = other.starFly;
    achi2 = other.achi2;
    achi3 = other.achi3;
    achi4 = other.achi4;
    achi5 = other.achi5;
    achi6 = other.achi6;
    iconGrow = other.iconGrow;
    musLevel100 = other.musLevel100;
    attle = other.attle;
    grohot = other.grohot;
}
ClassSoundManager::~ClassSoundManager() = default;

void ClassSoundManager::awake() {
    // The manager that wakes last wins; an earlier one is replaced without notice.
    GetI = this;
    // PlayExclusive leaves the group alone, so a music clip passed to it plays in the Sound group
    // as well.
    source_->setGroup(px::AudioGroup::Sound);
    // Preload the long clips, so their first play does not wait for the disk.
    for (const px::AssetRef* clip :
         {&musBonus4, &bonusTrack, &mechanizm, &metal, &explosion008, &attle})
        if (!clip->empty())
            px::AudioEngine::get().loadClip(clip->path);
}

void ClassSoundManager::onDestroy() {
    // If a second manager has woken before this one goes, GetI already points to the second and
    // must stay as it is.
    if (GetI == this)
        GetI = nullptr;
}

void ClassSoundManager::PlayExclusive(const px::AssetRef& clip, float volume) {
    // An empty clip returns before the stop below, so whatever is playing goes on.
    if (!GetI || clip.empty())
        return;
    px::AudioSource& s = *GetI->source_;
    // The source is shared by all calls, so the earlier sound ends here, even when the same clip
    // is asked for again; it then restarts.
    s.stop();
    s.setClip(px::AudioEngine::get().loadClip(clip.path));
    // Set on each call, so that the volume of the previous clip does not carry over.
    s.setVolume(volume);
    s.play();
}
