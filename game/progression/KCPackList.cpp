/*
 * Builds every pack from the folders below the cache root into groups_, keyed by group number.
 * Each pack gets its repositories mounted, its descriptor and page layout read, and level files
 * and optional tutorial files attached. applyProgress and storeProgress move a profile between the
 * KCPlayer maps and the pack and level properties, keyed by pack folder name and level name.
 * selectLevel sets currentPack_ and that pack's currentLevel; levelWon reads both to award stars
 * and open levels and packs. unloadPacks unmounts everything and clears all state, so that
 * loadPacks can run again.
 */
#include "game/progression/KCPackList.h"

#include "game/progression/gcPlayer.h"

#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KFileSystem.h"

#include <algorithm>

namespace nonograms {

namespace {

constexpr const char* REGULAR_PREFIX = "pack";
constexpr const char* TUTORIAL_PREFIX = "tutorial";
constexpr const char* PAGES_FILE = "pages.xml";
constexpr std::int32_t MOST_STARS = 3;

// rfind from position 0 can only match at the very start of the text.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Without a dot, find returns npos and the whole name is kept; "03.level.xml" becomes "03".
std::string upToFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

// group returns this for an unknown number, so a lookup yields an empty range and never inserts
// into groups_.
const std::vector<std::unique_ptr<KCPack>> NO_PACKS;

}  // namespace

bool KCPackList::loadPacks(KAD::KCResourceCache& cache, const std::string& descriptorName, const std::string& password,
                           const KAD::KCStringTable* strings, std::string& error) {
    // A second call leaves error untouched.
    if (loaded_) return false;
    for (const std::string& folder : KAD::listFolder(cache.root(), KAD::KE_LIST_MODE::FOLDERS)) {
        std::int32_t packGroup = KCPack::REGULAR;
        // "tutorial" is tested first. Any folder with neither prefix is ignored.
        if (startsWith(folder, TUTORIAL_PREFIX)) {
            packGroup = KCPack::TUTORIAL;
        } else if (!startsWith(folder, REGULAR_PREFIX)) {
            continue;
        }
        // A single failing pack unloads every pack built so far, including the partly built one.
        if (!loadPack(cache, folder, packGroup, descriptorName, password, strings, error)) {
            unloadPacks(cache);
            return false;
        }
    }
    loaded_ = true;
    return true;
}

bool KCPackList::loadPack(KAD::KCResourceCache& cache, const std::string& folder, std::int32_t packGroup,
                          const std::string& descriptorName, const std::string& password,
                          const KAD::KCStringTable* strings, std::string& error) {
    // operator[] creates the group's vector the first time the group is seen.
    auto& packs = groups_[packGroup];
    // The pack goes into groups_ before anything can fail, so unloadPacks still finds it and
    // unmounts its repositories.
    packs.push_back(std::make_unique<KCPack>());
    KCPack& pack = *packs.back();
    pack.group = packGroup;
    for (const std::string& repository : {folder, folder + "/main", folder + "/image"}) {
        // Only mounts that returned 1 are recorded, and only those are unmounted later.
        if (cache.mount(repository, password) == 1) pack.repositories.push_back(repository);
    }
    pack.property(gcPackKey::NAME).setString(folder);
    // A resource reference is a repository and a file name separated by a space.
    const std::string descriptor = folder + "/main " + descriptorName;
    pugi::xml_document* document = cache.acquireXml(descriptor);
    if (!document) {
        error = "the pack descriptor \"" + descriptor + "\" is missing or does not parse";
        return false;
    }
    pack.load(document->document_element(), strings);
    cache.release(document);
    // Set again after load so that the pack's key for findPack and for the profile is the folder
    // name, whatever the descriptor's properties give.
    pack.property(gcPackKey::NAME).setString(folder);
    // The 1-based count of packs in this group so far, so numbering follows folder order.
    pack.property(gcPackKey::NUMBER).setUInt(static_cast<std::uint32_t>(packs.size()));
    // Kept before any profile is applied, so that applyProgress can fall back to it.
    pack.descriptorLock = pack.property(gcPackKey::IS_LOCK).asBool != 0;
    pack.pagesReference = folder + "/main " + PAGES_FILE;
    document = cache.acquireXml(pack.pagesReference);
    if (!document) {
        error = "the page layout \"" + pack.pagesReference + "\" is missing or does not parse";
        return false;
    }
    // Only element children become levels; text and comment nodes are skipped.
    for (const pugi::xml_node item : document->document_element().children()) {
        if (item.type() != pugi::node_element) continue;
        pack.levels.push_back(std::make_unique<KCLevel>());
        pack.levels.back()->load(item, strings);
    }
    cache.release(document);
    attachLevelFiles(cache, pack);
    return true;
}

// Level i takes the i-th file of the pack folder in name order; items
// beyond the files stay empty and files beyond the items are not used.
void KCPackList::attachLevelFiles(KAD::KCResourceCache& cache, KCPack& pack) {
    const std::string folder = pack.property(gcPackKey::NAME).asString;
    const auto files = KAD::listFolder(cache.root() + folder, KAD::KE_LIST_MODE::FILES);
    // Stops at the shorter of the two lists.
    for (std::size_t i = 0; i < files.size() && i < pack.levels.size(); ++i) {
        KCLevel& level = *pack.levels[i];
        const std::string base = upToFirstDot(files[i]);
        // Example: the first file "03.xml" in "pack1" gives the name "pack1.03", the path "pack1
        // 03.xml" and the number 1.
        level.property(gcLevelKey::NAME).setString(folder + "." + base);
        level.property(gcLevelKey::PATH).setString(folder + " " + files[i]);
        level.property(gcLevelKey::NUMBER).setInt(static_cast<std::int32_t>(i + 1));
        // Tutorial levels are open from the start; regular levels are not.
        level.property(gcLevelKey::IS_OPEN).setBool(pack.group == KCPack::TUTORIAL);
        attachTutorial(cache, pack, level, base);
    }
}

void KCPackList::attachTutorial(KAD::KCResourceCache& cache, KCPack& pack, KCLevel& level, const std::string& base) {
    const std::string folder = pack.property(gcPackKey::NAME).asString + "/tutorial/" + base;
    // The tutorial folder carries the level's base name. A missing or empty folder leaves both
    // tutorial fields empty.
    if (KAD::pathKind(cache.root() + folder) != KAD::KE_PATH_KIND::FOLDER) return;
    const auto files = KAD::listFolder(cache.root() + folder, KAD::KE_LIST_MODE::FILES);
    if (files.empty()) return;
    // Mounted without the password that the pack repositories use, and recorded only when the
    // mount returned 1.
    if (cache.mount(folder) == 1) pack.repositories.push_back(folder);
    level.tutorialFolder = folder;
    for (const std::string& file : files) level.tutorialFiles.push_back(folder + " " + file);
}

void KCPackList::unloadPacks(KAD::KCResourceCache& cache) {
    for (const auto& [number, packs] : groups_) {
        for (const auto& pack : packs) {
            // Each pack's recorded repositories are unmounted before the packs are destroyed.
            for (const std::string& repository : pack->repositories) cache.unmount(repository);
        }
    }
    groups_.clear();
    // currentPack_ points into groups_, so it must not outlive the clear.
    currentPack_ = nullptr;
    loaded_ = false;
}

const std::vector<std::unique_ptr<KCPack>>& KCPackList::group(std::int32_t number) const {
    const auto found = groups_.find(number);
    return found == groups_.end() ? NO_PACKS : found->second;
}

KCPack* KCPackList::findPack(const std::string& name, std::int32_t number) const {
    for (const auto& pack : group(number)) {
        if (pack->property(gcPackKey::NAME).asString == name) return pack.get();
    }
    return nullptr;
}

KCPack* KCPackList::findPack(const std::string& name) const {
    KCPack* pack = findPack(name, KCPack::REGULAR);
    // A regular pack shadows a tutorial pack of the same name.
    return pack ? pack : findPack(name, KCPack::TUTORIAL);
}

KCLevel* KCPackList::selectLevel(const std::string& levelName) {
    // The pack name is the level name up to its first dot, the reverse of the "folder.base" form:
    // "pack1.03" gives "pack1".
    KCPack* pack = findPack(levelName.substr(0, levelName.find('.')));
    // An unknown pack leaves currentPack_ unchanged.
    if (!pack) return &emptyLevel_;
    currentPack_ = pack;
    KCLevel* level = pack->findLevel(levelName);
    // A known pack with an unknown level still becomes current, holding the empty level, which
    // levelWon ignores.
    pack->currentLevel = level ? level : &emptyLevel_;
    return pack->currentLevel;
}

KCPack* KCPackList::nextPack() const {
    if (!currentPack_) return nullptr;
    const auto& packs = group(currentPack_->group);
    // Uses the same neighbour search as KCPack::nextLevel, within the current pack's group only.
    for (std::size_t i = 0; i + 1 < packs.size(); ++i) {
        if (packs[i].get() == currentPack_) return packs[i + 1].get();
    }
    return nullptr;
}

std::uint32_t KCPackList::totalStars() const {
    std::uint32_t stars = 0;
    // Only regular packs count toward the star total.
    for (const auto& pack : group(KCPack::REGULAR)) stars += pack->packStars();
    return stars;
}

std::uint32_t KCPackList::totalThreeStarLevels() const {
    std::uint32_t count = 0;
    for (const auto& pack : group(KCPack::REGULAR)) count += pack->threeStarLevels();
    return count;
}

void KCPackList::applyProgress(const KCPlayer& player) {
    for (const auto& [number, packs] : groups_) {
        for (const auto& pack : packs) {
            const auto stored = player.packs.find(pack->property(gcPackKey::NAME).asString);
            if (stored != player.packs.end()) {
                // The stored lock is copied as its text.
                pack->property(gcPackKey::IS_LOCK).setString(stored->second.value(gcPackKey::IS_LOCK).asString);
            } else {
                // A pack the profile never stored takes the lock its descriptor gave.
                pack->property(gcPackKey::IS_LOCK).setBool(pack->descriptorLock);
            }
            bool anyOpen = false;
            for (const auto& level : pack->levels) {
                // Reset first, so that no value of a previous profile survives for a key this
                // entry lacks.
                level->resetProgress(pack->group == KCPack::TUTORIAL);
                const auto entry = player.levels.find(level->property(gcLevelKey::NAME).asString);
                if (entry != player.levels.end()) {
                    const KAD::KCPropertyMap& saved = entry->second;
                    level->property(gcLevelKey::IS_OPEN).setBool(saved.value(gcLevelKey::IS_OPEN).asBool != 0);
                    level->property(gcLevelKey::STARS)
                        .setInt(std::clamp(saved.value(gcLevelKey::STARS).asInt, 0, MOST_STARS));
                    level->property(gcLevelKey::SCORE).setString(saved.value(gcLevelKey::SCORE).asString);
                    // Without a stored time, the NO_TIME set by resetProgress stays.
                    if (const KAD::KCProperty* time = saved.find(gcLevelKey::TIME)) {
                        level->property(gcLevelKey::TIME).setFloat(time->asFloat);
                    }
                    level->property(gcLevelKey::PLAY_COUNT)
                        .setInt(std::max(saved.value(gcLevelKey::PLAY_COUNT).asInt, 0));
                }
                anyOpen = anyOpen || level->property(gcLevelKey::IS_OPEN).asBool != 0;
            }
            // A pack is open exactly when at least one of its levels is open after the profile is
            // applied.
            pack->property(gcPackKey::IS_OPEN).setBool(anyOpen);
        }
    }
}

void KCPackList::storeProgress(KCPlayer& player) const {
    for (const auto& [number, packs] : groups_) {
        for (const auto& pack : packs) {
            // Each save replaces the whole entry of every loaded pack and level. Entries for names
            // that were not loaded stay in the profile.
            KAD::KCPropertyMap stored;
            stored.setString(gcPackKey::IS_LOCK, pack->property(gcPackKey::IS_LOCK).asString);
            player.packs[pack->property(gcPackKey::NAME).asString] = stored;
            for (const auto& level : pack->levels) {
                KAD::KCPropertyMap entry;
                for (const char* key : {gcLevelKey::IS_OPEN, gcLevelKey::STARS, gcLevelKey::SCORE, gcLevelKey::TIME,
                                        gcLevelKey::PLAY_COUNT}) {
                    // Every value is stored as its text form.
                    entry.setString(key, level->property(key).asString);
                }
                player.levels[level->property(gcLevelKey::NAME).asString] = entry;
            }
        }
    }
}

// A default profile holds no entries, so every pack gets its descriptor lock and every level its
// resetProgress defaults.
void KCPackList::resetProgress() { applyProgress(KCPlayer()); }

void KCPackList::levelWon(std::int32_t errors, float seconds, bool packLogicStars) {
    KCPack* pack = currentPack_;
    KCLevel* level = pack ? pack->currentLevel : nullptr;
    // Nothing changes without a selected level that is not the shared empty one.
    if (!level || level == &emptyLevel_) return;
    KAD::KCProperty& stars = level->property(gcLevelKey::STARS);
    // Keeps the best result: one error gives 2 stars, but an earlier 3 stays.
    if (stars.asInt < starsFor(errors)) stars.setInt(starsFor(errors));
    KAD::KCProperty& time = level->property(gcLevelKey::TIME);
    // The best time only ever shrinks; the first win replaces NO_TIME.
    if (time.asFloat > seconds) time.setFloat(seconds);
    if (KCLevel* next = pack->nextLevel()) next->property(gcLevelKey::IS_OPEN).setBool(true);
    if (packLogicStars) {
        // The total is computed after this win's stars are stored. Every regular pack that now
        // reaches its requirement is opened and unlocked.
        const std::uint32_t total = totalStars();
        for (const auto& candidate : group(KCPack::REGULAR)) {
            if (candidate->openByStars(total)) candidate->property(gcPackKey::IS_LOCK).setBool(false);
        }
    } else if (pack->isLastLevel(*level)) {
        if (KCPack* following = nextPack()) {
            following->property(gcPackKey::IS_OPEN).setBool(true);
            following->property(gcPackKey::IS_LOCK).setBool(false);
            if (KCLevel* first = following->firstLevel()) first->property(gcLevelKey::IS_OPEN).setBool(true);
        }
    }
}

KCPackList::BuyResult KCPackList::buyPack(KCPack& pack, gcPlayer& player) {
    if (pack.property(gcPackKey::IS_LOCK).asBool == 0) return BuyResult::NOT_LOCKED;
    // A negative price is treated as free.
    const std::int32_t price = std::max(pack.property(gcPackKey::PRICE).asInt, 0);
    // Money is checked before anything changes, so a refused purchase leaves the player and the
    // pack untouched.
    if (player.counter(gcStatistic::MONEY) < price) return BuyResult::NOT_ENOUGH_MONEY;
    player.subtractCounter(gcStatistic::MONEY, price);
    pack.property(gcPackKey::IS_LOCK).setBool(false);
    pack.property(gcPackKey::IS_OPEN).setBool(true);
    if (KCLevel* first = pack.firstLevel()) first->property(gcLevelKey::IS_OPEN).setBool(true);
    return BuyResult::BOUGHT;
}

}  // namespace nonograms
