#pragma once
// The device's textures, safe to use from any thread. Creating, writing and
// releasing only touch records and queue the backend work; the thread that
// owns the backend (the drawing thread) carries the queue out in drain(),
// before any draw that could use the texture.

#include "engine/platform/KIGraphicsDevice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace KAD {

enum class KE_PIXELS { RGBA_BYTES, ARGB_WORDS };

// The backend side: makes or refills a texture object, or destroys one.
class KITextureBackend {
public:
    virtual ~KITextureBackend() = default;
    // Returns the object's handle; `handle` is 0 for a texture not made yet.
    virtual std::uint32_t upload(std::uint32_t handle, int width, int height, KE_PIXELS format,
                                 const std::uint8_t* pixels) = 0;
    virtual void destroy(std::uint32_t handle) = 0;
};

class KCTextureTable {
public:
    static constexpr int kDefaultSize = 16;

    KCTextureTable();  // holds the default texture from the start: opaque white

    KS_TEXTURE* defaultTexture() const { return default_; }
    // `pixels` holds width * height * 4 bytes.
    KS_TEXTURE* add(int width, int height, KE_PIXELS format, std::vector<std::uint8_t> pixels);
    // Copies width * height 0xAARRGGBB words. False for null, the default
    // texture or a texture not in the table.
    bool write(KS_TEXTURE* texture, const std::uint32_t* argb);
    bool release(KS_TEXTURE* texture);
    // The backend handle to draw with: the default texture's for null, for a
    // texture not in the table and for one whose pixels are still queued.
    std::uint32_t handleOf(const KS_TEXTURE* texture) const;

    bool hasWork() const { return work_.load(std::memory_order_acquire); }
    void drain(KITextureBackend& backend);
    // Destroys every backend object, for a backend that is going away.
    void destroyAll(KITextureBackend& backend);

private:
    struct KS_PENDING {
        KE_PIXELS format;
        std::vector<std::uint8_t> pixels;
    };

    mutable std::mutex mutex_;
    std::atomic<bool> work_{false};
    KS_TEXTURE* default_ = nullptr;
    std::unordered_map<const KS_TEXTURE*, std::unique_ptr<KS_TEXTURE>> records_;
    std::unordered_map<KS_TEXTURE*, KS_PENDING> pending_;
    std::vector<std::uint32_t> retired_;
};

}  // namespace KAD
