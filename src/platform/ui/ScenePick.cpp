/*
 * Finds the 3-D object under a play-area point by moving the point into the main camera's part of
 * the area and casting a ray from there.
 */
#include "platform/ui/ScenePick.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/PlayArea.h"

namespace px {

Object* ScenePick::objectAt(World& world, const glm::vec2& playPixel) {
    Camera* camera = Camera::main(world);
    if (!camera)
        return nullptr;
    const PixelRect& area = PlayArea::current().viewport();
    glm::vec2 areaSize(area.width, area.height);
    // The camera may fill only a part of the play area (its rect, as fractions).
    glm::vec2 viewOrigin = glm::vec2(camera->rect.x, camera->rect.y) * areaSize;
    // In a play area of 1000 by 800, rect (0.5, 0, 0.5, 1) gives a view of 500 by 800 starting at
    // (500, 0), so the point (600, 100) becomes (100, 100).
    glm::vec2 viewSize = glm::vec2(camera->rect.z, camera->rect.w) * areaSize;
    glm::vec2 point = playPixel - viewOrigin;
    if (viewSize.x <= 0 || viewSize.y <= 0 || point.x < 0 || point.y < 0 || point.x > viewSize.x ||
        point.y > viewSize.y)
        return nullptr;
    Ray ray = camera->viewportPointToRay(point, viewSize);
    RaycastHit hit;
    uint32_t layers = uint32_t(camera->cullingMask);
    if (!Physics::raycast(ray.origin, ray.direction, camera->farClip, layers, hit, false))
        return nullptr;
    return hit.object;
}

}  // namespace px
