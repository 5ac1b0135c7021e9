/*
 * Streams the batcher's geometry into GL buffers through two vertex arrays, one for indexed
 * triangles and lines and one for point vertices. create must run first: it allocates the three
 * buffers, records the attribute layouts in each vertex array, and sets constant values for the
 * attribute each layout leaves out. drawIndexed replaces the vertex and index stores on every
 * call. drawPoints appends runs to a fixed ring and orphans it when a run would pass its end.
 */
#include "engine/platform/KCGlStreamBuffers.h"

#include "engine/platform/KCGlProgram.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>

namespace KAD {
namespace {

// Attribute pointers take byte offsets into the bound buffer in pointer form.
const void* offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Colours are 0xAARRGGBB words, so in memory B, G, R, A: GL_BGRA reads them so.
void describeVertices() {
    const GLsizei stride = sizeof(KS_VERTEX);
    glEnableVertexAttribArray(KCGlProgram::kPosition);
    glVertexAttribPointer(KCGlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(KS_VERTEX, x)));
    glEnableVertexAttribArray(KCGlProgram::kColor);
    // Size GL_BGRA means four normalised components read in swizzled order, so each byte becomes
    // 0..1.
    glVertexAttribPointer(KCGlProgram::kColor, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offset(offsetof(KS_VERTEX, diffuse)));
    glEnableVertexAttribArray(KCGlProgram::kUv);
    glVertexAttribPointer(KCGlProgram::kUv, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(KS_VERTEX, u)));
    // Disabled, so the constant set in create supplies the point size for these vertices.
    glDisableVertexAttribArray(KCGlProgram::kPointSize);
}

void describePoints() {
    const GLsizei stride = sizeof(KS_POINT_VERTEX);
    glEnableVertexAttribArray(KCGlProgram::kPosition);
    glVertexAttribPointer(KCGlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(KS_POINT_VERTEX, x)));
    glEnableVertexAttribArray(KCGlProgram::kColor);
    glVertexAttribPointer(KCGlProgram::kColor, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offset(offsetof(KS_POINT_VERTEX, diffuse)));
    // Points carry no texture coordinates, and the constant set in create stands in for them.
    glDisableVertexAttribArray(KCGlProgram::kUv);
    glEnableVertexAttribArray(KCGlProgram::kPointSize);
    glVertexAttribPointer(KCGlProgram::kPointSize, 1, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(KS_POINT_VERTEX, size)));
}

}  // namespace

KCGlStreamBuffers::~KCGlStreamBuffers() {
    const GLuint buffers[] = {vertexBuffer_, indexBuffer_, pointBuffer_};
    // GL ignores zero names, so deleting before create does nothing harmful.
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {vertexArray_, pointArray_};
    glDeleteVertexArrays(2, arrays);
}

void KCGlStreamBuffers::create(int maxVertices, int maxIndices) {
    glGenVertexArrays(1, &vertexArray_);
    // Bound first so the element buffer binding and attribute layout below are recorded in this
    // vertex array.
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, maxVertices * static_cast<GLsizeiptr>(sizeof(KS_VERTEX)), nullptr, GL_STREAM_DRAW);
    glGenBuffers(1, &indexBuffer_);
    // The element binding is vertex-array state, so drawIndexed's later uploads to
    // GL_ELEMENT_ARRAY_BUFFER reach indexBuffer_ whenever vertexArray_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, maxIndices * static_cast<GLsizeiptr>(sizeof(std::uint16_t)), nullptr,
                 GL_STREAM_DRAW);
    describeVertices();
    // Triangles and lines have no size attribute; a point drawn from them is one pixel.
    glVertexAttrib1f(KCGlProgram::kPointSize, 1.0f);

    glGenVertexArrays(1, &pointArray_);
    glBindVertexArray(pointArray_);
    glGenBuffers(1, &pointBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, pointBuffer_);
    glBufferData(GL_ARRAY_BUFFER, kMaxPoints * static_cast<GLsizeiptr>(sizeof(KS_POINT_VERTEX)), nullptr,
                 GL_STREAM_DRAW);
    describePoints();
    glVertexAttrib2f(KCGlProgram::kUv, 0.0f, 0.0f);
    // Unbinding keeps later buffer binds from altering either vertex array.
    glBindVertexArray(0);
}

void KCGlStreamBuffers::drawIndexed(unsigned mode, const KS_VERTEX* vertices, int vertexCount,
                                    const std::uint16_t* indices, int indexCount) {
    glBindVertexArray(vertexArray_);
    // The GL_ARRAY_BUFFER binding is not vertex-array state, so it is bound again before the
    // upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // A new store of just the batch's size: the driver need not wait for the
    // previous batch, and a software driver allocates only what is drawn
    // instead of the whole capacity on every flush.
    glBufferData(GL_ARRAY_BUFFER, vertexCount * static_cast<GLsizeiptr>(sizeof(KS_VERTEX)), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount * static_cast<GLsizeiptr>(sizeof(std::uint16_t)), indices,
                 GL_STREAM_DRAW);
    // Indices start at byte 0 of the index store just written.
    glDrawElements(mode, indexCount, GL_UNSIGNED_SHORT, nullptr);
}

void KCGlStreamBuffers::drawPoints(const KS_POINT_VERTEX* points, int count) {
    glBindVertexArray(pointArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pointBuffer_);
    // Example: cursor 4000 and a run of 200 give 4200 > 4096, so the store is orphaned and the run
    // is written at 0..199, leaving the cursor at 200.
    if (pointCursor_ + count > kMaxPoints) {
        pointCursor_ = 0;
        glBufferData(GL_ARRAY_BUFFER, kMaxPoints * static_cast<GLsizeiptr>(sizeof(KS_POINT_VERTEX)), nullptr,
                     GL_STREAM_DRAW);
    }
    // Earlier runs in the same store are never overwritten before a wrap.
    glBufferSubData(GL_ARRAY_BUFFER, pointCursor_ * static_cast<GLsizeiptr>(sizeof(KS_POINT_VERTEX)),
                    count * static_cast<GLsizeiptr>(sizeof(KS_POINT_VERTEX)), points);
    // Drawing starts at the cursor, where this run was written.
    glDrawArrays(GL_POINTS, pointCursor_, count);
    pointCursor_ += count;
}

}  // namespace KAD
