/*
 * Builds one level's tower outside play and turns the result into a report. The build clones the
 * level's template and runs its creator directly, with no jumper involved; describe then reads the
 * pipes that the creator registered. No seed is set here: describe only writes down the one it is
 * given, so the caller must pass the seed the build really used.
 */
#include "generation/ClassTowerBuild.h"

#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassLevelChecker.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "track/ClassFishka.h"
#include "track/ClassTruba.h"

namespace {
px::ReportValue describeItems(const ClassTruba& truba) {
    const px::Object& pipe = *truba.object();
    px::ReportValue::Array items;
    for (ClassFishka* item : pipe.getBehavioursInChildren<ClassFishka>(true)) {
        px::ReportValue entry;
        entry["kind"] = item->object()->name();
        // Converts the item's height inside the pipe to the container's scale: a pipe centred at
        // 10 with scale 4 and an item at local 0.25 give 10 + 0.25 * 4 = 11.
        entry["y"] =
            pipe.localPosition().y + item->object()->localPosition().y * pipe.localScale().y;
        items.push_back(std::move(entry));
    }
    return items;
}
}  // namespace

ClassCreatorTrubsRnd* ClassTowerBuild::build(px::World& world, const std::string& levelName) {
    px::Object* track = world.cloneTemplate(ClassLevelChecker::resourceOf(levelName));
    ClassCreatorTrubsRnd* creator = track ? track->getBehaviour<ClassCreatorTrubsRnd>() : nullptr;
    if (!creator) {
        px::logError("ClassTowerBuild", "build", "level", levelName, "problem",
                     "no level template with a ClassCreatorTrubsRnd");
        // The clone already stands in the world when it turns out to have no creator, so it is
        // removed before failing.
        if (track)
            world.destroy(track);
        return nullptr;
    }
    creator->init();
    creator->activate(false);
    return creator;
}

void ClassTowerBuild::describe(const ClassCreatorTrubsRnd& creator, const std::string& levelName,
                               uint64_t seed, px::ReportValue& out) {
    out["level"] = levelName;
    out["seed"] = seed;
    out["height"] = creator.higestYPos;
    px::ReportValue::Array pipes;
    for (const px::Handle<ClassTruba>& handle : creator.arrCreatedTrubs) {
        const ClassTruba* truba = handle.get();
        // A handle whose pipe is gone gives null, and that pipe is left out of the report.
        if (!truba)
            continue;
        px::ReportValue pipe;
        pipe["kind"] = truba->className();
        pipe["y"] = truba->object()->localPosition().y;
        pipe["height"] = truba->object()->localScale().y;
        if (truba->isMoveMode)
            pipe["lift"] = true;
        pipe["items"] = describeItems(*truba);
        pipes.push_back(std::move(pipe));
    }
    out["pipes"] = std::move(pipes);
}
