/*
 * Loads and holds the game's configuration, then gives back everything it mounted or installed.
 * load runs fixed steps in order, each returning a gcSettingsLoad, and stops at the first one that
 * is not ok. The steps are: mount the root and "data", read "game.xml", mount the shared
 * repositories with the password it holds, pick the edition, read and check the gameplay settings,
 * read strings, border sprites and the per-user copy. The cache pointer and the list of mounted
 * paths are kept so that unload, also run by the destructor, can unmount exactly those paths in
 * reverse order. save writes the game settings back to the per-user folder built during load.
 */
#include "game/app/gcSettings.h"

#include "engine/frame/KEngine.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/resources/KAtomicFile.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KDataPaths.h"
#include "engine/resources/KFileSystem.h"
#include "game/app/gcLocale.h"
#include "game/app/gcSettingsFiles.h"

#include <fstream>
#include <iterator>
#include <tuple>
#include <utility>

namespace nonograms {

namespace {

constexpr const char* GAME_FILE = "game.xml";
constexpr const char* EDITIONS_FILE = "data/share/main/other editions.xml";
constexpr const char* BORDERS_FILE = "data data.xml";
constexpr const char* BACKUP_SUFFIX = ".bak";
constexpr const char* SHARE_FOLDER = "data/share";
constexpr const char* DATA_FOLDER = "data";
constexpr const char* LANGUAGE_PREFIX = "data/";
// A settings copy is a few hundred bytes; anything past this is not one.
constexpr std::streamsize USER_FILE_LIMIT = 1 << 20;

// The parts of the gameplay scene; each names a file the scene needs.
constexpr const char* GAMEPLAY_KEYS[] = {"ambient",      "numbers",      "effects",         "settings",  "hint_button",
                                         "pause_button", "store_button", "reset_selection", "check_mode"};

gcSettingsLoad loadError(std::string reference) {
    return {gcSettingsLoad::Status::LOAD_ERROR, std::move(reference), {}};
}

gcSettingsLoad startFailed(std::string reason) { return {gcSettingsLoad::Status::START_FAILED, {}, std::move(reason)}; }

// The document at reference, counted as used, handed to read and released.
template <typename Read>
bool withXml(KAD::KCResourceCache& cache, const std::string& reference, Read read) {
    // The document is released after read whatever read returns, so false here can mean either a
    // missing document or a failed read.
    pugi::xml_document* document = cache.acquireXml(reference);
    if (!document) return false;
    const bool result = read(*document);
    cache.release(document);
    return result;
}

// Whole file, or nothing when it is missing, unreadable or too large.
bool readSmallFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The file is read in full before the size is checked, so an oversized file still costs that
    // read before it is refused.
    return static_cast<std::streamsize>(bytes.size()) <= USER_FILE_LIMIT;
}

}  // namespace

gcSettings::~gcSettings() { unload(); }

const std::string& gcSettings::archivePassword() const { return game_.value("archive_password").asString; }

gcSettingsLoad gcSettings::load(KAD::KCResourceCache& cache, const gcSettingsEnvironment& environment) {
    cache_ = &cache;
    KAD::engineState().desktopResolution = true;
    using Step = gcSettingsLoad (gcSettings::*)();
    // The archive password is a game setting, so "game.xml" is read before
    // the repositories below "data/share" are mounted with it.
    for (Step step : {&gcSettings::mountData, &gcSettings::readGameSettings, &gcSettings::mountShared,
                      &gcSettings::chooseEdition, &gcSettings::readGameplaySettings}) {
        // Calls each member step through its pointer; one that fails ends load with its result,
        // and later steps never run.
        gcSettingsLoad result = (this->*step)();
        if (!result.ok()) return result;
    }
    gcSettingsLoad result = readStrings(environment);
    if (result.ok()) result = readBorders();
    if (result.ok()) result = readUserSettings(environment);
    // Without an engine window the display mode is never computed or applied, and displayMode_
    // keeps its default.
    if (result.ok() && KAD::systemWindow()) applyDisplayMode();
    return result;
}

gcSettingsLoad gcSettings::mountData() {
    for (const std::string& path : {std::string(), std::string(DATA_FOLDER)}) {
        // Only mounts that return 1 are recorded, so unload unmounts only these paths.
        if (cache_->mount(path) == 1) mounted_.push_back(path);
    }
    return {};
}

