#pragma once
// The window classes known by their "_type" text. Engine and game classes
// register here before the game starts; the manager constructs from it.
//
// The engine and the game are static libraries: a source file that nothing
// else references is not linked, and its static registration never runs.
// Register with KAD_REGISTER_WINDOW in a source file the program links for
// other reasons, or call KCWindowRegistry::add from start-up code.

#include <map>
#include <memory>
#include <string>

namespace KAD {

class KCWindow;

using KWindowConstructor = std::unique_ptr<KCWindow> (*)();

class KCWindowRegistry {
public:
    // A later registration of the same type replaces the earlier one. Always true.
    static bool add(const std::string& type, KWindowConstructor constructor);
    // Null for an unknown type.
    static KWindowConstructor find(const std::string& type);
    static const std::map<std::string, KWindowConstructor>& classes();

private:
    static std::map<std::string, KWindowConstructor>& table();
};

template <class T>
std::unique_ptr<KCWindow> constructWindow() {
    return std::make_unique<T>();
}

}  // namespace KAD

// At namespace scope in a .cpp: KAD_REGISTER_WINDOW(KCWindow_Confirm, "G_WINDOW_CONFIRM");
#define KAD_REGISTER_WINDOW(Class, typeText)                                    \
    namespace {                                                                 \
    [[maybe_unused]] const bool kRegistered##Class =                            \
        ::KAD::KCWindowRegistry::add(typeText, &::KAD::constructWindow<Class>); \
    }
