#pragma once
// A picture panel that can be dragged (unless "MOVABLE" says otherwise) and
// stretched by its size.

#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiPanelBase.h"
#include "engine/gui/KCGuiTexture.h"

#include <pugixml.hpp>

namespace KAD {

class KC_GUI_PANEL : public KCGuiPanelBase {
public:
    explicit KC_GUI_PANEL(std::string textureName);
    // Requires "TEXTURE"; optional "MOVABLE" and a "SCRIPTS" child whose
    // entry with EVENT="GRAB" names the grab callback.
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void draw() override;
    float width() const override { return width_; }
    float height() const override { return height_; }
    KS_TEXTURE* texture() const override { return quad_.texture; }
    // Before the first acquire the size replaces the texture's own.
    void setSize(float w, float h) override;
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override { applyMeshAlpha(quad_, value); }

private:
    void stretch();

    KCGuiTexture texture_;
    KC_QUAD quad_;
    float width_ = 0.0f, height_ = 0.0f;
    bool sized_ = false;
    bool made_ = false;
};

}  // namespace KAD
