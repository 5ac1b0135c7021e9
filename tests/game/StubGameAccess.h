#pragma once
// A game object for tests and fuzz targets: a real progression whose host it
// is, a sound catalogue, an event list, the edition's settings, the game
// settings and the gameplay files as maps of their own, and fonts and a
// window manager of its own unless the test lends its own. Every request has
// a quiet answer: nothing happens, false, 0; window commands go to the
// window manager. A stub overrides only what its tests record or need done.
// It is the installed game access for as long as it lives.

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/core/KCListenerList.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "game/progression/gcProgressionHost.h"

#include <pugixml.hpp>

#include <string>
#include <utility>

namespace nonograms::test {

class StubGameAccess : public gcGameAccess, public gcProgressionHost {
    // First, so they are made before the references to them below.
    KAD::KCFontRegistry ownFonts_;
    KAD::KCWindowManager ownWindows_;

public:
    explicit StubGameAccess(gcProgressionSettings settings = {}, KAD::KCWindowManager* lentWindows = nullptr,
                            const KAD::KCFontRegistry* lentFonts = nullptr)
        : windows(lentWindows != nullptr ? *lentWindows : ownWindows_),
          fonts_(lentFonts != nullptr ? *lentFonts : ownFonts_),
          progression_(std::move(settings), *this) {
        setGameAccess(this);
    }
    // Its own windows go while it is still the game they may ask for.
    ~StubGameAccess() override {
        ownWindows_.clear();
        if (gameAccess() == this) setGameAccess(nullptr);
    }

    gcProgression& progression() override { return progression_; }
    KAD::KCWindowManager& windowManager() override { return windows; }
    KAD::KCSoundCatalogue& sounds() override { return sounds_; }
    const KAD::KCFontRegistry& fonts() override { return fonts_; }
    const KAD::KCPropertyMap& edition() override { return editionSettings; }
    KAD::KCPropertyMap& gameSettings() override { return settings; }
    const KAD::KCPropertyMap& gameplayFiles() override { return files; }
    KAD::KCListenerList& events() override { return events_; }

    void openWindow(const std::string& name) override { windows.openWindow(name); }
    void closeWindow(const std::string& name) override { windows.closeWindow(name); }
    void sendMessage(const std::string& /*text*/) override {}
    void showScreen(gcScreen /*screen*/, bool /*instant*/) override {}
    void returnToTitle() override {}
    bool startLevel(const std::string& /*reference*/) override { return false; }
    void returnToMenus() override {}
    void showPackCompleted() override {}
    void showAfterTutorial() override {}
    void startTutorial(const std::string& /*levelName*/) override {}
    void takeHeart() override {}
    bool levelPlaying() override { return false; }
    int levelHints() override { return 0; }

    void trophyAwarded(const G_TROPHY& /*trophy*/) override {}
    void playerChanged(gcPlayer* /*player*/) override {}

    // The lent window manager, or the stub's own.
    KAD::KCWindowManager& windows;
    KAD::KCPropertyMap editionSettings;
    KAD::KCPropertyMap settings;
    KAD::KCPropertyMap files;

protected:
    // The music and sounds groups, whose volumes the play scene turns down
    // and reads back.
    void addSoundGroups() {
        pugi::xml_document groups;
        groups.load_string("<sound><group name='music'/><group name='sounds'/></sound>");
        sounds_.load(groups.first_child());
    }

private:
    const KAD::KCFontRegistry& fonts_;
    KAD::KCSoundCatalogue sounds_;
    KAD::KCListenerList events_;
    gcProgression progression_;
};

}  // namespace nonograms::test
