/*
 * Holds the raw arrays a mesh is drawn from and sends them to the device under the composed world
 * transform. makeQuadStorage gives a mesh its own four vertices and the shared quad index table.
 * setQuadSize and setQuadTexels then rewrite those corners, so vertices must already hold four
 * entries.
 */
#include "engine/graphics/KC_MESH.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KTextureSource.h"

namespace KAD {

// The two triangles are TL-TR-BR and TL-BR-BL over the corners TL, TR, BR, BL.
const std::uint16_t KC_MESH::kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

KC_MESH::KC_MESH() : texture(defaultTexture()) {}

int KC_MESH::setTexture(KS_TEXTURE* handle) {
    if (vertices == nullptr) return -1;
    texture = handle;
    if (handle != nullptr) {
        state |= RS::TEXTURED;
    } else {
        state &= ~RS::TEXTURED;
    }
    return 1;
}

void KC_MESH::setColor(std::uint32_t argb) {
    for (int i = 0; i < vertexCount; ++i) vertices[i].diffuse = argb;
}

void KC_MESH::drawMesh() const {
    KIGraphicsDevice* device = graphicsDevice();
    if (device == nullptr || vertices == nullptr || vertexCount <= 0) return;
    // A null transform draws with a default transform.
    const KS_TRANSFORM3_AUTO world = transform != nullptr ? worldTransform(*transform) : KS_TRANSFORM3_AUTO{};
    device->setWorld(worldMatrix(world));
    device->draw(state, texture, vertices, vertexCount, indices, indexCount);
}

void KC_MESH::makeQuadStorage(float w, float h) {
    // Only the first call creates storage; later calls keep the existing size and texels.
    if (ownedVertices_ != nullptr) return;
    ownedVertices_ = std::make_unique<KS_VERTEX[]>(4);
    vertices = ownedVertices_.get();
    vertexCount = 4;
    indices = kQuadIndices;
    indexCount = 6;
    setQuadSize(w, h);
    setQuadTexels(0.0f, 0.0f, 1.0f, 1.0f);
}

void KC_MESH::setQuadSize(float w, float h) {
    vertices[0].x = 0;
    vertices[0].y = 0;
    vertices[1].x = w;
    vertices[1].y = 0;
    vertices[2].x = w;
    vertices[2].y = h;
    vertices[3].x = 0;
    vertices[3].y = h;
}

void KC_MESH::setQuadTexels(float left, float top, float right, float bottom) {
    vertices[0].u = left;
    vertices[0].v = top;
    vertices[1].u = right;
    vertices[1].v = top;
    vertices[2].u = right;
    vertices[2].v = bottom;
    vertices[3].u = left;
    vertices[3].v = bottom;
}

}  // namespace KAD
