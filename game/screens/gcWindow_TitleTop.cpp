/*
 * Draws the title's greeting and change-player label itself, and tracks the pointer to colour the
 * label. readSettings keeps the font names, colours, alignments, highlight colour and shift.
 * onResourcesLoaded then resolves the fonts and measures the label, so drawing and hit testing
 * need both to have run. refresh picks the greeting text and name from the current profile, and
 * renderOverlay draws both lines from textPosition. Mouse moves set labelColor_ to the highlight
 * or to the medium colour.
 */
#include "game/screens/gcWindow_TitleTop.h"

#include "engine/core/KCPropertyMap.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KC_FONT.h"
#include "engine/platform/KS_INPUT.h"
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"

#include <charconv>
#include <cmath>

namespace nonograms {

namespace {

std::u16string localized(const char* id) {
    const KAD::KCStringTable* strings = KAD::stringTable();
    // Without a string table the id itself is shown, widened character by character.
    return strings != nullptr ? strings->lookup(id) : std::u16string(id, id + std::char_traits<char>::length(id));
}

// Accepts an optional 0x or 0X prefix and succeeds only if every remaining character parses as a
// hexadecimal digit, e.g. "0x1A2B".
bool readHex(const std::string& text, std::uint32_t& color) {
    std::string_view digits = text;
    if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), color, 16);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
}

}  // namespace

void gcWindow_TitleTop::readSettings(const pugi::xml_node& settings) {
    KAD::KCPropertyMap values;
    values.load(settings);
    // The result is not checked; when parsing fails outright, the default highlight stays.
    readHex(values.value("text_color_highlight").asString, highlightColor_);
    KAD::textToVector2(values.value("shift").asString, shift_.x, shift_.y);
    medName_ = settings.child("font_med").attribute("fntName").value();
    bigName_ = settings.child("font_big").attribute("fntName").value();
    // The styles keep the colours and alignments; the fonts are found once
    // the registry holds them.
    for (const auto& [name, style] : {std::pair{"font_med", &med_}, std::pair{"font_big", &big_}}) {
        const pugi::xml_node element = settings.child(name);
        if (element.attribute("fntColor")) KAD::textToBytes4(element.attribute("fntColor").value(), style->color);
        // A missing hot spot means alignment 0.
        style->alignment = element.attribute("fntHotSpot") ? KAD::attrInt(element, "fntHotSpot") : 0;
    }
    // The label starts in the medium colour, not highlighted.
    labelColor_ = med_.color;
}

void gcWindow_TitleTop::onResourcesLoaded() {
    const KAD::KCFontRegistry& fonts = gameAccess()->fonts();
    med_.font = fonts.find(medName_);
    big_.font = fonts.find(bigName_);
    // The label is measured once here; with no medium font the half extents stay 0, and the hot
    // box in updateHighlight is then empty.
    changeText_ = localized("label_change_player");
    if (med_.font != nullptr) {
        halfWidth_ = med_.font->lineWidth(changeText_) / 2.0f;
        halfHeight_ = static_cast<float>(med_.font->lineHeight()) / 2.0f;
    }
}

void gcWindow_TitleTop::onBeforeShow() {
    refresh();
    // Resetting the colour drops any highlight left over from the last time the window was shown.
    labelColor_ = med_.color;
}

void gcWindow_TitleTop::refresh() {
    const gcPlayer* player = gameAccess()->progression().current();
    // With a profile, the greeting takes the name as an argument; without one, the text has no
    // slot for it.
    greeting_ = localized(player != nullptr ? "label_hello_player_with_name" : "label_hello_player");
    name_ = player != nullptr ? player->name : std::u16string();
}

glm::vec2 gcWindow_TitleTop::textPosition() {
    KAD::KC_GUI_OBJECT* anchor = gui().find(ANCHOR);
    const glm::vec3 at =
        anchor != nullptr ? KAD::worldTransform(anchor->transform).position : KAD::worldTransform(transform()).position;
    return glm::vec2(at) + shift_;
}

void gcWindow_TitleTop::renderOverlay() {
    if (big_.font == nullptr || med_.font == nullptr) return;
    const glm::vec2 at = textPosition();
    // The overlay rounds to the nearest pixel, while updateHighlight truncates.
    const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
    // The name is an argument, never a format: a name holding "%s" shows as
    // typed. Without a profile the greeting has no place for a name.
    if (name_.empty()) {
        big_.apply()->drawText(x, y, greeting_);
    } else {
        big_.apply()->drawFormat(x, y, greeting_, {name_.c_str()});
    }
    KAD::KC_FONT* label = med_.apply();
    label->quad().setColor(labelColor_);
    // The label line sits one big-font line below the greeting.
    label->drawText(x, y + big_.font->lineHeight(), changeText_);
}

// The change-player label's hot box: its half extents around the text
// position, reaching one big line lower, where the label sits under the greeting.
void gcWindow_TitleTop::updateHighlight() {
    const KAD::KS_INPUT* input = KAD::inputState();
    if (input == nullptr || big_.font == nullptr) return;
    const glm::vec2 at = textPosition();
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const int hw = static_cast<int>(halfWidth_), hh = static_cast<int>(halfHeight_);
    const int line = big_.font->lineHeight();
    // The box's middle sits 0.7 half-heights below y: with hh 10, a line of 24 and y 100, centre
    // is 107 and the box spans from 97 to 141, both ends excluded.
    const int centre = y + static_cast<int>(0.7f * static_cast<float>(hh));
    const bool over = x - hw < input->mouseX && input->mouseX < x + hw && centre - hh < input->mouseY &&
                      input->mouseY < centre + hh + line;
    labelColor_ = over ? highlightColor_ : med_.color;
}

bool gcWindow_TitleTop::onMouseMove() {
    const bool taken = KCWindow::onMouseMove();
    // During a transition the label colour is left as it is.
    if (!inTransition()) updateHighlight();
    return taken;
}

// Losing focus clears the highlight.
void gcWindow_TitleTop::onDeactivated() { labelColor_ = med_.color; }

void gcWindow_TitleTop::onCommand(int id) {
    // Only the change-player button is handled.
    if (id != CHANGE_PLAYER) return;
    if (gameAccess()->progression().current() != nullptr) {
        openPlayers();
    } else {
        newProfile_.ask({this, &gcWindow_TitleTop::openPlayers});
    }
}

void gcWindow_TitleTop::openPlayers() { gameAccess()->windowManager().openWindow(PLAYERS_WINDOW); }

}  // namespace nonograms
