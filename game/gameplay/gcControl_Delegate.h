#pragma once
// What a gameplay control reports to the play scene when the player uses it.

namespace nonograms {

namespace gcControlAction {
enum : int {
    CHECK_MODE = 0,       // the fill / cross switch changed
    HINT = 1,             // the hint button has slid away: the scene flies a hint
    RESET_SELECTION = 4,  // a dragged selection was dropped on the reset button
};
}  // namespace gcControlAction

class gcControl_Delegate {
public:
    virtual ~gcControl_Delegate() = default;
    virtual void onControlAction(int code) = 0;
};

}  // namespace nonograms
