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
    asString = value ? "1" : "0";
    asVector = {};
}

void KCProperty::setInt(std::int32_t value) {
    asBool = asInt = value;
    asFloat = static_cast<float>(value);
    asString = intToText(value);
    asVector = {};
    changed();
}

void KCProperty::setUInt(std::uint32_t value) {
    asBool = asInt = static_cast<std::int32_t>(value);
    asFloat = static_cast<float>(static_cast<double>(value));
    asString = intToText(value);
    asVector = {};
    changed();
}

void KCProperty::setFloat(float value) {
    asBool = asInt = truncateToInt(value);
    asFloat = value;
    asString = floatToText(value);
    asVector = {};
    changed();
}

void KCProperty::setString(const std::string& value) {
    asBool = textToBool(value);
    asInt = textToInt(value);
    asFloat = textToFloat(value);
    asString = value;
    asVector = textToVector(value);
    changed();
}

void KCProperty::changed() {
    if (owner_) owner_->propertyChanged(this);
}

}  // namespace KAD
