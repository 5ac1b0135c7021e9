#pragma once
// The text form of a transform in data files: twelve numbers, position xyz,
// pivot xyz, rotation xyz, scale xyz; the attributes "auto_x" and "auto_y"
// of the element place it relative to the logical screen of the engine state.

#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

#include <pugixml.hpp>

#include <string_view>

namespace KAD {

// False, and the transform unchanged, with fewer than twelve numbers; numbers
// past the twelfth are ignored. The parent is never touched.
bool readTransformText(std::string_view text, KS_TRANSFORM3_AUTO& transform);
// The element's text, then its "auto_x" and "auto_y" attributes.
bool readTransformElement(const pugi::xml_node& element, KS_TRANSFORM3_AUTO& transform);

}  // namespace KAD
