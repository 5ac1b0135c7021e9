#pragma once
// The device's one shader program: position through a view-projection
// matrix, colour times texture, point size from the vertex, and point-sprite
// texture coordinates on request.

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <string>

namespace KAD {

class KCGlProgram {
public:
    // Vertex attribute locations shared with the buffers.
    static constexpr unsigned kPosition = 0;
    static constexpr unsigned kColor = 1;
    static constexpr unsigned kUv = 2;
    static constexpr unsigned kPointSize = 3;

    KCGlProgram() = default;
    KCGlProgram(const KCGlProgram&) = delete;
    KCGlProgram& operator=(const KCGlProgram&) = delete;
    ~KCGlProgram();

    // Compiles and links; on failure `error` holds the driver's log.
    bool build(std::string& error);
    void use() const;
    void setViewProjection(const glm::mat4& matrix);
    void setPointSprite(bool on);

private:
    std::uint32_t program_ = 0;
    int viewProjection_ = -1;
    int pointSprite_ = -1;
    bool sprite_ = false;
};

}  // namespace KAD
