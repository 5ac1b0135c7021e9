#pragma once
// The game's data load, in two shares. The loader thread's share reads what
// needs neither the window nor the graphics device: the template profile,
// the packs, the sound catalogue, the trophies, the saved profiles, the
// store. The main thread's share, once that thread has ended, makes what
// holds textures or belongs to the window: the fonts, the pointer, the
// windows. A required file that is missing or does not parse stops the load
// and is named by failedReference().

#include "game/app/gcApplicationContext.h"
#include "game/app/gcSettings.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace nonograms {

class gcGameLoad {
public:
    static constexpr const char* SOUND_FILE = "data/share/main/other sound.xml";
    static constexpr const char* FONTS = "data/share/font fonts.xml";
    // Progress the loader thread reports.
    static constexpr std::int32_t PROGRESS_DATA = 10;
    static constexpr std::int32_t PROGRESS_WINDOWS = 40;

    gcGameLoad(gcSettings& settings, gcApplicationContext& context) : settings_(settings), context_(context) {}

    // The loader thread's share: 1, KR_GAME_INIT_FAILED after a failed step,
    // or KR_NOT_RUNNING when stop() answered true before a step.
    std::int32_t loadData(const std::function<bool()>& stop);
    // The main thread's share: false after a failed step.
    bool loadWindows();
    // Unloads the windows not open, then loads the title's windows.
    void prepareWindows();

    // Written by the loader thread; read it once that thread has ended.
    const std::string& failedReference() const { return failedReference_; }

private:
    bool loadTemplatePlayer();
    bool loadPacks();
    void loadSounds();
    bool loadTrophies();
    bool loadStore();
    // Reads the XML resource and hands its document to `use`, which answers
    // why it cannot be used, or nothing.
    bool readDocument(const std::string& reference, const std::function<std::string(pugi::xml_node)>& use);
    bool fail(const std::string& reference);
    std::string editionText(const char* key) const;

    gcSettings& settings_;
    gcApplicationContext& context_;
    std::string failedReference_;
};

}  // namespace nonograms
