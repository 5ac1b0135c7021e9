/*
 * Builds the camera matrices from the display mode. The projection and the screen view share one
 * 22.5 degree half field of view.
 */
#include "engine/platform/KCDeviceCamera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace KAD::camera {
namespace {
const float kHalfFov = glm::radians(22.5f);
}

glm::vec2 letterboxScale(const KS_DISPLAY_MODE& mode) {
    const bool letterboxed = mode.fullscreen && mode.desktopResolution && mode.desktopWidth > 0 &&
                             mode.desktopHeight > 0 &&
                             (mode.desktopWidth != mode.width || mode.desktopHeight != mode.height);
    if (!letterboxed) return {1.0f, 1.0f};
    const float a = static_cast<float>(mode.desktopWidth) / static_cast<float>(mode.width);
    const float b = static_cast<float>(mode.desktopHeight) / static_cast<float>(mode.height);
    // Example: a 1024 x 768 picture on a 1920 x 1080 desktop gives a = 1.875 and b = 1.40625, so x
    // is scaled by 0.75 and the picture keeps its shape.
    if (a > b) return {b / a, 1.0f};
    if (a < b) return {1.0f, a / b};
    return {1.0f, 1.0f};
}

glm::mat4 projection(const KS_DISPLAY_MODE& mode, float nearPlane) {
    const float w = static_cast<float>(mode.width);
    const float h = static_cast<float>(mode.height);
    const float farPlane = (h + 1.0f) / std::tan(kHalfFov);
    const glm::mat4 perspective = glm::perspective(2.0f * kHalfFov, (w + 1.0f) / (h + 1.0f), nearPlane, farPlane);
    const glm::vec2 s = letterboxScale(mode);
    return glm::scale(glm::mat4(1.0f), glm::vec3(s.x, s.y, 1.0f)) * perspective;
}

glm::mat4 screenView(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // At this distance the 45 degree view spans exactly h units at z = 0. For h = 768 the camera
    // stands about 927 units from the plane.
    const float distance = (h / 2.0f) / std::tan(kHalfFov);
    glm::mat4 view(1.0f);
    view[1][1] = -1.0f;  // y grows downward
    view[3] = glm::vec4(-w / 2.0f, h / 2.0f, -distance, 1.0f);
    return view;
}

}  // namespace KAD::camera
