/*
 * Forwards the play scene's calls to one puzzle demo while a level is loaded. A load builds a new
 * demo and keeps it only if it reports no failed resource; the pause, resume and close messages
 * gate the demo's input or drop it.
 */
#include "game/app/gcDemoPlayScene.h"

#include "engine/platform/KVirtualKeyCodes.h"

namespace nonograms {

namespace {
// The demo's own keys for other levels; one level is played here.
bool isDemoKey(int code) { return code == KAD::VK_PRIOR || code == KAD::VK_NEXT || code == 'R'; }
}  // namespace

bool gcDemoPlayScene::loadLevel(const std::string& reference) {
    // The previous level is dropped before the new one is built, so a failed load leaves no level
    // loaded and loaded() false.
    demo_.reset();
    auto demo = std::make_unique<gcPuzzleDemo>(reference);
    problem_ = demo->failedResource();
    if (!problem_.empty()) return false;
    demo_ = std::move(demo);
    return true;
}

float gcDemoPlayScene::progress() const { return demo_ ? demo_->process().progress() : 0.0f; }

void gcDemoPlayScene::update() {
    if (demo_ && !paused_) demo_->update();
}

void gcDemoPlayScene::draw() {
    if (demo_) demo_->draw();
}

void gcDemoPlayScene::keyDown(int code) {
    if (demo_ && !paused_ && !isDemoKey(code)) demo_->keyDown(code);
}

void gcDemoPlayScene::keyUp(int code) {
    if (demo_ && !paused_) demo_->keyUp(code);
}

void gcDemoPlayScene::mouseMove() {
    if (demo_ && !paused_) demo_->mouseMove();
}

void gcDemoPlayScene::receiveMessage(const std::vector<std::string>& words) {
    if (words.empty()) return;
    if (words[0] == "pause") paused_ = true;
    if (words[0] == "resume") paused_ = false;
    if (words[0] == "close") {
        demo_.reset();
        paused_ = false;
    }
}

}  // namespace nonograms
