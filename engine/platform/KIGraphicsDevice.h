#pragma once
// The drawing contract every graphics backend implements: batched 36-byte
// vertices under a 32-bit render-state word, a current world matrix that the
// device applies on the CPU, two views, point lists, and textures it owns.
// The OpenGL device and the recording device of the tests both implement it,
// so drawables never know which one they talk to.

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace KAD {

// Device vertex: position, normal, diffuse colour 0xAARRGGBB, one uv set.
struct KS_VERTEX {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    std::uint32_t diffuse = 0xFFFFFFFF;
    float u = 0, v = 0;
};
static_assert(sizeof(KS_VERTEX) == 36, "the device vertex is 36 bytes");

// Point vertex: position, point size, diffuse colour.
struct KS_POINT_VERTEX {
    float x = 0, y = 0, z = 0;
    float size = 1;
    std::uint32_t diffuse = 0xFFFFFFFF;
};
static_assert(sizeof(KS_POINT_VERTEX) == 20, "the point vertex is 20 bytes");

// A link of a chain of points, drawn in chain order. Particle records start
// with one, so a live particle list is handed to the device as it is.
struct KS_POINT_NODE {
    KS_POINT_VERTEX point;
    KS_POINT_NODE* next = nullptr;
};

// A texture the device created and owns; callers hold the pointer.
struct KS_TEXTURE {
    std::uint32_t handle = 0;  // backend object (GL texture name; an id in the recorder)
    int width = 0;
    int height = 0;
};

// Render-state word groups.
namespace RS {
inline constexpr std::uint32_t BLEND_OFF = 1u << 0;
inline constexpr std::uint32_t BLEND_ALPHA = 1u << 1;
inline constexpr std::uint32_t BLEND_ADDITIVE = 1u << 2;
inline constexpr std::uint32_t MARK_3 = 1u << 3;  // ends a batch, no other effect
inline constexpr int FILTER_SHIFT = 4;            // bits 4..7: 0/1 point, 2 linear, 3 best
inline constexpr std::uint32_t FILTER_MASK = 0xFu << FILTER_SHIFT;
inline constexpr std::uint32_t FILTER_POINT = 1u << FILTER_SHIFT;  // as is 0, and any value above 3
inline constexpr std::uint32_t FILTER_LINEAR = 2u << FILTER_SHIFT;
inline constexpr std::uint32_t FILTER_BEST = 3u << FILTER_SHIFT;  // anisotropic where the card has it
inline constexpr std::uint32_t MARK_8 = 1u << 8;                  // ends a batch, no other effect
inline constexpr std::uint32_t DEPTH_TEST = 1u << 9;
inline constexpr std::uint32_t TEXTURED = 1u << 10;
inline constexpr std::uint32_t LIGHTING = 1u << 11;
inline constexpr int PRIMITIVE_SHIFT = 12;  // bits 12..14
inline constexpr std::uint32_t PRIMITIVE_MASK = 0x7u << PRIMITIVE_SHIFT;
inline constexpr std::uint32_t PRIM_POINTS = 0u << PRIMITIVE_SHIFT;
inline constexpr std::uint32_t PRIM_LINES = 1u << PRIMITIVE_SHIFT;
inline constexpr std::uint32_t PRIM_TRIANGLES = 2u << PRIMITIVE_SHIFT;
inline constexpr std::uint32_t PRIM_POINT_SPRITES = 3u << PRIMITIVE_SHIFT;
inline constexpr int ADDRESS_SHIFT = 15;  // bits 15..16: 0 clamp, 1 wrap u, 2 wrap v, 3 both
inline constexpr std::uint32_t ADDRESS_MASK = 0x3u << ADDRESS_SHIFT;
inline constexpr std::uint32_t ADDRESS_CLAMP = 0u << ADDRESS_SHIFT;
inline constexpr std::uint32_t ADDRESS_WRAP_U = 1u << ADDRESS_SHIFT;
inline constexpr std::uint32_t ADDRESS_WRAP_V = 2u << ADDRESS_SHIFT;
inline constexpr std::uint32_t ADDRESS_WRAP_BOTH = 3u << ADDRESS_SHIFT;
inline constexpr std::uint32_t SCREEN_VIEW = 1u << 17;
inline constexpr std::uint32_t MULTISAMPLE = 1u << 18;
// Every group above, bits 3 and 8 included; the bits above belong to none.
inline constexpr std::uint32_t ALL_GROUPS = (MULTISAMPLE << 1) - 1u;
}  // namespace RS

enum class KE_VIEW { SCREEN = 0, SECOND = 1 };

class KIGraphicsDevice {
public:
    virtual ~KIGraphicsDevice() = default;

    // Appends vertices (transformed by the current world matrix) and indices
    // to the open batch, flushing first when the state word, the texture or
    // the free room differ. A draw larger than the buffers is split.
    virtual void draw(std::uint32_t state, KS_TEXTURE* texture, const KS_VERTEX* vertices, int vertexCount,
                      const std::uint16_t* indices, int indexCount) = 0;
    // Draws a chain of points (transformed by the world matrix) in chain order.
    virtual void drawPoints(std::uint32_t state, KS_TEXTURE* texture, const KS_POINT_NODE* first) = 0;
    virtual void flush() = 0;

    virtual void setWorld(const glm::mat4& world) = 0;
    virtual const glm::mat4& world() const = 0;
    virtual void setView(KE_VIEW which, const glm::mat4& view) = 0;
    virtual const glm::mat4& view(KE_VIEW which) const = 0;

    // Never null: a texture that cannot be made gives the default texture.
    virtual KS_TEXTURE* createTexture(const std::string& path) = 0;
    virtual KS_TEXTURE* createTexture(const void* bytes, std::size_t size) = 0;
    virtual KS_TEXTURE* createBlankTexture(int width, int height) = 0;
    // Writes width*height ARGB words into a texture, row by row from the top.
    virtual void writeTexture(KS_TEXTURE* texture, const std::uint32_t* argb) = 0;
    // 1 released; -1 for null or the default texture, which is never released.
    virtual int releaseTexture(KS_TEXTURE* texture) = 0;
    virtual KS_TEXTURE* defaultTexture() const = 0;
};

}  // namespace KAD
