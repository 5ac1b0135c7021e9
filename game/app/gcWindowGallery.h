#pragma once
// A screen of windows to try by hand: a panel of buttons opens a window for
// each show and hide transition, a modal yes/no question whose message is
// filled with a pack name and a price, the same question with the player's
// name drawn under it, a name entry that refuses taken names, and a queued
// pair whose second window opens when the first has closed. The panel shows
// the last answer and the last name entered.

#include "engine/graphics/KCFontRegistry.h"
#include "engine/windows/KCWindowManager.h"
#include "game/app/gcScene.h"

#include <string>

namespace nonograms {

class gcWindowGallery : public gcScene {
public:
    static constexpr const char* WINDOW_LIST = "data/share/windows/gallery windows.xml";
    static constexpr const char* FONT_LIST = "data/share/font fonts.xml";

    gcWindowGallery();
    gcWindowGallery(const gcWindowGallery&) = delete;
    gcWindowGallery& operator=(const gcWindowGallery&) = delete;
    ~gcWindowGallery() override;

    // Empty unless the fonts or a window file could not be read.
    const std::string& failedResource() const { return failed_; }
    const KAD::KCWindowManager& windows() const { return windows_; }

    void update() override;
    void draw() override;
    void keyDown(int code) override;
    void keyUp(int code) override;
    void mouseMove() override;

private:
    void followWindows();
    void onPanelCommand(KAD::KCWindow* panel, int id);
    void onCloseCommand(KAD::KCWindow* window, int id);
    void askToBuy();
    void askToDelete();
    void askForName();
    void onBuyConfirmed(bool confirmed);
    void onAnswer(int answer);
    void onNameEntered(bool ok, const std::u16string& name);
    bool nameIsFree(const std::u16string& name);
    void showOnPanel(int labelId, const std::u16string& text);

    KAD::KCFontRegistry fonts_;
    KAD::KCWindowManager windows_;
    std::string failed_;
    int price_ = 100;
    std::u16string playerName_ = u"Anna";
};

}  // namespace nonograms
