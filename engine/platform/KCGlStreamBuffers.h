#pragma once
// The device's dynamic buffers: vertices and 16-bit indices for one batch,
// and a ring of point vertices written in runs and wrapped to its start when
// a run no longer fits.

#include "engine/platform/KIGraphicsDevice.h"

#include <cstdint>

namespace KAD {

class KCGlStreamBuffers {
public:
    static constexpr int kMaxPoints = 4096;

    KCGlStreamBuffers() = default;
    KCGlStreamBuffers(const KCGlStreamBuffers&) = delete;
    KCGlStreamBuffers& operator=(const KCGlStreamBuffers&) = delete;
    ~KCGlStreamBuffers();

    void create(int maxVertices, int maxIndices);  // needs a current context
    // `mode` is a GL primitive; counts stay within the sizes given to create.
    void drawIndexed(unsigned mode, const KS_VERTEX* vertices, int vertexCount, const std::uint16_t* indices,
                     int indexCount);
    void drawPoints(const KS_POINT_VERTEX* points, int count);

private:
    std::uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::uint32_t pointArray_ = 0, pointBuffer_ = 0;
    int pointCursor_ = 0;
};

}  // namespace KAD
