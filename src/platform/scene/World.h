#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/PhaseList.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/System.h"

namespace px {

// Where prototypes of templates and scenes come from (the scene data module installs one).
class AssetProvider {
public:
    virtual ~AssetProvider() = default;
    // The prototype of a template: an inactive object tree owned by the provider's cache.
    virtual Object* templatePrototype(World& world, const std::string& name) = 0;
    // Instantiates a scene's root objects (inactive prototypes made live by the world).
    virtual std::vector<Object*> sceneRoots(World& world, const std::string& name) = 0;
};

// The scene graph, the clock and the frame loop. One world is current at a time (the game has
// one; tests make their own).
class World {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // makeSystems: create one of every registered system (tests of the core may do without).
    explicit World(bool makeSystems = true);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* current() { return current_; }
    static World& get();

    // ---- objects ----
    Object* createObject(const std::string& name, Object* parent = nullptr);
    // Destruction is deferred to the end of the frame; the object reads as absent at once.
    void destroy(Object* object);
    void destroy(Behaviour* behaviour);
    // A deep copy of an object, or of the prototype of a template, under a parent.
    Object* clone(const Object* source, Object* parent = nullptr);
    Object* cloneTemplate(const std::string& name, Object* parent = nullptr);
    void keepAcrossLoads(Object* root);
    const std::vector<Object*>& roots() const { return roots_; }
    Object* findRoot(const std::string& name) const;
    // Every live behaviour of a type or a class derived from it in the scene (not prototypes),
    // in the order they became part of it. Answered from an index by class: the cost is that of
    // the behaviours of those classes, not of the scene.
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<Behaviour*> found;
        collect(T::staticType(), includeInactive, found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Behaviour* b : found)
            out.push_back(static_cast<T*>(b));
        return out;
    }
    template <class T>
    T* findFirst(bool includeInactive = false) const {
        return static_cast<T*>(first(T::staticType(), includeInactive));
    }
    void collect(const TypeInfo* type, bool includeInactive, std::vector<Behaviour*>& out) const;
    Behaviour* first(const TypeInfo* type, bool includeInactive) const;
    // How many behaviours each phase walks (enabled ones on active objects whose class has the
    // phase's operation), for tests and the report.
    size_t fixedUpdateCount() const { return fixedUpdates_.size(); }
    size_t updateCount() const { return updates_.size(); }
    size_t lateUpdateCount() const { return lateUpdates_.size(); }
    size_t objectCount() const { return objectCount_; }

    // ---- scenes ----
    // Loads at the end of the frame: every object not kept across loads is destroyed first.
    void loadScene(const std::string& name);
    // Loads at once (start-up and tests).
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // The names of the scenes this world loaded, in order (the run report lists them).
    const std::vector<std::string>& scenesLoaded() const { return scenesLoaded_; }
    AssetProvider* assetProvider() const { return assets_.get(); }
    void setAssetProvider(std::unique_ptr<AssetProvider> provider);
    // The scene data module installs the factory every new world uses.
    using AssetProviderFactory = std::function<std::unique_ptr<AssetProvider>(World&)>;
    static void setAssetProviderFactory(AssetProviderFactory factory);

    // ---- the frame ----
    void frame(float unscaledDt);
    // Whether step 8 runs (headless runs skip it unless a screenshot is asked for).
    void setRendering(bool rendering) { rendering_ = rendering; }
    bool rendering() const { return rendering_; }
    // Step 8 alone, outside a frame: every system draws the scene as it stands (the screenshot
    // of the last frame of a headless run, which skips step 8 in its frames).
    void renderNow();

    // The game asks to end (the menu's quit); the program's frame loop stops after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- time ----
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Scaled frame time (the fixed step inside fixed steps).
    float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // ---- routines and scheduled calls ----
    RoutineScheduler& routines() { return routines_; }
    void scheduleInvoke(Behaviour* owner, const std::string& op, float delay, float repeat);
    void cancelInvoke(const Behaviour* owner, const std::string* op);
    bool isInvoking(const Behaviour* owner, const std::string& op) const;

