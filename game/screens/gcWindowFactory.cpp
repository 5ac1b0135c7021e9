#include "game/screens/gcWindowFactory.h"

#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindowRegistry.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "engine/windows/KCWindow_Editbox.h"
#include "engine/windows/KCWindow_Simple.h"
#include "game/screens/gcWindow_ConfirmEx.h"

#include <string_view>

namespace nonograms {

using KAD::KCWindow_Confirm;
KAD_REGISTER_WINDOW(KCWindow_Confirm, "G_WINDOW_CONFIRM")
KAD_REGISTER_WINDOW(gcWindow_ConfirmEx, "GG_WINDOW_CONFIRM_EX")

namespace {

struct FallbackClass {
    std::string_view type;
    KAD::KWindowConstructor construct;
};

constexpr FallbackClass kFallbackClasses[] = {
    {"G_WINDOW_EDITBOX", &KAD::constructWindow<KAD::KCWindow_Editbox>},
    {"G_WINDOW_SIMPLE", &KAD::constructWindow<KAD::KCWindow_Simple>},
};

// The manager's callbacks are an object and a member function.
struct Factory {
    std::unique_ptr<KAD::KCWindow> create(const std::string& type) { return gcCreateFallbackWindow(type); }
};
Factory gFactory;

}  // namespace

std::unique_ptr<KAD::KCWindow> gcCreateFallbackWindow(const std::string& type) {
    for (const FallbackClass& entry : kFallbackClasses) {
        if (entry.type == type) return entry.construct();
    }
    return nullptr;
}

void gcInstallWindowFactory(KAD::KCWindowManager& manager) {
    manager.setFallbackFactory(KAD::KCWindowManager::FallbackFactory(&gFactory, &Factory::create));
}

}  // namespace nonograms
