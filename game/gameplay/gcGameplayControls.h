#pragma once
// The five controls beside the field, keyed as the scene draws and asks them:
// 0 the fill / cross switch, 1 the hint button, 2 the pause button, 3 the
// store button, 4 the reset drop zone. Input goes to them in key order and
// the first that uses it stops the pass.

#include "engine/core/gListener.h"
#include "game/gameplay/gcControl_Base.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KAD {
class KCListenerList;
class KCPropertyMap;
}  // namespace KAD

namespace nonograms {

class gcControl_ButtonHint;
class gcControl_ButtonStore;
class gcControl_CheckMode;

class gcGameplayControls {
public:
    enum Key : int { CHECK_MODE = 0, HINT = 1, PAUSE = 2, STORE = 3, RESET_SELECTION = 4 };

    gcGameplayControls();
    ~gcGameplayControls();
    gcGameplayControls(const gcGameplayControls&) = delete;
    gcGameplayControls& operator=(const gcGameplayControls&) = delete;

    // The five files by their keys in the gameplay section of the game
    // settings; false, with problem(), when one is missing or unusable.
    bool load(const KAD::KCPropertyMap& gameplayFiles);
    const std::string& problem() const { return problem_; }
    void addDelegate(gcControl_Delegate* delegate);
    // Level starts (every control unblocks) and first cells of a selection.
    void listenTo(KAD::KCListenerList& events);

    int pointerPress(int button);
    int pointerRelease(int button);
    int pointerMove();
    void update();
    void show();
    void hide();
    // The hint and store buttons.
    void drawButtons() const;
    // The reset drop zone, the switch and the pause button.
    void drawControls() const;
    // The parts after "control".
    void receiveMessage(const std::vector<std::string>& parts);
    void setHintCount(int count);
    bool isFillMode() const;

    gcControl_Base* control(int key) const;

private:
    std::map<int, std::unique_ptr<gcControl_Base>> controls_;
    gcControl_ButtonHint* hint_ = nullptr;
    gcControl_ButtonStore* store_ = nullptr;
    gcControl_CheckMode* checkMode_ = nullptr;
    KAD::KCListenerList* events_ = nullptr;  // the list the controls are in, left when they go
    std::string problem_;
};

}  // namespace nonograms
