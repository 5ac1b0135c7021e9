/*
 * Reads a transform from data text and, for an element, moves it to screen-relative positions.
 */
#include "engine/graphics/KTransformXml.h"

#include "engine/frame/KS_ENGINE.h"
#include "engine/resources/KXmlValue.h"

namespace KAD {

bool readTransformText(std::string_view text, KS_TRANSFORM3_AUTO& transform) {
    // The text is split on single spaces, and each part is read with textToFloatIn within
    // kPixelReals.
    const std::vector<std::string> parts = splitText(text, " ");
    if (parts.size() < 12) return false;
    float n[12];
    for (int i = 0; i < 12; ++i) n[i] = textToFloatIn(parts[static_cast<std::size_t>(i)], kPixelReals);
    // The fields are assigned only after the count check, so a short text changes nothing.
    transform.position = {n[0], n[1], n[2]};
    transform.pivot = {n[3], n[4], n[5]};
    transform.rotation = {n[6], n[7], n[8]};
    transform.scale = {n[9], n[10], n[11]};
    return true;
}

bool readTransformElement(const pugi::xml_node& element, KS_TRANSFORM3_AUTO& transform) {
    if (!readTransformText(elementText(element), transform)) return false;
    const KS_ENGINE& screen = engineState();
    if (element.attribute("auto_x")) {
        transform.autoX = attrFloatIn(element, "auto_x", kPixelReals);
        // The factor replaces the x from the text: with a width of 1024, auto_x 0.5 gives x = 512.
        transform.position.x = static_cast<float>(screen.width) * transform.autoX;
    }
    if (element.attribute("auto_y")) {
        transform.autoY = attrFloatIn(element, "auto_y", kPixelReals);
        transform.position.y = static_cast<float>(screen.height) * transform.autoY;
    }
    return true;
}

}  // namespace KAD
