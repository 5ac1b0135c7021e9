#pragma once
// The game as the shop and trophy windows see it: a progression over a
// scratch save folder, the fixture's window manager, an event list, and
// records of the messages sent. Awards reach the trophy notice the way the
// running game hands them on; statistic changes become game event 28.

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/core/KCListenerList.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/windows/KCWindowManager.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "game/screens/gcWindow_TrophyGet.h"

#include <string>
#include <vector>

namespace nonograms::screens_test {

class StubGame : public gcGameAccess, public gcProgressionHost {
public:
    StubGame(KAD::KCWindowManager& windows, const std::string& saveFolder)
        : windows_(windows), progression_(settingsFor(saveFolder), *this) {
        setGameAccess(this);
        progression_.loadPlayers();  // none yet: saves may now write the file
    }
    ~StubGame() override { setGameAccess(nullptr); }

    gcProgression& progression() override { return progression_; }
    KAD::KCWindowManager& windowManager() override { return windows_; }
    KAD::KCSoundCatalogue& sounds() override { return sounds_; }
    const KAD::KCFontRegistry& fonts() override { return fonts_; }
    const KAD::KCPropertyMap& edition() override { return edition_; }
    KAD::KCPropertyMap& gameSettings() override { return edition_; }
    const KAD::KCPropertyMap& gameplayFiles() override { return gameplayFiles_; }
    KAD::KCListenerList& events() override { return events_; }

    void sendMessage(const std::string& text) override { messages.push_back(text); }
    void openWindow(const std::string& name) override { windows_.openWindow(name); }
    void closeWindow(const std::string& name) override { windows_.closeWindow(name); }
    void showScreen(gcScreen, bool) override {}
    void returnToTitle() override {}
    bool startLevel(const std::string&) override { return false; }
    void returnToMenus() override {}
    void showPackCompleted() override {}
    void showAfterTutorial() override {}
    void startTutorial(const std::string&) override {}
    void takeHeart() override {}
    bool levelPlaying() override { return playing; }
    int levelHints() override { return playing ? hints : 0; }

    void trophyAwarded(const G_TROPHY& trophy) override {
        awarded.push_back(trophy.name);
        auto* notice = dynamic_cast<gcWindow_TrophyGet*>(windows_.findWindow(gcWindow_TrophyGet::NAME));
        if (notice == nullptr) return;
        notice->addTrophy(&trophy);
        windows_.queueWindow(gcWindow_TrophyGet::NAME);
    }
    void playerChanged(gcPlayer* player) override {
        if (player != nullptr) player->statistic.setListener({this, &StubGame::onStatistic});
    }

    // A profile "tester" made current, with that much money.
    gcPlayer& addPlayer(std::int32_t money) {
        gcPlayer* player = progression_.addPlayer(u"tester");
        progression_.players().selectPlayer(u"tester");
        player->addCounter(gcStatistic::MONEY, money);
        return *player;
    }

    std::vector<std::string> messages;
    std::vector<std::string> awarded;
    bool playing = false;
    int hints = 0;

private:
    static gcProgressionSettings settingsFor(const std::string& saveFolder) {
        gcProgressionSettings settings;
        settings.saveFolder = saveFolder;
        return settings;
    }
    void onStatistic(std::string name, const KAD::KCProperty* value) {
        events_.notifyAll(gcGameEvent::STATISTIC_CHANGED, std::move(name), value);
    }

    KAD::KCWindowManager& windows_;
    gcProgression progression_;
    KAD::KCSoundCatalogue sounds_;
    KAD::KCFontRegistry fonts_;
    KAD::KCPropertyMap edition_;
    KAD::KCPropertyMap gameplayFiles_;
    KAD::KCListenerList events_;
};

}  // namespace nonograms::screens_test
