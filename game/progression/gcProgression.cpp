/*
 * Ties profiles, pack progress, trophies, hearts and the shop together and reports to the host. As
 * the player manager's delegate it stores pack progress back into the previous owner
 * (progressOwner_) on each profile change, applies the new profile's, updates its hearts and
 * re-derives its trophies without paying for them. Game events update the current profile's
 * counters and award trophies through checkAndAward, which pays the bonus into money; levelWon,
 * useHeart, addMoney and successful purchases then save with saveQuietly, which keeps a failure in
 * saveError_ instead of returning it.
 */
#include "game/progression/gcProgression.h"

#include <algorithm>

namespace nonograms {

namespace {

// The name given to a profile created automatically by onPlayersLoaded or ensurePlayer.
constexpr const char16_t* DEFAULT_PLAYER = u"player";
constexpr const char* BUY_MESSAGE = "gameplay::buy::";
constexpr const char* LIFE_REFILL = "life_refill";
constexpr const char* LIFE_ITEM = "life";
constexpr const char* COMPLETE_TUTORIAL = "tr_complete_tutorial";
constexpr const char* COMPLETE_PACK_PREFIX = "tr_complete_";
constexpr const char* WITHOUT_HINT = "pc_tr_without_hint";
constexpr const char* WITHOUT_ERROR = "tr_without_error";
constexpr const char* HINT_USE = "pc_tr_hint_use";
constexpr const char* BEST_TIME = "m_tr_time";
constexpr const char* HEARTS = "m_tr_lifes";
constexpr const char* STARS[] = {"tr_stars_1", "tr_stars_2", "tr_stars_3"};
constexpr const char* COINS[] = {"tr_bronze_coin", "tr_silver_coin", "tr_gold_coin"};
constexpr const char* SOLVED[] = {"tr_levels_1", "tr_levels_2", "tr_levels_3"};

trophyArgument boolArgument(bool value) {
    trophyArgument argument;
    argument.asBool = value;
    return argument;
}
trophyArgument floatArgument(float value) {
    trophyArgument argument;
    argument.asFloat = value;
    return argument;
}
trophyArgument intArgument(std::int32_t value) {
    trophyArgument argument;
    argument.asInt = value;
    return argument;
}
// A negative counter is reported as 0 rather than wrapping to a huge unsigned count.
trophyArgument uintArgument(std::int32_t value) {
    trophyArgument argument;
    argument.asUInt = value < 0 ? 0 : static_cast<std::uint32_t>(value);
    return argument;
}

// Only the regular group counts; tutorial levels are left out of the solved trophies.
std::int32_t solvedRegularLevels(const KCPackList& packs) {
    std::uint32_t count = 0;
    for (const auto& pack : packs.group(KCPack::REGULAR)) count += pack->solvedLevels();
    return static_cast<std::int32_t>(count);
}

}  // namespace

gcProgression::gcProgression(gcProgressionSettings settings, gcProgressionHost& host)
    : settings_(std::move(settings)), host_(host) {
    // Registered before any load so onPlayersLoaded and onCurrentPlayerChanged reach this object.
    players_.setDelegate(this);
}

bool gcProgression::removePlayer(const std::u16string& name) {
    // Checked before the removal, while the profile still exists; the removed profile's pack
    // progress is reset, not stored back.
    const bool owned = progressOwner_ && progressOwner_->name == name;
    if (!players_.removePlayer(name)) return false;
    if (owned) {
        progressOwner_ = nullptr;
        packs_.resetProgress();
    }
    // The manager clears current_ when the current profile is removed, so the host is always told
    // of that case.
    if (!current()) host_.playerChanged(nullptr);
    return true;
}

bool gcProgression::save(std::string& error) {
    // The profile receives the latest pack progress before it is written, but only when the packs
    // really hold its progress.
    if (current() && current() == progressOwner_) packs_.storeProgress(*current());
    return players_.savePlayers(settings_.saveFolder, error);
}

void gcProgression::saveQuietly() {
    // saveError_ holds only the latest failure and is emptied by the next success.
    if (save(saveError_)) saveError_.clear();
}

// The progress on the packs goes back to the profile it belongs to before
// the next profile's is put on, so a switch never loses it.
void gcProgression::onCurrentPlayerChanged(KCPlayerManager&, gcPlayer& player) {
    if (progressOwner_ && progressOwner_ != &player) packs_.storeProgress(*progressOwner_);
    packs_.applyProgress(player);
    progressOwner_ = &player;
    // Credits hearts that refilled while the profile was away; restoreTrophies comes after
    // applyProgress because it reads pack completion.
    player.health.updateHealth();
    restoreTrophies(player);
    host_.playerChanged(&player);
}

void gcProgression::onPlayersLoaded(KCPlayerManager& manager) {
    // A default profile is added only when the settings ask for one and the load left none.
    if (settings_.defaultPlayer && manager.playerNames().empty()) addPlayer(DEFAULT_PLAYER);
    if (!current()) host_.playerChanged(nullptr);
}

void gcProgression::ensurePlayer() {
    if (current()) return;
    addPlayer(DEFAULT_PLAYER);
    // Selecting by name makes "player" current even when a profile of that name already existed.
    players_.selectPlayer(DEFAULT_PLAYER);
}

bool gcProgression::inTutorial() const {
    const KCPack* pack = packs_.currentPack();
    return pack && pack->group == KCPack::TUTORIAL;
}

void gcProgression::levelWon(std::int32_t errors, bool hintsUsed, float seconds, std::int32_t money) {
    gcPlayer* player = current();
    // Tutorial wins leave streaks and best time alone but still pay money; counters change before
    // the trophy checks so they see the new values.
    if (player && !inTutorial()) recordWinStatistics(*player, errors, hintsUsed, seconds);
    if (player) player->addCounter(gcStatistic::MONEY, money);
    packs_.levelWon(errors, seconds, settings_.packLogicStars);
    if (player) checkTrophiesAfterWin(*player);
    saveQuietly();
}

void gcProgression::recordWinStatistics(gcPlayer& player, std::int32_t errors, bool hintsUsed, float seconds) {
    if (hintsUsed) {
        player.resetCounter(gcStatistic::WITHOUT_HINT_IN_ROW);
    } else {
        player.addCounter(gcStatistic::WITHOUT_HINT_IN_ROW, 1);
    }
    if (errors > 0) {
        player.resetCounter(gcStatistic::WITHOUT_ERROR_IN_ROW);
    } else {
        player.addCounter(gcStatistic::WITHOUT_ERROR_IN_ROW, 1);
    }
    player.resetCounter(gcStatistic::FAIL_LEVEL_IN_ROW);
    // The best time starts at 9999 seconds, so any real first win sets it.
    if (seconds < player.statistic.value(gcStatistic::LEVEL_TIME_MIN).asFloat) player.setLevelTimeMin(seconds);
}

void gcProgression::checkTrophiesAfterWin(gcPlayer& player) {
    // An empty tutorial group never counts as complete.
    bool tutorialComplete = !packs_.group(KCPack::TUTORIAL).empty();
    for (const auto& pack : packs_.group(KCPack::TUTORIAL)) {
        tutorialComplete = tutorialComplete && pack->packCompletion() >= 1.0f;
    }
    if (tutorialComplete) {
        checkAndAward(COMPLETE_TUTORIAL, boolArgument(true));
        player.passedTutorial = true;
    }
    for (const auto& pack : packs_.group(KCPack::REGULAR)) {
        // Each regular pack has its own trophy, named "tr_complete_" plus the pack's name.
        checkAndAward(COMPLETE_PACK_PREFIX + pack->property(gcPackKey::NAME).asString,
                      floatArgument(pack->packCompletion()));
    }
    checkAndAward(WITHOUT_HINT, uintArgument(player.counter(gcStatistic::WITHOUT_HINT_IN_ROW_MAX)));
    checkAndAward(WITHOUT_ERROR, uintArgument(player.counter(gcStatistic::WITHOUT_ERROR_IN_ROW_MAX)));
    checkAndAward(BEST_TIME, floatArgument(player.statistic.value(gcStatistic::LEVEL_TIME_MIN).asFloat));
    const auto threeStars = static_cast<std::int32_t>(packs_.totalThreeStarLevels());
    for (const char* name : STARS) checkAndAward(name, uintArgument(threeStars));
    for (const char* name : COINS) checkAndAward(name, uintArgument(player.counter(gcStatistic::MONEY_MAX)));
    for (const char* name : SOLVED) checkAndAward(name, uintArgument(solvedRegularLevels(packs_)));
}

void gcProgression::restoreTrophies(const gcPlayer& player) {
    // Earned marks are rebuilt from the new profile's data through checkTrophy alone, so no bonus
    // is paid and the host hears of no award; the all-trophies check comes last so it sees the
    // others.
    trophies_.clearEarned();
    for (const auto& pack : packs_.group(KCPack::REGULAR)) {
        trophies_.checkTrophy(COMPLETE_PACK_PREFIX + pack->property(gcPackKey::NAME).asString,
                              floatArgument(pack->packCompletion()));
    }
    trophies_.checkTrophy(COMPLETE_TUTORIAL, boolArgument(player.passedTutorial));
    trophies_.checkTrophy(WITHOUT_HINT, uintArgument(player.counter(gcStatistic::WITHOUT_HINT_IN_ROW_MAX)));
    trophies_.checkTrophy(WITHOUT_ERROR, uintArgument(player.counter(gcStatistic::WITHOUT_ERROR_IN_ROW_MAX)));
    trophies_.checkTrophy(HINT_USE, uintArgument(player.counter(gcStatistic::HINT_USE)));
    trophies_.checkTrophy(BEST_TIME, floatArgument(player.statistic.value(gcStatistic::LEVEL_TIME_MIN).asFloat));
    trophies_.checkTrophy(HEARTS, intArgument(player.item(LIFE_ITEM)));
    const auto threeStars = static_cast<std::int32_t>(packs_.totalThreeStarLevels());
    for (const char* name : STARS) trophies_.checkTrophy(name, uintArgument(threeStars));
    for (const char* name : COINS) trophies_.checkTrophy(name, uintArgument(player.counter(gcStatistic::MONEY_MAX)));
    for (const char* name : SOLVED) trophies_.checkTrophy(name, uintArgument(solvedRegularLevels(packs_)));
    trophies_.checkTrophy(gcTrophyList::ALL_TROPHIES, boolArgument(trophies_.allEarned()));
}

void gcProgression::checkAndAward(const std::string& name, const trophyArgument& argument) {
    if (trophies_.checkTrophy(name, argument)) awardTrophy(*trophies_.find(name));
}

void gcProgression::awardTrophy(G_TROPHY& trophy) {
    // Paid through addCounter, so money_max rises with the bonus.
    if (gcPlayer* player = current()) player->addCounter(gcStatistic::MONEY, trophy.bonus);
    host_.trophyAwarded(trophy);
    const G_TROPHY* all = trophies_.find(gcTrophyList::ALL_TROPHIES);
    // Any other trophy can complete the set; the identity test keeps the all-trophies award from
    // checking itself again.
    if (&trophy != all && all && !all->earned) {
        checkAndAward(gcTrophyList::ALL_TROPHIES, boolArgument(trophies_.allEarned()));
    }
}

// A loss breaks both win streaks and is not saved here.
void gcProgression::levelLost() {
    gcPlayer* player = current();
    if (!player) return;
    player->addCounter(gcStatistic::FAIL_LEVEL_IN_ROW, 1);
    player->resetCounter(gcStatistic::WITHOUT_ERROR_IN_ROW);
    player->resetCounter(gcStatistic::WITHOUT_HINT_IN_ROW);
}

bool gcProgression::useHeart() {
    gcPlayer* player = current();
    // Nothing is spent when hearts are off, there is no profile or a tutorial pack is open.
    if (!settings_.hearts || !player || inTutorial() || !player->health.useHeart()) return false;
    saveQuietly();
    return true;
}

void gcProgression::hintUsed() {
    gcPlayer* player = current();
    if (!player) return;
    player->addCounter(gcStatistic::HINT_USE, 1);
    // Checked at once, though the profile is saved only at the next saving event.
    checkAndAward(HINT_USE, uintArgument(player->counter(gcStatistic::HINT_USE)));
}

void gcProgression::addMoney(std::int32_t amount) {
    gcPlayer* player = current();
    if (!player) return;
    player->addCounter(gcStatistic::MONEY, amount);
    saveQuietly();
}

void gcProgression::update(float seconds) {
    gcPlayer* player = current();
    if (!player || !player->health.refilling) return;
    // Frame time only counts down; when it runs out, updateHealth recomputes from the wall clock,
    // which corrects drift.
    player->health.countdown -= seconds;
    if (player->health.countdown <= 0) player->health.updateHealth();
}

KCPackList::BuyResult gcProgression::buyPack(KCPack& pack) {
    gcPlayer* player = current();
    // Without a profile the purchase is refused as if money were short.
    if (!player) return KCPackList::BuyResult::NOT_ENOUGH_MONEY;
    const KCPackList::BuyResult result = packs_.buyPack(pack, *player);
    if (result == KCPackList::BuyResult::BOUGHT) saveQuietly();
    return result;
}

const KCStoreItem* gcProgression::findStoreItem(const std::string& name) const {
    const gcPlayer* player = current();
    // The owned count selects the next step of an upgrade chain.
    return player ? store_.findStoreItem(name, player->item(name)) : nullptr;
}

// A refill of hearts gives what it is named for: every missing heart.
bool gcProgression::buyStoreItem(const KCStoreItem& item) {
    gcPlayer* player = current();
    // A negative price is treated as free.
    const std::int32_t price = std::max(item.value("price").asInt, 0);
    if (!player || player->counter(gcStatistic::MONEY) < price) return false;
    const std::string name = item.value("name").asString;
    // The count is set to the item's value, not added to it; a negative value leaves the count
    // untouched.
    if (item.value("value").asInt >= 0) player->items[name] = item.value("value").asInt;
    if (name == LIFE_REFILL) player->health.refillAll();
    host_.sendMessage(BUY_MESSAGE + name);
    // Money is taken after the message is sent; the earlier check keeps it from going below zero.
    player->subtractCounter(gcStatistic::MONEY, price);
    // The hearts trophy is earned by buying, so it is checked (and its
    // bonus paid) there rather than only at the next profile change.
    if (name == LIFE_ITEM) checkAndAward(HEARTS, intArgument(player->item(LIFE_ITEM)));
    saveQuietly();
    return true;
}

}  // namespace nonograms
