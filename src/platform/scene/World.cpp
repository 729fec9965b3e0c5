/*
 * Owns the object tree and runs the frame. Handles with a generation number refer to objects and
 * behaviours and stop resolving once their target is destroyed. Destruction has two stages:
 * destroy() marks the target and takes it out of the index, and destroyPending() later runs the
 * last callbacks and frees the memory. Clones are built as inactive prototypes and go live only
 * when complete. frame() fixes the order: fixed steps, starts, updates, routines, scheduled calls,
 * animation, late updates, rendering, then destruction and a requested scene load.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/scene/Log.h"

namespace px {

World* World::current_ = nullptr;

namespace {
// Shared by all worlds, so a handle from one world does not match a slot with the same index in
// another, as long as the 32-bit counter has not wrapped.
uint32_t gNextGeneration = 1;
World::AssetProviderFactory& assetFactory() {
    static World::AssetProviderFactory factory;
    return factory;
}
}  // namespace

namespace detail {
// Handles resolve against the current world only: while a nested world is current, one from the
// outer world reads as null.
void* resolveHandle(HandleId id) {
    World* w = World::current();
    return w ? w->resolve(id) : nullptr;
}
HandleId idOf(const Object* object) {
    return object->id();
}
HandleId idOf(const Behaviour* behaviour) {
    return behaviour->id();
}
}  // namespace detail

World::World(bool makeSystems) {
    // Worlds nest like a stack, each remembering the one before it. The new world becomes current
    // before the factories run, so a system's constructor can already use World::get().
    previous_ = current_;
    current_ = this;
    RoutineScheduler::setCurrent(&routines_);
    try {
        if (makeSystems)
            for (const auto& entry : SystemRegistry::get().entries())
                addSystem(entry.factory(*this));
        if (assetFactory())
            assets_ = assetFactory()(*this);
    } catch (...) {
        // A world that could not be made is never left current.
        systems_.clear();
        current_ = previous_;
        RoutineScheduler::setCurrent(previous_ ? &previous_->routines_ : nullptr);
        throw;
    }
}

World::~World() {
    // Another world may be current by now, but the callbacks below resolve handles and find the
    // scheduler through these two pointers.
    current_ = this;
    RoutineScheduler::setCurrent(&routines_);
    // Live objects go the regular way, so their behaviours leave the bus and the systems.
    for (Object* root : std::vector<Object*>(roots_))
        destroy(root);
    destroyPending();
    assets_.reset();  // the prototypes
    // The systems must outlive the objects, because destroy() above calls objectDestroying() on
    // each of them.
    systems_.clear();
    current_ = previous_;
    RoutineScheduler::setCurrent(previous_ ? &previous_->routines_ : nullptr);
}

World& World::get() {
    if (!current_) {
        std::fprintf(stderr, "px::World::get: no world exists\n");
        std::abort();
    }
    return *current_;
}

void World::setAssetProviderFactory(AssetProviderFactory factory) {
    assetFactory() = std::move(factory);
}

void World::setAssetProvider(std::unique_ptr<AssetProvider> provider) {
    assets_ = std::move(provider);
}

void World::addSystem(std::unique_ptr<System> system) {
    systems_.push_back(std::move(system));
}

// ---- handles ----

void* World::resolve(HandleId id) const {
    if (id.index >= slots_.size())
        return nullptr;
    const Slot& slot = slots_[id.index];
    // The generation exposes stale handles: if slot 3 was freed at generation 7 and reused at 12,
    // the handle {3, 7} gives null, not the new target.
    return slot.generation == id.generation ? slot.target : nullptr;
}

HandleId World::allocateSlot(void* target) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.push_back({});
    }
    uint32_t generation = gNextGeneration++;
    slots_[index] = {target, generation};
    return {index, generation};
}

void World::releaseSlot(HandleId id) {
    // The same id can arrive twice, as when a behaviour and then its object are destroyed in one
    // frame. The second call must not free a slot that a new target has taken.
    if (id.index >= slots_.size() || slots_[id.index].generation != id.generation)
        return;
    slots_[id.index] = {};
    freeSlots_.push_back(id.index);
}

// ---- objects ----

Object* World::createObject(const std::string& name, Object* parent) {
    Object* object = new Object(*this, name);
    object->id_ = allocateSlot(object);
    ++objectCount_;
    if (parent) {
        object->parent_ = parent;
        // A child of a prototype is one too, which keeps it inactive below.
        object->prototype_ = parent->prototype_;
        parent->children_.push_back(object);
    } else {
        roots_.push_back(object);
    }
    object->activeInHierarchy_ =
        !object->prototype_ && (parent ? parent->activeInHierarchy_ : true);
    return object;
}

// A prototype without a parent is not entered in roots_, so findRoot() and the unloading of a
// scene pass it by. The caller must keep the pointer.
Object* World::createPrototype(const std::string& name, Object* parent) {
    Object* object = new Object(*this, name);
    object->id_ = allocateSlot(object);
    object->prototype_ = true;
    ++objectCount_;
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    }
    return object;
}

void World::registerBehaviour(Behaviour* b) {
    b->id_ = allocateSlot(b);
    Object* o = b->object_;
    // Behaviours of prototypes get a handle, which remapReferences() needs to resolve them, but no
    // index entry or lifecycle call until makeLive() and updateActivation().
    if (o->prototype_)
        return;
    indexBehaviour(b);
    if (o->activeInHierarchy_) {
        if (!b->awoken_) {
            b->awoken_ = true;
            b->awake();
        }
        // awake() may have disabled or destroyed the behaviour or switched its object off, so the
        // state is read again.
        if (b->enabled_ && b->isAlive() && o->activeInHierarchy_)
            enableBehaviour(b);
    }
}

void World::enableBehaviour(Behaviour* b) {
    if (b->enabledCalled_)
        return;
    // The flag pairs each onEnable() with one onDisable(). It is set before the call, so a nested
    // enable from inside onEnable() does nothing.
    b->enabledCalled_ = true;
    joinWalks(b);
    b->onEnable();
    // A behaviour switched off and on again before its start() is queued twice; runPendingStarts()
    // skips the second entry through started_.
    if (!b->started_)
        pendingStart_.push_back(b->id_);
}

void World::disableBehaviour(Behaviour* b) {
    if (!b->enabledCalled_)
        return;
    b->enabledCalled_ = false;
    leaveWalks(b);
    b->onDisable();
}

// ---- the index by class and the lists of the phases ----

void World::indexBehaviour(Behaviour* b) {
    // Serials only grow and each behaviour is appended to its type's list, so the list stays in
    // serial order. first() and collect() rely on that.
    b->serial_ = ++behaviourSerial_;
    uint32_t type = b->type()->id();
    if (type >= byType_.size())
        byType_.resize(size_t(type) + 1);
    b->typeSlot_ = byType_[type].size();
    byType_[type].push_back(b);
}

void World::unindexBehaviour(Behaviour* b) {
    leaveWalks(b);
    if (b->typeSlot_ == SIZE_MAX)
        return;
    uint32_t type = b->type()->id();
    std::vector<Behaviour*>& list = byType_[type];
    if (b->typeSlot_ < list.size() && list[b->typeSlot_] == b) {
        // The entry is nulled, not erased, so the typeSlot_ of the others stays right and a loop
        // over the list is not disturbed. compactIndex() closes the gap later.
        list[b->typeSlot_] = nullptr;
        typesWithHoles_.push_back(type);
    }
    b->typeSlot_ = SIZE_MAX;
}

void World::joinWalks(Behaviour* b) {
    // A typeSlot_ of SIZE_MAX marks a behaviour that is out of the index; this keeps one that was
    // already destroyed from joining the phase lists again.
    if (b->inWalks_ || b->typeSlot_ == SIZE_MAX)
        return;
    b->inWalks_ = true;
    unsigned phases = b->type()->phases();
    if (phases & kPhaseFixedUpdate)
        fixedUpdates_.add(b, b->serial_);
    if (phases & kPhaseUpdate)
        updates_.add(b, b->serial_);
    if (phases & kPhaseLateUpdate)
        lateUpdates_.add(b, b->serial_);
}

void World::leaveWalks(Behaviour* b) {
    if (!b->inWalks_)
        return;
    b->inWalks_ = false;
    unsigned phases = b->type()->phases();
    if (phases & kPhaseFixedUpdate)
        fixedUpdates_.remove(b->serial_);
    if (phases & kPhaseUpdate)
        updates_.remove(b->serial_);
    if (phases & kPhaseLateUpdate)
        lateUpdates_.remove(b->serial_);
}

void World::compactIndex() {
    // A type is noted once for each hole, so duplicates are removed to compact its list a single
    // time.
    std::sort(typesWithHoles_.begin(), typesWithHoles_.end());
    typesWithHoles_.erase(std::unique(typesWithHoles_.begin(), typesWithHoles_.end()),
                          typesWithHoles_.end());
    for (uint32_t type : typesWithHoles_) {
        std::vector<Behaviour*>& list = byType_[type];
        std::erase(list, nullptr);
        // The slots must follow the move: [a, null, c] becomes [a, c], and the typeSlot_ of c goes
        // from 2 to 1. Otherwise unindexBehaviour() would not find it.
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->typeSlot_ = i;
    }
    typesWithHoles_.clear();
    fixedUpdates_.compact();
    updates_.compact();
    lateUpdates_.compact();
}

void World::collect(const TypeInfo* type, bool includeInactive,
                    std::vector<Behaviour*>& out) const {
    // Results are appended, and only those from this position on are sorted; what the caller
    // already had in out keeps its place.
    size_t before = out.size();
    int listsUsed = 0;
    for (uint32_t id : type->family()) {
        if (id >= byType_.size() || byType_[id].empty())
            continue;
        size_t had = out.size();
        for (Behaviour* b : byType_[id])
            if (b && (includeInactive || b->object_->activeInHierarchy_))
                out.push_back(b);
        if (out.size() > had)
            ++listsUsed;
    }
    // Several classes: put them back in the order they became part of the scene.
    if (listsUsed > 1)
        std::sort(out.begin() + std::ptrdiff_t(before), out.end(),
                  [](const Behaviour* a, const Behaviour* b) { return a->serial_ < b->serial_; });
}

Behaviour* World::first(const TypeInfo* type, bool includeInactive) const {
    Behaviour* found = nullptr;
    for (uint32_t id : type->family()) {
        if (id >= byType_.size())
            continue;
        for (Behaviour* b : byType_[id])
            if (b && (includeInactive || b->object_->activeInHierarchy_)) {
                if (!found || b->serial_ < found->serial_)
                    found = b;
                break;  // a list is in serial order: its first match is its earliest
            }
    }
    return found;
}

template <class Call>
void World::walk(PhaseList& list, Call call) {
    // Behaviours that become part of the scene during the walk wait for the next one.
    list.walk(behaviourSerial_ + 1, [&call](Behaviour* b) {
        // A behaviour enabled since the last runPendingStarts() has not had its start() and is
        // passed over, so update() cannot come before start().
        if (b->started_ && b->isActiveAndEnabled())
            call(b);
    });
}

void World::behaviourEnabledChanged(Behaviour* b) {
    // Under an inactive object only the flag changes; updateActivation() reads enabled_ when the
    // object becomes active.
    if (!b->object_->activeInHierarchy_)
        return;
    if (b->enabled_) {
        if (!b->awoken_) {
            b->awoken_ = true;
            b->awake();
        }
        enableBehaviour(b);
    } else {
        disableBehaviour(b);
    }
}

void World::activationChanged(Object* object) {
    bool parentActive = object->parent_ ? object->parent_->activeInHierarchy_ : true;
    updateActivation(object, parentActive);
}

void World::updateActivation(Object* o, bool parentActive) {
    bool active = !o->prototype_ && !o->destroyed_ && o->activeSelf_ && parentActive;
    // If the result is the same, nothing below this object changes either, so the subtree is
    // skipped.
    if (active == o->activeInHierarchy_)
        return;
    o->activeInHierarchy_ = active;
    // Index loops: lifecycle calls may add behaviours or children.
    for (size_t i = 0; i < o->behaviours_.size(); ++i) {
        Behaviour* b = o->behaviours_[i].get();
        if (b->destroyed_)
            continue;
        if (active) {
            if (!b->awoken_) {
                b->awoken_ = true;
                b->awake();
            }
            // awake() may have switched the object off again. The nested call has then dealt with
            // it, and enabling here would leave the behaviour on under an inactive object.
            if (b->enabled_ && o->activeInHierarchy_)
                enableBehaviour(b);
        } else {
            disableBehaviour(b);
            // Going inactive ends the routines for good, whereas disabling just the behaviour
            // through behaviourEnabledChanged() leaves them waiting.
            routines_.stopAll(b->id_);
        }
    }
    for (auto& s : systems_)
        s->objectActivation(*o, active);
    for (size_t i = 0; i < o->children_.size(); ++i)
        updateActivation(o->children_[i], o->activeInHierarchy_);
}

void World::objectMoved(Object& object) {
    for (auto& s : systems_)
        s->objectMoved(object);
}

void World::layerChanged(Object* object) {
    for (auto& s : systems_)
        s->objectLayerChanged(*object);
}

void World::destroy(Object* object) {
    if (!object || object->destroyed_)
        return;
    if (object->prototype_) {
        logError("World", "destroy", "name", object->name(), "refused", "a prototype");
        return;
    }
    markDestroyed(object);
    pendingDestroy_.push_back(object);
}

void World::markDestroyed(Object* o) {
    o->destroyed_ = true;
    // The systems are told before the handles are released, so they can still resolve the object
    // and its behaviours.
    for (auto& s : systems_)
        s->objectDestroying(*o);
    for (auto& bp : o->behaviours_) {
        Behaviour* b = bp.get();
        routines_.stopAll(b->id_);
        cancelInvoke(b, nullptr);
        unindexBehaviour(b);
        releaseSlot(b->id_);
    }
    releaseSlot(o->id_);
    // Children are marked but not queued, because finalDestroy() and deleteTree() reach them
    // through their parent. One destroyed earlier has been marked already.
    for (Object* c : o->children_)
        if (!c->destroyed_)
            markDestroyed(c);
}

void World::destroy(Behaviour* b) {
    if (!b || b->destroyed_ || !b->object_)
        return;
    if (b->object_->destroyed_) {
        // Its object is already on its way out and takes the behaviour with it.
        b->destroyed_ = true;
        return;
    }
    b->destroyed_ = true;
    routines_.stopAll(b->id_);
    cancelInvoke(b, nullptr);
    unindexBehaviour(b);
    releaseSlot(b->id_);
    // Only queued, because the caller may be one of the behaviour's own methods or a walk over the
    // phase lists; deleting it here would pull the memory from under them.
    pendingBehaviourDestroy_.push_back(b);
}

void World::unlinkFromParent(Object* o) {
    if (o->parent_) {
        auto& list = o->parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), o), list.end());
        o->parent_ = nullptr;
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
    }
}

void World::unlinkBatch(const std::vector<Object*>& batch) {
    // Many children of one parent often go together (a track's pipes): each list is swept once.
    std::vector<Object*> parents;
    bool anyRoot = false;
    for (Object* o : batch) {
        // Marking first allows a single pass per list: removing 100 of 1000 children looks at 1000
        // entries, where separate removals could take up to 100,000 steps.
        o->unlinking_ = true;
        if (!o->parent_) {
            anyRoot = true;
        } else if (!o->parent_->sweepChildren_) {
            o->parent_->sweepChildren_ = true;
            parents.push_back(o->parent_);
        }
    }
    auto leaving = [](Object* c) { return c->unlinking_; };
    for (Object* p : parents) {
        std::erase_if(p->children_, leaving);
        p->sweepChildren_ = false;
    }
    if (anyRoot)
        std::erase_if(roots_, leaving);
    for (Object* o : batch)
        o->parent_ = nullptr;
}

void World::finalDestroy(Object* o) {
    // A child destroyed on its own in the same frame as its parent is finished only once.
    if (o->finalized_)
        return;
    o->finalized_ = true;
    // The destroyed operations run while the hierarchy is still in place.
    for (size_t i = 0; i < o->behaviours_.size(); ++i)
        finishBehaviour(o->behaviours_[i].get());
    for (size_t i = 0; i < o->children_.size(); ++i)
        finalDestroy(o->children_[i]);
}

void World::finishBehaviour(Behaviour* b) {
    // Once only, whether it went on its own, with its object, or both in one frame.
    if (b->finished_)
        return;
    b->finished_ = true;
    // onDisable() comes before onDestroy(), and only if onEnable() was called without a matching
    // onDisable() so far.
    if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        leaveWalks(b);
        b->onDisable();
    }
    // onDestroy() pairs with awake(): a behaviour whose object was at no time active gets neither.
    if (b->awoken_)
        b->onDestroy();
}

namespace {
// Children are deleted before their parent. The caller must have unlinked the top object first, so
// that no surviving list points into the freed tree.
void deleteTree(Object* o, size_t& count) {
    for (Object* c : o->children())
        deleteTree(c, count);
    --count;
    delete o;
}
}  // namespace

void World::destroyPending() {
    destroyPendingBehaviours();
    // onDisable() and onDestroy() may destroy more objects. These land in the emptied queue and
    // are handled in another pass, until none is left.
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy_);
        // The callbacks of the whole batch run before the first delete, so one object's
        // onDestroy() can still reach another object of the batch.
        for (Object* o : batch)
            finalDestroy(o);
        unlinkBatch(batch);
        for (Object* o : batch)
            deleteTree(o, objectCount_);
        // The callbacks may have queued behaviours of surviving objects. They are finished now,
        // before the next pass can delete those objects and leave the queued pointers dangling.
        destroyPendingBehaviours();
    }
}

void World::destroyPendingBehaviours() {
    while (!pendingBehaviourDestroy_.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(pendingBehaviourDestroy_);
        for (Behaviour* b : batch) {
            Object* o = b->object_;
            // An onDestroy() in here may destroy the owning object, so destroyed_ must be read
            // after this call.
            finishBehaviour(b);
            // The object may be on its way out too; then it deletes the behaviour itself.
            if (o->destroyed_)
                continue;
            auto& list = o->behaviours_;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [b](const std::unique_ptr<Behaviour>& p) { return p.get() == b; }),
                list.end());
        }
    }
}

// Deletes at once and without lifecycle calls, since the behaviours of a prototype were not awoken
// or indexed; just the handles have to be released.
void World::deletePrototype(Object* root) {
    if (!root)
        return;
    // Iterates over a copy because each call erases its object from root->children_.
    for (Object* c : std::vector<Object*>(root->children_))
        deletePrototype(c);
    for (auto& b : root->behaviours_)
        releaseSlot(b->id_);
    releaseSlot(root->id_);
    if (root->parent_) {
        auto& list = root->parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), root), list.end());
    }
    --objectCount_;
    delete root;
}

// The flag goes on the root because performSceneLoad() tests only roots, so the whole tree around
// the object is kept.
void World::keepAcrossLoads(Object* object) {
    if (object)
        object->root()->keepAcrossLoads_ = true;
}

Object* World::findRoot(const std::string& name) const {
    // A destroyed root stays in the list until destroyPending(), hence the check. If several share
    // the name, the first in the list wins.
    for (Object* r : roots_)
        if (!r->destroyed_ && r->name_ == name)
            return r;
    return nullptr;
}

// ---- cloning ----

Object* World::clone(const Object* source, Object* parent) {
    if (!source || source->destroyed_)
        return nullptr;
    // Each clone has its own serial, so marks left on a source by an earlier clone are ignored
    // without a clearing pass: in clone 7, an object stamped 5 was not copied.
    uint64_t serial = ++cloneSerial_;
    std::vector<Object*> made;
    made.reserve(16);
    // The copy is built without its parent and attached at the end, so cloning an object into its
    // own subtree does not run into the growing copy.
    Object* root = cloneTree(source, nullptr, serial, made);
    // References are remapped once the whole tree exists, because a behaviour may refer to an
    // object that is copied after it.
    for (Object* o : made)
        for (auto& b : o->behaviours_)
            if (b->type()->chainHasReferences())
                remapReferences(b.get(), serial);
    // Comes last because it runs awake(), which must find references that already point at the
    // copies.
    adoptPrototypeAsChild(root, parent);
    return root;
}

Object* World::cloneTree(const Object* src, Object* parent, uint64_t serial,
                         std::vector<Object*>& made) {
    Object* copy = createPrototype(src->name_, parent);
    made.push_back(copy);
    // The source is const to callers; only its clone bookkeeping is written.
    Object* mutableSrc = const_cast<Object*>(src);
    mutableSrc->cloneTarget_ = copy;
    mutableSrc->cloneSerial_ = serial;
    copy->tag_ = src->tag_;
    copy->layer_ = src->layer_;
    copy->activeSelf_ = src->activeSelf_;
    copy->localPosition_ = src->localPosition_;
    copy->localRotation_ = src->localRotation_;
    copy->localScale_ = src->localScale_;
    copy->behaviours_.reserve(src->behaviours_.size());
    for (auto& b : src->behaviours_) {
        if (b->destroyed_)
            continue;
        Behaviour* dup = b->cloneBehaviour();
        if (!dup)
            continue;
        copy->adoptBehaviour(std::unique_ptr<Behaviour>(dup));
    }
    copy->children_.reserve(src->children_.size());
    for (const Object* c : src->children_)
        if (!c->destroyed_)
            cloneTree(c, copy, serial, made);
    return copy;
}

namespace {
// Points references into the cloned tree at the copies; references outside stay as they are.
template <class RemapObject, class RemapBehaviour>
void remapValue(const TypeDesc* type, void* value, RemapObject& remapObject,
                RemapBehaviour& remapBehaviour) {
    // Descends through lists and structs until it reaches handles. For a list of structs that each
    // hold an ObjectRef, it visits each element and follows just the reference fields.
    switch (type->kind) {
        case FieldKind::ObjectRef:
            remapObject(*reinterpret_cast<HandleId*>(value));
            break;
        case FieldKind::BehaviourRef:
            remapBehaviour(*reinterpret_cast<HandleId*>(value));
            break;
        case FieldKind::List: {
            if (!type->element->hasReferences())
                break;
            size_t n = type->listSize(value);
            for (size_t i = 0; i < n; ++i)
                remapValue(type->element, type->listAt(value, i), remapObject, remapBehaviour);
            break;
        }
        case FieldKind::Struct:
            for (const FieldInfo& f : type->structInfo->fields())
                if (f.type->hasReferences())
                    remapValue(f.type, f.access(value), remapObject, remapBehaviour);
            break;
        default:
            break;
    }
}
}  // namespace

void World::remapReferences(Behaviour* copy, uint64_t serial) {
    auto remapObject = [this, serial](HandleId& id) {
        auto* target = static_cast<Object*>(resolve(id));
        // A matching serial means the target was copied in this clone, so cloneTarget_ is its
        // copy. A handle that no longer resolves keeps its value.
        if (target && target->cloneSerial_ == serial)
            id = target->cloneTarget_->id_;
    };
    auto remapBehaviour = [this, serial](HandleId& id) {
        auto* target = static_cast<Behaviour*>(resolve(id));
        if (!target || target->object_->cloneSerial_ != serial)
            return;
        Object* from = target->object_;
        Object* to = from->cloneTarget_;
        for (size_t i = 0; i < from->behaviours_.size() && i < to->behaviours_.size(); ++i)
            if (from->behaviours_[i].get() == target)
                id = to->behaviours_[i]->id_;
    };
    for (const FieldInfo* f : copy->type()->referenceFields())
        remapValue(f->type, f->access(copy), remapObject, remapBehaviour);
}

// The whole tree is indexed before updateActivation() runs the first awake(), so a lookup from
// there that includes inactive objects finds all of the tree's behaviours.
void World::makeLive(Object* o) {
    o->prototype_ = false;
    for (auto& b : o->behaviours_)
        indexBehaviour(b.get());
    for (Object* c : o->children_)
        makeLive(c);
}

void World::adoptPrototypeAsChild(Object* root, Object* parent) {
    makeLive(root);
    root->parent_ = parent;
    if (parent) {
        parent->children_.push_back(root);
    } else {
        roots_.push_back(root);
    }
    root->markWorldDirtyAll();
    updateActivation(root, parent ? parent->activeInHierarchy_ : true);
}

void World::adoptPrototypeAsRoot(Object* root) {
    adoptPrototypeAsChild(root, nullptr);
}

Object* World::cloneTemplate(const std::string& name, Object* parent) {
    Object* prototype = assets_ ? assets_->templatePrototype(*this, name) : nullptr;
    if (!prototype) {
        logError("World", "cloneTemplate", "missing", name);
        return nullptr;
    }
    return clone(prototype, parent);
}

// ---- scenes ----

void World::loadScene(const std::string& name) {
    // Only noted here; frame() does the load at its end, after the phases have finished with the
    // old objects. A second request before then replaces the first.
    pendingScene_ = name;
    hasPendingScene_ = true;
}

// Unloads within this call and passes an exception from reading the scene on to the caller. A
// behaviour of the old scene that called it would be freed while still running.
void World::loadSceneNow(const std::string& name) {
    performSceneLoad(name);
}

void World::performSceneLoad(const std::string& name) {
    if (!assets_) {
        logError("World", "loadScene", "name", name, "problem", "no scene data module");
        return;
    }
    // The new scene is read and checked whole before the old one goes: a broken scene leaves
    // the running one as it was.
    std::vector<Object*> newRoots = assets_->sceneRoots(*this, name);
    for (Object* r : std::vector<Object*>(roots_))
        if (!r->keepAcrossLoads_)
            destroy(r);
    // The old objects are gone, callbacks included, before the new roots go live, so awake() in
    // the new scene does not find them.
    destroyPending();
    compactIndex();
    sceneName_ = name;
    scenesLoaded_.push_back(name);
    for (Object* r : newRoots)
        adoptPrototypeAsRoot(r);
}

// ---- scheduled calls ----

void World::scheduleInvoke(Behaviour* owner, const std::string& op, float delay, float repeat) {
    // A negative delay counts as zero. The due time is on the scaled clock: at a time scale of
    // 0.5, a delay of 1 second takes 2 real seconds.
    invocations_.push_back(
        {++invokeSerial_, false, owner->id_, op, time_ + std::max(0.0f, delay), repeat});
}

void World::cancelInvoke(const Behaviour* owner, const std::string* op) {
    // Entries are marked, not erased, because runInvocations() may be going through the list by
    // index and the call may come from an operation it runs. A null op cancels all calls of the
    // owner.
    for (Invocation& inv : invocations_)
        if (inv.owner == owner->id_ && (!op || inv.op == *op))
            inv.cancelled = true;
}

bool World::isInvoking(const Behaviour* owner, const std::string& op) const {
    for (const Invocation& inv : invocations_)
        if (!inv.cancelled && inv.owner == owner->id_ && inv.op == op)
            return true;
    return false;
}

void World::runInvocations() {
    // The count is fixed up front, so calls scheduled by the operations below wait for the next
    // frame even with a delay of zero.
    size_t count = invocations_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invocations_[i].cancelled || invocations_[i].due > time_ + 1e-6)
            continue;
        // Copied because the operation may schedule another call, which can reallocate
        // invocations_.
        Invocation inv = invocations_[i];
        if (inv.repeat > 0) {
            // Counting from the due time keeps the rhythm: a call due at 2.0 with a repeat of 0.5
            // that runs at 2.02 is next due at 2.5, not 2.52. A late entry still runs once per
            // frame at most.
            invocations_[i].due += inv.repeat;
        } else {
            // Marked before the call, so isInvoking() is already false inside the operation unless
            // it schedules itself again.
            invocations_[i].cancelled = true;
        }
        auto* owner = static_cast<Behaviour*>(resolve(inv.owner));
        if (!owner) {
            invocations_[i].cancelled = true;
            continue;
        }
        if (!owner->callOperation(inv.op))
            logWarning(owner->className(), "invoke", "missingOperation", inv.op);
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled; });
}

// ---- the frame ----

void World::runPendingStarts() {
    // A start() may create or enable further behaviours, so the queue is drained until it stays
    // empty.
    while (!pendingStart_.empty()) {
        std::vector<HandleId> batch;
        batch.swap(pendingStart_);
        for (HandleId id : batch) {
            auto* b = static_cast<Behaviour*>(resolve(id));
            // An inactive behaviour is dropped here; enableBehaviour() queues it again when it is
            // switched on.
            if (!b || b->started_ || !b->isActiveAndEnabled())
                continue;
            b->started_ = true;
            b->start();
        }
    }
}

void World::runFixedStep() {
    inFixedStep_ = true;
    // Repeated in each step, so a behaviour created in the step before has its start() ahead of
    // its first fixedUpdate().
    runPendingStarts();
    walk(fixedUpdates_, [](Behaviour* b) { b->fixedUpdate(); });
    for (auto& s : systems_)
        s->physicsStep(kFixedStep);
    // Ticked after the physics step, so a routine that resumes here sees its results.
    routines_.tick(WaitKind::FixedStep, time_, unscaledTime_);
    ++fixedStepCount_;
    inFixedStep_ = false;
}

void World::frame(float unscaledDt) {
    current_ = this;
    RoutineScheduler::setCurrent(&routines_);
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += deltaTime_;
    // Set before the first tick of the frame, so a wait begun in platformEvents(), start() or
    // fixedUpdate() counts from the current time.
    routines_.scaledNow = time_;
    routines_.unscaledNow = unscaledTime_;

    for (auto& s : systems_)
        s->platformEvents();

    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    // If kFixedStep were 0.02, a frame of 0.05 would run two steps and carry 0.01 over. The small
    // tolerance keeps a step from slipping to the next frame when rounding leaves the sum just
    // short.
    while (fixedAccumulator_ + 1e-9 >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= kFixedStep;
        runFixedStep();
        ++steps;
    }
    // A long frame runs at most eight steps; the time beyond them is dropped.
    if (fixedAccumulator_ >= kFixedStep)
        fixedAccumulator_ = std::fmod(fixedAccumulator_, kFixedStep);

    for (auto& s : systems_)
        s->pointerEvents();
    // Needed here as well, because a short frame may run no fixed step and pointer events may have
    // created behaviours.
    runPendingStarts();

    walk(updates_, [](Behaviour* b) { b->update(); });
    routines_.tick(WaitKind::Frame, time_, unscaledTime_);
    runInvocations();

    for (auto& s : systems_)
        s->animate(deltaTime_, unscaledDeltaTime_);

    walk(lateUpdates_, [](Behaviour* b) { b->lateUpdate(); });

    if (rendering_)
        for (auto& s : systems_)
            s->render();

    routines_.tick(WaitKind::EndOfFrame, time_, unscaledTime_);
    // The phases are over, so memory can be freed and index slots renumbered without upsetting a
    // walk. Compaction follows because destruction leaves more holes.
    destroyPending();
    compactIndex();
    ++frameCount_;

    if (hasPendingScene_) {
        // Cleared before the load, so a request made while the new scene awakens is kept for the
        // end of the next frame, and a load that fails is not tried again in each frame.
        hasPendingScene_ = false;
        // A scene asked for during play that cannot be read leaves the running one as it was.
        try {
            performSceneLoad(pendingScene_);
        } catch (const std::exception& e) {
            logError("World", "loadScene", "name", pendingScene_, "problem", e.what());
        }
    }
}

void World::renderNow() {
    current_ = this;
    for (auto& s : systems_)
        s->render();
}

void World::applicationPause(bool paused) {
    for (auto& s : systems_)
        s->applicationPause(paused);
    // Checked again before each call: an earlier receiver may disable or destroy a later one.
    std::vector<Behaviour*> all;
    // The collected pointers stay valid through the loop, since destroy() leaves the deleting to
    // destroyPending().
    collect(Behaviour::staticType(), false, all);
    for (Behaviour* b : all)
        if (b->isActiveAndEnabled())
            b->onApplicationPause(paused);
}

void World::applicationFocus(bool focused) {
    std::vector<Behaviour*> all;
    collect(Behaviour::staticType(), false, all);
    // As in applicationPause(), the state is tested just before each call, because an earlier
    // receiver may have switched a later one off.
    for (Behaviour* b : all)
        if (b->isActiveAndEnabled())
            b->onApplicationFocus(focused);
}

}  // namespace px
