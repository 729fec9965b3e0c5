#pragma once
#include <optional>
#include <vector>

#include "generation/ClassLookOnTrubs.h"
#include "generation/StructTruba.h"

class ClassCreatorTrubsRnd;

// The pipe-kind table and the choice of the next kind. The table order is the priority order
// and a chosen kind moves to the end, so kinds take turns; each kind waits for its step counter
// to reach a drawn step, and the fatal height stacked in a row is capped.
class ClassControllerTrubs : public ClassLookOnTrubs {
    PX_BEHAVIOUR(ClassControllerTrubs, ClassLookOnTrubs)
public:
    float maxContunousSizeFatalTrubs = 0.0f;  // rounded to a whole number on activation
    // The fatal height stacked since the last non-fatal pipe (the first capital letter of this
    // name is the Cyrillic Es).
    float sizeСontinuousFatalTrubs = 0.0f;
    std::vector<StructTruba> arrStructRangesTrubs;
    px::AssetRef betonTruba;         // the placeholder column, the last pipe, the lasers by fire
    px::AssetRef prefabfinishTruba;  // the finish pipe
    int numLevel = 0;
    // The creators whose settings a mixed track takes over in turn; empty for an ordinary track.
    std::vector<px::Handle<ClassCreatorTrubsRnd>> tracksNewAlgoritm;

    void activate(bool isNeedTrubaRotate) override;
    // Takes the other creator's kind table itself (the same records) and its fatal cap, and
    // draws every kind's start step again. The fatal height stacked so far carries on.
    virtual void activateAlgoritm(ClassCreatorTrubsRnd* newTrack);

    // Chooses the kind of the next pipe and books it; the chosen record (now the last of the
    // table), or nullptr when no kind may be chosen or the chosen kind's size bag is empty.
    StructTruba* getStructNextTruba();
    // The height of a pipe of this kind: from the size bag, or the fixed size; 0 gives the
    // template's height. Nothing when the bag has nothing to draw.
    std::optional<float> getNewSizeTruba(StructTruba& record);

    // The kind table in use: this creator's own or the one taken over; nullptr when the creator
    // that owns it is gone.
    std::vector<StructTruba>* kindTable();
    // The Y scale of a template's top object; 0 when the template cannot be read.
    float templateHeight(const px::AssetRef& pipeTemplate) const;

private:
    void startKindTable();
    px::Handle<ClassControllerTrubs> tableOwner_;
};
