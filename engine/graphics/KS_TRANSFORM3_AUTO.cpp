/*
 * Composes a transform with its parents and turns the result into a matrix. worldTransform walks
 * up the parent chain recursively, so the chain has to end, and composeWithParent folds each
 * parent into the child. worldMatrix expects that composed value.
 */
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace KAD {

namespace {
KS_TRANSFORM3_AUTO composeWithParent(const KS_TRANSFORM3_AUTO& parentWorld, KS_TRANSFORM3_AUTO child) {
    const KS_TRANSFORM3_AUTO& p = parentWorld;
    // Only the parent's position, scale and rotation count: its pivot is not used, and only its z
    // angle turns the child's position.
    child.scale *= p.scale;
    float x = p.position.x + p.scale.x * child.position.x;
    float y = p.position.y + p.scale.y * child.position.y;
    if (p.rotation.z != 0.0f) {
        const float c = std::cos(p.rotation.z), s = std::sin(p.rotation.z);
        const float dx = x - p.position.x, dy = y - p.position.y;
        x = p.position.x + dx * c - dy * s;
        // Example: a parent at (100, 0) with scale 2 and angle pi/2, and a child at (10, 0). The
        // scaled point (120, 0) turns about the parent to (100, 20).
        y = p.position.y + dx * s + dy * c;
    }
    child.position.x = x;
    child.position.y = y;
    child.rotation += p.rotation;
    return child;
}
}  // namespace

KS_TRANSFORM3_AUTO worldTransform(const KS_TRANSFORM3_AUTO& transform) {
    if (transform.parent == nullptr) return transform;
    return composeWithParent(worldTransform(*transform.parent), transform);
}

glm::mat4 worldMatrix(const KS_TRANSFORM3_AUTO& world) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), world.position);
    // Only axes with an angle get a rotation, so unrotated sprites stay exact.
    if (world.rotation.x != 0.0f) m = glm::rotate(m, world.rotation.x, glm::vec3(1, 0, 0));
    if (world.rotation.y != 0.0f) m = glm::rotate(m, world.rotation.y, glm::vec3(0, 1, 0));
    if (world.rotation.z != 0.0f) m = glm::rotate(m, world.rotation.z, glm::vec3(0, 0, 1));
    m = glm::scale(m, world.scale);
    // This step is applied to vertices first, so the pivot point lands exactly on position.
    return glm::translate(m, glm::vec3(-world.pivot.x, -world.pivot.y, 0.0f));
}

}  // namespace KAD
