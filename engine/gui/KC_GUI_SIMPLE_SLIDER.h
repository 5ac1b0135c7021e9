#pragma once
// The plain slider of the volume settings: a runner dragged along a track
// whose part left of the runner shows filled. The value runs from 0 to 1.

#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiTexture.h"
#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/gui/KS_TOUCH_AREA.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace KAD {

class KC_GUI_SIMPLE_SLIDER : public KC_GUI_OBJECT {
public:
    // The track texture holds the empty track left and the filled one right.
    static constexpr int kTrackHalves = 2;

    KC_GUI_SIMPLE_SLIDER(std::string trackTexture, std::string runnerTexture);

    // "SIMPLESLIDER": needs "PROGRESS" and "RUNNER".
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void draw() override;
    // A left press on the runner grabs it.
    KS_GUI_EVENT* buttonPressed() override;
    // A grabbed runner follows the pointer along the track.
    KS_GUI_EVENT* pointerMoved() override;
    KS_GUI_EVENT* buttonReleased() override;
    float width() const override { return trackWidth_; }
    float height() const override { return trackHeight_; }
    KS_TEXTURE* texture() const override { return track_.texture; }
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override;

    // Clamped to 0..1.
    void setValue(float value);
    float value() const { return value_; }
    float travel() const { return travel_; }
    bool grabbed() const { return grabbed_; }

private:
    void placeRunner();

    KCGuiTexture trackTexture_, runnerTexture_;
    KC_QUAD track_, runner_;
    KS_TOUCH_AREA area_;
    float value_ = 0.0f, travel_ = 0.0f, trackWidth_ = 0.0f, trackHeight_ = 0.0f;
    bool grabbed_ = false;
};

}  // namespace KAD
