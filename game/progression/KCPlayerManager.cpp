/*
 * Loads and saves the profile list as a "Players" XML document with one "player" child per profile
 * and a "current" attribute naming the selected one. loadPlayers reads the file; a file that fails
 * to read is renamed with the ".damaged" suffix and the ".bak" copy is tried instead, and every
 * branch except a failed rename ends in finishLoad, which sets loaded_ and tells the delegate.
 * savePlayers refuses until loaded_ is set, then builds the whole document in memory and hands it
 * to KAD::writeFileAtomically. players_ owns the profiles; current_ is a plain pointer into them,
 * which removePlayer clears before erasing.
 */
#include "game/progression/KCPlayerManager.h"

#include "engine/frame/KTrace.h"
#include "engine/resources/KAtomicFile.h"
#include "engine/resources/KFileSystem.h"
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

namespace nonograms {

namespace {

constexpr const char* ROOT_NAME = "Players";
constexpr const char* PLAYER_NAME = "player";
constexpr const char* CURRENT_ATTRIBUTE = "current";
// Numbered names tried for a damaged file before giving up on moving it.
constexpr int MOST_DAMAGED_COPIES = 1000;

// Collects every chunk pugixml emits into the referenced string, so the complete document exists
// in memory before any file is touched; the string must outlive the writer.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

// rfind returns npos when there is no '/', and npos + 1 wraps to 0, so a bare name comes back
// whole; "saves/players.xml.damaged" gives "players.xml.damaged".
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

bool KCPlayerManager::loadPlayers(const std::string& folder) {
    const std::string path = folder + FILE_NAME;
    // No file means a first start: the load finishes with no profiles, so saving is allowed and
    // the delegate may add a default profile.
    if (KAD::pathKind(path) == KAD::KE_PATH_KIND::MISSING) {
        finishLoad();
        return false;
    }
    pugi::xml_document document;
    if (readDocument(path, document)) {
        readPlayers(document.document_element());
        return true;
    }
    std::string movedTo;
    if (!moveAside(path, movedTo)) {
        // The damaged file stays where it is, so nothing may ever replace it.
        notice_ = "Your saved players could not be read, and the file \"" + path +
                  "\" could not be set aside. The game starts without players and will not save them.";
        // finishLoad is skipped here, so loaded_ stays false and every later savePlayers call is
        // refused.
        if (delegate_) delegate_->onPlayersLoaded(*this);
        return false;
    }
    // The same document is reused; readDocument resets it before parsing the backup, so nothing
    // from the failed parse survives.
    const bool restored = readDocument(path + BACKUP_SUFFIX, document);
    notice_ = "Your saved players could not be read; the file was kept as \"" + fileName(movedTo) + "\". " +
              (restored ? "The players were restored from the last backup." : "The game starts without players.");
    if (restored) {
        readPlayers(document.document_element());
    } else {
        finishLoad();
    }
    return restored;
}

// Accepts a file only when it opens, reads without a stream error, parses, and its root element is
// "Players"; a well-formed file with another root therefore counts as damaged and is moved aside.
bool KCPlayerManager::readDocument(const std::string& path, pugi::xml_document& document) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return false;
    document.reset();
    const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
    return result && std::string_view(document.document_element().name()) == ROOT_NAME;
}

// Tries "players.xml.damaged", then ".damaged1" up to ".damaged999", and renames the file to the
// first name that does not exist. A failed rename is not retried under another name, and movedTo
// keeps the last name tried even when false is returned.
bool KCPlayerManager::moveAside(const std::string& path, std::string& movedTo) const {
    for (int i = 0; i < MOST_DAMAGED_COPIES; ++i) {
        movedTo = path + DAMAGED_SUFFIX + (i == 0 ? std::string() : std::to_string(i));
        if (KAD::pathKind(movedTo) != KAD::KE_PATH_KIND::MISSING) continue;
        return std::rename(path.c_str(), movedTo.c_str()) == 0;
    }
    return false;
}

// Profiles are kept in file order; a later element whose name is already taken is dropped after
// loading. The first kept profile is selected as soon as it is appended, so the delegate hears
// onCurrentPlayerChanged while loaded() is still false.
void KCPlayerManager::readPlayers(const pugi::xml_node& root) {
    for (const pugi::xml_node element : root.children(PLAYER_NAME)) {
        auto player = std::make_unique<gcPlayer>();
        player->loadXml(element);
        if (findPlayer(player->name)) continue;
        players_.push_back(std::move(player));
        if (players_.size() == 1) selectPlayer(*players_.front());
    }
    finishLoad();
    const std::string current = KAD::attrText(root, CURRENT_ATTRIBUTE);
    // Selecting again notifies the delegate even when the named profile is already current; an
    // unknown name leaves the first profile selected.
    if (!current.empty()) selectPlayer(KAD::utf8ToUtf16(current));
}

// Saving is allowed from here on: the delegate may add a first profile and save it.
void KCPlayerManager::finishLoad() {
    loaded_ = true;
    if (delegate_) delegate_->onPlayersLoaded(*this);
}

bool KCPlayerManager::savePlayers(const std::string& folder, std::string& error) const {
    if (!loaded_) {
        error = "the players were never loaded, so their file is left alone";
        return false;
    }
    if (!KAD::makeFolders(folder)) {
        error = "cannot make the folder \"" + folder + "\"";
        return false;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(ROOT_NAME);
    // An empty "current" means no profile was selected; readPlayers then keeps the first profile
    // current.
    root.append_attribute(CURRENT_ATTRIBUTE).set_value(current_ ? KAD::utf16ToUtf8(current_->name).c_str() : "");
    for (const auto& player : players_) player->saveXml(root.append_child(PLAYER_NAME));
    std::string bytes;
    StringWriter writer(bytes);
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    // The backup suffix is passed so the replaced file is kept as the backup that loadPlayers
    // falls back to.
    if (!KAD::writeFileAtomically(folder + FILE_NAME, bytes, error, {BACKUP_SUFFIX})) return false;
    KAD::trace("saved: " + folder + FILE_NAME);
    return true;
}

// Hands the notice over and leaves an empty string, so it is shown once.
std::string KCPlayerManager::takeNotice() { return std::exchange(notice_, std::string()); }

gcPlayer* KCPlayerManager::findPlayer(const std::u16string& name) const {
    for (const auto& player : players_) {
        if (player->name == name) return player.get();
    }
    return nullptr;
}

gcPlayer* KCPlayerManager::addPlayer(const gcPlayer& prototype, const std::u16string& name) {
    if (findPlayer(name)) return nullptr;
    // The gcPlayer copy constructor runs first and the name is set afterwards, so the new profile
    // gets the prototype's items and statistics but its own name and hearts owner.
    players_.push_back(std::make_unique<gcPlayer>(prototype));
    gcPlayer* player = players_.back().get();
    player->name = name;
    if (players_.size() == 1) selectPlayer(*player);
    return player;
}

bool KCPlayerManager::selectPlayer(const std::u16string& name) {
    gcPlayer* player = findPlayer(name);
    if (!player) return false;
    current_ = player;
    if (delegate_) delegate_->onCurrentPlayerChanged(*this, *player);
    return true;
}

bool KCPlayerManager::selectPlayer(const gcPlayer& player) { return selectPlayer(player.name); }

bool KCPlayerManager::removePlayer(const std::u16string& name) {
    const auto found =
        std::find_if(players_.begin(), players_.end(), [&](const auto& player) { return player->name == name; });
    if (found == players_.end()) return false;
    // current_ is cleared before the erase so it never points at a destroyed profile; the delegate
    // is not told.
    if (current_ == found->get()) current_ = nullptr;
    players_.erase(found);
    return true;
}

std::vector<std::u16string> KCPlayerManager::playerNames() const {
    std::vector<std::u16string> names;
    for (const auto& player : players_) names.push_back(player->name);
    return names;
}

}  // namespace nonograms
