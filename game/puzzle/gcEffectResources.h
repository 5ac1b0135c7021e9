#pragma once
// What the play scene's effects share across levels, read once from the
// gameplay effects file: named animations (the cells' "square" and "cross"
// among them), the effect settings and the font of the selection count.

#include "engine/core/KCPropertyMap.h"
#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/KCFontRegistry.h"

#include <pugixml.hpp>

#include <map>
#include <string>

namespace nonograms {

struct gcEffectResources {
    std::map<std::string, KAD::G_ANIMATION> animations;
    KAD::KCPropertyMap settings;
    KAD::KS_TEXT_STYLE selectionFont;

    // Children "animations", "font_selected" and "settings" of the effects
    // document element. Empty on success, otherwise what is missing; a
    // selection font that is not registered only leaves the count unwritten.
    std::string load(const pugi::xml_node& effects, const KAD::KCFontRegistry& fonts);
    // Null when no animation has the name.
    const KAD::G_ANIMATION* animation(const std::string& name) const;
};

}  // namespace nonograms
