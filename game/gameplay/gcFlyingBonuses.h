#pragma once
// The bonuses bonus cells pay out. Each plays the coin animation on its
// cell, flies to a fixed point of the screen with a particle trail, and turns
// into the amount, which drifts away while it fades. The amount is credited
// when the coin lands, through the callback given at the start.

#include "engine/bots/G_EFFECT_BASE.h"
#include "engine/core/Closure.h"
#include "game/gameplay/GG_EFFECT_BONUS.h"
#include "game/puzzle/gcElement.h"

#include <pugixml.hpp>

#include <list>
#include <memory>
#include <string>

namespace nonograms {

class gcFlyingBonuses {
public:
    gcFlyingBonuses();
    ~gcFlyingBonuses();
    gcFlyingBonuses(const gcFlyingBonuses&) = delete;
    gcFlyingBonuses& operator=(const gcFlyingBonuses&) = delete;

    // The template and the flight from the "bonus_effect" element (absent:
    // nothing is read); the coin is the "money" animation. Empty on success,
    // otherwise which number is out of range (the template is left as read
    // so far, and start() refuses to fly until a load succeeds).
    std::string load(const pugi::xml_node& bonusEffect, const KAD::G_ANIMATION& money,
                     const KAD::KCFontRegistry& fonts);

    // The bonus flies from the cell to the fixed end point; onLanded(amount)
    // runs when it lands (credit it then).
    void start(const gcElement& cell, int amount, KAD::Closure<void(int)> onLanded);
    // By the engine's frame delta: the stages of every flight, then each
    // bonus's trail and animation.
    void update();
    void draw();
    // Credits nothing and stops every flight (a closed level).
    void clear();
    // Credits at once every bonus still on its cell or in flight (a won level
    // pays them before its results are recorded); they fly on and show their
    // amounts, but credit nothing again when they land.
    void landAll();
    bool empty() const;

    // After a device reset or a level's visuals were prepared again.
    void acquireTextures();
    void releaseTextures();

    const GG_EFFECT_BONUS& bonusTemplate() const { return template_; }

private:
    struct Flight;
    struct Settings {
        float speed = 0.0f;  // pixels per second
        int deflection = 0;  // added to the cell's y for the curve's control point
        glm::vec2 end{0.0f};
        float motionTime = 0.0f;  // seconds of the text's drift and fade
        glm::vec2 endOffset{0.0f};
    };

    std::string readSettings(const pugi::xml_node& bonusEffect);
    std::string readText(const pugi::xml_node& font, const KAD::KCFontRegistry& fonts);
    void trailStart(GG_EFFECT_BONUS* bonus);
    void landing(GG_EFFECT_BONUS* bonus);
    void removal(GG_EFFECT_BONUS* bonus);
    Flight* find(const GG_EFFECT_BONUS* bonus);
    void sweep();

    GG_EFFECT_BONUS template_;
    Settings settings_;
    bool loaded_ = false;
    std::list<std::unique_ptr<Flight>> flights_;
    int passDepth_ = 0;  // flights ended inside an update are freed when it returns
};

}  // namespace nonograms
