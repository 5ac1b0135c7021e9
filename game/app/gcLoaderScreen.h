#pragma once
// The loading screen: a background, a logo and an animation, with splash
// pictures over them shown one after another, each fading out after its
// time. A key press skips to the next splash. Once the data is loaded, the
// windows exist and every splash has been shown, the screen opens the
// "Fade_Transition" window and is finished when that window is fully shown.
//
// Read from "data/share/main/other screen_loading.xml"; without that file
// the screen is empty and finishes as soon as the data is loaded.

#include "engine/bots/KCObjectList.h"
#include "engine/frame/KC_LOADER.h"
#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/graphics/KC_QUAD.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace KAD {
class KCWindow;
class KCWindowManager;
}  // namespace KAD

namespace nonograms {

class gcLoaderScreen : public KAD::KC_LOADER {
public:
    static constexpr const char* CONFIGURATION = "data/share/main/other screen_loading.xml";
    static constexpr const char* TRANSITION = "Fade_Transition";

    // Reads the configuration and loads the background, logo and animation
    // textures: main thread, before the loader thread starts.
    gcLoaderScreen();
    // Waits for the loader thread, then gives the textures back.
    ~gcLoaderScreen() override;

    void start(Work work) override;
    // Opens the transition window when everything is ready.
    bool isFinished() override;
    void update() override;
    void draw() override;
    // The next splash, now.
    void skip();

    // The windows exist from now on: the screen may update, draw and open them.
    void setWindows(KAD::KCWindowManager* windows) { windows_ = windows; }

    int splashCount() const { return static_cast<int>(splashes_.size()); }
    int currentSplash() const { return current_; }
    float timePerSplash() const { return timePerSplash_; }
    float fadeTime() const { return fadeTime_; }

private:
    void read(const pugi::xml_node& root);
    void readSplashes(const pugi::xml_node& splashes);
    void makeBackLayer(std::uint32_t argb);
    bool splashesLeft() const { return current_ < splashCount(); }
    void fadeCurrent();
    void openTransition();
    void onTransitionShown(KAD::KCWindow* window);
    void detachTransition();

    std::unique_ptr<KAD::G_SPRITE> background_, logo_;
    std::unique_ptr<KAD::G_ANIMATION> animation_;
    KAD::KC_QUAD backLayer_;  // stretched over the screen when drawn
    KAD::KS_TEXTURE* backTexture_ = nullptr;
    std::vector<std::unique_ptr<KAD::KC_QUAD>> splashes_;
    int current_ = 0;
    float timePerSplash_ = 2.0f;
    float fadeTime_ = 0.2f;
    float splashTimer_ = 0.0f;
    KAD::KCObjectList bots_;
    KAD::KCWindowManager* windows_ = nullptr;
    KAD::KCWindow* transition_ = nullptr;
    bool transitionTried_ = false;
    bool finished_ = false;
};

}  // namespace nonograms
