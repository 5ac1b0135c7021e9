#pragma once
// The device's display mode and the camera built from it: the perspective
// projection with its letterbox scale and the screen view, so that one unit
// at depth 0 is one logical pixel with y growing downward.
// Matrices follow glm's convention (column vectors, v' = M * v) and map to
// OpenGL clip space.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace KAD {

struct KS_DISPLAY_MODE {
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
    bool desktopResolution = false;
    int desktopWidth = 0;
    int desktopHeight = 0;

    bool operator==(const KS_DISPLAY_MODE&) const = default;
};

namespace camera {

// Clip-space factors for x and y; (1, 1) unless the picture is letterboxed
// on a desktop of another shape.
glm::vec2 letterboxScale(const KS_DISPLAY_MODE& mode);

// 45 degree vertical field of view, aspect (w + 1) / (h + 1), far plane
// (h + 1) / tan(22.5 degrees), times the letterbox scale.
glm::mat4 projection(const KS_DISPLAY_MODE& mode, float nearPlane);

// World to eye: the camera sits (h / 2) / tan(22.5 degrees) in front of the
// plane z = 0, centred on (w / 2, h / 2); y is turned to grow downward and a
// larger z comes nearer to the viewer.
glm::mat4 screenView(int width, int height);

}  // namespace camera
}  // namespace KAD
