/*
 * Owns every texture record in a map keyed by its own address and queues backend work under one
 * mutex. add and write put pixels in `pending_`, release moves a made handle to `retired_`, and
 * each sets `work_` so hasWork can be polled without locking. drain performs the queue on the
 * backend's thread. Until then handleOf answers with the default texture's handle, which is itself
 * 0 until the first drain.
 */
#include "engine/platform/KCTextureTable.h"

#include <utility>

namespace KAD {

KCTextureTable::KCTextureTable() {
    const std::size_t bytes = static_cast<std::size_t>(kDefaultSize) * kDefaultSize * 4;
    // 16 * 16 * 4 = 1024 bytes of 0xFF, opaque white in either byte order. It is queued like any
    // other texture and gets its handle at the first drain.
    default_ = add(kDefaultSize, kDefaultSize, KE_PIXELS::ARGB_WORDS, std::vector<std::uint8_t>(bytes, 0xFF));
}

KS_TEXTURE* KCTextureTable::add(int width, int height, KE_PIXELS format, std::vector<std::uint8_t> pixels) {
    auto record = std::make_unique<KS_TEXTURE>();
    record->width = width;
    record->height = height;
    KS_TEXTURE* texture = record.get();
    std::lock_guard lock(mutex_);
    // The unique_ptr keeps the record at a fixed address, so the pointer handed out stays valid as
    // the map rehashes.
    records_.emplace(texture, std::move(record));
    // A later write replaces queued pixels, so only the newest set is uploaded.
    pending_[texture] = KS_PENDING{format, std::move(pixels)};
    work_.store(true, std::memory_order_release);
    return texture;
}

bool KCTextureTable::write(KS_TEXTURE* texture, const std::uint32_t* argb) {
    if (!texture || !argb || texture == default_) return false;
    std::lock_guard lock(mutex_);
    if (!records_.contains(texture)) return false;
    // The caller's buffer must hold width * height words; nothing here checks its length.
    const std::size_t bytes = static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4;
    const auto* first = reinterpret_cast<const std::uint8_t*>(argb);
    pending_[texture] = KS_PENDING{KE_PIXELS::ARGB_WORDS, std::vector<std::uint8_t>(first, first + bytes)};
    work_.store(true, std::memory_order_release);
    return true;
}

bool KCTextureTable::release(KS_TEXTURE* texture) {
    if (!texture || texture == default_) return false;
    std::lock_guard lock(mutex_);
    const auto found = records_.find(texture);
    if (found == records_.end()) return false;
    // Queued pixels are dropped. A handle of 0 means no backend object was ever made, so there is
    // nothing to retire.
    pending_.erase(texture);
    if (texture->handle != 0) {
        retired_.push_back(texture->handle);
        work_.store(true, std::memory_order_release);
    }
    // This frees the KS_TEXTURE, so the caller's pointer dangles from here on.
    records_.erase(found);
    return true;
}

std::uint32_t KCTextureTable::handleOf(const KS_TEXTURE* texture) const {
    std::lock_guard lock(mutex_);
    const auto found = texture ? records_.find(texture) : records_.end();
    if (found == records_.end() || found->second->handle == 0) return default_->handle;
    return found->second->handle;
}

void KCTextureTable::drain(KITextureBackend& backend) {
    std::lock_guard lock(mutex_);
    for (auto& [texture, job] : pending_)
        texture->handle =
            backend.upload(texture->handle, texture->width, texture->height, job.format, job.pixels.data());
    pending_.clear();
    // Deletions run after uploads, under the same lock, so no handle is destroyed while still
    // queued.
    for (const std::uint32_t handle : retired_) backend.destroy(handle);
    retired_.clear();
    work_.store(false, std::memory_order_release);
}

void KCTextureTable::destroyAll(KITextureBackend& backend) {
    std::lock_guard lock(mutex_);
    pending_.clear();
    for (const std::uint32_t handle : retired_) backend.destroy(handle);
    retired_.clear();
    work_.store(false, std::memory_order_release);
    // Records survive with handle 0, and their pixels are no longer queued, so they draw as the
    // default until written again.
    for (auto& [key, record] : records_) {
        if (record->handle != 0) backend.destroy(record->handle);
        record->handle = 0;
    }
}

}  // namespace KAD
