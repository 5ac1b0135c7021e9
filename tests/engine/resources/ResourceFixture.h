#pragma once
// Test helpers: a temporary folder that disappears with the fixture, file
// and zip writers (libzip's writer, with traditional PKWARE encryption), and
// fake texture and sound services that need no GPU and no sound device.

#include "engine/platform/KIGraphicsDevice.h"
#include "engine/resources/KISoundFactory.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace KAD::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }  // ends with "/"

private:
    std::string path_;
};

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

struct ZipEntry {
    std::string name;
    std::string bytes;
    std::string password;  // traditional PKWARE encryption when not empty
};
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries);

// Textures from bytes: "BAD..." gives the default texture, anything else a
// new texture. Counts what was made and released.
class FakeDevice : public KIGraphicsDevice {
public:
    void draw(std::uint32_t, KS_TEXTURE*, const KS_VERTEX*, int, const std::uint16_t*, int) override {}
    void drawPoints(std::uint32_t, KS_TEXTURE*, const KS_POINT_NODE*) override {}
    void flush() override {}
    void setWorld(const glm::mat4& world) override { world_ = world; }
    const glm::mat4& world() const override { return world_; }
    void setView(KE_VIEW, const glm::mat4& view) override { world_ = view; }
    const glm::mat4& view(KE_VIEW) const override { return world_; }
    KS_TEXTURE* createTexture(const std::string& path) override;
    KS_TEXTURE* createTexture(const void* bytes, std::size_t size) override;
    KS_TEXTURE* createBlankTexture(int width, int height) override;
    void writeTexture(KS_TEXTURE*, const std::uint32_t*) override {}
    int releaseTexture(KS_TEXTURE* texture) override;
    KS_TEXTURE* defaultTexture() const override { return &default_; }

    int created = 0;
    int released = 0;
    std::string lastBytes;

private:
    glm::mat4 world_{1.0f};
    mutable KS_TEXTURE default_{0xDEFA, 16, 16};
    std::map<KS_TEXTURE*, std::unique_ptr<KS_TEXTURE>> live_;
};

// Sounds over bytes starting with "OggS". Destroying a sound reads its
// bytes once more, so a cache that freed them first trips AddressSanitizer.
class FakeSounds : public KISoundFactory {
public:
    KCSound* makeSound(const unsigned char* bytes, std::size_t size, int bufferCount, bool whole) override;
    int destroySound(KCSound* sound) override;

    int made = 0;
    int destroyed = 0;
    bool lastWhole = false;
    int lastBufferCount = 0;

private:
    struct Live {
        const unsigned char* bytes;
        std::size_t size;
    };
    std::map<const void*, Live> live_;
    std::vector<std::unique_ptr<int>> handles_;
};

}  // namespace KAD::test
