#pragma once
// Placement of a drawable: pivot, rotation, scale and position, optionally
// under a parent transform. Several objects may share one parent; bots write
// the fields directly.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace KAD {

struct KS_TRANSFORM3_AUTO {
    glm::vec3 pivot{0.0f};     // local point placed at the position; z unused
    glm::vec3 rotation{0.0f};  // radians
    glm::vec3 scale{1.0f};
    glm::vec3 position{0.0f};
    KS_TRANSFORM3_AUTO* parent = nullptr;
    float autoX = 0, autoY = 0;  // screen-relative placement factors from data
};

// The transform composed with its whole parent chain.
KS_TRANSFORM3_AUTO worldTransform(const KS_TRANSFORM3_AUTO& transform);

// The device world matrix of an already composed transform:
// translate by -pivot, scale, rotate z then y then x, translate by position.
glm::mat4 worldMatrix(const KS_TRANSFORM3_AUTO& world);

}  // namespace KAD
