#pragma once
#include <string>
#include <vector>

#include "generation/StructFishka.h"
#include "platform/scene/Behaviour.h"

class ClassCreatorTrubsRnd;
class ClassFishka;
class ClassTruba;

// Places items on the pipes a creator makes, from a table of item kinds with the same
// step-counter scheme as the pipe kinds: a kind is due when its counter reaches a drawn step, a
// quota retires it, and a placed kind moves to the end of the table. A pipe counts for one or
// more steps and takes at most one item a step; the pipe finds the free height itself.
class ClassCreatorFishkasRnd : public px::Behaviour {
    PX_BEHAVIOUR(ClassCreatorFishkasRnd, px::Behaviour)
public:
    std::vector<StructFishka> arrStructFishka;
    StructFishka starStructFishka;  // a copy of the cockroach kind's record
    int countSteps = 1;             // the steps every pipe counts for at least
    int counterSteps = 0;           // the steps left for the pipe being filled
    bool isShellAlwaysActive = false;

    // Restarts every record's counter and draws its first step, in table order.
    void calculateStartStep();
    // Fills a newly generated pipe by the step scheme.
    void createFishkas(ClassTruba* truba);
    // Puts one item of every kind marked for the last pipe at the centre of the final pipe.
    void createFishkas(ClassTruba* truba, bool isLastTruba);
    // Takes the other creator's item table itself (the same records) and starts it.
    void activateNewAlgoritm(ClassCreatorTrubsRnd* trackNewAlgoritm);
    // After one fixed step, shows or hides the direction-marked items as for travelling down
    // in a hole and up anywhere else; from then on it follows the direction of every climb
    // that starts.
    void startSettingsForFishkas(int typePlace);
    // Tells every direction-marked item below the track whether to show while the hero
    // travels this way.
    void showHideFish(bool isMoveDown);

    void onDestroy() override;

    // Shows or hides every item of class T below the current track of the level column, shown
    // or not; shells stay when isShellAlwaysActive, direction-marked items that must stay as
    // they are stay.
    template <class T>
    static void SetAllActiveOrDeactive(bool isActive) {
        SetAllActiveOrDeactive(T::staticType(), isActive);
    }
    // Shows again every item of class T below the current track that sits on a hidden pipe
    // (it then shows and hides with its pipe), and every shell when isShellAlwaysActive.
    template <class T>
    static void SetActiveTypeFishInDeactiveTrubs() {
        SetActiveTypeFishInDeactiveTrubs(T::staticType());
    }
    static void SetAllActiveOrDeactive(const px::TypeInfo* type, bool isActive);
    static void SetActiveTypeFishInDeactiveTrubs(const px::TypeInfo* type);

    // The item table in use; nullptr when the placer that owns it is gone.
    std::vector<StructFishka>* fishkaTable();
    // The item behaviour of a kind's template; nullptr when the template holds none.
    ClassFishka* modelOf(const StructFishka& record) const;
    // Whether a type of the game is, or derives from, the class of that name (the item classes
    // come with the items; until one exists nothing is of it).
    static bool isOfClass(const px::TypeInfo* type, const std::string& className);

private:
    void placeInOnePass(ClassTruba& truba, std::vector<StructFishka>& table);
    bool isAllowedOn(const StructFishka& record, ClassTruba& truba) const;
    px::Object* trackRoot() const;
    px::Routine showHideAfterOneStep(bool isMoveDown);
    void onMoveDirectionStarted(px::Behaviour* fragment);
    bool isSubscribedToDirection_ = false;
    px::Handle<ClassCreatorFishkasRnd> tableOwner_;
};
