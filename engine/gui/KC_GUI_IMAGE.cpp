/*
 * Builds the picture widget from its layout element: the animation reads its own frames from the
 * element, an optional hot-spot name sets its anchor, and the widget's transform becomes the
 * animation's.
 */
#include "engine/gui/KC_GUI_IMAGE.h"

#include "engine/graphics/KHotSpot.h"

namespace KAD {

KC_GUI_IMAGE::KC_GUI_IMAGE() : KC_GUI_OBJECT(GUI_TYPE::IMAGE) { animation_.transform = &transform; }

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_IMAGE::create(const pugi::xml_node& element) {
    auto image = std::make_unique<KC_GUI_IMAGE>();
    image->animation_.load(element);
    if (const pugi::xml_attribute hot = element.attribute("HOT_SPOT"))
        image->animation_.setHotSpot(hotSpotFromName(hot.value()));
    return image;
}

void KC_GUI_IMAGE::acquireTextures() {
    animation_.acquireTexture();
    // Gives the freshly acquired mesh the widget's current alpha.
    applyAlpha(alpha);
}

void KC_GUI_IMAGE::applyAlpha(float value) { applyMeshAlpha(animation_, value); }

void KC_GUI_IMAGE::draw() {
    if (visible) animation_.draw();
}

}  // namespace KAD
