#pragma once
// What the running game keeps besides its settings: the windows, the sound
// catalogue, the fonts, the application's event queue and the game object.

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/core/KCListenerList.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/windows/KCWindowManager.h"
#include "game/app/gcGame.h"

#include <memory>

namespace nonograms {

// What the game keeps while it runs; one heap object.
struct gcApplicationContext {
    KAD::KCWindowManager windows;
    KAD::KCSoundCatalogue sounds;
    KAD::KCFontRegistry fonts;
    KAD::KCListenerList events;  // the application's event queue
    std::unique_ptr<gcGame> game;
};

}  // namespace nonograms
