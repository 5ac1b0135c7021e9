/*
 * Drives the loading screen on top of KC_LOADER. The constructor reads the configuration into
 * sprites and splash quads. update() advances a timer that fades the splashes in order, each fade
 * being a colour bot in bots_. isFinished() waits for the loader work, the window manager and the
 * last splash before opening the transition. That window's showFinished callback sets finished_,
 * and detachTransition() clears the callback.
 */
#include "game/app/gcLoaderScreen.h"

#include "engine/bots/KC_BOT_COLOR.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindowManager.h"

#include <filesystem>

namespace nonograms {

namespace {

using namespace KAD;

constexpr std::uint32_t FADED = 0x00FFFFFFu;
constexpr int BACK_LAYER_SIDE = 2;

std::unique_ptr<G_SPRITE> readSprite(const pugi::xml_node& element) {
    if (!element) return nullptr;
    auto sprite = std::make_unique<G_SPRITE>(element);
    sprite->acquireTexture();
    return sprite;
}

// The first vertex's alpha byte stands for the alpha of the whole quad.
std::uint32_t alphaOf(const KC_MESH& mesh) { return mesh.vertices[0].diffuse & 0xFF000000u; }

}  // namespace

gcLoaderScreen::gcLoaderScreen() {
    KCResourceCache* cache = resourceCache();
    pugi::xml_document* document = cache != nullptr ? cache->acquireXml(CONFIGURATION) : nullptr;
    if (document == nullptr) return;
    read(document->first_child());
    cache->release(document);
}

gcLoaderScreen::~gcLoaderScreen() {
    // The thread's work may still be reading what the screen's owner holds.
    requestStop();
    join();
    // The callback and the fade bots are cleared before any texture goes back, since both refer to
    // this screen's objects.
    detachTransition();
    bots_.clear();
    for (G_SPRITE* sprite : {background_.get(), logo_.get(), static_cast<G_SPRITE*>(animation_.get())}) {
        if (sprite != nullptr) sprite->releaseTexture();
    }
    KIGraphicsDevice* device = graphicsDevice();
    if (device == nullptr) return;
    for (const auto& splash : splashes_) {
        // A splash holding the device's default texture is skipped, so that shared texture is
        // never released here.
        if (splash->texture != device->defaultTexture()) device->releaseTexture(splash->texture);
    }
    if (backTexture_ != nullptr) device->releaseTexture(backTexture_);
}

void gcLoaderScreen::read(const pugi::xml_node& root) {
    background_ = readSprite(root.child("background"));
    logo_ = readSprite(root.child("logo"));
    if (const pugi::xml_node animation = root.child("animation")) {
        animation_ = std::make_unique<G_ANIMATION>(animation);
        animation_->acquireTexture();
    }
    if (const pugi::xml_node splashes = root.child("splashes")) readSplashes(splashes);
}

// A splash whose picture is missing is left out, so it takes no time.
void gcLoaderScreen::readSplashes(const pugi::xml_node& splashes) {
    // Negative times are clamped to zero; an absent attribute keeps the defaults of 2.0 per splash
    // and 0.2 per fade.
    if (splashes.attribute("time_per_splash")) timePerSplash_ = std::max(0.0f, attrFloat(splashes, "time_per_splash"));
    if (splashes.attribute("time_fade")) fadeTime_ = std::max(0.0f, attrFloat(splashes, "time_fade"));
    std::uint32_t backColor = 0;
    textToBytes4(attrText(splashes, "back_color"), backColor);
    makeBackLayer(backColor);
    KIGraphicsDevice* device = graphicsDevice();
    const std::string root = resourceCache()->root();
    for (const pugi::xml_node splash : splashes.children()) {
        const std::string file = elementText(splash.child("FILE"));
        // Splashes with no device, no FILE element or no existing file under the cache root are
        // skipped, so splashes_ holds only drawable entries.
        if (device == nullptr || file.empty() || !std::filesystem::is_regular_file(root + file)) continue;
        auto quad = std::make_unique<KC_QUAD>();
        quad->setTexture(device->createTexture(root + file));
        quad->setHotSpot(hotSpotFromName(elementText(splash.child("HOT_SPOT"))));
        float x = 0.0f, y = 0.0f;
        textToVector2(elementText(splash.child("POS")), x, y);
        quad->transform->position = glm::vec3(x, y, 0.0f);
        splashes_.push_back(std::move(quad));
    }
}

// The back colour covers the screen behind each splash, so a splash with
// transparent parts never shows the one below it until it fades.
void gcLoaderScreen::makeBackLayer(std::uint32_t argb) {
    KIGraphicsDevice* device = graphicsDevice();
    if (device == nullptr) return;
    backTexture_ = device->createBlankTexture(BACK_LAYER_SIDE, BACK_LAYER_SIDE);
    const std::uint32_t pixels[BACK_LAYER_SIDE * BACK_LAYER_SIDE] = {argb, argb, argb, argb};
    device->writeTexture(backTexture_, pixels);
    backLayer_.setTexture(backTexture_);
    backLayer_.setHotSpot(HS_MID);
}

void gcLoaderScreen::start(Work work) {
    KC_LOADER::start(std::move(work));
    if (animation_) animation_->start();
}

bool gcLoaderScreen::isFinished() {
    if (finished_) return true;
    // The data load comes first, then the windows, then the splashes. The transition is tried only
    // once, so a failed open is never repeated.
    if (!KC_LOADER::isFinished() || windows_ == nullptr || splashesLeft()) return false;
    if (!transitionTried_) openTransition();
    return finished_;
}

void gcLoaderScreen::openTransition() {
    transitionTried_ = true;
    transition_ = windows_->openWindow(TRANSITION);
    // Without the transition window the screen finishes at once instead of waiting for a callback
    // that cannot come.
    if (transition_ == nullptr) {
        finished_ = true;
        return;
    }
    transition_->callbacks.showFinished = Closure<void(KCWindow*)>(this, &gcLoaderScreen::onTransitionShown);
}

// The transition covers the screen now: the game can take over under it.
void gcLoaderScreen::onTransitionShown(KCWindow*) {
    finished_ = true;
    windows_->closeWindow(TRANSITION);
    detachTransition();
}

void gcLoaderScreen::detachTransition() {
    if (transition_ != nullptr) transition_->callbacks.showFinished = {};
    transition_ = nullptr;
}

void gcLoaderScreen::update() {
    if (animation_) animation_->update();
    bots_.update();
    // After the last splash the timer stops and the window manager takes over the updates, which
    // drives the transition.
    if (!splashesLeft()) {
        if (windows_ != nullptr) windows_->update();
        return;
    }
    splashTimer_ += gFrameDelta;
    // With 2.0 per splash and frames of 0.016, the timer reaches 2.0 after about 125 frames;
    // skip() then restarts it at 0.
    if (splashTimer_ >= timePerSplash_) skip();
}

void gcLoaderScreen::skip() {
    splashTimer_ = 0.0f;
    // Past the last splash a skip only resets the timer; otherwise the current splash starts
    // fading and the next one becomes current.
    if (!splashesLeft()) return;
    fadeCurrent();
    ++current_;
}

void gcLoaderScreen::fadeCurrent() {
    bots_.add(std::make_unique<KC_BOT_COLOR>(fadeTime_, splashes_[static_cast<std::size_t>(current_)].get(), FADED));
}

// Splashes go from the last to the first, so the current one lies on top;
// the windows (the transition) come last, over everything.
void gcLoaderScreen::draw() {
    for (const G_SPRITE* sprite : {background_.get(), logo_.get(), static_cast<G_SPRITE*>(animation_.get())}) {
        if (sprite != nullptr) sprite->draw();
    }
    const auto width = static_cast<float>(engineState().width), height = static_cast<float>(engineState().height);
    for (auto splash = splashes_.rbegin(); splash != splashes_.rend(); ++splash) {
        const std::uint32_t alpha = alphaOf(**splash);
        // Fully faded splashes are left out together with their back layer, so the splash beneath
        // them shows.
        if (alpha == 0) continue;
        // The back layer takes the splash's alpha, so it fades out together with it.
        backLayer_.setColor(alpha | 0x00FFFFFFu);
        // Centred and scaled by half the screen size on each axis: at 1280 by 720 the 2-pixel
        // texture covers all 1280 by 720.
        backLayer_.drawAt(width / 2.0f, height / 2.0f, 0.0f, width / BACK_LAYER_SIDE, height / BACK_LAYER_SIDE);
        (*splash)->draw();
    }
    if (windows_ != nullptr && !splashesLeft()) windows_->render();
}

}  // namespace nonograms
