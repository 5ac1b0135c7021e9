#pragma once
// The game as the shop and trophy windows see it: a progression over a
// scratch save folder, the fixture's window manager, an event list, and
// records of the messages sent. Awards reach the trophy notice the way the
// running game hands them on; statistic changes become game event 28.

#include "game/app/gcGameEvents.h"
#include "game/screens/gcWindow_TrophyGet.h"
#include "tests/game/StubGameAccess.h"

#include <string>
#include <vector>

namespace nonograms::screens_test {

class StubGame : public test::StubGameAccess {
public:
    StubGame(KAD::KCWindowManager& windows, const std::string& saveFolder)
        : StubGameAccess({.saveFolder = saveFolder}, &windows) {
        progression().loadPlayers();  // none yet: saves may now write the file
    }

    void sendMessage(const std::string& text) override { messages.push_back(text); }
    bool levelPlaying() override { return playing; }
    int levelHints() override { return playing ? hints : 0; }

    void trophyAwarded(const G_TROPHY& trophy) override {
        awarded.push_back(trophy.name);
        auto* notice = dynamic_cast<gcWindow_TrophyGet*>(windows.findWindow(gcWindow_TrophyGet::NAME));
        if (notice == nullptr) return;
        notice->addTrophy(&trophy);
        windows.queueWindow(gcWindow_TrophyGet::NAME);
    }
    void playerChanged(gcPlayer* player) override {
        if (player != nullptr) player->statistic.setListener({this, &StubGame::onStatistic});
    }

    // A profile "tester" made current, with that much money.
    gcPlayer& addPlayer(std::int32_t money) {
        gcPlayer* player = progression().addPlayer(u"tester");
        progression().players().selectPlayer(u"tester");
        player->addCounter(gcStatistic::MONEY, money);
        return *player;
    }

    std::vector<std::string> messages;
    std::vector<std::string> awarded;
    bool playing = false;
    int hints = 0;

private:
    void onStatistic(std::string name, const KAD::KCProperty* value) {
        events().notifyAll(gcGameEvent::STATISTIC_CHANGED, std::move(name), value);
    }
};

}  // namespace nonograms::screens_test
