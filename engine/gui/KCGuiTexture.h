#pragma once
// A texture a widget names and holds while its layout is open. A name that
// cannot be loaded holds the device's default texture, and the next acquire
// tries the name again; a real texture is kept until released.

#include "engine/platform/KIGraphicsDevice.h"

#include <string>

namespace KAD {

class KCGuiTexture {
public:
    explicit KCGuiTexture(std::string name = {}) : name_(std::move(name)) {}
    KCGuiTexture(const KCGuiTexture&) = delete;
    KCGuiTexture& operator=(const KCGuiTexture&) = delete;
    ~KCGuiTexture() { release(); }

    // Loads unless a real texture is held; the texture held afterwards.
    KS_TEXTURE* acquire();
    // Gives the reference back; the default texture is held afterwards.
    void release();

    // The held texture: null before the first acquire.
    KS_TEXTURE* get() const { return texture_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    KS_TEXTURE* texture_ = nullptr;
};

}  // namespace KAD
