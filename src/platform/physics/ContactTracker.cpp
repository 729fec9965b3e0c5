/*
 * Turns Bullet's contact manifolds into enter, stay and exit notices. A step goes through collect:
 * readManifolds gathers the touching points sorted by pair key, collect condenses them into a pair
 * list and compares it with the list of the step before, and queue copies each notice with its
 * points into the dispatcher. The pair list holds raw record pointers between steps, so
 * removeCollider has to run before a ColliderRecord is freed; otherwise the next collect would
 * read it when it queues the exit.
 */
#include "platform/physics/ContactTracker.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

#include "platform/physics/BodyRecord.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/Rigidbody.h"

namespace px {

// The user pointer leads to a ProxyInfo whose kind tells which record it really is. A lone
// collider ignores childIndex; a body uses it to pick the child shape, whose own user pointer is
// the collider's record. Null comes back for an object without info, a body without a compound or
// an index outside its children.
ColliderRecord* ContactTracker::colliderOf(const btCollisionObject* object, int childIndex) {
    auto* info = static_cast<ProxyInfo*>(object->getUserPointer());
    if (!info)
        return nullptr;
    if (info->kind == ProxyInfo::Kind::Collider)
        return static_cast<ColliderRecord*>(info);
    const btCompoundShape* compound = static_cast<BodyRecord*>(info)->compound.get();
    if (!compound || childIndex < 0 || childIndex >= compound->getNumChildShapes())
        return nullptr;
    return static_cast<ColliderRecord*>(compound->getChildShape(childIndex)->getUserPointer());
}

ContactSide ContactTracker::sideOf(const ColliderRecord& c) {
    ContactSide side;
    side.collider = c.collider;
    side.colliderId = c.colliderId;
    side.objectId = c.objectId;
    if (c.body) {
        // holderId stays unset when the collider sits on the body's own object, so the same object
        // is not named twice as a receiver.
        if (c.body->objectId != c.objectId)
            side.holderId = c.body->objectId;
        side.rigidbodyId = c.body->rigidbodyId;
        side.velocity = toGlm(c.body->bullet->getLinearVelocity());
    }
    return side;
}

void ContactTracker::readManifolds(btCollisionDispatcher& bullet, const LayerMatrix& layers) {
    touches_.clear();
    for (int m = 0; m < bullet.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = bullet.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // The distance is negative while the shapes overlap, so this drops only points with a
            // gap above 0.01; Bullet keeps some such points in its manifolds.
            if (point.getDistance() > kContactOffset)
                continue;
            ColliderRecord* c0 = colliderOf(manifold->getBody0(), point.m_index0);
            ColliderRecord* c1 = colliderOf(manifold->getBody1(), point.m_index1);
            // The broadphase judged whole collision objects, and a body can carry several
            // colliders, so the rules are applied again to the two colliders this point really
            // belongs to.
            if (!c0 || !c1 || c0 == c1 || !PairFilter::accepts(*c0, *c1, layers))
                continue;
            // A collider destroyed on its own stays in Bullet until the end of the frame, but it
            // is met no more: its pairs end now.
            if (!c0->collider->isAlive() || !c1->collider->isAlive())
                continue;
            // Bullet's normal points from body 1 to body 0; a pair's side a is the lower serial.
            bool swap = c1->serial < c0->serial;
            Touch touch;
            touch.pair.a = swap ? c1 : c0;
            touch.pair.b = swap ? c0 : c1;
            // Serials 3 and 7 give (3 << 32) | 7 whichever body Bullet lists first, so a pair
            // keeps its key from step to step.
            touch.pair.key = (uint64_t(touch.pair.a->serial) << 32) | touch.pair.b->serial;
            touch.pair.trigger = c0->trigger || c1->trigger;
            touch.point.point =
                toGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            glm::vec3 normal = toGlm(point.m_normalWorldOnB);
            // The stored normal has to point from b towards a, so it turns around when the sides
            // were exchanged.
            touch.point.normal = swap ? -normal : normal;
            touch.point.separation = point.getDistance();
            touches_.push_back(touch);
        }
    }
    // Brings the points of one pair together even when they come from several manifolds, and puts
    // the keys in the ascending order that the merge in collect relies on. Being stable, it keeps
    // Bullet's order among a pair's points.
    std::stable_sort(touches_.begin(), touches_.end(),
                     [](const Touch& x, const Touch& y) { return x.pair.key < y.pair.key; });
}

