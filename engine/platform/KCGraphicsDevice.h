#pragma once
// The graphics device on OpenGL 3.3 core through SDL2. It owns the GL
// context on the game's window, the batcher and its buffers, the textures and
// the two views. Everything but texture creation, writing and release runs
// on the thread that opened the device; those three may come from any thread
// and their GL work is done on the drawing thread before the texture is used.

#include "engine/platform/KCDeviceCamera.h"
#include "engine/platform/KCTextureTable.h"
#include "engine/platform/KCVertexBatcher.h"
#include "engine/platform/KIGraphicsDevice.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

struct SDL_Window;

namespace KAD {

class KCFrameSnapshot;
class KCGlRenderer;
class KCGlTextureBackend;

class KCGraphicsDevice final : public KIGraphicsDevice {
public:
    KCGraphicsDevice();
    KCGraphicsDevice(const KCGraphicsDevice&) = delete;
    KCGraphicsDevice& operator=(const KCGraphicsDevice&) = delete;
    ~KCGraphicsDevice() override;

    // Creates the GL context on the window (which carries the GL attributes:
    // 3.3 core, double buffer, depth 24, stencil 8) and everything drawing
    // needs, in a 1024 x 768 windowed mode. 1, or negative with a message on
    // stderr when no GL 3.3 core context can be had.
    int open(SDL_Window* window, float nearPlane);
    // 0 when nothing changed; 1 after the reset (viewport, letterbox,
    // projection, screen view); -1 for a size below 1 or a device not open.
    int setMode(int width, int height, bool fullscreen, bool desktopResolution, int desktopWidth, int desktopHeight);
    // 1 drawing may start (the back buffer is cleared); -1 a scene is already
    // open or the window has no area (minimised); -110 the window's drawable
    // size changed, the device was reset and drawing resumes next time;
    // 0 the device is not open or its context cannot be made current.
    int beginScene();
    // Flushes, keeps a copy of the frame when asked to and swaps; -1 if no
    // scene is open, else 0.
    int endScene();
    void setClearColor(std::uint32_t argb) { clearColor_ = argb; }
    // From now on every finished frame is copied aside for saveScreenshot.
    // The copy costs a blit a frame, so it is only made when a screenshot
    // will be written.
    void keepLastFrame();
    // Writes the last finished frame as a PNG at back-buffer size: 1, -1 when
    // none was kept, -108 when the file cannot be written.
    int saveScreenshot(const std::string& path);

    void draw(std::uint32_t state, KS_TEXTURE* texture, const KS_VERTEX* vertices, int vertexCount,
              const std::uint16_t* indices, int indexCount) override;
    void drawPoints(std::uint32_t state, KS_TEXTURE* texture, const KS_POINT_NODE* first) override;
    void flush() override;

    void setWorld(const glm::mat4& world) override { world_ = world; }
    const glm::mat4& world() const override { return world_; }
    void setView(KE_VIEW which, const glm::mat4& view) override;
    const glm::mat4& view(KE_VIEW which) const override { return views_[static_cast<int>(which)]; }

    KS_TEXTURE* createTexture(const std::string& path) override;
    KS_TEXTURE* createTexture(const void* bytes, std::size_t size) override;
    KS_TEXTURE* createBlankTexture(int width, int height) override;
    void writeTexture(KS_TEXTURE* texture, const std::uint32_t* argb) override;
    int releaseTexture(KS_TEXTURE* texture) override;
    KS_TEXTURE* defaultTexture() const override { return textures_.defaultTexture(); }

private:
    bool onDrawingThread() const;
    void serviceTextures();
    void reset();
    void updateMatrices();
    KS_TEXTURE* textureFromBytes(const void* bytes, std::size_t size, const std::string& name);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    std::thread::id drawingThread_;
    KS_DISPLAY_MODE mode_;
    float nearPlane_ = 0.1f;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    bool sceneOpen_ = false;
    std::uint32_t clearColor_ = 0xFF444444;
    glm::mat4 world_{1.0f};
    glm::mat4 projection_{1.0f};
    glm::mat4 views_[2]{glm::mat4(1.0f), glm::mat4(1.0f)};  // indexed by KE_VIEW
    KCTextureTable textures_;
    KCVertexBatcher batcher_;
    std::unique_ptr<KCGlTextureBackend> textureBackend_;
    std::unique_ptr<KCGlRenderer> renderer_;
    std::unique_ptr<KCFrameSnapshot> snapshot_;
};

}  // namespace KAD
