/*
 * Drives OpenGL through SDL2. open creates and checks the context, builds the renderer, and sets
 * the first mode; reset then fits the viewport, projection and screen view to the drawable. Draw
 * calls pass through the batcher, which hands finished batches to the renderer. Texture requests
 * go into the table from any thread, and serviceTextures carries them out only on the thread that
 * opened the device. Each change of view, mode or texture pixels flushes the batcher first, so
 * queued geometry is drawn under the settings it was built with.
 */
#include "engine/platform/KCGraphicsDevice.h"

#include "engine/platform/KCFrameSnapshot.h"
#include "engine/platform/KCGlRenderer.h"
#include "engine/platform/KCGlTextureBackend.h"
#include "engine/platform/KCImageDecoder.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

#include <cstdio>

namespace KAD {
namespace {

// The context SDL returns may be older than asked for, so the version is checked here.
bool hasGl33() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 3);
}

// Always -1, so callers can return the result as their error code.
int fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "graphics device: %s: %s\n", what, detail.c_str());
    return -1;
}

}  // namespace

KCGraphicsDevice::KCGraphicsDevice() = default;

KCGraphicsDevice::~KCGraphicsDevice() {
    if (!context_) return;
    // Made current first so that the texture, buffer and program deletions below happen in this
    // context, before it is deleted last.
    SDL_GL_MakeCurrent(window_, context_);
    textures_.destroyAll(*textureBackend_);
    snapshot_.reset();
    renderer_.reset();
    SDL_GL_DeleteContext(context_);
}

