#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

// The main menu's ways into the other flows: the training ground, the quarters of houses, and
// the one offer of the training that a player's first play makes.
class ClassMenuModeEntries : public px::Behaviour {
    PX_BEHAVIOUR(ClassMenuModeEntries, px::Behaviour)
public:
    // The question asked at the first play (shown once in a player's life); may be absent.
    px::Handle<px::Object> offerTraining;

    // Stores the quarter to play from its first house not yet won in full (the first when the
    // quarter was never visited) in a mode, as the level-list scene reads them.
    static void ChooseQuarter(int numKvartal, int levelMode);
    // True once: the first play should offer the training (the offer is stored as made).
    static bool TakeTrainingOffer();

    void pressTraining();
    void pressQuarters();
    void pressQuartersProfi();
    // The menu's play calls it: the first time it asks whether to take the training first and
    // answers true (the question then leads on), afterwards false.
    bool offerTrainingOnce();
    void pressOfferYes();
    void pressOfferSkip();
};
