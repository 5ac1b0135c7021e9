/*
 * Each setter derives all five forms from the one value it is given. All setters except the
 * truth-value one then report through changed() to the owning map. Copying takes the five forms
 * and never owner_.
 */
#include "engine/core/KCProperty.h"

#include "engine/core/KCPropertyMap.h"

namespace KAD {

KCProperty::KCProperty(const KCProperty& other)
    : asBool(other.asBool),
      asInt(other.asInt),
      asFloat(other.asFloat),
      asString(other.asString),
      asVector(other.asVector) {}

KCProperty& KCProperty::operator=(const KCProperty& other) {
    asBool = other.asBool;
    asInt = other.asInt;
    asFloat = other.asFloat;
    asString = other.asString;
    asVector = other.asVector;
    return *this;
}

void KCProperty::setBool(bool value) {
    asBool = asInt = value ? 1 : 0;
    asFloat = value ? 1.0f : 0.0f;
    asString.assign(1, value ? '1' : '0');  // one char: GCC 12 misreports the literal form
    asVector = {};
}

void KCProperty::setInt(std::int32_t value) {
    // asBool takes the raw integer rather than 0 or 1: setInt(-3) gives asBool -3, asFloat -3.0
    // and asString "-3".
    asBool = asInt = value;
    asFloat = static_cast<float>(value);
    asString = propertyIntText(value);
    asVector = {};
    changed();
}

void KCProperty::setUInt(std::uint32_t value) {
    asBool = asInt = static_cast<std::int32_t>(value);
    asFloat = static_cast<float>(static_cast<double>(value));
    // The text is built from a 64-bit value, so it keeps the full unsigned number even above the
    // int32 range.
    asString = propertyIntText(value);
    asVector = {};
    changed();
}

void KCProperty::setFloat(float value) {
    // setFloat(-2.7) gives asInt -2 by truncation toward zero and asString "-2.7".
    asBool = asInt = truncateToInt(value);
    asFloat = value;
    asString = propertyFloatText(value);
    asVector = {};
    changed();
}

void KCProperty::setString(const std::string& value) {
    // setString("1.50") gives asBool 1, asInt 1, asFloat 1.5 and the vector (0, 0), since the text
    // has one part.
    asBool = propertyTextToBool(value);
    asInt = propertyTextToInt(value);
    asFloat = propertyTextToFloat(value);
    asString = value;
    asVector = propertyTextToVector(value);
    changed();
}

void KCProperty::changed() {
    if (owner_) owner_->propertyChanged(this);
}

}  // namespace KAD
