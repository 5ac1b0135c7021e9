#pragma once
// The game's window icon, drawn at build time into the gameplay data.

namespace nonograms {

// Reads "icon.png" of "data/share/gameplay" below the resource root and shows
// it as the window's icon. False when there is no resource cache or window,
// or the file is missing or not an image: the window then keeps the
// desktop's default icon, which is no reason to stop the game.
bool gcSetWindowIcon();

}  // namespace nonograms
