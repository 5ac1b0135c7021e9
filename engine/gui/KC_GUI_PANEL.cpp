/*
 * Draws the panel as one quad textured from a named texture. The size comes from setSize or,
 * failing that, from the texture's pixel size on the first acquire that yields a texture. stretch
 * then sizes the quad, centres its hot spot, copies the size into the touch area and reapplies the
 * alpha. Later acquires and releases only swap the quad's texture.
 */
#include "engine/gui/KC_GUI_PANEL.h"

#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KXmlValue.h"

namespace KAD {

KC_GUI_PANEL::KC_GUI_PANEL(std::string textureName)
    : KCGuiPanelBase(GUI_TYPE::PANEL, true), texture_(std::move(textureName)), quad_(&transform) {}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_PANEL::create(const pugi::xml_node& element) {
    const pugi::xml_attribute name = element.attribute("TEXTURE");
    // Without a "TEXTURE" attribute no panel is made.
    if (!name) return nullptr;
    auto panel = std::make_unique<KC_GUI_PANEL>(name.value());
    if (const pugi::xml_attribute movable = element.attribute("MOVABLE")) panel->movable = textToBool(movable.value());
    for (const pugi::xml_node script : element.child("SCRIPTS").children()) {
        const std::string callback = elementText(script);
        if (attrText(script, "EVENT") == "GRAB" && !callback.empty()) panel->grabCallback.name = callback;
    }
    return panel;
}

void KC_GUI_PANEL::stretch() {
    quad_.setTexture(KS_QUAD_TEXTURE{quad_.texture, width_, height_});
    quad_.setHotSpot(HS_MID);
    area_.width = width_;
    area_.height = height_;
    applyAlpha(alpha);
}

void KC_GUI_PANEL::acquireTextures() {
    KS_TEXTURE* tex = texture_.acquire();
    quad_.KC_MESH::setTexture(tex);
    // Only the first acquire that gets a texture sizes the quad; a failed acquire leaves it to be
    // sized by a later one.
    if (made_ || tex == nullptr) return;
    made_ = true;
    if (!sized_) {
        width_ = static_cast<float>(tex->width);
        height_ = static_cast<float>(tex->height);
    }
    stretch();
}

void KC_GUI_PANEL::releaseTextures() {
    texture_.release();
    quad_.KC_MESH::setTexture(texture_.get());
}

void KC_GUI_PANEL::setSize(float w, float h) {
    width_ = w;
    height_ = h;
    sized_ = true;
    // Before the first sizing acquire the size is only stored, and it then overrides the texture's
    // own.
    if (made_) stretch();
}

void KC_GUI_PANEL::draw() {
    if (visible) quad_.draw();
}

}  // namespace KAD
