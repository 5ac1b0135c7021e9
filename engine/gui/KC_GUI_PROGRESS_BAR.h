#pragma once
// Progress display. KC_BASEPROGRESS holds the range, the value and the
// filled fraction, and runs a completion callback once each time the
// fraction reaches 1 after having been below it. KC_GUI_PROGRESS_BAR draws
// it from one texture of two halves: the empty bar left, the fill right; the
// fill grows from the bar's left edge.

#include "engine/frame/KCallbacks.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/gui/KC_GUI_OBJECT.h"

#include <pugixml.hpp>

#include <memory>

namespace KAD {

class KC_BASEPROGRESS : public KC_GUI_OBJECT {
public:
    static constexpr float kAutomatic = -1.0f;

    explicit KC_BASEPROGRESS(int typeCode) : KC_GUI_OBJECT(typeCode) {}

    // The fraction from the value within [minimum, maximum]; 0 for an empty range.
    void setValue(float value);
    float value() const { return value_; }
    // Clamped to 0..1; lays the fill out and may complete.
    virtual void setFraction(float fraction);
    float fraction() const { return fraction_; }

    float minimum = 0.0f, maximum = 100.0f;
    KS_CALLBACK completion;

protected:
    virtual void layoutFill() = 0;
    float width_ = kAutomatic, height_ = kAutomatic;

private:
    float value_ = 0.0f, fraction_ = 0.0f;
    bool armed_ = false;
};

class KC_GUI_PROGRESS_BAR : public KC_BASEPROGRESS {
public:
    // Texture halves: bar, then fill.
    static constexpr float kHalf = 0.5f;

    explicit KC_GUI_PROGRESS_BAR(const pugi::xml_node& element);

    // "PROGRESS_BAR": the element is read as the sprite of the bar and again
    // as that of the fill.
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void draw() override;
    float width() const override { return width_; }
    float height() const override { return height_; }
    void setSize(float w, float h) override;
    KS_TEXTURE* texture() const override { return bar_.texture; }
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override;

protected:
    void layoutFill() override;

private:
    G_SPRITE bar_, fill_;
};

}  // namespace KAD
