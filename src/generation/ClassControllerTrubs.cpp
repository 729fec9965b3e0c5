/*
 * Picks which kind of pipe comes next and how tall it is. Activation rounds the fatal cap and
 * restarts the kinds; getStructNextTruba then advances the counters, takes the first due kind that
 * fits the cap and books it. After activateAlgoritm the counters and bags it changes are those of
 * the other creator.
 */
#include "generation/ClassControllerTrubs.h"

#include <algorithm>

#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/GenerationRandom.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassControllerTrubs) {
    PX_FIELD(maxContunousSizeFatalTrubs);
    PX_FIELD(arrStructRangesTrubs);
    PX_FIELD(betonTruba);
    PX_FIELD(prefabfinishTruba);
}

void ClassControllerTrubs::activate(bool isNeedTrubaRotate) {
    Super::activate(isNeedTrubaRotate);
    maxContunousSizeFatalTrubs = float(GenerationRandom::roundWhole(maxContunousSizeFatalTrubs));
    startKindTable();
}

void ClassControllerTrubs::activateAlgoritm(ClassCreatorTrubsRnd* newTrack) {
    if (!newTrack || !newTrack->isAlive()) {
        px::logError("ClassControllerTrubs", "activateAlgoritm", "problem",
                     "the next creator is gone; the current settings go on");
        return;
    }
    tableOwner_ = newTrack;
    maxContunousSizeFatalTrubs =
        float(GenerationRandom::roundWhole(newTrack->maxContunousSizeFatalTrubs));
    startKindTable();
}

void ClassControllerTrubs::startKindTable() {
    if (std::vector<StructTruba>* table = kindTable())
        for (StructTruba& record : *table)
            record.calculateStartStep();
}

std::vector<StructTruba>* ClassControllerTrubs::kindTable() {
    // Once a table has been taken over there is no falling back to this creator's own: if the
    // owner dies, the result is nullptr and the choice fails.
    if (!tableOwner_.isSet())
        return &arrStructRangesTrubs;
    ClassControllerTrubs* owner = tableOwner_.get();
    return owner ? &owner->arrStructRangesTrubs : nullptr;
}

StructTruba* ClassControllerTrubs::getStructNextTruba() {
    std::vector<StructTruba>* table = kindTable();
    if (!table) {
        px::logError("ClassControllerTrubs", "getStructNextTruba", "problem",
                     "the creator that owns the kind table is gone");
        return nullptr;
    }
    for (StructTruba& record : *table)
        ++record.counterStep;
    StructTruba* chosen = nullptr;
    for (size_t i = 0; i < table->size() && !chosen; ++i) {
        StructTruba& record = (*table)[i];
        if (!record.isDue())
            continue;
        // The size is drawn first because the cap test needs it, so a fatal kind skipped below has
        // still used up a number of its bag.
        std::optional<float> size = getNewSizeTruba(record);
        if (!size) {
            px::logError("ClassControllerTrubs", "getStructNextTruba", "truba", record.truba.path,
                         "minMaxSize", record.minMaxSize.x, "to", record.minMaxSize.y, "problem",
                         "the size range holds no height");
            break;
        }
        if (record.isFatalType) {
            // With a cap of 6 and 4 already stacked, a fatal pipe of 3 is skipped (7) while one of
            // 2 still fits (6).
            if (sizeСontinuousFatalTrubs + *size > maxContunousSizeFatalTrubs)
                continue;
            sizeСontinuousFatalTrubs += *size;
        }
        record.create(*size, 0);
        // Choosing A in A, B, C leaves B, C, A. After this the reference record names another
        // kind, so the result must be taken from the back of the table.
        std::rotate(table->begin() + std::ptrdiff_t(i), table->begin() + std::ptrdiff_t(i) + 1,
                    table->end());
        chosen = &table->back();
    }
    if (!chosen || !chosen->isFatalType)
        sizeСontinuousFatalTrubs = 0.0f;
    return chosen;
}

std::optional<float> ClassControllerTrubs::getNewSizeTruba(StructTruba& record) {
    float size = record.minMaxSize.x;
    if (!record.hasFixedSize()) {
        if (!record.controllRandomSize.hasNumbers())
            return std::nullopt;
        size = record.getRndSize();
    }
    if (size == 0.0f)
        size = templateHeight(record.truba);
    return size;
}

float ClassControllerTrubs::templateHeight(const px::AssetRef& pipeTemplate) const {
    px::World& w = world();
    px::Object* prototype =
        w.assetProvider() ? w.assetProvider()->templatePrototype(w, pipeTemplate.path) : nullptr;
    return prototype ? prototype->localScale().y : 0.0f;
}
