#pragma once
// Every trophy of the trophies file, in file order, and the listeners that
// hear when one is earned. Earned states live only here: they are rebuilt
// from the current profile whenever it changes.

#include "game/progression/G_TROPHY.h"

#include "engine/core/Closure.h"

#include <string>
#include <vector>

namespace nonograms {

class gcTrophyList {
public:
    using Listener = KAD::Closure<void(const G_TROPHY&)>;
    static constexpr const char* ALL_TROPHIES = "tr_all_trophy";

    // The document's "trophies" element, one trophy per child. Empty on
    // success; otherwise why the file cannot be used, and no trophy is kept.
    std::string load(const pugi::xml_node& document);

    // Evaluates the first trophy of that name; true, after telling every
    // listener, when it became earned now. An unknown name does nothing.
    bool checkTrophy(const std::string& name, const trophyArgument& argument);
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Every listener that calls into that object.
    void removeListener(const void* object);

    G_TROPHY* find(const std::string& name);
    // Every trophy but the one for all of them is earned.
    bool allEarned() const;
    void clearEarned();
    const std::vector<G_TROPHY>& trophies() const { return trophies_; }

private:
    std::vector<G_TROPHY> trophies_;
    std::vector<Listener> listeners_;
};

}  // namespace nonograms
