/*
 * Loads the pointer sprite through the resource cache and draws it at the mouse each frame, while
 * choose() and release() keep the system pointer visible exactly when the sprite is not drawn.
 */
#include "game/app/gcGameCursor.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KCSystemWindow.h"
#include "engine/platform/KS_INPUT.h"
#include "engine/resources/KCResourceCache.h"

namespace nonograms {

namespace {
void showSystemCursor(bool show) {
    if (KAD::KCSystemWindow* window = KAD::systemWindow()) window->showCursor(show);
}
}  // namespace

bool gcGameCursor::load() {
    KAD::KCResourceCache* cache = KAD::resourceCache();
    pugi::xml_document* document = cache != nullptr ? cache->acquireXml(FILE) : nullptr;
    if (document == nullptr) return false;
    sprite_ = std::make_unique<KAD::G_SPRITE>(document->first_child());
    sprite_->acquireTexture();
    cache->release(document);
    return true;
}

void gcGameCursor::release() {
    sprite_.reset();
    if (drawn_) showSystemCursor(true);
    drawn_ = false;
}

void gcGameCursor::choose(bool gameCursor) {
    // Without a loaded sprite, a choice of true still shows the system pointer, so the screen
    // never loses its pointer.
    drawn_ = gameCursor && sprite_ != nullptr;
    showSystemCursor(!drawn_);
}

void gcGameCursor::draw() {
    const KAD::KS_INPUT* input = KAD::inputState();
    if (!drawn() || input == nullptr) return;
    sprite_->transform->position = glm::vec3(input->mouseX, input->mouseY, 0.0f);
    sprite_->draw();
}

}  // namespace nonograms
