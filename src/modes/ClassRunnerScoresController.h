#pragma once
#include <string>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassSayNumber;
namespace px {
class Object;
class Text;
}  // namespace px

// The runner's height counter. It goes on from the height stored at the end of the last run and
// never shows less while the hero drops below where he started; the best height ever shown is
// the record. Every few units climbed in a run a "+N" rises and the count of them is spoken.
class ClassRunnerScoresController : public px::Behaviour {
    PX_BEHAVIOUR(ClassRunnerScoresController, px::Behaviour)
public:
    // The best height of all runs (int), kept beside the stored height of the last run.
    static const std::string RUNNER_RECORD;
    static ClassRunnerScoresController* ScoresController;

    px::Handle<px::Text> textDist;
    px::Handle<px::Text> textRecord;
    float currentHeight = 0.0f;
    bool isActivated = false;
    // Pop-ups and spoken numbers (scene data; either may be empty).
    px::AssetRef prefPopUpScore;
    px::Handle<px::Object> popUpParent;
    px::Handle<ClassSayNumber> sayNumber;
    int stepForPopUp = 10;

    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;

    void activate(px::Object* hero);
    void loadShare();
    // Stores the shown height as the one the next run goes on from, and raises the record; the
    // run is then over.
    void saveShare();
    void stop();
    void continueWork(px::Object* hero);

    int shareSaved() const { return shareSaved_; }
    int record() const;
    // The height shown for a hero this far above (or below) where the counter started.
    static int HeightFor(float climbed, int shareSaved);

private:
    void writeTexts();
    void greetMilestones(int height);
    px::Handle<px::Object> target_;
    int shareSaved_ = 0;
    float delta_ = 0.0f;
    int record_ = 0;
    int milestones_ = 0;      // pop-ups given in this run
    bool isRunOpen_ = false;  // activated, and its height not stored yet
};
