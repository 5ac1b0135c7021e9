/*
 * Stands in for the graphics device without a GPU: draw calls go through the same batcher, whose
 * output is stored as copied batches and point runs for inspection. Textures are plain records
 * with increasing handles and sizes read from image headers, and written pixels are kept per
 * record. Like the OpenGL device, it flushes before view changes and before writing or releasing a
 * texture held by the open batch. clearRecord empties the drawing record and leaves the textures
 * in place.
 */
#include "engine/platform/KCRecordingDevice.h"

#include <stb_image.h>

#include <algorithm>

namespace KAD {

namespace {
// Returned for textures that were never written or are unknown, so the reference stays valid.
const std::vector<std::uint32_t> kNoPixels;
}  // namespace

KCRecordingDevice::KCRecordingDevice() {
    // The default texture is always the first record, which liveTextures leaves out of its count.
    defaultTexture_ = makeTexture(16, 16);
    batcher_.setSink(this);
}

// Batches are drawn under the views of their flush, so a view change ends one
// here as on the OpenGL device.
void KCRecordingDevice::setView(KE_VIEW which, const glm::mat4& view) {
    batcher_.flush();
    views_[static_cast<int>(which)] = view;
}

const glm::mat4& KCRecordingDevice::view(KE_VIEW which) const { return views_[static_cast<int>(which)]; }

KS_TEXTURE* KCRecordingDevice::makeTexture(int width, int height) {
    TextureRecord record;
    record.texture = std::make_unique<KS_TEXTURE>();
    // Handles come from a counter, so each texture gets a new number.
    record.texture->handle = nextHandle_++;
    record.texture->width = width;
    record.texture->height = height;
    textures_.push_back(std::move(record));
    return textures_.back().texture.get();
}

KS_TEXTURE* KCRecordingDevice::createTexture(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Only the header is read; an unreadable file gives the default texture.
    if (stbi_info(path.c_str(), &w, &h, &channels) == 0) return defaultTexture_;
    return makeTexture(w, h);
}

KS_TEXTURE* KCRecordingDevice::createTexture(const void* bytes, std::size_t size) {
    int w = 0, h = 0, channels = 0;
    // The size check comes before the narrowing cast to int.
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX) ||
        stbi_info_from_memory(static_cast<const stbi_uc*>(bytes), static_cast<int>(size), &w, &h, &channels) == 0) {
        return defaultTexture_;
    }
    return makeTexture(w, h);
}

KS_TEXTURE* KCRecordingDevice::createBlankTexture(int width, int height) {
    // Unlike the OpenGL device, no upper size limit is applied.
    if (width <= 0 || height <= 0) return defaultTexture_;
    return makeTexture(width, height);
}

void KCRecordingDevice::writeTexture(KS_TEXTURE* texture, const std::uint32_t* argb) {
    // As on the OpenGL device, the open batch goes out with the old pixels.
    if (batcher_.holds(texture)) batcher_.flush();
    for (TextureRecord& record : textures_) {
        if (record.texture.get() == texture && argb != nullptr) {
            const auto count = static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height);
            // Keeps a copy of width * height words; a null argb leaves the stored pixels
            // unchanged.
            record.pixels.assign(argb, argb + count);
        }
    }
}

int KCRecordingDevice::releaseTexture(KS_TEXTURE* texture) {
    if (texture == nullptr || texture == defaultTexture_) return -1;
    // Flushed so the recorded batch keeps the texture it was built with before the record goes.
    if (batcher_.holds(texture)) batcher_.flush();
    const auto it = std::find_if(textures_.begin(), textures_.end(),
                                 [texture](const TextureRecord& r) { return r.texture.get() == texture; });
    // Unknown textures, including ones already released, give -1.
    if (it == textures_.end()) return -1;
    textures_.erase(it);
    return 1;
}

int KCRecordingDevice::liveTextures() const { return static_cast<int>(textures_.size()) - 1; }

const std::vector<std::uint32_t>& KCRecordingDevice::pixels(const KS_TEXTURE* texture) const {
    for (const TextureRecord& record : textures_) {
        if (record.texture.get() == texture) return record.pixels;
    }
    return kNoPixels;
}

void KCRecordingDevice::clearRecord() {
    batches_.clear();
    pointRuns_.clear();
    // Textures and their pixels survive the clear.
    drawCalls_ = 0;
}

void KCRecordingDevice::draw(std::uint32_t state, KS_TEXTURE* texture, const KS_VERTEX* vertices, int vertexCount,
                             const std::uint16_t* indices, int indexCount) {
    // Empty calls are dropped and not counted in drawCalls_.
    if (vertices == nullptr || vertexCount <= 0) return;
    ++drawCalls_;
    batcher_.draw(state, texture, world_, vertices, vertexCount, indices, indexCount);
}

void KCRecordingDevice::drawPoints(std::uint32_t state, KS_TEXTURE* texture, const KS_POINT_NODE* first) {
    if (first == nullptr) return;
    ++drawCalls_;
    batcher_.drawPoints(state, texture, world_, first);
}

void KCRecordingDevice::flush() { batcher_.flush(); }

void KCRecordingDevice::drawBatch(const KS_BATCH& batch) {
    // Vertex and index arrays are copied into the record, so it keeps the batch's data.
    batches_.push_back({batch.state,
                        batch.texture,
                        {batch.vertices, batch.vertices + batch.vertexCount},
                        {batch.indices, batch.indices + batch.indexCount}});
}

void KCRecordingDevice::drawPointRun(const KS_POINT_RUN& run) {
    pointRuns_.push_back({run.state, run.texture, {run.points, run.points + run.count}});
}

}  // namespace KAD
