#pragma once
// The field view and the controls on the recording device: named blank
// textures, the fonts and gameplay files the build made, an input state the
// tests drive, and a game access that records the windows asked for.

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/core/KCListenerList.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "tests/engine/gui/GuiFixture.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace nonograms::viewtest {

class ViewGame : public gcGameAccess, public gcProgressionHost {
public:
    explicit ViewGame(const KAD::KCFontRegistry& fonts) : fonts_(fonts) {}

    gcProgression& progression() override { return progression_; }
    KAD::KCWindowManager& windowManager() override { return windows_; }
    KAD::KCSoundCatalogue& sounds() override { return sounds_; }
    const KAD::KCFontRegistry& fonts() override { return fonts_; }
    const KAD::KCPropertyMap& edition() override { return files; }
    KAD::KCPropertyMap& gameSettings() override { return files; }
    const KAD::KCPropertyMap& gameplayFiles() override { return files; }
    KAD::KCListenerList& events() override { return events_; }
    void openWindow(const std::string& name) override { opened.push_back(name); }
    void closeWindow(const std::string& /*name*/) override {}
    void sendMessage(const std::string& /*text*/) override {}
    void trophyAwarded(const G_TROPHY& /*trophy*/) override {}
    void playerChanged(gcPlayer* /*player*/) override {}
    void showScreen(gcScreen /*screen*/, bool /*instant*/) override {}
    void returnToTitle() override {}
    bool startLevel(const std::string& /*reference*/) override { return true; }
    void returnToMenus() override {}
    void showPackCompleted() override {}
    void showAfterTutorial() override {}
    void startTutorial(const std::string& /*levelName*/) override {}
    void takeHeart() override {}
    bool levelPlaying() override { return true; }
    int levelHints() override { return 0; }

    KAD::KCPropertyMap files;
    std::vector<std::string> opened;

private:
    const KAD::KCFontRegistry& fonts_;
    gcProgression progression_{gcProgressionSettings{}, *this};
    KAD::KCWindowManager windows_;
    KAD::KCSoundCatalogue sounds_;
    KAD::KCListenerList events_;
};

class PlayViewTest : public KAD::test::GuiTest {
protected:
    PlayViewTest() {
        KAD::setResourceCache(&cache);
        for (const char* repository : {"data/share/font", "data/share/boot", "data/share/main/other"})
            cache.mount(repository);
        fonts.load("data/share/font fonts.xml");
        for (const char* page : {"data/share/font body.png", "data/share/font title.png"})
            textures.define(page, 512, 512);
        setGameAccess(&game);
    }
    ~PlayViewTest() override {
        setGameAccess(nullptr);
        fonts.clear();
        KAD::setResourceCache(nullptr);
    }
    static pugi::xml_node parse(pugi::xml_document& document, const std::string& xml) {
        EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
        return document.document_element();
    }
    // A quad drawn: its texture, the centre and size of its world rectangle.
    struct Quad {
        KAD::KS_TEXTURE* texture;
        float x, y, w, h;
    };
    // The quads drawn since the last call, flushed.
    std::vector<Quad> drawn() {
        device.flush();
        std::vector<Quad> quads;
        for (const KAD::KS_RECORDED_BATCH& batch : device.batches()) {
            for (std::size_t v = 0; v + 3 < batch.vertices.size(); v += 4) {
                float lx = 1e9f, ly = 1e9f, hx = -1e9f, hy = -1e9f;
                for (std::size_t c = v; c < v + 4; ++c) {
                    lx = std::min(lx, batch.vertices[c].x), hx = std::max(hx, batch.vertices[c].x);
                    ly = std::min(ly, batch.vertices[c].y), hy = std::max(hy, batch.vertices[c].y);
                }
                quads.push_back({batch.texture, (lx + hx) / 2.0f, (ly + hy) / 2.0f, hx - lx, hy - ly});
            }
        }
        device.clearRecord();
        return quads;
    }
    // The quads of one named texture.
    std::vector<Quad> drawnWith(const std::vector<Quad>& quads, const std::string& name) {
        std::vector<Quad> found;
        KAD::KS_TEXTURE* texture = textures.acquire(name);
        for (const Quad& q : quads) {
            if (q.texture == texture) found.push_back(q);
        }
        textures.release(texture);
        return found;
    }

    KAD::KCResourceCache cache{KAD_BIN_DIR "/Resources/", &device, nullptr};
    KAD::KCFontRegistry fonts;
    ViewGame game{fonts};
};

}  // namespace nonograms::viewtest
