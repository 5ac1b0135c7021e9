/*
 * Keeps one process-wide table of callback entries for slots 1 to CALLBACK_SLOTS, built on first
 * use with only the close slot filled. Setting a slot swaps in a new entry and clearing frees it.
 * Each call looks the entry up again and gives 0 for a slot out of range or without a function.
 */
#include "engine/frame/KCallbacks.h"

#include "engine/frame/KExitStatus.h"
#include "engine/frame/KResults.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace KAD {

namespace {

// Never returns: the process ends with the exit status for KR_START_FAILED.
std::int32_t defaultClose(std::intptr_t) { std::exit(exitStatus(KR_START_FAILED)); }

using Table = std::array<std::unique_ptr<KS_CALLBACK>, CALLBACK_SLOTS + 1>;  // slot 0 unused

Table makeTable() {
    Table table;
    table[CB_CLOSE] = std::make_unique<KS_CALLBACK>();
    table[CB_CLOSE]->function = &defaultClose;
    return table;
}

Table& table() {
    static Table slots = makeTable();
    return slots;
}

KS_CALLBACK* entry(int slot) {
    // Slot 0 and slots above CALLBACK_SLOTS have no entry.
    if (slot < 1 || slot > CALLBACK_SLOTS) return nullptr;
    return table()[slot].get();
}

}  // namespace

void setCallback(int slot, KCallbackFunction function, std::intptr_t userData) {
    // Out-of-range slots are ignored without a report.
    if (slot < 1 || slot > CALLBACK_SLOTS) return;
    auto created = std::make_unique<KS_CALLBACK>();
    created->function = function;
    created->userData = userData;
    table()[slot] = std::move(created);
}

void clearCallback(int slot) {
    if (slot >= 1 && slot <= CALLBACK_SLOTS) table()[slot].reset();
}

bool hasCallback(int slot) {
    const KS_CALLBACK* callback = entry(slot);
    // An entry set with a null function counts as empty.
    return callback && callback->function;
}

std::int32_t callCallback(int slot) {
    const KS_CALLBACK* callback = entry(slot);
    if (!callback || !callback->function) return 0;
    return callback->function(callback->userData);
}

std::int32_t callCallback(int slot, std::intptr_t argument) {
    const KS_CALLBACK* callback = entry(slot);
    if (!callback || !callback->function) return 0;
    // An argument of 0 cannot be passed itself; it is replaced by the slot's userData.
    return callback->function(argument != 0 ? argument : callback->userData);
}

// The whole table is rebuilt, so the default close handler comes back.
void resetCallbacks() { table() = makeTable(); }

}  // namespace KAD
