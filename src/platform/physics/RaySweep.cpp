/*
 * Tests one ray against the broadphase proxies handed to it, solving boxes and cylinders directly
 * and leaving other shapes to Bullet. The constructor prepares the ray data that the broadphase's
 * walk reads; process then filters each proxy, tries exactTest and falls back on rayTestSingle.
 * Positions along the ray are fractions, 0 at its start and 1 at its end. Both paths report to the
 * same result callback, so a close hit found by one limits the other.
 */
#include "platform/physics/RaySweep.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include <cmath>

namespace px {

// The two points must differ, since a direction of zero length cannot be normalised.
RaySweep::RaySweep(const btVector3& from, const btVector3& to,
                   btCollisionWorld::RayResultCallback& result)
    : from_(from), to_(to), result_(result) {
    fromTransform_.setIdentity();
    fromTransform_.setOrigin(from);
    toTransform_.setIdentity();
    toTransform_.setOrigin(to);
    // The broadphase's walk wants the inverse direction, its signs and the length.
    btVector3 direction = to - from;
    direction.normalize();
    // An axis the ray does not move along gets a huge inverse instead of a division by zero.
    // Direction (0, -1, 0) gives signs 0, 1, 0.
    for (int i = 0; i < 3; ++i) {
        m_rayDirectionInverse[i] =
            direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        m_signs[i] = m_rayDirectionInverse[i] < btScalar(0);
    }
    // The unit direction dotted with the whole offset is the ray's length: 5 for an offset of (3,
    // 0, 4).
    m_lambda_max = direction.dot(to - from);
}

bool RaySweep::process(const btBroadphaseProxy* proxy) {
    // Nothing can be nearer than a hit at the very start, so the remaining proxies are skipped.
    if (result_.m_closestHitFraction == btScalar(0))
        return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle()))
        return true;
    if (!exactTest(*object))
        btCollisionWorld::rayTestSingle(fromTransform_, toTransform_, object,
                                        object->getCollisionShape(), object->getWorldTransform(),
                                        result_);
    return true;
}

// Returns true when the object is settled, hit or miss, and false when Bullet must test it. The
// ray is moved into the object's own space, where the shape lines up with the axes; a rigid pose
// keeps fractions the same. On a miss, fraction also carries the reason: 1 for a plain miss, -1
// for a start inside.
bool RaySweep::exactTest(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    const btVector3 from = pose.invXform(from_);
    const btVector3 to = pose.invXform(to_);
    btScalar fraction = 0;
    btVector3 normal(0, 0, 0);
    bool met = false;
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            met = enterBox(from, to,
                           static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(),
                           fraction, normal);
            break;
        case CYLINDER_SHAPE_PROXYTYPE: {
            const auto* cylinder = static_cast<const btCylinderShape*>(shape);
            const int up = cylinder->getUpAxis();
            met = enterCylinder(from, to, up, cylinder->getRadius(),
                                cylinder->getHalfExtentsWithMargin()[up], fraction, normal);
            break;
        }
        default:
            return false;
    }
    if (!met) {
        // A miss from outside is certain; a start inside is Bullet's to judge.
        return fraction >= btScalar(0);
    }
    // The comparison is strict, so an entry no nearer than the closest hit is dropped. The shape
    // is a single one and has no part to name, hence the null; the normal is turned into world
    // space, as the true tells the callback.
    if (fraction < result_.m_closestHitFraction) {
        btCollisionWorld::LocalRayResult hit(&object, nullptr, pose.getBasis() * normal, fraction);
        result_.addSingleResult(hit, true);
    }
    return true;
}

