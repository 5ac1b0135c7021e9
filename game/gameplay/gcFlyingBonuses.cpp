/*
 * Runs coin flights as independent staged effects. load() fills a template bonus and the flight
 * settings. start() copies the template for each flight and queues stage callbacks and bots, and
 * update() advances them and frees flights that have finished. Each Flight owns its bonus copy,
 * and the stage callbacks find their Flight again by the bonus pointer. Each flight pays once, at
 * landing or earlier through landAll(), as the credited flag decides. Flights are never erased
 * during an update; they are marked ended and swept when the outermost update returns.
 */
#include "game/gameplay/gcFlyingBonuses.h"

#include "engine/bots/KC_BOT_BEZIER.h"
#include "engine/bots/KC_BOT_COLOR.h"
#include "engine/bots/KC_BOT_MOVE.h"
#include "engine/bots/KC_BOT_SLEEP.h"
#include "engine/graphics/KWideFormat.h"
#include "engine/resources/KXmlValue.h"
#include "game/puzzle/gcBot_ElementsEffect_Cell.h"

#include <cmath>

namespace nonograms {

namespace {

// The upper bound for the text's motion time, in seconds.
constexpr float kMaxSeconds = 3600.0f;
constexpr float kMaxSpeed = 1.0e6f;  // pixels per second; far beyond any screen
constexpr std::uint32_t kFadedWhite = 0x00FFFFFFu;
// The size, in char16_t units, of the buffer the "+N" text is written into.
constexpr int kTextCapacity = 500;

// An absent attribute keeps `value`; a present one must be a real in [lo, hi].
bool readReal(const pugi::xml_node& node, const char* name, float lo, float hi, float& value) {
    if (!node.attribute(name)) return true;
    const float read = KAD::attrFloat(node, name);
    if (!(std::isfinite(read) && read >= lo && read <= hi)) return false;
    value = read;
    return true;
}

// An absent attribute keeps `value`; positions are held to the data range.
bool readVector(const pugi::xml_node& node, const char* name, glm::vec2& value) {
    return KAD::textToVector2In(KAD::attrText(node, name), value.x, value.y, KAD::kPixelReals);
}

std::string outOfRange(const char* what) { return std::string("bonus_effect: \"") + what + "\" is out of range"; }

}  // namespace

// One flight: the bonus it owns, the stage queue that drives it, and the flags that limit it to
// one payment and defer its freeing.
struct gcFlyingBonuses::Flight {
    std::unique_ptr<GG_EFFECT_BONUS> bonus;
    KAD::G_EFFECT_T<GG_EFFECT_BONUS*> stages;
    int amount = 0;
    KAD::Closure<void(int)> onLanded;
    // Set by landing() or landAll(), whichever comes first.
    bool credited = false;
    bool ended = false;  // freed once no update is running
};

gcFlyingBonuses::gcFlyingBonuses() = default;

gcFlyingBonuses::~gcFlyingBonuses() = default;

// loaded_ is cleared at once, so any failed read leaves start() refusing to fly. An absent
// bonus_effect skips all reading, keeps settings_ as they were and still succeeds.
std::string gcFlyingBonuses::load(const pugi::xml_node& bonusEffect, const KAD::G_ANIMATION& money,
                                  const KAD::KCFontRegistry& fonts) {
    template_.animation = money;
    loaded_ = false;
    if (bonusEffect) {
        if (std::string error = readSettings(bonusEffect); !error.empty()) return error;
        if (const pugi::xml_node font = bonusEffect.child("font")) {
            if (std::string error = readText(font, fonts); !error.empty()) return error;
        }
        if (const pugi::xml_node trail = bonusEffect.child("particles_follow")) template_.trail.load(trail);
    }
    // Off the screen until a flight pulls it to its coin.
    KAD::placeEmitter(template_.trail.system, -500.0f, -500.0f);
    loaded_ = true;
    return {};
}

std::string gcFlyingBonuses::readSettings(const pugi::xml_node& bonusEffect) {
    // The speed must be at least 1 pixel per second. The deflection is read as a real and
    // truncated to whole pixels.
    if (!readReal(bonusEffect, "speed", 1.0f, kMaxSpeed, settings_.speed)) return outOfRange("speed");
    if (bonusEffect.attribute("deflection"))
        settings_.deflection = KAD::truncToInt(KAD::attrFloatIn(bonusEffect, "deflection", KAD::kPixelReals));
    // endpos is optional; without it, the end point stays as it was.
    readVector(bonusEffect, "endpos", settings_.end);
    return {};
}

// The motion's end offset is its start unless given.
std::string gcFlyingBonuses::readText(const pugi::xml_node& font, const KAD::KCFontRegistry& fonts) {
    template_.textStyle.read(font, fonts);
    const pugi::xml_node motion = font.child("motion");
    settings_.motionTime = 0.0f;
    if (!readReal(motion, "time", 0.0f, kMaxSeconds, settings_.motionTime)) return outOfRange("motion time");
    glm::vec2 start{0.0f};
    readVector(motion, "start", start);
    template_.textTransform.position = {start, 0.0f};
    settings_.endOffset = start;
    readVector(motion, "endoffset", settings_.endOffset);
    return {};
}

// Three stages: the coin plays once on the cell, flies to the end point
// with its trail, and gives way to the amount, which drifts and fades.
void gcFlyingBonuses::start(const gcElement& cell, int amount, KAD::Closure<void(int)> onLanded) {
    // Before a successful load nothing happens, and onLanded never runs for this amount.
    if (!loaded_) return;
    auto flight = std::make_unique<Flight>();
    flight->bonus = std::make_unique<GG_EFFECT_BONUS>(template_);
    flight->amount = amount;
    flight->onLanded = onLanded;
    GG_EFFECT_BONUS* bonus = flight->bonus.get();
    // Every flight takes textures for its own copy of the template.
    bonus->acquireTextures();
    const glm::vec3 from{cell.center().x, cell.center().y, 0.0f};
    bonus->animation.transform->position = from;
    bonus->animation.start();

    using Step = KAD::Closure<void(GG_EFFECT_BONUS*)>;
    KAD::G_EFFECT_T<GG_EFFECT_BONUS*>& stages = flight->stages;
    stages.addStage(bonus, Step(this, &gcFlyingBonuses::trailStart));
    // The sleep lasts as long as the coin animation plays.
    stages.addBot(std::make_unique<KAD::KC_BOT_SLEEP>(playTime(bonus->animation)));
    stages.addStage(bonus, Step(this, &gcFlyingBonuses::landing));
    // The curve's control point is the start offset in y by deflection. From (200,300) with a
    // deflection of -150, the control is (200,150), which pulls the path toward it on the way to
    // settings_.end.
    const glm::vec3 control{from.x, from.y + static_cast<float>(settings_.deflection), 0.0f};
    stages.addBot(std::make_unique<KAD::KC_BOT_MOVE_QUADBEZIER>(bonus->animation.transform, control,
                                                                glm::vec3(settings_.end, 0.0f), 0.0f, settings_.speed));
    stages.addStage(bonus, Step(this, &gcFlyingBonuses::removal));
    stages.addBot(std::make_unique<KAD::KC_BOT_MOVE_ON>(settings_.motionTime, 0.0f, &bonus->textTransform,
                                                        settings_.endOffset.x, settings_.endOffset.y));
    // While the text moves by endOffset, its colour is driven to kFadedWhite over the same
    // motionTime.
    stages.addBot(std::make_unique<KAD::KC_BOT_COLOR_KS>(settings_.motionTime, &bonus->textStyle.color, kFadedWhite));
    flights_.push_back(std::move(flight));
}

void gcFlyingBonuses::trailStart(GG_EFFECT_BONUS* bonus) {
    const glm::vec3& at = bonus->animation.transform->position;
    // Moves the emitter, parked off-screen at load, to wherever the coin is now.
    KAD::placeEmitter(bonus->trail.system, at.x, at.y);
    bonus->trail.system.start();
}

// The amount is written by the program's own format: data never formats.
void gcFlyingBonuses::landing(GG_EFFECT_BONUS* bonus) {
    // find() skips ended flights, so a cleared flight neither shows its amount nor pays.
    Flight* flight = find(bonus);
    if (flight == nullptr) return;
    char16_t text[kTextCapacity];
    // An amount of 25 gives "+25".
    KAD::formatWide(text, kTextCapacity, u"+%i", {flight->amount});
    bonus->text = text;
    bonus->textShown = true;
    if (flight->credited) return;
    // credited is set before the call, so a callback that reaches landAll() does not pay this
    // flight a second time.
    flight->credited = true;
    const KAD::Closure<void(int)> credit = flight->onLanded;
    credit(flight->amount);
}

void gcFlyingBonuses::removal(GG_EFFECT_BONUS* bonus) {
    if (Flight* flight = find(bonus)) flight->ended = true;
}

// Matches by bonus pointer and skips ended flights, so stage callbacks for a cleared flight find
// nothing.
gcFlyingBonuses::Flight* gcFlyingBonuses::find(const GG_EFFECT_BONUS* bonus) {
    for (const auto& flight : flights_) {
        if (flight->bonus.get() == bonus && !flight->ended) return flight.get();
    }
    return nullptr;
}

// A callback may clear the list (the level closed as the coin landed): the
// flights then only end, and go when the outermost update returns.
void gcFlyingBonuses::update() {
    // passDepth_ counts nested updates. If a callback inside a stage calls clear(), that sweep
    // does nothing because the depth is still 1; the flights are freed by the sweep below.
    ++passDepth_;
    for (const auto& flight : flights_) {
        // A flight whose stage queue reports it is done is ended here and skips its own bonus
        // update in the next loop.
        if (!flight->ended && flight->stages.update()) flight->ended = true;
    }
    for (const auto& flight : flights_) {
        if (!flight->ended) flight->bonus->update();
    }
    --passDepth_;
    sweep();
}

// Ended flights are not drawn, even before they are swept.
void gcFlyingBonuses::draw() {
    for (const auto& flight : flights_) {
        if (!flight->ended) flight->bonus->draw();
    }
}

void gcFlyingBonuses::clear() {
    // Ends every flight without calling any onLanded.
    for (const auto& flight : flights_) flight->ended = true;
    sweep();
}

// The coins fly on and show their amounts, but credit nothing more.
void gcFlyingBonuses::landAll() {
    for (const auto& flight : flights_) {
        // credited is set before each call, so a nested landAll() or a later landing skips this
        // flight.
        if (flight->ended || flight->credited) continue;
        flight->credited = true;
        const KAD::Closure<void(int)> credit = flight->onLanded;
        credit(flight->amount);
    }
}

// Ended flights that are not yet swept already count as gone.
bool gcFlyingBonuses::empty() const {
    for (const auto& flight : flights_) {
        if (!flight->ended) return false;
    }
    return true;
}

void gcFlyingBonuses::sweep() {
    // Frees only at depth 0, so no Flight disappears while the update loops are iterating
    // flights_.
    if (passDepth_ == 0) flights_.remove_if([](const std::unique_ptr<Flight>& flight) { return flight->ended; });
}

void gcFlyingBonuses::acquireTextures() {
    for (const auto& flight : flights_) flight->bonus->acquireTextures();
}

void gcFlyingBonuses::releaseTextures() {
    for (const auto& flight : flights_) flight->bonus->releaseTextures();
}

}  // namespace nonograms
