#pragma once
// Installs a recording device and a texture source whose names map to blank
// textures of known sizes, so drawables can be tested without files or GPU.

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KTextureSource.h"
#include "engine/platform/KCRecordingDevice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace KAD::test {

class SizedTextures : public KITextureSource {
public:
    explicit SizedTextures(KIGraphicsDevice& device) : device_(device) {}
    void define(const std::string& name, int w, int h) { sizes_[name] = {w, h}; }
    // Like the cache: one texture per name, made on the first reference and
    // released with the last.
    KS_TEXTURE* acquire(const std::string& name) override {
        const auto it = sizes_.find(name);
        if (it == sizes_.end()) return nullptr;
        ++references;
        Held& held = held_[name];
        if (held.count++ == 0) held.texture = device_.createBlankTexture(it->second.first, it->second.second);
        return held.texture;
    }
    void release(KS_TEXTURE* texture) override {
        --references;
        for (auto& [name, held] : held_) {
            if (held.texture == texture && --held.count == 0) device_.releaseTexture(texture);
        }
    }
    int references = 0;

private:
    struct Held {
        KS_TEXTURE* texture = nullptr;
        int count = 0;
    };
    KIGraphicsDevice& device_;
    std::map<std::string, Held> held_;
    std::map<std::string, std::pair<int, int>> sizes_;
};

class GraphicsTest : public ::testing::Test {
protected:
    GraphicsTest() {
        setGraphicsDevice(&device);
        setTextureSource(&textures);
    }
    ~GraphicsTest() override {
        setTextureSource(nullptr);
        setGraphicsDevice(nullptr);
        gFrameDelta = 0.0f;
    }

    KCRecordingDevice device;
    SizedTextures textures{device};
};

}  // namespace KAD::test
