#pragma once
// String-keyed settings, kept in bytewise key order, read from and written to
// lists of <param key=".." value=".."/> elements. One listener hears every
// notifying change of a value with its key.

#include "engine/core/Closure.h"
#include "engine/core/KCProperty.h"

#include <pugixml.hpp>

#include <map>
#include <string>

namespace KAD {

class KCPropertyMap {
public:
    using Listener = Closure<void(std::string, const KCProperty*)>;

    KCPropertyMap() = default;
    // Copies carry the entries and the listener; their properties report to
    // the copy, never to the map they came from.
    KCPropertyMap(const KCPropertyMap& other);
    KCPropertyMap& operator=(const KCPropertyMap& other);
    virtual ~KCPropertyMap() = default;

    // Inserts or updates; the truth-value form does not notify.
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);

    KCProperty* find(const std::string& key);
    const KCProperty* find(const std::string& key) const;
    // The property, or one whose forms are all zero or empty when the key is
    // missing.
    const KCProperty& value(const std::string& key) const;

    // Every child element's "key" and "value" attributes: "true" and "false"
    // set truth values, anything else text. Other keys stay as they are.
    void load(const pugi::xml_node& node);
    // Appends one "param" child per key, in key order, the value as text.
    void save(pugi::xml_node node) const;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    const std::map<std::string, KCProperty>& entries() const { return entries_; }

private:
    friend class KCProperty;
    void propertyChanged(const KCProperty* property);
    KCProperty& entry(const std::string& key);
    void adoptEntries();

    std::map<std::string, KCProperty> entries_;
    Listener listener_;
};

}  // namespace KAD
