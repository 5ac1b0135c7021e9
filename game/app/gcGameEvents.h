#pragma once
// The one numbering of game events shared by every game object. Events
// without arguments travel through the application's queue (posted) or are
// notified at once; events with arguments are notified at once by their
// subject. The comment on each names its arguments.

namespace nonograms {

namespace gcGameEvent {
enum : int {
    SOUND_VOLUME_CHANGED = 0,
    MUSIC_VOLUME_CHANGED = 1,
    FULLSCREEN_CHANGED = 2,
    CURSOR_CHANGED = 3,
    LEVEL_STARTED = 4,
    LEVEL_FINISHED = 5,
    FINISH_WINDOW_OPENING = 6,
    LEVEL_PAUSED = 7,
    LEVEL_RESUMED = 8,
    CURSOR_ENTERED_FIELD = 9,
    CURSOR_LEFT_FIELD = 10,
    ITEM_BOUGHT = 11,           // item name (std::string)
    SELECTION_BEGINS = 12,      // cell, tool
    SELECTION_FIRST_CELL = 13,  // cell, tool
    SELECTION_CHANGING = 14,    // cell, tool
    SELECTION_CHANGED = 15,     // cell, tool (the selection's last cell)
    SELECTION_RESETTING = 16,
    SELECTION_RESET_CLEARED = 17,
    CELL_OPENED_RIGHT = 18,    // cell
    CELL_OPENED_WRONG = 19,    // cell
    MOVE_FINISHED_RIGHT = 20,  // cells of the move
    MOVE_FINISHED_WRONG = 21,  // cells of the move
    MOVE_UNDONE = 22,          // cells of the move
    HINT_STARTED = 23,
    HINT_USED = 24,
    SHOP_SHOWING = 25,
    SHOP_SHOWN = 26,
    SHOP_HIDDEN = 27,
    STATISTIC_CHANGED = 28,  // statistic name (std::string), new value (const KAD::KCProperty*)
};
}  // namespace gcGameEvent

}  // namespace nonograms