gcSettingsLoad gcSettings::readGameSettings() {
    if (!withXml(*cache_, GAME_FILE, [this](const pugi::xml_document& d) { return readParameters(d, game_); })) {
        return loadError(GAME_FILE);
    }
    // Set again so that a listener installed before hears the language.
    game_.setString("lang", std::string(game_.value("lang").asString));
    return {};
}

gcSettingsLoad gcSettings::mountShared() {
    for (const std::string& path : repositoriesBelow(cache_->root(), SHARE_FOLDER)) {
        // Every repository under "data/share" is mounted with the password just read from
        // "game.xml".
        if (cache_->mount(path, archivePassword()) == 1) mounted_.push_back(path);
    }
    return {};
}

gcSettingsLoad gcSettings::chooseEdition() {
    bool parsed = false, found = false;
    const std::string& name = game_.value("edition").asString;
    // parsed separates a missing or unreadable editions file, which is a load error, from a file
    // without the named edition, which fails start-up with a reason.
    withXml(*cache_, EDITIONS_FILE, [&](const pugi::xml_document& document) {
        parsed = true;
        found = selectEdition(document, name, edition_);
        return found;
    });
    if (!parsed) return loadError(EDITIONS_FILE);
    if (!found) return startFailed("no edition \"" + name + "\" in \"" + EDITIONS_FILE + "\"");
    platform_ = platformOf(edition_.value("platform").asString);
    return {};
}

gcSettingsLoad gcSettings::readGameplaySettings() {
    const std::string& reference = edition_.value("gameplay").asString;
    if (!withXml(*cache_, reference, [this](const pugi::xml_document& d) { return readParameters(d, gameplay_); })) {
        // The caption names the setting that gave the path, not the path itself, which may be
        // empty.
        return loadError("edition.gameplay");
    }
    // Every part is checked now rather than when a level first starts, so
    // a broken install says so before the loading screen.
    for (const char* key : GAMEPLAY_KEYS) {
        // An absent key or a file the cache cannot find both make the load fail, e.g. with the
        // caption "gameplay.numbers".
        if (!cache_->find(gameplay_.value(key).asString)) return loadError(std::string("gameplay.") + key);
    }
    return {};
}

gcSettingsLoad gcSettings::readStrings(const gcSettingsEnvironment& environment) {
    const gcLocaleVariables locale =
        environment.readLocale ? processLocale()
                               : gcLocaleVariables{environment.lcAll, environment.lcMessages, environment.lang};
    const std::string wanted = wantedLanguage(game_.value("lang").asString, platform_, locale);
    // On mobile the stored "lang" becomes "no locale", so a later save writes that value back.
    if (isMobile(platform_)) game_.setString("lang", wanted);
    // English is the language every install has; a wanted one without a
    // table falls back to it.
    languageFolders_ = std::make_unique<KAD::KCLanguage>(*cache_);
    languageFolders_->setUp(LANGUAGE_PREFIX, archivePassword(), kEnglish);
    const pugi::xml_document* document = languageFolders_->selectAndLoad(wanted);
    // Example caption: "data/ru strings.xml" for the wanted language "ru".
    if (!document) return loadError(LANGUAGE_PREFIX + wanted + " strings.xml");
    strings_.read(*document);
    // Takes what KCLanguage actually selected, which can be English rather than the wanted
    // language.
    language_ = languageFolders_->current();
    // The engine gets a pointer to strings_; unload takes it away again before this object goes.
    KAD::setStringTable(&strings_);
    return {};
}

gcSettingsLoad gcSettings::readBorders() {
    const bool read = withXml(*cache_, BORDERS_FILE, [this](const pugi::xml_document& document) {
        const pugi::xml_node ear = document.document_element().child("ear");
        const pugi::xml_node tile = ear.child("ear_tile"), line = ear.child("ear_line");
        // Both children must exist, otherwise no sprite is made and load fails.
        if (!tile || !line) return false;
        earTile_ = std::make_unique<KAD::G_SPRITE>(tile);
        earLine_ = std::make_unique<KAD::G_SPRITE>(line);
        return true;
    });
    if (!read) return startFailed(std::string("no border sprites \"ear\" in \"") + BORDERS_FILE + "\"");
    for (KAD::G_SPRITE* sprite : {earTile_.get(), earLine_.get()}) {
        sprite->acquireTexture();
        // The bars are wider than the pictures, which repeat across them.
        sprite->state = (sprite->state & ~KAD::RS::ADDRESS_MASK) | KAD::RS::ADDRESS_WRAP_BOTH;
    }
    // The line image's own size is saved here, before drawBorders first calls setSize on the
    // sprite, because computeBorderLayout needs the unscaled size.
    lineImageWidth_ = earLine_->width();
    lineImageHeight_ = earLine_->height();
    return {};
}

