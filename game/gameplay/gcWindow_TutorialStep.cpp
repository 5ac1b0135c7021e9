/*
 * Runs one tutorial step as a window. readAttributes and readSettings load its start and end
 * messages, the cells and actions that finish it, its button ids, and an error image with its
 * flash colours. Showing subscribes to the game's events and the runner's puzzle events, resets
 * the cells still to open, and sends the start messages, either at once or through delayed bots
 * updated in onFrame. Hiding sends the end messages and unsubscribes. Handlers act only for the
 * runner's current step and call nextStep when every wanted cell is opened or a listed action
 * happens. An unwanted move is undone and flashes the error image.
 */
#include "game/gameplay/gcWindow_TutorialStep.h"

#include "engine/bots/KCBot_Lerp.h"
#include "engine/core/KCListenerList.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/graphics/KGraphicsTypes.h"
#include "engine/gui/KC_GUI_IMAGE.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindowManager.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcBot_Message.h"
#include "game/gameplay/gcFadeTransition.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/gameplay/gcTutorialRunner.h"
#include "game/progression/gcProgression.h"

#include <algorithm>
#include <cstdlib>

namespace nonograms {

namespace {

constexpr float kMaxDelay = KAD::KCWindow::kMaxSeconds;
constexpr const char* kUndoMessage = "gameplay::process::undo";
constexpr const char* kBuyPrefix = "buy::";

// Non-element children are skipped. A missing value gives an empty text, and a missing delay gives
// 0, which sendStartMessages sends at once.
std::vector<gcWindow_TutorialStep::Message> readMessages(const pugi::xml_node& list) {
    std::vector<gcWindow_TutorialStep::Message> messages;
    for (const pugi::xml_node child : list.children()) {
        if (child.type() != pugi::node_element) continue;
        const float delay = child.attribute("delay").as_float(0.0f);
        // A negative or absurd delay is damage: it is sent at once or capped.
        messages.push_back({child.attribute("value").as_string(), std::clamp(delay, 0.0f, kMaxDelay)});
    }
    return messages;
}

// "col row|col row"; pieces that are not two numbers are skipped.
std::vector<glm::ivec2> readCells(const std::string& text) {
    std::vector<glm::ivec2> cells;
    for (const std::string& piece : KAD::splitText(text, "|")) {
        const std::vector<std::string> numbers = KAD::splitText(piece, " ");
        std::vector<int> values;
        for (const std::string& number : numbers) {
            // Empty pieces from repeated spaces are dropped, so "2  3" still gives two values,
            // while "2 3|4" yields only (2,3).
            if (!number.empty()) values.push_back(KAD::textToInt(number));
        }
        if (values.size() == 2) cells.emplace_back(values[0], values[1]);
    }
    return cells;
}

// The whole text must parse as hex, because strtoul stops at the first other character and any
// leftover keeps the fallback. "FF0000FF" parses, while "FFx" keeps the fallback.
std::uint32_t hexColour(const std::string& text, std::uint32_t fallback) {
    if (text.empty()) return fallback;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    return end != nullptr && *end == '\0' ? static_cast<std::uint32_t>(value) : fallback;
}

void sendToGame(const std::string& message) {
    if (gcGameAccess* game = gameAccess()) game->sendMessage(message);
}

}  // namespace

gcWindow_TutorialStep::~gcWindow_TutorialStep() { unsubscribe(); }

void gcWindow_TutorialStep::readAttributes(const pugi::xml_node& element) {
    startMessages_ = readMessages(element.child("messages_start"));
    endMessages_ = readMessages(element.child("messages_end"));
    const pugi::xml_node finish = element.child("finish");
    const pugi::xml_node elements = finish.child("elements");
    // hasElements_ records whether an elements node exists at all, whether or not it held any
    // valid cells.
    hasElements_ = static_cast<bool>(elements);
    // A missing node gives an empty text and so no cells.
    finishCells_ = readCells(elements.attribute("value").as_string());
    finishActions_.clear();
    for (const pugi::xml_node action : finish.children("action")) {
        finishActions_.emplace_back(action.attribute("value").as_string());
    }
}

void gcWindow_TutorialStep::readSettings(const pugi::xml_node& settings) {
    KAD::KCPropertyMap values;
    values.load(settings);
    const auto idOf = [&values](const char* key) {
        const KAD::KCProperty* found = values.find(key);
        return found != nullptr ? found->asInt : -1;
    };
    buttonNext_ = idOf("button_next");
    buttonStartGame_ = idOf("button_start_game");
    errorId_ = idOf("error_id");
    inStack_ = values.value("is_in_stack").asBool != 0;
    if (const KAD::KCProperty* time = values.find("error_time")) {
        // error_time replaces the 0.25 default only when present, and it is clamped to
        // 0..kMaxDelay.
        errorTime_ = std::clamp(time->asFloat, 0.0f, kMaxDelay);
    }
    // A colour that does not parse as hex keeps the current value.
    errorColorStart_ = hexColour(values.value("error_color_start").asString, errorColorStart_);
    errorColorEnd_ = hexColour(values.value("error_color_end").asString, errorColorEnd_);
    // The error image is looked up once here. Without one, errorFlash still undoes the move but
    // shows nothing.
    errorImage_ = errorId_ >= 0 ? gui().find(errorId_) : nullptr;
}

void gcWindow_TutorialStep::onBeforeShow() {
    subscribe();
    // Each show restarts the cell goal from the full list, so cells opened during an earlier
    // showing do not count.
    remainingCells_ = finishCells_;
    if (errorImage_ != nullptr) errorImage_->setVisibleTree(false);
    sendStartMessages();
}

void gcWindow_TutorialStep::replayStart() {
    remainingCells_ = finishCells_;
    sendStartMessages();
}

void gcWindow_TutorialStep::sendStartMessages() {
    // Pending delayed messages and flash bots are dropped first, so replayStart does not send a
    // message twice.
    behaviours_.clear();
    for (const Message& message : startMessages_) {
        // A zero delay, or a negative one clamped to zero, sends at once. Other messages go
        // through a gcBot_Message that onFrame ticks.
        if (message.delay <= 0.0f) {
            sendToGame(message.text);
            continue;
        }
        behaviours_.add(std::make_unique<gcBot_Message>(message.text, message.delay));
    }
}

void gcWindow_TutorialStep::onBeforeHide() {
    // Delayed start messages not yet sent are dropped. Then every end message goes out at once,
    // ignoring its delay.
    behaviours_.clear();
    for (const Message& message : endMessages_) sendToGame(message.text);
}

void gcWindow_TutorialStep::onHidden() { unsubscribe(); }

void gcWindow_TutorialStep::onFrame() { behaviours_.update(); }

void gcWindow_TutorialStep::onCommand(int id) {
    // Without a runner, the buttons do nothing.
    if (runner_ == nullptr) return;
    if (id == buttonNext_) {
        runner_->nextStep();
    } else if (id == buttonStartGame_) {
        startGame();
    }
}

void gcWindow_TutorialStep::registerHandlers() {
    // Handlers register only once per window, even though subscribe runs on every show.
    if (handlersRegistered_) return;
    handlersRegistered_ = true;
    using Cells = KAD::Closure<void(gcCellList)>;
    using Plain = KAD::Closure<void()>;
    registerHandler(gcGameEvent::MOVE_FINISHED_RIGHT, Cells(this, &gcWindow_TutorialStep::onMoveRight));
    registerHandler(gcGameEvent::MOVE_FINISHED_WRONG, Cells(this, &gcWindow_TutorialStep::onMoveWrong));
    registerHandler(gcGameEvent::SELECTION_RESET_CLEARED, Plain(this, &gcWindow_TutorialStep::onResetCleared));
    registerHandler(gcGameEvent::HINT_USED, Plain(this, &gcWindow_TutorialStep::onHintUsed));
    registerHandler(gcGameEvent::SHOP_SHOWING, Plain(this, &gcWindow_TutorialStep::onShopShowing));
    registerHandler(gcGameEvent::SHOP_HIDDEN, Plain(this, &gcWindow_TutorialStep::onShopHidden));
    registerHandler(gcGameEvent::ITEM_BOUGHT,
                    KAD::Closure<void(std::string)>(this, &gcWindow_TutorialStep::onItemBought));
    registerHandler(gcGameEvent::FINISH_WINDOW_OPENING, Plain(this, &gcWindow_TutorialStep::onFinishOpening));
}

void gcWindow_TutorialStep::subscribe() {
    registerHandlers();
    // Leaving the earlier lists first keeps each list holding this window at most once.
    unsubscribe();
    if (gcGameAccess* game = gameAccess()) subscribedTo_.push_back(&game->events());
    // The runner's puzzle events are joined only when both a runner and its list exist.
    if (runner_ != nullptr && runner_->puzzleEvents() != nullptr) subscribedTo_.push_back(runner_->puzzleEvents());
    for (KAD::KCListenerList* list : subscribedTo_) list->add(this);
}

void gcWindow_TutorialStep::unsubscribe() {
    for (KAD::KCListenerList* list : subscribedTo_) list->remove(this);
    subscribedTo_.clear();
}

bool gcWindow_TutorialStep::expects(const std::string& action) const {
    return std::find(finishActions_.begin(), finishActions_.end(), action) != finishActions_.end();
}

// A step that is fading out while the next one shows hears the same events;
// only the runner's current step acts on them, so no step is skipped.
bool gcWindow_TutorialStep::current() const { return runner_ != nullptr && runner_->currentStepWindow() == this; }

void gcWindow_TutorialStep::advanceOn(const std::string& action) {
    if (current() && expects(action)) runner_->nextStep();
}

void gcWindow_TutorialStep::onMoveRight(gcCellList cells) {
    // A step that ends the level lets the player play it out.
    if (!current() || expects("level_did_complete")) return;
    // A step that lists actions wants no cell moves, so any right move is undone as an error.
    if (!finishActions_.empty()) {
        errorFlash();
        return;
    }
    // A step without an elements node lets right moves stand and does not advance on them.
    if (!hasElements_) return;
    for (const gcElement* cell : cells) {
        const glm::ivec2 at{cell->col, cell->row};
        // Every opened cell is struck from the list, duplicates included. If (1,1) and (2,1) are
        // wanted, opening (1,1) leaves (2,1), and opening that empties the list and advances the
        // step.
        remainingCells_.erase(std::remove(remainingCells_.begin(), remainingCells_.end(), at), remainingCells_.end());
    }
    if (remainingCells_.empty()) runner_->nextStep();
}

void gcWindow_TutorialStep::onMoveWrong(gcCellList /*cells*/) {
    // A step without an elements node lets wrong moves stand.
    if (current() && (!remainingCells_.empty() || hasElements_)) errorFlash();
}

void gcWindow_TutorialStep::onResetCleared() { advanceOn("use_reset"); }
void gcWindow_TutorialStep::onHintUsed() { advanceOn("use_hint"); }
void gcWindow_TutorialStep::onShopShowing() { advanceOn("use_store"); }
void gcWindow_TutorialStep::onShopHidden() { advanceOn("close_store"); }
// An item bought matches an action written as buy:: followed by the item's name.
void gcWindow_TutorialStep::onItemBought(std::string item) { advanceOn(kBuyPrefix + item); }
void gcWindow_TutorialStep::onFinishOpening() { advanceOn("level_did_complete"); }

// The move is undone on the next frame, not from inside the event that
// reported it: the move is still being raised then.
void gcWindow_TutorialStep::errorFlash() {
    // The count rises even without an error image, since the undo is still sent.
    ++errorFlashes_;
    behaviours_.add(std::make_unique<gcBot_Message>(kUndoMessage, 0.0f));
    if (errorImage_ == nullptr) return;
    errorImage_->setVisibleTree(true);
    // The image takes the start colour at once rather than waiting for the first lerp tick.
    colourError(errorColorStart_);
    const KAD::KS_COLORf start = KAD::unpackColor(errorColorStart_);
    const KAD::KS_COLORf end = KAD::unpackColor(errorColorEnd_);
    const auto apply = [this](const KAD::KS_COLORf& colour) { colourError(KAD::packColor(colour)); };
    auto there = std::make_unique<KAD::KCBot_LerpTick<KAD::KS_COLORf>>(errorTime_, start, end, 0.0f, apply);
    // The return lerp waits errorTime_, so the flash runs start, end, start over twice errorTime_,
    // which is 0.5 seconds by default.
    auto back = std::make_unique<KAD::KCBot_LerpTick<KAD::KS_COLORf>>(errorTime_, end, start, errorTime_, apply);
    behaviours_.add(std::move(there));
    behaviours_.add(std::move(back));
}

void gcWindow_TutorialStep::colourError(std::uint32_t argb) {
    // Only image objects take the tint, and other types stay unchanged. Callers reach this only
    // with errorImage_ set.
    if (errorImage_->type == KAD::GUI_TYPE::IMAGE) {
        static_cast<KAD::KC_GUI_IMAGE*>(errorImage_)->animation().setColor(argb);
    }
}

void gcWindow_TutorialStep::startGame() {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    // The runner is captured by value because the lambda runs after the fade. The first regular
    // pack's first level starts before the runner closes.
    gcRunBehindFade(game->windowManager(), [runner = runner_] {
        gcGameAccess* access = gameAccess();
        if (access == nullptr) return;
        const auto& regular = access->progression().packs().group(KCPack::REGULAR);
        // If there is no regular pack or no first level, nothing starts, but the runner still
        // closes.
        if (!regular.empty() && regular.front()->firstLevel() != nullptr) {
            access->startLevel(regular.front()->firstLevel()->property(gcLevelKey::NAME).asString);
        }
        runner->close();
    });
}

}  // namespace nonograms
