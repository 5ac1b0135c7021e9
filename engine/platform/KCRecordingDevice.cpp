#include "engine/platform/KCRecordingDevice.h"

#include <stb_image.h>

#include <algorithm>
#include <unordered_map>

#include <glm/vec4.hpp>

namespace KAD {

namespace {
int primitiveSize(std::uint32_t state) {
    switch (state & RS::PRIMITIVE_MASK) {
        case RS::PRIM_TRIANGLES:
            return 3;
        case RS::PRIM_LINES:
            return 2;
        default:
            return 1;
    }
}

KS_VERTEX transformed(const glm::mat4& world, KS_VERTEX v) {
    const glm::vec4 p = world * glm::vec4(v.x, v.y, v.z, 1.0f);
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    return v;
}

const std::vector<std::uint32_t> kNoPixels;
}  // namespace

KCRecordingDevice::KCRecordingDevice() { defaultTexture_ = makeTexture(16, 16); }

void KCRecordingDevice::setView(KE_VIEW which, const glm::mat4& view) { views_[static_cast<int>(which)] = view; }

const glm::mat4& KCRecordingDevice::view(KE_VIEW which) const { return views_[static_cast<int>(which)]; }

KS_TEXTURE* KCRecordingDevice::makeTexture(int width, int height) {
    TextureRecord record;
    record.texture = std::make_unique<KS_TEXTURE>();
    record.texture->handle = nextHandle_++;
    record.texture->width = width;
    record.texture->height = height;
    textures_.push_back(std::move(record));
    return textures_.back().texture.get();
}

KS_TEXTURE* KCRecordingDevice::createTexture(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    if (stbi_info(path.c_str(), &w, &h, &channels) == 0) return defaultTexture_;
    return makeTexture(w, h);
}

KS_TEXTURE* KCRecordingDevice::createTexture(const void* bytes, std::size_t size) {
    int w = 0, h = 0, channels = 0;
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX) ||
        stbi_info_from_memory(static_cast<const stbi_uc*>(bytes), static_cast<int>(size), &w, &h, &channels) == 0) {
        return defaultTexture_;
    }
    return makeTexture(w, h);
}

KS_TEXTURE* KCRecordingDevice::createBlankTexture(int width, int height) {
    if (width <= 0 || height <= 0) return defaultTexture_;
    return makeTexture(width, height);
}

void KCRecordingDevice::writeTexture(KS_TEXTURE* texture, const std::uint32_t* argb) {
    for (TextureRecord& record : textures_) {
        if (record.texture.get() == texture && argb != nullptr) {
            const auto count = static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height);
            record.pixels.assign(argb, argb + count);
        }
    }
}

int KCRecordingDevice::releaseTexture(KS_TEXTURE* texture) {
    if (texture == nullptr || texture == defaultTexture_) return -1;
    const auto it = std::find_if(textures_.begin(), textures_.end(),
                                 [texture](const TextureRecord& r) { return r.texture.get() == texture; });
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
    drawCalls_ = 0;
}

void KCRecordingDevice::flush() {
    if (hasOpen_ && (!open_.vertices.empty() || !open_.indices.empty())) batches_.push_back(std::move(open_));
    open_ = KS_RECORDED_BATCH{};
    hasOpen_ = false;
}

void KCRecordingDevice::openBatch(std::uint32_t state, KS_TEXTURE* texture) {
    if (hasOpen_ && open_.state == state && open_.texture == texture) return;
    flush();
    open_.state = state;
    open_.texture = texture;
    hasOpen_ = true;
}

bool KCRecordingDevice::fits(int vertexCount, int indexCount) const {
    return static_cast<int>(open_.vertices.size()) + vertexCount <= kMaxVertices &&
           static_cast<int>(open_.indices.size()) + indexCount <= kMaxIndices;
}

void KCRecordingDevice::draw(std::uint32_t state, KS_TEXTURE* texture, const KS_VERTEX* vertices, int vertexCount,
                             const std::uint16_t* indices, int indexCount) {
    if (vertices == nullptr || vertexCount <= 0) return;
    if (indices == nullptr) indexCount = 0;
    ++drawCalls_;
    openBatch(state, texture);
    if (fits(vertexCount, indexCount)) {
        append(vertices, vertexCount, indices, indexCount);
        return;
    }
    flush();
    openBatch(state, texture);
    if (fits(vertexCount, indexCount)) {
        append(vertices, vertexCount, indices, indexCount);
    } else {
        appendSplit(vertices, vertexCount, indices, indexCount, primitiveSize(state));
    }
}

void KCRecordingDevice::append(const KS_VERTEX* vertices, int vertexCount, const std::uint16_t* indices,
                               int indexCount) {
    const auto base = static_cast<std::uint16_t>(open_.vertices.size());
    for (int i = 0; i < vertexCount; ++i) open_.vertices.push_back(transformed(world_, vertices[i]));
    for (int i = 0; i < indexCount; ++i) open_.indices.push_back(static_cast<std::uint16_t>(base + indices[i]));
}

// A draw larger than the buffers goes out primitive by primitive, each batch
// holding only the vertices its primitives use.
void KCRecordingDevice::appendSplit(const KS_VERTEX* vertices, int vertexCount, const std::uint16_t* indices,
                                    int indexCount, int primitiveSize) {
    const int count = indexCount > 0 ? indexCount : vertexCount;
    std::unordered_map<int, std::uint16_t> local;
    for (int start = 0; start + primitiveSize <= count; start += primitiveSize) {
        if (!fits(primitiveSize, indexCount > 0 ? primitiveSize : 0)) {
            const std::uint32_t state = open_.state;
            KS_TEXTURE* texture = open_.texture;
            flush();
            openBatch(state, texture);
            local.clear();
        }
        for (int k = start; k < start + primitiveSize; ++k) {
            const int source = indexCount > 0 ? indices[k] : k;
            if (source >= vertexCount) continue;  // an index past the vertices is dropped, not read
            if (indexCount == 0) {
                open_.vertices.push_back(transformed(world_, vertices[source]));
                continue;
            }
            auto [it, added] = local.try_emplace(source, static_cast<std::uint16_t>(open_.vertices.size()));
            if (added) open_.vertices.push_back(transformed(world_, vertices[source]));
            open_.indices.push_back(it->second);
        }
    }
}

void KCRecordingDevice::drawPoints(std::uint32_t state, KS_TEXTURE* texture, const KS_POINT_NODE* first) {
    flush();
    KS_RECORDED_POINTS run;
    auto emit = [&] {
        if (!run.points.empty()) pointRuns_.push_back(run);
        run.points.clear();
    };
    run.state = state;
    run.texture = texture;
    for (const KS_POINT_NODE* node = first; node != nullptr; node = node->next) {
        if (pointCursor_ == kPointBuffer) {
            emit();
            pointCursor_ = 0;
        }
        KS_POINT_VERTEX p = node->point;
        const glm::vec4 w = world_ * glm::vec4(p.x, p.y, p.z, 1.0f);
        p.x = w.x;
        p.y = w.y;
        p.z = w.z;
        run.points.push_back(p);
        ++pointCursor_;
        if (static_cast<int>(run.points.size()) == kMaxPointRun) emit();
    }
    emit();
    if (first != nullptr) ++drawCalls_;
}

}  // namespace KAD
