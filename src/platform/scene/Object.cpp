/*
 * Implements a node of the scene tree: its place among parent and siblings, its transform, and the
 * behaviours attached to it. Every local transform setter ends in markWorldDirty, which flags the
 * subtree; localToWorld later rebuilds matrices on demand, ancestors first. World setters convert
 * their value into the parent's space and go through the local ones. Changes of layer, activity,
 * parent and behaviours are reported to the World, which keeps its own records of them.
 */
#include "platform/scene/Object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Log.h"
#include "platform/scene/MathUtil.h"
#include "platform/scene/World.h"

namespace px {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setLayer(int layer) {
    // Clamped before the comparison, so asking for 40 on an object already in layer 31 changes
    // nothing and sends no notice.
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_)
        return;
    layer_ = layer;
    world_->layerChanged(this);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    world_->activationChanged(this);
}

Object* Object::child(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

// Position among the parent's children, or among the world's roots for an object without a parent;
// -1 when that list does not hold it.
int Object::siblingIndex() const {
    const std::vector<Object*>& list = parent_ ? parent_->children_ : world_->roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void Object::setSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the erase, so the size no longer counts this object: with 4 children, index 9
    // becomes 3, which is the end of the list.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

// Descends one level per path part and gives null as soon as a part has no match. For "a/b" the
// parts start at 0 and 2; the first live child with a matching name wins, with no backtracking to
// a later sibling of the same name.
Object* Object::findChild(const std::string& path) const {
    const Object* at = this;
    size_t begin = 0;
    while (at && begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        std::string_view part(path.data() + begin, end - begin);
        const Object* next = nullptr;
        for (const Object* c : at->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c;
                break;
            }
        at = next;
        if (end == path.size())
            break;
        begin = end + 1;
    }
    return const_cast<Object*>(at == this ? nullptr : at);
}

Object* Object::root() {
    Object* at = this;
    while (at->parent_)
        at = at->parent_;
    return at;
}

bool Object::isChildOf(const Object* ancestor) const {
    for (const Object* at = parent_; at; at = at->parent_)
        if (at == ancestor)
            return true;
    return false;
}

void Object::setParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_)
        return;
    // Such a parent would close a loop, and the walks up parent_ in root and isChildOf would not
    // end.
    if (parent && (parent == this || parent->isChildOf(this))) {
        logError("Object", "setParent", "name", name_, "refused",
                 "a parent inside its own subtree");
        return;
    }
    // Read while parent_ is still the old one. The read also clears worldDirty_, without which
    // markWorldDirty below could return early and leave the move unannounced.
    glm::mat4 worldPose = localToWorld();
    world_->unlinkFromParentPublic(this);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else if (!prototype_) {
        world_->addRoot(this);
    }
    if (keepWorldPose) {
        // Solves parent * local = worldPose for local; without a parent the world pose is the
        // local one.
        glm::mat4 local = parent ? glm::inverse(parent->localToWorld()) * worldPose : worldPose;
        localPosition_ = glm::vec3(local[3]);
        // The columns of the matrix are the rotated axes times their scale, so their lengths give
        // the scale. Shear, which can arise under an unevenly scaled parent, does not fit into
        // position, rotation and scale and is lost.
        glm::vec3 s(glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                    glm::length(glm::vec3(local[2])));
        glm::mat3 r{glm::vec3(local[0]) / (s.x == 0 ? 1 : s.x),
                    glm::vec3(local[1]) / (s.y == 0 ? 1 : s.y),
                    glm::vec3(local[2]) / (s.z == 0 ? 1 : s.z)};
        // A quaternion cannot hold a reflection. A local scale of (1, -1, 1) comes back as (-1, 1,
        // 1) with a half turn about Z, which gives the same matrix.
        if (glm::determinant(r) < 0) {  // a mirrored pose keeps its mirror in the scale
            s.x = -s.x;
            r[0] = -r[0];
        }
        localRotation_ = glm::normalize(glm::quat_cast(r));
        localScale_ = s;
    }
    markWorldDirty();
    // Activity in the hierarchy depends on the ancestors, which have just changed.
    world_->activationChanged(this);
}

void Object::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markWorldDirty();
}

void Object::setLocalRotation(const glm::quat& q) {
    localRotation_ = q;
    markWorldDirty();
}

glm::vec3 Object::localEulerAngles() const {
    return quatToEuler(localRotation_);
}

void Object::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(eulerToQuat(degrees));
}

void Object::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markWorldDirty();
}

