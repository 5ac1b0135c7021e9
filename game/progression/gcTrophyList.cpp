/*
 * Loads trophies from the "trophies" element of an XML document, evaluates them by name, and tells
 * the listeners when one becomes earned. load builds a local list and keeps it only when every
 * trophy reads. checkTrophy goes through find, so when names repeat, the first trophy of that name
 * is the one evaluated.
 */
#include "game/progression/gcTrophyList.h"

namespace nonograms {

std::string gcTrophyList::load(const pugi::xml_node& document) {
    trophies_.clear();
    const pugi::xml_node list = document.child("trophies");
    if (!list) return "the trophies file has no \"trophies\" element";
    std::vector<G_TROPHY> read;
    for (const pugi::xml_node element : list.children()) {
        // Text, comments and other non-element children are passed over rather than read as
        // trophies.
        if (element.type() != pugi::node_element) continue;
        G_TROPHY trophy;
        if (std::string error = trophy.load(element); !error.empty()) return error;
        read.push_back(std::move(trophy));
    }
    trophies_ = std::move(read);
    return {};
}

bool gcTrophyList::checkTrophy(const std::string& name, const trophyArgument& argument) {
    G_TROPHY* trophy = find(name);
    if (!trophy || !trophy->evaluate(argument)) return false;
    // Listeners are called in the order they were added, and only when evaluate reported true.
    for (const Listener& listener : listeners_) listener(*trophy);
    return true;
}

void gcTrophyList::removeListener(const void* object) {
    // Every listener whose object() matches is dropped, so all of one object's listeners go in one
    // call.
    std::erase_if(listeners_, [object](const Listener& listener) { return listener.object() == object; });
}

G_TROPHY* gcTrophyList::find(const std::string& name) {
    for (G_TROPHY& trophy : trophies_) {
        if (trophy.name == name) return &trophy;
    }
    return nullptr;
}

bool gcTrophyList::allEarned() const {
    for (const G_TROPHY& trophy : trophies_) {
        // The all-trophies entry is left out, so it can be judged by this check without needing
        // itself; an empty list counts as all earned.
        if (trophy.name != ALL_TROPHIES && !trophy.earned) return false;
    }
    return true;
}

void gcTrophyList::clearEarned() {
    for (G_TROPHY& trophy : trophies_) trophy.earned = false;
}

}  // namespace nonograms
