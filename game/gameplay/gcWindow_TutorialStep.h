#pragma once
// One step of a tutorial level: a window that shows its text, sends the game
// messages its file lists, and waits for the player to do what it asks:
// open given cells correctly, or act (use a hint, cancel a selection, visit
// the shop, buy an item, finish the level). A move the step did not ask for
// is undone and an error image flashes.

#include "engine/core/gListener.h"
#include "engine/windows/KCWindow.h"
#include "game/puzzle/gcElement.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KAD {
class KC_GUI_OBJECT;
class KCListenerList;
}  // namespace KAD

namespace nonograms {

class gcTutorialRunner;

class gcWindow_TutorialStep : public KAD::KCWindow, public KAD::gListener {
public:
    struct Message {
        std::string text;
        float delay = 0.0f;
    };

    ~gcWindow_TutorialStep() override;

    void setRunner(gcTutorialRunner* runner) { runner_ = runner; }

    void readAttributes(const pugi::xml_node& element) override;
    void readSettings(const pugi::xml_node& settings) override;
    void onBeforeShow() override;
    void onBeforeHide() override;
    void onHidden() override;
    void onFrame() override;
    void onCommand(int id) override;

    // Sends the start messages again (the step was asked for while shown).
    void replayStart();

    bool inStack() const { return inStack_; }
    const std::vector<Message>& startMessages() const { return startMessages_; }
    const std::vector<Message>& endMessages() const { return endMessages_; }
    const std::vector<glm::ivec2>& finishCells() const { return finishCells_; }
    const std::vector<glm::ivec2>& remainingCells() const { return remainingCells_; }
    const std::vector<std::string>& finishActions() const { return finishActions_; }
    KAD::KC_GUI_OBJECT* errorImage() const { return errorImage_; }
    // How many times the error flash started since the window was read.
    int errorFlashes() const { return errorFlashes_; }

private:
    void subscribe();
    void unsubscribe();
    void registerHandlers();
    void sendStartMessages();
    bool current() const;
    bool expects(const std::string& action) const;
    void advanceOn(const std::string& action);

    void onMoveRight(gcCellList cells);
    void onMoveWrong(gcCellList cells);
    void onResetCleared();
    void onHintUsed();
    void onShopShowing();
    void onShopHidden();
    void onItemBought(std::string item);
    void onFinishOpening();

    void errorFlash();
    void colourError(std::uint32_t argb);
    void startGame();
    void onFadeShown(KAD::KCWindow* fade);

    gcTutorialRunner* runner_ = nullptr;
    std::vector<Message> startMessages_;
    std::vector<Message> endMessages_;
    bool hasElements_ = false;
    std::vector<glm::ivec2> finishCells_;
    std::vector<glm::ivec2> remainingCells_;
    std::vector<std::string> finishActions_;
    int buttonNext_ = -1;
    int buttonStartGame_ = -1;
    bool inStack_ = false;
    int errorId_ = -1;
    float errorTime_ = 0.25f;
    std::uint32_t errorColorStart_ = 0x00FFFFFFu;
    std::uint32_t errorColorEnd_ = 0xFFFFFFFFu;
    KAD::KC_GUI_OBJECT* errorImage_ = nullptr;
    int errorFlashes_ = 0;
    std::vector<KAD::KCListenerList*> subscribedTo_;
    bool handlersRegistered_ = false;
    // The step's own delayed messages and flashes; a show does not clear them
    // the way it rebuilds the decorative bots.
    KAD::KCObjectList behaviours_;
};

}  // namespace nonograms