void ContactTracker::collect(btCollisionDispatcher& bullet, const LayerMatrix& layers,
                             ContactDispatcher& out) {
    readManifolds(bullet, layers);
    next_.clear();
    firstTouch_.clear();
    for (size_t i = 0; i < touches_.size(); ++i) {
        if (!next_.empty() && next_.back().key == touches_[i].pair.key)
            continue;
        next_.push_back(touches_[i].pair);
        firstTouch_.push_back(i);
    }
    // The closing entry gives the last pair an end as well: touches with keys 5, 5, 9 make two
    // pairs and the starts 0, 2, 3, hence counts of 2 and 1.
    firstTouch_.push_back(touches_.size());

    // Notices go out by kind (trigger enter, stay, exit, then collision enter, stay, exit) and,
    // within a kind, in the order of the pairs' keys, so a run repeats exactly.
    for (int pass = 0; pass < 2; ++pass) {
        const bool triggers = pass == 0;
        const ContactKind enter =
            triggers ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
        const ContactKind stay = triggers ? ContactKind::TriggerStay : ContactKind::CollisionStay;
        const ContactKind exit = triggers ? ContactKind::TriggerExit : ContactKind::CollisionExit;
        for (ContactKind kind : {enter, stay, exit}) {
            // A merge of the two sorted lists: a key only in the old one ended, a key only in
            // the new one began, a key in both goes on.
            size_t i = 0, n = 0;
            // With old keys 5, 9 and new keys 9, 12, the key 5 ends and moves only i, 9 goes on
            // and moves both, and 12 begins and moves only n. The bounds are tested before the
            // keys, so an exhausted list is never indexed.
            while (i < pairs_.size() || n < next_.size()) {
                bool ended =
                    n == next_.size() || (i < pairs_.size() && pairs_[i].key < next_[n].key);
                bool began =
                    i == pairs_.size() || (n < next_.size() && next_[n].key < pairs_[i].key);
                const Pair& pair = ended ? pairs_[i] : next_[n];
                if (pair.trigger == triggers) {
                    size_t count = ended ? 0 : firstTouch_[n + 1] - firstTouch_[n];
                    size_t first = ended ? 0 : firstTouch_[n];
                    // A pair that began gets its stay in the same step as its enter, and each of
                    // the two notices stores its own copy of the points.
                    if ((kind == enter && began) || (kind == stay && !ended))
                        queue(kind, pair, out, first, count);
                    if (kind == exit && ended)
                        queue(kind, pair, out, 0, 0);
                }
                if (!began)
                    ++i;
                if (!ended)
                    ++n;
            }
        }
    }
    // The old list must last until here because all six walks read it. The swap makes the new list
    // the baseline and keeps the old storage for the next step.
    pairs_.swap(next_);
}

void ContactTracker::queue(ContactKind kind, const Pair& pair, ContactDispatcher& out,
                           size_t firstTouch, size_t touchCount) {
    ContactEvent event;
    event.kind = kind;
    event.pair = pair.key;
    event.a = sideOf(*pair.a);
    event.b = sideOf(*pair.b);
    if (!pair.trigger) {
        // Taken before the points are added, so it is the index of this notice's first one. The
        // points are copied because touches_ is cleared at the next step; trigger notices leave
        // both numbers at 0.
        event.firstPoint = out.pointCount();
        event.pointCount = uint32_t(touchCount);
        for (size_t t = 0; t < touchCount; ++t)
            out.addPoint(touches_[firstTouch + t].point);
    }
    out.push(event);
}

void ContactTracker::removeCollider(const ColliderRecord& collider, ContactDispatcher& out) {
    for (const Pair& pair : pairs_) {
        if (pair.a != &collider && pair.b != &collider)
            continue;
        // Notices of this step not yet delivered go; a pair nobody was told of ends unheard.
        if (out.cancelPending(pair.key))
            continue;
        queue(pair.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit, pair, out, 0,
              0);
    }
    // Done after the loop, which still walks pairs_. With the pairs gone, the next collect cannot
    // report a second exit for them.
    std::erase_if(pairs_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

}  // namespace px
