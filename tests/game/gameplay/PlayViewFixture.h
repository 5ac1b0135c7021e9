#pragma once
// The field view and the controls on the recording device: named blank
// textures, the fonts and gameplay files the build made, an input state the
// tests drive, and a game access that records the windows asked for.

#include "engine/graphics/KCFontRegistry.h"
#include "engine/resources/KCResourceCache.h"
#include "tests/engine/gui/GuiFixture.h"
#include "tests/game/StubGameAccess.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace nonograms::viewtest {

class ViewGame : public nonograms::test::StubGameAccess {
public:
    explicit ViewGame(const KAD::KCFontRegistry& fonts) : StubGameAccess({}, nullptr, &fonts) {}

    void openWindow(const std::string& name) override { opened.push_back(name); }
    bool startLevel(const std::string& /*reference*/) override { return true; }
    bool levelPlaying() override { return true; }

    std::vector<std::string> opened;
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
