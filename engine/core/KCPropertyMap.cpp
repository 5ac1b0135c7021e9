/*
 * Stores properties in a std::map, whose nodes stay in place, so each property can hold this map
 * as its owner_. entry() and adoptEntries() set that pointer, and a property's change comes back
 * through propertyChanged, which finds the key and calls the listener. load and save convert
 * entries to and from param elements as text.
 */
#include "engine/core/KCPropertyMap.h"

namespace KAD {

KCPropertyMap::KCPropertyMap(const KCPropertyMap& other) : entries_(other.entries_), listener_(other.listener_) {
    // Copied properties arrive with no owner, since a KCProperty copy skips owner_; this points
    // them at the new map.
    adoptEntries();
}

KCPropertyMap& KCPropertyMap::operator=(const KCPropertyMap& other) {
    if (this != &other) {
        entries_ = other.entries_;
        listener_ = other.listener_;
        // Re-points every entry at this map, whether it was assigned into an existing node or
        // newly copied.
        adoptEntries();
    }
    return *this;
}

void KCPropertyMap::setBool(const std::string& key, bool value) { entry(key).setBool(value); }

void KCPropertyMap::setString(const std::string& key, const std::string& value) { entry(key).setString(value); }

KCProperty* KCPropertyMap::find(const std::string& key) {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const KCProperty* KCPropertyMap::find(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const KCProperty& KCPropertyMap::value(const std::string& key) const {
    // A static, default-built property keeps the returned reference valid; it belongs to no map.
    static const KCProperty empty;
    const KCProperty* found = find(key);
    return found ? *found : empty;
}

void KCPropertyMap::load(const pugi::xml_node& node) {
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string key = child.attribute("key").as_string();
        const std::string text = child.attribute("value").as_string();
        // Only these exact words match: "True" is stored as text and its truth form reads 0. Truth
        // values set here do not notify the listener; text values do.
        if (text == "true" || text == "false") {
            setBool(key, text == "true");
        } else {
            setString(key, text);
        }
    }
}

void KCPropertyMap::save(pugi::xml_node node) const {
    for (const auto& [key, property] : entries_) {
        pugi::xml_node param = node.append_child("param");
        param.append_attribute("key").set_value(key.c_str());
        // A truth value is saved as its text "1" or "0", so it reloads through setString, which
        // notifies, with asBool 1 or 0.
        param.append_attribute("value").set_value(property.asString.c_str());
    }
}

void KCPropertyMap::propertyChanged(const KCProperty* property) {
    if (!listener_) return;
    // Searches by address, because a property knows its map but not its key.
    for (const auto& [key, candidate] : entries_) {
        if (&candidate == property) {
            listener_(key, property);
            return;
        }
    }
}

KCProperty& KCPropertyMap::entry(const std::string& key) {
    // operator[] inserts a default property for a new key; owner_ is set on every call so the
    // entry reports here.
    KCProperty& property = entries_[key];
    property.owner_ = this;
    return property;
}

void KCPropertyMap::adoptEntries() {
    for (auto& [key, property] : entries_) property.owner_ = this;
}

}  // namespace KAD