gcSettingsLoad gcSettings::readUserSettings(const gcSettingsEnvironment& environment) {
    const std::string& company = game_.value("company").asString;
    const std::string& product = game_.value("product").asString;
    // Both become folder names below the user's data folder.
    if (!isFolderName(company) || !isFolderName(product)) {
        // This check comes before the path is built, so neither value can add or climb folders.
        return startFailed("\"company\" and \"product\" in \"game.xml\" must be plain folder names");
    }
    userFolder_ = environment.userDataRoot.empty() ? KAD::userFolder(company, product)
                                                   : environment.userDataRoot + "/" + company + "/" + product + "/";
    const std::string path = userFolder_ + GAME_FILE;
    // firstRun_ depends only on the file being absent; a file that exists but cannot be read still
    // counts as not a first run.
    firstRun_ = KAD::pathKind(path) == KAD::KE_PATH_KIND::MISSING;
    std::string bytes;
    pugi::xml_document document;
    // A damaged copy is only a lost display mode: the game's own one stands.
    if (!firstRun_ && readSmallFile(path, bytes) && document.load_buffer(bytes.data(), bytes.size())) {
        readUserFullscreen(document, game_);
    }
    return {};
}

bool gcSettings::save(std::string& error) const {
    // userFolder_ is set only once readUserSettings has run, so this also refuses a save after a
    // failed or skipped load.
    if (userFolder_.empty()) {
        error = "the settings were not loaded, so there is no per-user folder";
        return false;
    }
    if (!KAD::makeFolders(userFolder_)) {
        error = "cannot make the folder \"" + userFolder_ + "\"";
        return false;
    }
    return KAD::writeFileAtomically(userFolder_ + GAME_FILE, writeUserSettings(game_), error, {BACKUP_SUFFIX});
}

void gcSettings::applyDisplayMode() {
    const KAD::KS_ENGINE& engine = KAD::engineState();
    displayMode_ = computeDisplayMode(game_.value("fullscreen").asBool != 0, engine.desktopWidth, engine.desktopHeight);
    // A forced fullscreen is written into the settings so that save keeps it; a fullscreen the
    // player chose is left as it is.
    if (displayMode_.fullscreen && !game_.value("fullscreen").asBool) game_.setBool("fullscreen", true);
    KAD::engineSetMode(displayMode_.fullscreen);
}

void gcSettings::drawBorders() {
    if (!earTile_ || !earLine_ || !bordersShown(displayMode_, platform_)) return;
    const gcBorderLayout layout = computeBorderLayout(displayMode_, lineImageWidth_, lineImageHeight_);
    const std::pair<KAD::G_SPRITE*, std::pair<float, float>> sizes[] = {
        {earTile_.get(), {layout.tileWidth, layout.tileHeight}},
        {earLine_.get(), {layout.lineWidth, layout.lineHeight}}};
    for (const auto& [sprite, size] : sizes) {
        sprite->setSize(size.first, size.second);
        // Sizing comes first, then tile, so the wrapped texture repeats across the new size.
        sprite->tile();
        // Each sprite is drawn twice, once per bar, at that bar's hot spot and position.
        for (const auto& [hotSpot, x, y] : {std::tuple{layout.firstHotSpot, layout.firstX, layout.firstY},
                                            std::tuple{layout.secondHotSpot, layout.secondX, layout.secondY}}) {
            sprite->setHotSpot(hotSpot);
            sprite->transform->position = {x, y, 0.0f};
            sprite->draw();
        }
    }
}

void gcSettings::unload() {
    earTile_.reset();
    earLine_.reset();
    // Cleared only if the engine still points at this table, so a table installed by someone else
    // is left in place.
    if (KAD::stringTable() == &strings_) KAD::setStringTable(nullptr);
    if (languageFolders_) languageFolders_->clear();
    languageFolders_.reset();
    // Before any load there is no cache and nothing to unmount. After one unload, mounted_ is
    // empty, so a second call only collects again.
    if (!cache_) return;
    // The cache is collected before and after unmounting, so released resources are dropped both
    // before and after their repositories go.
    cache_->collect();
    for (auto path = mounted_.rbegin(); path != mounted_.rend(); ++path) cache_->unmount(*path);
    mounted_.clear();
    cache_->collect();
}

}  // namespace nonograms
