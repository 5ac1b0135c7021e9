#include "engine/windows/KCWindowRegistry.h"

namespace KAD {

// A function-local table, so registrations from other files' static
// initialisers never run before it exists.
std::map<std::string, KWindowConstructor>& KCWindowRegistry::table() {
    static std::map<std::string, KWindowConstructor> classes;
    return classes;
}

bool KCWindowRegistry::add(const std::string& type, KWindowConstructor constructor) {
    table()[type] = constructor;
    return true;
}

KWindowConstructor KCWindowRegistry::find(const std::string& type) {
    const auto it = table().find(type);
    return it != table().end() ? it->second : nullptr;
}

const std::map<std::string, KWindowConstructor>& KCWindowRegistry::classes() { return table(); }

}  // namespace KAD
