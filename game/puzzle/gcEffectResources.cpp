#include "game/puzzle/gcEffectResources.h"

#include "engine/resources/KXmlValue.h"

namespace nonograms {

std::string gcEffectResources::load(const pugi::xml_node& effects, const KAD::KCFontRegistry& fonts) {
    *this = gcEffectResources{};
    for (const pugi::xml_node& child : effects.child("animations").children()) {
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
        if (settings.find(needed) == nullptr) return std::string("no setting \"") + needed + "\"";
    }
    selectionFont.read(effects.child("font_selected"), fonts);
    return {};
}

const KAD::G_ANIMATION* gcEffectResources::animation(const std::string& name) const {
    const auto it = animations.find(name);
    return it != animations.end() ? &it->second : nullptr;
}

}  // namespace nonograms
