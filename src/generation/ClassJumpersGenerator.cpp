/*
 * Turns a level number into a jumper that is ready to use: the template comes from the track
 * collection, cloneOf copies it, and getNewJumper then writes turn, height and number into the
 * copy. Both getNewJumper overloads share indJumper, the last number asked for, so the one without
 * arguments continues from there. The getters at the end pass their question to the collection and
 * give a fixed answer when there is none.
 */
#include "generation/ClassJumpersGenerator.h"

#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassGroupLevelCorrector.h"
#include "generation/ClassMixTrack.h"
#include "generation/ClassTrackCollection.h"
#include "generation/ClassTrackRotator.h"
#include "generation/ClassTrubaJumper.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassJumpersGenerator) {
    PX_FIELD(trackRotator);
    PX_FIELD(trackCollection);
    PX_FIELD(indJumper);
    PX_FIELD(koeffTrackHeight);
}

ClassTrubaJumper* ClassJumpersGenerator::getNewJumper() {
    // From the initial -1 the first call asks for level 0, and so does a call right after the
    // main-menu track.
    return getNewJumper(indJumper + 1);
}

ClassTrubaJumper* ClassJumpersGenerator::getNewJumper(int numLev) {
    // Stored before the lookup, so a failed request moves the counter too: after a failed 7 the
    // next call without arguments asks for 8.
    indJumper = numLev;
    ClassTrackCollection* collection = trackCollection.get();
    px::Object* levelTemplate = nullptr;
    if (collection)
        levelTemplate =
            numLev == -1 ? collection->getMainMenuTrack() : collection->getLevelTrack(numLev);
    if (!levelTemplate) {
        px::logWarning("ClassJumpersGenerator", "getNewJumper", "numLev", numLev, "problem",
                       "no level template of that number");
        return nullptr;
    }
    float height = 0.0f;
    px::Object* clone = cloneOf(*levelTemplate, height);
    // Each lookup is guarded by the one before it, so a missing clone leaves all three pointers
    // null and one test below covers every case.
    ClassTrubaJumper* jumper = clone ? clone->getBehaviour<ClassTrubaJumper>() : nullptr;
    ClassCreatorTrubsRnd* creator = jumper ? ClassTrubaJumper::findTrack(*clone) : nullptr;
    if (!jumper || !creator) {
        px::logWarning("ClassJumpersGenerator", "getNewJumper", "template", levelTemplate->name(),
                       "problem", "not a jumper with a track below it");
        // The clone already belongs to the world here; returning without this would leave it
        // behind.
        if (clone)
            world().destroy(clone);
        return nullptr;
    }
    jumper->track = creator;

    ClassTrackRotator* rotator = trackRotator.get();
    int angle = 0;
    int turn = 0;
    if (rotator) {
        // Must run before the two reads below, because it leaves its results in the rotator's
        // fields. Without a rotator both angles stay 0.
        rotator->calculateRotating(levelTemplate->name());
        angle = rotator->newGlobalAngelTrack;
        turn = rotator->localRotating;
    }
    // The group is looked up from the template, since the clone is made without a parent. The
    // correction comes before needHeight is set: a corrected height of 120 with koeffTrackHeight
    // 0.5 gives 60.
    if (px::Object* group = levelTemplate->parent())
        if (const auto* corrector = group->getBehaviour<ClassGroupLevelCorrector>())
            height = corrector->correct(*creator, height);

    jumper->speedRotate = 0.3f;
    jumper->endRotation.x = float(turn);
    jumper->globalAngel = float(angle);
    creator->setGlobalAngel(angle);
    creator->numLevel = indJumper;
    creator->needHeight = height * koeffTrackHeight;
    clone->setName("J_" + clone->name());
    // Level 0 and the main-menu track (-1) get no height text.
    if (indJumper > 0)
        jumper->setTextHeight(indJumper);
    return jumper;
}

// A mixed track is built from the first of its jumpers, taking over the settings of all of
// them in turn; the clone keeps the template's name either way.
px::Object* ClassJumpersGenerator::cloneOf(px::Object& levelTemplate, float& height) const {
    const ClassMixTrack* mix = levelTemplate.getBehaviour<ClassMixTrack>();
    const ClassTrubaJumper* first =
        mix && !mix->arrJumpers.empty() ? mix->arrJumpers.front().get() : nullptr;
    // Taken when there is no mix, its list is empty or its first jumper is gone.
    if (!first) {
        px::Object* clone = world().clone(&levelTemplate, nullptr);
        const ClassCreatorTrubsRnd* creator = clone ? ClassTrubaJumper::findTrack(*clone) : nullptr;
        height = creator ? creator->needHeight : 0.0f;
        return clone;
    }
    px::Object* clone = world().clone(first->object(), nullptr);
    if (!clone)
        return nullptr;
    // The copy was made from the first jumper, so the level's own name has to be put back.
    clone->setName(levelTemplate.name());
    std::vector<px::Handle<ClassCreatorTrubsRnd>> parts;
    // The clone's own track leads the list; the loop therefore starts at 1, and skips jumpers that
    // are gone or have no track.
    if (ClassCreatorTrubsRnd* built = ClassTrubaJumper::findTrack(*clone))
        parts.push_back(built);
    for (size_t i = 1; i < mix->arrJumpers.size(); ++i)
        if (const ClassTrubaJumper* part = mix->arrJumpers[i].get())
            if (ClassCreatorTrubsRnd* partTrack = ClassTrubaJumper::findTrack(*part->object()))
                parts.push_back(partTrack);
    if (ClassCreatorTrubsRnd* built = ClassTrubaJumper::findTrack(*clone))
        built->addNewAlgoritmsBasedOnTrack(parts);
    // The mix's height is used here, not the needHeight of its first jumper.
    height = mix->height;
    return clone;
}

int ClassJumpersGenerator::getActiveLevel() const {
    const ClassTrackCollection* c = trackCollection.get();
    return c ? c->numActiveLevel : -1;
}

int ClassJumpersGenerator::getActiveGroup() const {
    const ClassTrackCollection* c = trackCollection.get();
    return c ? c->numCurGroup : 0;
}

int ClassJumpersGenerator::getNumFirstLevelInGroup(int numGroup) const {
    const ClassTrackCollection* c = trackCollection.get();
    return c ? c->getNumFirstLevelInGroup(numGroup) : 0;
}

int ClassJumpersGenerator::getNumGroupByLevel(int numLevel) const {
    const ClassTrackCollection* c = trackCollection.get();
    return c ? c->getNumGroupByLevel(numLevel) : 0;
}

std::vector<int> ClassJumpersGenerator::getIndsChildWithStringInName(const std::string& str) const {
    std::vector<int> out;
    const ClassTrackCollection* c = trackCollection.get();
    if (!c)
        return out;
    // Counts groups that do not match as well, so the results are positions in groups(): a search
    // for "a" in "a1", "b", "a2" gives 0 and 2.
    int index = 0;
    for (const px::Object* child : c->groups()) {
        if (child->name().find(str) != std::string::npos)
            out.push_back(index);
        ++index;
    }
    return out;
}
