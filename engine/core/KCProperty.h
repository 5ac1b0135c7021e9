#pragma once
// One setting value held in every form at once: truth value, integer, real,
// text and 2D vector. Callers read the forms directly; every setter replaces
// all five. Inside a KCPropertyMap a property reports its changes to the map.

#include "engine/core/KPropertyText.h"

#include <cstdint>
#include <string>

namespace KAD {

class KCPropertyMap;

class KCProperty {
public:
    std::int32_t asBool = 0;
    std::int32_t asInt = 0;
    float asFloat = 0;
    std::string asString;
    KS_PROPERTY_VECTOR asVector;

    KCProperty() = default;
    // Copies take the value only: a copy made outside a map is free-standing,
    // and a value assigned into a map entry keeps reporting to that map.
    KCProperty(const KCProperty& other);
    KCProperty& operator=(const KCProperty& other);

    // The truth-value setter is the one that does not notify.
    void setBool(bool value);
    void setInt(std::int32_t value);
    void setUInt(std::uint32_t value);
    void setFloat(float value);
    void setString(const std::string& value);

    KCPropertyMap* owner() const { return owner_; }

private:
    friend class KCPropertyMap;
    void changed();

    KCPropertyMap* owner_ = nullptr;  // null for a free-standing value
};

}  // namespace KAD