    // ---- systems ----
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get()))
                return t;
        return nullptr;
    }
    void addSystem(std::unique_ptr<System> system);
    void applicationPause(bool paused);
    void applicationFocus(bool focused);

    // ---- handles ----
    void* resolve(HandleId id) const;
    HandleId allocateSlot(void* target);
    void releaseSlot(HandleId id);

    // ---- used by Object and Behaviour ----
    void registerBehaviour(Behaviour* b);
    void layerChanged(Object* object);
    void objectMoved(Object& object);
    void activationChanged(Object* root);
    void behaviourEnabledChanged(Behaviour* b);
    // Made by the scene data module: a fresh object flagged as a prototype (never active).
    Object* createPrototype(const std::string& name, Object* parent);
    // Turns a prototype tree into live scene roots (used by scene loading).
    void adoptPrototypeAsRoot(Object* root);
    // Removes a prototype tree at once (a failed load, a cleared cache).
    void deletePrototype(Object* root);

private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 0;
    };
    struct Invocation {
        uint64_t serial;
        bool cancelled;
        HandleId owner;
        std::string op;
        double due;
        double repeat;  // 0: once
    };

    void runFixedStep();
    void runPendingStarts();
    void runInvocations();
    void destroyPending();
    void destroyPendingBehaviours();
    void indexBehaviour(Behaviour* b);
    void unindexBehaviour(Behaviour* b);
    void joinWalks(Behaviour* b);
    void leaveWalks(Behaviour* b);
    void compactIndex();
    template <class Call>
    void walk(PhaseList& list, Call call);
    void finalDestroy(Object* object);
    void finishBehaviour(Behaviour* behaviour);
    void markDestroyed(Object* object);
    void updateActivation(Object* object, bool parentActive);
    void enableBehaviour(Behaviour* b);
    void disableBehaviour(Behaviour* b);
    Object* cloneTree(const Object* source, Object* parent, uint64_t serial,
                      std::vector<Object*>& made);
    void remapReferences(Behaviour* copy, uint64_t serial);
    void performSceneLoad(const std::string& name);
    void unlinkFromParent(Object* object);
    void unlinkBatch(const std::vector<Object*>& batch);
    void makeLive(Object* object);
    void adoptPrototypeAsChild(Object* root, Object* parent);

public:
    // Used by Object::setParent.
    void unlinkFromParentPublic(Object* object) { unlinkFromParent(object); }
    void addRoot(Object* object) { roots_.push_back(object); }

private:
    static World* current_;
    bool quitRequested_ = false;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Object*> roots_;
    // The index by class: for each TypeInfo id, its live behaviours in serial order (nulls for
    // those gone, closed at the end of the frame).
    std::vector<std::vector<Behaviour*>> byType_;
    std::vector<uint32_t> typesWithHoles_;
    uint64_t behaviourSerial_ = 0;
    PhaseList fixedUpdates_;
    PhaseList updates_;
    PhaseList lateUpdates_;
    std::vector<HandleId> pendingStart_;
    std::vector<Object*> pendingDestroy_;
    std::vector<Invocation> invocations_;
    std::vector<std::unique_ptr<System>> systems_;
    RoutineScheduler routines_;
    std::unique_ptr<AssetProvider> assets_;
    std::vector<Behaviour*> pendingBehaviourDestroy_;
    std::string sceneName_;
    std::string pendingScene_;
    std::vector<std::string> scenesLoaded_;
    bool hasPendingScene_ = false;
    size_t objectCount_ = 0;
    bool rendering_ = false;
    float timeScale_ = 1.0f;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedAccumulator_ = 0;
    uint64_t frameCount_ = 0;
    uint64_t fixedStepCount_ = 0;
    uint64_t cloneSerial_ = 0;
    uint64_t invokeSerial_ = 0;
    bool inFixedStep_ = false;
    World* previous_ = nullptr;
};

// The clock of the current world, as the game reads it.
struct Time {
    static float deltaTime() { return World::get().deltaTime(); }
    static float unscaledDeltaTime() { return World::get().unscaledDeltaTime(); }
    static float fixedDeltaTime() { return World::kFixedStep; }
    static float timeScale() { return World::get().timeScale(); }
    static void setTimeScale(float s) { World::get().setTimeScale(s); }
    static double time() { return World::get().time(); }
    static double unscaledTime() { return World::get().unscaledTime(); }
    static uint64_t frameCount() { return World::get().frameCount(); }
};

}  // namespace px
