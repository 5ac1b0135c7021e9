#pragma once
// One clue strip beside the field: a background band as long as the field
// side and "size" thick, with a thin stick between neighbouring lines and a
// block stick in the middle of every block gap. The strip is laid out along
// its own x axis with its thickness above it (negative y); the left strip is
// the same strip turned a quarter to stand along the rows.

#include "engine/graphics/G_ANIMATION.h"

#include <pugixml.hpp>

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace nonograms {

class gcClueStrip {
public:
    // The lines the strip runs along: their count and pixel step, cells per
    // block and the field's block shift in that direction.
    struct Lines {
        int count = 0;
        float step = 0.0f;
        int blockSize = 0;
        float shift = 0.0f;
    };

    // Attribute "size" and the optional "background", "stick" and
    // "stickBlock" animations; an empty string, or why the element is unusable.
    std::string load(const pugi::xml_node& element);
    // Lays the strip out along `length` pixels at `origin`, turned by `rotation` radians.
    void place(const Lines& lines, float length, glm::vec2 origin, float rotation);
    void prepareVisuals();
    void releaseVisuals();
    void draw() const;

    float thickness() const { return size_; }
    const KAD::KS_TRANSFORM3_AUTO& transform() const { return transform_; }

private:
    static void drawStick(const std::optional<KAD::G_ANIMATION>& stick, float along, float across);

    KAD::KS_TRANSFORM3_AUTO transform_;
    float size_ = 0.0f;
    float length_ = 0.0f;
    Lines lines_;
    std::optional<KAD::G_ANIMATION> background_;
    std::optional<KAD::G_ANIMATION> stick_;
    std::optional<KAD::G_ANIMATION> stickBlock_;
};

}  // namespace nonograms
