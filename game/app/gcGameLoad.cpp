/*
 * Runs the game's data load in two phases. loadData() walks an ordered list of steps on the loader
 * thread and checks the stop request before each one. loadWindows() then builds the
 * texture-holding parts on the main thread. Required reads go through readDocument(), which
 * borrows an XML document from the resource cache and hands it to a parser that answers with an
 * error text; fail() records the failing reference. prepareWindows() then frees closed windows'
 * resources and preloads the title.
 */
#include "game/app/gcGameLoad.h"

#include "engine/audio/KCCacheSoundStore.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KResults.h"
#include "engine/resources/KCResourceCache.h"

#include <cstdio>

namespace nonograms {

namespace {

using namespace KAD;

constexpr const char* MUSIC = "music";
constexpr const char* SOUNDS = "sounds";
constexpr const char* HEALTH_NOTIFICATION = "m_notification_health";
// Loaded ahead, so the title fades in whole. Every other window loads its
// pictures when it first opens, a few milliseconds then, instead of holding
// them from the start.
constexpr const char* PRELOADED_WINDOWS[] = {"Title", "Title_Top"};

}  // namespace

std::int32_t gcGameLoad::loadData(const std::function<bool()>& stop) {
    gcGame& game = *context_.game;
    // Steps run in this order. A stop request is only seen between steps, so a step already
    // running always completes. Steps returning void are turned into success with the comma
    // operator.
    const std::function<bool()> steps[] = {
        [&] { return loadTemplatePlayer(); },
        [&] { return loadPacks(); },
        [&] { return loadSounds(), true; },
        [&] { return loadTrophies(); },
        [&] { return game.progression().loadPlayers(), true; },
        [&] { return game.setHealthNotification(std::string(settings_.strings().text(HEALTH_NOTIFICATION))), true; },
        [&] { return loadStore(); },
    };
    for (const auto& step : steps) {
        if (stop()) return KR_NOT_RUNNING;
        if (!step()) return KR_GAME_INIT_FAILED;
    }
    return 1;
}

bool gcGameLoad::fail(const std::string& reference) {
    // Only the latest failure is kept; returning false lets each step end with return fail(...).
    failedReference_ = reference;
    return false;
}

std::string gcGameLoad::editionText(const char* key) const { return settings_.edition().value(key).asString; }

bool gcGameLoad::readDocument(const std::string& reference, const std::function<std::string(pugi::xml_node)>& use) {
    KCResourceCache* cache = resourceCache();
    pugi::xml_document* document = cache->acquireXml(reference);
    if (document == nullptr) return fail(reference);
    const std::string problem = use(*document);
    cache->release(document);
    // An empty answer means the document was usable; otherwise the reason goes to stderr and the
    // reference is recorded. The document is released before either outcome.
    if (problem.empty()) return true;
    std::fprintf(stderr, "%s: %s\n", reference.c_str(), problem.c_str());
    return fail(reference);
}

bool gcGameLoad::loadTemplatePlayer() {
    return readDocument(editionText("player"), [this](pugi::xml_node document) {
        context_.game->progression().prototype().loadXml(document.first_child());
        return std::string();
    });
}

bool gcGameLoad::loadPacks() {
    std::string error;
    const std::string descriptor = editionText("pack_item");
    if (context_.game->progression().packs().loadPacks(*resourceCache(), descriptor, settings_.archivePassword(),
                                                       &settings_.strings(), error)) {
        return true;
    }
    // The packs report their own error text, which is printed before the descriptor is named as
    // the failure.
    std::fprintf(stderr, "%s\n", error.c_str());
    return fail(descriptor);
}

// The sounds are optional: a game without them plays silently.
void gcGameLoad::loadSounds() {
    KCResourceCache* cache = resourceCache();
    pugi::xml_document* document = cache->acquireXml(SOUND_FILE);
    if (document == nullptr) return;
    const pugi::xml_node root = document->first_child();
    // Accepts a file whose root element is the sound element itself, or one that wraps it as a
    // child named "sound".
    context_.sounds.load(std::string(root.name()) == "sound" ? root : root.child("sound"));
    cache->release(document);
    // Music and sounds are loaded as two separate groups from the same cache, after the catalogue
    // document was given back.
    KCCacheSoundStore store(*cache);
    context_.sounds.loadSounds(MUSIC, store);
    context_.sounds.loadSounds(SOUNDS, store);
}

bool gcGameLoad::loadTrophies() {
    return readDocument(editionText("trophies"), [this](pugi::xml_node document) {
        return context_.game->progression().trophies().load(document);
    });
}

bool gcGameLoad::loadStore() {
    return readDocument(editionText("store"), [this](pugi::xml_node document) {
        return context_.game->progression().store().load(document);
    });
}

// Fonts, the pointer's image and the windows hold textures, so they are
// made where the graphics device lives.
bool gcGameLoad::loadWindows() {
    std::string failed;
    // When the font registry names no file, the fonts list itself is blamed.
    if (!context_.fonts.load(FONTS, &failed)) return fail(failed.empty() ? FONTS : failed);
    gcGame& game = *context_.game;
    if (!game.cursor().load()) return fail(gcGameCursor::FILE);
    const std::string scenes = editionText("scenes");
    if (!context_.windows.loadWindowList(scenes)) return fail(scenes);
    // Called only once the window list is read, so the game can follow every listed window.
    game.attachWindows();
    if (!game.scene().loadShared()) return fail(game.scene().problem());
    return true;
}

void gcGameLoad::prepareWindows() {
    KCWindowManager& windows = context_.windows;
    for (const auto& window : windows.windows()) {
        // Only windows that were loaded and are now closed drop their resources, so an open window
        // keeps its textures.
        if (window->loaded() && window->closed()) window->releaseResources();
    }
    resourceCache()->collect();
    for (const char* name : PRELOADED_WINDOWS) {
        // A title window missing from the list is skipped instead of failing the load.
        if (windows.findWindow(name) != nullptr) windows.loadWindowResources(name);
    }
}

}  // namespace nonograms