// Slabs: the ray enters the box where it has crossed the last of the three pairs of planes.
bool RaySweep::enterBox(const btVector3& from, const btVector3& to, const btVector3& half,
                        btScalar& fraction, btVector3& normal) {
    const btVector3 d = to - from;
    btScalar enter = -BT_LARGE_FLOAT;
    btScalar leave = BT_LARGE_FLOAT;
    int enterAxis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(from[i]) > half[i])
            inside = false;
        // A ray parallel to this pair of planes never crosses them. Between them the axis sets no
        // limit, and skipping it avoids dividing by almost zero.
        if (std::abs(d[i]) < btScalar(1e-12)) {
            if (std::abs(from[i]) > half[i]) {
                fraction = 1;  // parallel and outside: a miss
                return false;
            }
            continue;
        }
        // From -5 to 5 on an axis with half extent 1, the planes are crossed at 0.4 and 0.6. A ray
        // going the other way yields them reversed, hence the swap.
        btScalar t0 = (-half[i] - from[i]) / d[i];
        btScalar t1 = (half[i] - from[i]) / d[i];
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
        }
        leave = std::min(leave, t1);
    }
    if (inside) {
        fraction = -1;
        return false;
    }
    fraction = 1;
    // Entering one slab after leaving another is a miss: 0.4 to 0.6 on x and 0.7 to 0.9 on y give
    // enter 0.7 and leave 0.6. Below 0 the box lies behind the start, above 1 beyond the end.
    if (enterAxis < 0 || enter > leave || enter < btScalar(0) || enter > btScalar(1))
        return false;
    fraction = enter;
    normal.setZero();
    // The normal points back against the ray: moving towards +x, it enters through the -x face.
    normal[enterAxis] = d[enterAxis] > 0 ? btScalar(-1) : btScalar(1);
    return true;
}

// The side as a circle in the plane across the axis, then the two caps; the nearest entry wins.
bool RaySweep::enterCylinder(const btVector3& from, const btVector3& to, int up, btScalar radius,
                             btScalar halfHeight, btScalar& fraction, btVector3& normal) {
    // The two axes across the cylinder: up = 1 gives a = 2 and b = 0.
    const int a = (up + 1) % 3;
    const int b = (up + 2) % 3;
    const btVector3 d = to - from;
    const btScalar across = from[a] * from[a] + from[b] * from[b];
    const btScalar r2 = radius * radius;
    if (across <= r2 && std::abs(from[up]) <= halfHeight) {
        fraction = -1;
        return false;
    }
    btScalar best = BT_LARGE_FLOAT;
    const btScalar dd = d[a] * d[a] + d[b] * d[b];
    // Solves for where the distance from the axis equals the radius, with the linear term halved
    // to drop the usual 2 and 4. From -5 to 5 along a with radius 1, dd is 100, half_b -50 and
    // disc 100, so t is 0.4. A ray along the axis, or one starting within the radius, cannot enter
    // through the side.
    if (dd > btScalar(1e-12) && across > r2) {
        const btScalar half_b = from[a] * d[a] + from[b] * d[b];
        const btScalar disc = half_b * half_b - dd * (across - r2);
        if (disc >= 0) {
            // The smaller root is the way in. If it lies beyond the half height the side is missed
            // there, but a cap may still be entered.
            const btScalar t = (-half_b - std::sqrt(disc)) / dd;
            const btScalar h = from[up] + t * d[up];
            if (t >= 0 && t <= 1 && std::abs(h) <= halfHeight) {
                best = t;
                normal.setZero();
                normal[a] = from[a] + t * d[a];
                normal[b] = from[b] + t * d[b];
                normal.normalize();
            }
        }
    }
    // Only the cap on the start's side can be the way in, and the crossing must lie within the
    // radius. From height 3 down to -1 with half height 1, t is (1 - 3) / -4 = 0.5.
    if (std::abs(d[up]) > btScalar(1e-12) && std::abs(from[up]) > halfHeight) {
        const btScalar cap = from[up] > 0 ? halfHeight : -halfHeight;
        const btScalar t = (cap - from[up]) / d[up];
        const btScalar pa = from[a] + t * d[a];
        const btScalar pb = from[b] + t * d[b];
        if (t >= 0 && t <= 1 && t < best && pa * pa + pb * pb <= r2) {
            best = t;
            normal.setZero();
            normal[up] = cap > 0 ? btScalar(1) : btScalar(-1);
        }
    }
    fraction = 1;
    // best is still its huge starting value when neither the side nor a cap was entered.
    if (best > 1)
        return false;
    fraction = best;
    return true;
}

}  // namespace px
