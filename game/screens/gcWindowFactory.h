#pragma once
// The game's window classes. Those the engine's registry should know are
// registered by this file's translation unit, which the game always links
// through gcInstallWindowFactory (a static library drops a file nothing
// references, and its registration with it). The others are made by the
// fallback factory, for window files that also carry a "_name".

#include <memory>
#include <string>

namespace KAD {
class KCWindow;
class KCWindowManager;
}  // namespace KAD

namespace nonograms {

// A new, unread window of a fallback "_type"; null for any other type.
std::unique_ptr<KAD::KCWindow> gcCreateFallbackWindow(const std::string& type);

// Makes gcCreateFallbackWindow the manager's fallback factory.
void gcInstallWindowFactory(KAD::KCWindowManager& manager);

}  // namespace nonograms
