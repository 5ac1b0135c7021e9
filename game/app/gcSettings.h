#pragma once
// The game's configuration: the game settings ("game.xml"), the edition
// chosen from "data/share/main/other editions.xml" by the game setting
// "edition", and the gameplay settings the edition names. Loading them also
// mounts the data, reads the string table and the letterbox border sprites,
// and reads the display mode back from the per-user copy of "game.xml".
//
// The archive password of the repositories below "data/share" is not part of
// the program: it is the game setting "archive_password" (empty for plain
// folders), so the binary holds no secret and data without archives needs none.

#include "engine/core/KCPropertyMap.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/resources/KCLanguage.h"
#include "engine/resources/KCStringTable.h"
#include "game/app/gcDisplayMode.h"

#include <memory>
#include <string>
#include <vector>

namespace KAD {
class KCResourceCache;
}

namespace nonograms {

struct gcSettingsLoad {
    enum class Status {
        OK,
        // Required data is missing or does not parse: show the load error for
        // `reference` and end with the load-error status.
        LOAD_ERROR,
        // Start-up fails without a message (unknown edition, no border sprites).
        START_FAILED,
    };
    Status status = Status::OK;
    std::string reference;  // LOAD_ERROR: the message's caption
    std::string reason;     // START_FAILED: one line for stderr

    bool ok() const { return status == Status::OK; }
};

// Where load looks besides the resource cache; the defaults are the real
// machine's, tests put their own.
struct gcSettingsEnvironment {
    // The per-user data root ($XDG_DATA_HOME or ~/.local/share) when empty.
    std::string userDataRoot;
    // The desktop locale's variables (LC_ALL, LC_MESSAGES, LANG); read from
    // the process environment when readLocale is true.
    bool readLocale = true;
    std::string lcAll, lcMessages, lang;
};

class gcSettings {
public:
    gcSettings() = default;
    gcSettings(const gcSettings&) = delete;
    gcSettings& operator=(const gcSettings&) = delete;
    // Gives back what load took (see unload).
    ~gcSettings();

    // Mounts the resource root, "data" and every repository below
    // "data/share", reads the three settings files, the string table, the
    // border sprites and the per-user "fullscreen", then applies the display
    // mode when an engine window exists. Installs the string table as the
    // engine's. Call once.
    gcSettingsLoad load(KAD::KCResourceCache& cache, const gcSettingsEnvironment& environment = {});

    // Writes the game settings to the per-user "game.xml" (root "game", one
    // "param" per setting in key order), atomically, keeping the previous
    // file as "game.xml.bak". False with `error` set when the folder cannot
    // be made or the file cannot be written; the old file is then untouched.
    bool save(std::string& error) const;

    // Forces "fullscreen" on a desktop smaller than the logical screen and
    // sets the engine's mode and the letterbox bars from it.
    void applyDisplayMode();

    // The border sprites in the letterbox bars; call once per render step
    // after the game has drawn. Draws nothing in a window on the desktop.
    void drawBorders();

    // Releases the border sprites and the string table, then unmounts every
    // repository load mounted, in reverse order. Safe to call twice.
    void unload();

    KAD::KCPropertyMap& game() { return game_; }
    KAD::KCPropertyMap& edition() { return edition_; }
    KAD::KCPropertyMap& gameplay() { return gameplay_; }
    const KAD::KCPropertyMap& game() const { return game_; }
    const KAD::KCPropertyMap& edition() const { return edition_; }
    const KAD::KCPropertyMap& gameplay() const { return gameplay_; }

    // The archive password of the data below "data/share" and of the packs.
    const std::string& archivePassword() const;
    // The platform told by the edition's "platform".
    gePlatform platform() const { return platform_; }
    // The language whose string table was read ("en" when the wanted one has none).
    const std::string& language() const { return language_; }
    const KAD::KCStringTable& strings() const { return strings_; }

    // True when there was no per-user "game.xml" at load.
    bool firstRun() const { return firstRun_; }
    // The per-user folder, ending with "/": the user data root, the game
    // settings "company" and "product".
    const std::string& userFolder() const { return userFolder_; }
    // The display mode last applied.
    const gcDisplayMode& displayMode() const { return displayMode_; }

private:
    gcSettingsLoad mountData();
    gcSettingsLoad readGameSettings();
    gcSettingsLoad mountShared();
    gcSettingsLoad chooseEdition();
    gcSettingsLoad readGameplaySettings();
    gcSettingsLoad readStrings(const gcSettingsEnvironment& environment);
    gcSettingsLoad readBorders();
    gcSettingsLoad readUserSettings(const gcSettingsEnvironment& environment);

    KAD::KCResourceCache* cache_ = nullptr;
    std::vector<std::string> mounted_;
    KAD::KCPropertyMap game_, edition_, gameplay_;
    gePlatform platform_ = gePlatform::DESKTOP;
    std::unique_ptr<KAD::KCLanguage> languageFolders_;
    KAD::KCStringTable strings_;
    std::string language_;
    std::unique_ptr<KAD::G_SPRITE> earTile_, earLine_;
    float lineImageWidth_ = 0.0f, lineImageHeight_ = 0.0f;
    bool firstRun_ = false;
    std::string userFolder_;
    gcDisplayMode displayMode_;
};

}  // namespace nonograms
