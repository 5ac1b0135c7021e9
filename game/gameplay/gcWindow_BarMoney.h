#pragma once
// The money bar over the menus ("Sumie"): the stars of every pack and the
// player's money, which follows every change of the profile's money.

#include "engine/core/gListener.h"
#include "engine/windows/KCWindow.h"

#include <string>

namespace KAD {
class KCListenerList;
class KCProperty;
}  // namespace KAD

namespace nonograms {

class gcWindow_BarMoney : public KAD::KCWindow, public KAD::gListener {
public:
    static constexpr int STARS_LABEL = 1;
    static constexpr int MONEY_LABEL = 2;

    gcWindow_BarMoney();
    ~gcWindow_BarMoney() override;

    void onBeforeShow() override;
    void onHidden() override;
    void onCommand(int /*id*/) override {}

private:
    void onStatisticChanged(std::string name, const KAD::KCProperty* value);
    void unsubscribe();

    KAD::KCListenerList* events_ = nullptr;
};

}  // namespace nonograms
