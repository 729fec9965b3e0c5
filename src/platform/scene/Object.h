#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {

class World;

// A scene object: name, tag, layer, active flag, parent and ordered children, a transform and
// its behaviours. Objects are made and destroyed only through the World.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    World& world() const { return *world_; }
    HandleId id() const { return id_; }
    Handle<Object> handle() const { return Handle<Object>::fromId(id_); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // False from the moment the object is destroyed (and for prototypes held by the assets).
    bool isAlive() const { return !destroyed_; }
    bool isDestroyed() const { return destroyed_; }
    bool isPrototype() const { return prototype_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    // keepWorldPose: the object stays where it is in the world (its local transform changes).
    void setParent(Object* parent, bool keepWorldPose = true);
    const std::vector<Object*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // A child by name, or a path of names separated by '/'. Destroyed children are skipped.
    Object* findChild(const std::string& path) const;
    Object* root();
    bool isChildOf(const Object* ancestor) const;

    // Local transform.
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s);

    // World transform.
    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 position() const { return glm::vec3(localToWorld()[3]); }
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 transformPoint(const glm::vec3& p) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 transformDirection(const glm::vec3& d) const { return rotation() * d; }
    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Rotates the object so its forward axis points at the target.
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    // Bumped whenever the world transform of this object changes (colliders follow it).
    // Reading it brings the world transform up to date, so a later move always bumps it again.
    uint64_t transformVersion() const {
        localToWorld();
        return transformVersion_;
    }
    // A module that must hear of every change of this object's world transform (the physics
    // module, for static colliders) watches it: System::objectMoved is called each time the
    // pose changes after it was last read. Watches count; each watch is ended once.
    void watchMoves(bool watch) { moveWatchers_ += watch ? 1 : -1; }

    // Behaviours.
    template <class T>
    T* addBehaviour() {
        return static_cast<T*>(addBehaviour(T::staticType()));
    }
    Behaviour* addBehaviour(const TypeInfo* type);
    // Adds a made behaviour (the object takes it over).
    Behaviour* adoptBehaviour(std::unique_ptr<Behaviour> behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    Behaviour* getBehaviour(const TypeInfo* type) const;
    template <class T>
    T* getBehaviour() const {
        return static_cast<T*>(getBehaviour(T::staticType()));
    }
    template <class T>
    T* getBehaviourInChildren(bool includeInactive = false) const {
        return static_cast<T*>(getBehaviourInChildren(T::staticType(), includeInactive));
    }
    Behaviour* getBehaviourInChildren(const TypeInfo* type, bool includeInactive) const;
    template <class T>
    std::vector<T*> getBehavioursInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(T::staticType(), includeInactive,
                          [&out](Behaviour* b) { out.push_back(static_cast<T*>(b)); });
        return out;
    }
    template <class T>
    std::vector<T*> getBehaviours() const {
        std::vector<T*> out;
        for (auto& b : behaviours_)
            if (b->isAlive() && b->type()->isA(T::staticType()))
                out.push_back(static_cast<T*>(b.get()));
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getBehaviourInParent() const {
        return static_cast<T*>(getBehaviourInParent(T::staticType()));
    }
    Behaviour* getBehaviourInParent(const TypeInfo* type) const;
    // Calls a named operation on every behaviour of this object that has it; true if any had.
    bool sendMessage(const std::string& operation, const OpArg& arg = {});

private:
    friend class World;
    Object(World& world, std::string name);
    void markWorldDirty();
    void markWorldDirtyAll() {
        worldDirty_ = false;
        markWorldDirty();
    }
    void collectInChildren(const TypeInfo* type, bool includeInactive,
                           const std::function<void(Behaviour*)>& out) const;

    World* world_;
    HandleId id_{};
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool prototype_ = false;
    bool keepAcrossLoads_ = false;
    bool finalized_ = false;
    bool unlinking_ = false;      // leaving with the batch being destroyed
    bool sweepChildren_ = false;  // a child of this object leaves with that batch
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable bool worldDirty_ = true;
    uint64_t transformVersion_ = 0;
    int moveWatchers_ = 0;
    // Scratch used while cloning: the copy made of this object by the clone in progress.
    Object* cloneTarget_ = nullptr;
    uint64_t cloneSerial_ = 0;
};

template <class T>
T* Behaviour::getBehaviour() const {
    return object_ ? object_->getBehaviour<T>() : nullptr;
}

}  // namespace px