void Object::markWorldDirty() {
    // A dirty object has only dirty descendants, so the walk stops at the first dirty one.
    if (worldDirty_)
        return;
    // Set before the World is told, so a pose read from objectMoved is computed afresh. The
    // version rises only on the step from clean to dirty: two moves with no read between them
    // count as one.
    worldDirty_ = true;
    ++transformVersion_;
    world_->noteTransformChange();
    if (moveWatchers_ > 0)
        world_->objectMoved(*this);
    for (Object* c : children_)
        c->markWorldDirty();
}

const glm::mat4& Object::localToWorld() const {
    if (worldDirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        // The recursion cleans every ancestor before this object, which upholds the rule
        // markWorldDirty relies on: a clean object never sits below a dirty one.
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

void Object::setPosition(const glm::vec3& p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    setLocalPosition(glm::vec3(glm::inverse(parent_->localToWorld()) * glm::vec4(p, 1.0f)));
}

// Composed from the local rotations rather than taken from the matrix, so scale along the chain
// cannot distort it.
glm::quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Object::setRotation(const glm::quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Object::eulerAngles() const {
    return quatToEuler(rotation());
}

void Object::setEulerAngles(const glm::vec3& degrees) {
    setRotation(eulerToQuat(degrees));
}

// Multiplies axis by axis and ignores rotations between the levels, so it is only approximate when
// a turned child sits under an uneven scale.
glm::vec3 Object::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Object::transformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorld() * glm::vec4(p, 1.0f));
}

glm::vec3 Object::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(p, 1.0f));
}

void Object::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f)
        return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // An up vector parallel to the direction leaves the sideways axis undefined. Looking straight
    // up with the default up gives a dot product of 1, so Z takes over.
    if (std::fabs(glm::dot(dir, glm::normalize(up))) > 0.9999f)
        up = glm::vec3(0, 0, 1);
    setRotation(glm::quatLookAtLH(dir, up));
}

Behaviour* Object::addBehaviour(const TypeInfo* type) {
    if (!type || type->isAbstract()) {
        logError("Object", "addBehaviour", "name", name_, "type",
                 type ? type->name() : std::string("null"));
        return nullptr;
    }
    return adoptBehaviour(std::unique_ptr<Behaviour>(type->create()));
}

// Needs a non-null behaviour. Its owner is set before registration, so the World receives it
// already attached.
Behaviour* Object::adoptBehaviour(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* b = behaviour.get();
    b->object_ = this;
    behaviours_.push_back(std::move(behaviour));
    world_->registerBehaviour(b);
    return b;
}

Behaviour* Object::getBehaviour(const TypeInfo* type) const {
    for (auto& b : behaviours_)
        if (b->isAlive() && b->type()->isA(type))
            return b.get();
    return nullptr;
}

Behaviour* Object::getBehaviourInChildren(const TypeInfo* type, bool includeInactive) const {
    Behaviour* found = nullptr;
    // The walk goes parent before children, so the first hit is kept; it still visits the rest of
    // the subtree.
    collectInChildren(type, includeInactive, [&found](Behaviour* b) {
        if (!found)
            found = b;
    });
    return found;
}

void Object::collectInChildren(const TypeInfo* type, bool includeInactive,
                               const std::function<void(Behaviour*)>& out) const {
    if (destroyed_)
        return;
    // An inactive object cuts off its whole subtree; prototypes are searched regardless of
    // activity.
    if (!includeInactive && !activeInHierarchy_ && !prototype_)
        return;
    for (auto& b : behaviours_)
        if (b->isAlive() && b->type()->isA(type))
            out(b.get());
    for (const Object* c : children_)
        c->collectInChildren(type, includeInactive, out);
}

Behaviour* Object::getBehaviourInParent(const TypeInfo* type) const {
    for (const Object* at = this; at; at = at->parent_)
        if (Behaviour* b = at->getBehaviour(type))
            return b;
    return nullptr;
}

bool Object::sendMessage(const std::string& operation, const OpArg& arg) {
    bool any = false;
    // Index loop: an operation may add behaviours to this object.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        // The raw pointer stays good if the vector grows during the call, since only the owning
        // pointers move. Behaviours added meanwhile are reached by this same loop.
        Behaviour* b = behaviours_[i].get();
        if (!b->isAlive())
            continue;
        if (const OpInfo* op = b->type()->findOp(operation)) {
            any = true;
            op->call(b, arg);
        }
    }
    return any;
}

}  // namespace px
