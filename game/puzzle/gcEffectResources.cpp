/*
 * Fills the shared effect resources from the effects element. It resets them first, then stops
 * with a message at the first missing animation or at a time setting that is missing or out of
 * range; animation looks one up by name.
 */
#include "game/puzzle/gcEffectResources.h"

#include "engine/resources/KXmlValue.h"

namespace nonograms {

namespace {
constexpr float kMaxSeconds = 3600.0f;
}

std::string gcEffectResources::load(const pugi::xml_node& effects, const KAD::KCFontRegistry& fonts) {
    *this = gcEffectResources{};
    for (const pugi::xml_node& child : effects.child("animations").children()) {
        // Children with the same name load into one entry, in file order.
        if (child.type() == pugi::node_element) animations[KAD::attrText(child, "name")].load(child);
    }
    for (const char* needed : {"square", "cross", "end_level"}) {
        if (animations.find(needed) == animations.end()) return std::string("no animation \"") + needed + "\"";
    }
    // The flying hint and bonus may be left out of the file.
    animations.try_emplace("hint");
    animations.try_emplace("money");
    settings.load(effects.child("settings"));
    for (const char* needed : {"open_delay", "end_level_time"}) {
        const KAD::KCProperty* time = settings.find(needed);
        if (time == nullptr) return std::string("no setting \"") + needed + "\"";
        // Timers count these down each frame: no negative time, no endless wait.
        if (!(time->asFloat >= 0.0f && time->asFloat <= kMaxSeconds))
            return std::string("setting \"") + needed + "\" must be a time from 0 to 3600 seconds";
    }
    selectionFont.read(effects.child("font_selected"), fonts);
    return {};
}

const KAD::G_ANIMATION* gcEffectResources::animation(const std::string& name) const {
    const auto it = animations.find(name);
    return it != animations.end() ? &it->second : nullptr;
}

}  // namespace nonograms
