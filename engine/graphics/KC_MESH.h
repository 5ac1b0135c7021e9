#pragma once
// A textured mesh handed to the device as it is: vertices, indices, texture,
// render-state word and a transform. Sprites and quads are four-vertex meshes
// sharing one index table.

#include "engine/graphics/KS_TRANSFORM3_AUTO.h"
#include "engine/platform/KIGraphicsDevice.h"

#include <cstdint>
#include <memory>

namespace KAD {

inline constexpr std::uint32_t kMeshStateDefault =
    RS::BLEND_ALPHA | RS::FILTER_BEST | RS::TEXTURED | RS::PRIM_TRIANGLES | RS::ADDRESS_CLAMP;

class KC_MESH {
public:
    static const std::uint16_t kQuadIndices[6];

    KC_MESH();

    // -1 when the mesh has no vertices; otherwise stores the texture, sets or
    // clears the textured bit by whether it is null, and returns 1.
    int setTexture(KS_TEXTURE* handle);
    // Writes the colour of every vertex.
    void setColor(std::uint32_t argb);
    // Composes the transform with its parents and sends one draw.
    void drawMesh() const;

    KS_VERTEX* vertices = nullptr;
    int vertexCount = 0;
    const std::uint16_t* indices = nullptr;
    int indexCount = 0;
    KS_TEXTURE* texture = nullptr;  // the default texture means none
    std::uint32_t state = kMeshStateDefault;
    KS_TRANSFORM3_AUTO* transform = nullptr;

protected:
    // Creates the four corners of a w x h quad (TL, TR, BR, BL) with the full
    // texture and white corners, once.
    void makeQuadStorage(float w, float h);
    // Moves TR, BR and BL so the quad is w x h with TL at the origin.
    void setQuadSize(float w, float h);
    void setQuadTexels(float left, float top, float right, float bottom);

    std::unique_ptr<KS_VERTEX[]> ownedVertices_;
};

}  // namespace KAD