int KCGraphicsDevice::open(SDL_Window* window, float nearPlane) {
    if (context_) return fail("cannot open", "the device is already open");
    if (!window) return fail("cannot open", "no window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // Until the end of open, each failure deletes the new context and leaves the members as they
    // were, so open may be tried again.
    if (!context) return fail("cannot create an OpenGL 3.3 core context", SDL_GetError());
    if (!hasGl33()) {
        SDL_GL_DeleteContext(context);
        return fail("cannot create an OpenGL 3.3 core context",
                    std::string("the driver offers only ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    }
    auto renderer = std::make_unique<KCGlRenderer>(textures_);
    std::string error;
    if (!renderer->create(error)) {
        renderer.reset();
        SDL_GL_DeleteContext(context);
        return fail("cannot build the shader program", error);
    }
    // The device counts as open only from here, after every step has succeeded.
    window_ = window;
    context_ = context;
    drawingThread_ = std::this_thread::get_id();
    nearPlane_ = nearPlane;
    renderer_ = std::move(renderer);
    textureBackend_ = std::make_unique<KCGlTextureBackend>();
    batcher_.setSink(renderer_.get());
    SDL_GL_SetSwapInterval(1);  // presentation waits for the retrace where the system allows it
    mode_ = KS_DISPLAY_MODE{};
    reset();
    // reset set only the screen view; the second view starts equal to it, and the matrices are
    // then pushed again.
    views_[static_cast<int>(KE_VIEW::SECOND)] = views_[static_cast<int>(KE_VIEW::SCREEN)];
    updateMatrices();
    // Runs any texture work that was queued before the device opened.
    serviceTextures();
    return 1;
}

int KCGraphicsDevice::setMode(int width, int height, bool fullscreen, bool desktopResolution, int desktopWidth,
                              int desktopHeight) {
    if (!context_ || width < 1 || height < 1) return -1;
    const KS_DISPLAY_MODE mode{width, height, fullscreen, desktopResolution, desktopWidth, desktopHeight};
    // An identical mode returns 0 without flushing or resetting.
    if (mode == mode_) return 0;
    mode_ = mode;
    reset();
    return 1;
}

void KCGraphicsDevice::reset() {
    // Queued geometry is drawn under the old viewport and matrices before they change.
    batcher_.flush();
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    projection_ = camera::projection(mode_, nearPlane_);
    views_[static_cast<int>(KE_VIEW::SCREEN)] = camera::screenView(mode_.width, mode_.height);
    updateMatrices();
    // Puts back the fixed GL state and forgets the cached state word and bound view.
    renderer_->restoreState();
}

void KCGraphicsDevice::updateMatrices() {
    // The projection is premultiplied here, so the renderer receives finished view-projections.
    renderer_->setMatrices(projection_ * views_[static_cast<int>(KE_VIEW::SCREEN)],
                           projection_ * views_[static_cast<int>(KE_VIEW::SECOND)]);
}

void KCGraphicsDevice::setView(KE_VIEW which, const glm::mat4& view) {
    batcher_.flush();
    views_[static_cast<int>(which)] = view;
    // Before open there is no renderer, so the view is only stored for later.
    if (renderer_) updateMatrices();
}

int KCGraphicsDevice::beginScene() {
    if (!context_) return 0;
    if (sceneOpen_) return -1;
    if (SDL_GL_MakeCurrent(window_, context_) != 0) return 0;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (width <= 0 || height <= 0) return -1;
    if (width != drawableWidth_ || height != drawableHeight_) {
        reset();
        // The scene stays closed and the back buffer is not cleared; the caller tries again.
        return -110;
    }
    serviceTextures();
    // The default 0xFF444444 gives alpha 1.0 and red, green and blue 0x44 / 255, about 0.27.
    const float a = static_cast<float>((clearColor_ >> 24) & 0xFF) / 255.0f;
    const float r = static_cast<float>((clearColor_ >> 16) & 0xFF) / 255.0f;
    const float g = static_cast<float>((clearColor_ >> 8) & 0xFF) / 255.0f;
    const float b = static_cast<float>(clearColor_ & 0xFF) / 255.0f;
    glClearColor(r, g, b, a);
    glClearDepth(1.0);
    // glClear respects the depth mask, so writes are enabled to make sure the depth buffer is
    // cleared.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    sceneOpen_ = true;
    return 1;
}

int KCGraphicsDevice::endScene() {
    if (!sceneOpen_) return -1;
    batcher_.flush();
    // Captured after the flush so the copy holds the whole frame, and before the swap, after which
    // the back buffer's contents are undefined.
    if (snapshot_) snapshot_->capture(drawableWidth_, drawableHeight_);
    SDL_GL_SwapWindow(window_);
    sceneOpen_ = false;
    return 0;
}

void KCGraphicsDevice::keepLastFrame() {
    if (!snapshot_) snapshot_ = std::make_unique<KCFrameSnapshot>();
}

int KCGraphicsDevice::saveScreenshot(const std::string& path) {
    if (!snapshot_) return -1;
    return snapshot_->savePng(path);
}

void KCGraphicsDevice::draw(std::uint32_t state, KS_TEXTURE* texture, const KS_VERTEX* vertices, int vertexCount,
                            const std::uint16_t* indices, int indexCount) {
    // Pending uploads finish before a texture enters a batch.
    serviceTextures();
    batcher_.draw(state, texture, world_, vertices, vertexCount, indices, indexCount);
}

void KCGraphicsDevice::drawPoints(std::uint32_t state, KS_TEXTURE* texture, const KS_POINT_NODE* first) {
    serviceTextures();
    batcher_.drawPoints(state, texture, world_, first);
}

void KCGraphicsDevice::flush() { batcher_.flush(); }

bool KCGraphicsDevice::onDrawingThread() const { return context_ && std::this_thread::get_id() == drawingThread_; }

// Carries out the texture work queued by any thread; only the drawing thread
// may, and it does so before anything is drawn with those textures.
void KCGraphicsDevice::serviceTextures() {
    // On other threads the work stays queued until the drawing thread next services it.
    if (textures_.hasWork() && onDrawingThread()) textures_.drain(*textureBackend_);
}

KS_TEXTURE* KCGraphicsDevice::createTexture(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!KCImageDecoder::readFile(path, bytes, error)) {
        fail(("texture '" + path + "'").c_str(), error);
        // A load failure prints the reason and returns the default texture, not null.
        return defaultTexture();
    }
    return textureFromBytes(bytes.data(), bytes.size(), "'" + path + "'");
}

KS_TEXTURE* KCGraphicsDevice::createTexture(const void* bytes, std::size_t size) {
    return textureFromBytes(bytes, size, "from memory");
}

KS_TEXTURE* KCGraphicsDevice::textureFromBytes(const void* bytes, std::size_t size, const std::string& name) {
    KS_IMAGE image;
    std::string error;
    if (!KCImageDecoder::decode(bytes, size, image, error)) {
        fail(("texture " + name).c_str(), error);
        return defaultTexture();
    }
    KS_TEXTURE* texture = textures_.add(image.width, image.height, KE_PIXELS::RGBA_BYTES, std::move(image.rgba));
    // On the drawing thread the upload happens now; otherwise the texture waits in the table until
    // it is serviced.
    serviceTextures();
    return texture;
}

KS_TEXTURE* KCGraphicsDevice::createBlankTexture(int width, int height) {
    if (width < 1 || height < 1 || width > KCImageDecoder::kMaxSide || height > KCImageDecoder::kMaxSide) {
        fail("blank texture", std::to_string(width) + " x " + std::to_string(height) + " is not a texture size");
        return defaultTexture();
    }
    // Example: 256 x 256 gives 262144 zero bytes, a fully transparent black texture.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    KS_TEXTURE* texture = textures_.add(width, height, KE_PIXELS::ARGB_WORDS, std::vector<std::uint8_t>(bytes, 0));
    serviceTextures();
    return texture;
}

void KCGraphicsDevice::writeTexture(KS_TEXTURE* texture, const std::uint32_t* argb) {
    // The open batch was built with the old pixels and is drawn with them.
    if (onDrawingThread() && batcher_.holds(texture)) batcher_.flush();
    if (textures_.write(texture, argb)) serviceTextures();
}

int KCGraphicsDevice::releaseTexture(KS_TEXTURE* texture) {
    // The default texture cannot be released; null, default and unknown textures all give -1.
    if (!texture || texture == defaultTexture()) return -1;
    if (onDrawingThread() && batcher_.holds(texture)) batcher_.flush();
    if (!textures_.release(texture)) return -1;
    serviceTextures();
    return 1;
}

}  // namespace KAD
