/*
 * poll() drains SDL's queue into a local list. translate() turns that list into KS_INPUT_EVENT
 * values without touching any state. apply() then presses and releases keys in the shared KS_INPUT
 * and fires the callbacks in event order. translate() reads only the stored window mode, which
 * lets it be const and be fed recorded SDL events. Mouse buttons and keys share the press, release
 * and callback paths, and a button is identified by its virtual-key code.
 */
#include "engine/platform/KCEventPump.h"

#include "engine/frame/KCallbacks.h"
#include "engine/platform/KKeyStates.h"
#include "engine/platform/KVirtualKeys.h"
#include "engine/resources/KUtf.h"

namespace KAD {

namespace {
using Kind = KS_INPUT_EVENT::Kind;

bool carriesDropText(Uint32 type) { return type == SDL_DROPFILE || type == SDL_DROPTEXT; }

// Only the left, right and middle buttons have codes. Any other button gives 0 and translate()
// drops it.
int buttonCode(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return VK_LBUTTON;
        case SDL_BUTTON_RIGHT:
            return VK_RBUTTON;
        case SDL_BUTTON_MIDDLE:
            return VK_MBUTTON;
        default:
            return 0;
    }
}

KS_INPUT_EVENT withCode(Kind kind, int code) {
    KS_INPUT_EVENT event;
    event.kind = kind;
    event.code = code;
    return event;
}
}  // namespace

std::vector<KS_INPUT_EVENT> KCEventPump::poll() {
    std::vector<SDL_Event> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) events.push_back(event);
    std::vector<KS_INPUT_EVENT> translated = translate(events);
    // SDL gives the receiver of a dropped file or text the copy it made; the
    // game takes no drops, so the copies are only freed.
    for (SDL_Event& taken : events) {
        // The copies are freed only after translation, once per drop event.
        if (carriesDropText(taken.type)) SDL_free(taken.drop.file);
    }
    return translated;
}

std::vector<KS_INPUT_EVENT> KCEventPump::translate(const std::vector<SDL_Event>& events) const {
    std::vector<KS_INPUT_EVENT> out;
    // SDL reports one close as both a window event and a quit; the game hears
    // one close request.
    bool closeRequested = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const SDL_Event& event = events[i];
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int code = virtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
                // A text event directly after a key-down belongs to that key, and the ++i below
                // consumes it so it is not seen again. A text event that follows anything else
                // falls to the default case and is lost.
                const bool typed =
                    event.type == SDL_KEYDOWN && i + 1 < events.size() && events[i + 1].type == SDL_TEXTINPUT;
                KS_INPUT_EVENT key = withCode(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, code);
                if (typed) key.text = events[++i].text.text;
                // A key with no virtual code is dropped, together with any text paired with it.
                if (code != 0) out.push_back(std::move(key));
                break;
            }
            case SDL_MOUSEMOTION: {
                KS_INPUT_EVENT move;
                move.x = event.motion.x;
                move.y = event.motion.y;
                // In a letterboxed mode the pointer is mapped from window to logical coordinates;
                // otherwise the raw window position is kept.
                if (mode_.mapsMouse())
                    letterboxToLogical(mode_.letterbox, event.motion.x, event.motion.y, move.x, move.y);
                out.push_back(move);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (const int code = buttonCode(event.button.button); code != 0) {
                    out.push_back(
                        withCode(event.type == SDL_MOUSEBUTTONDOWN ? Kind::ButtonDown : Kind::ButtonUp, code));
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back(withCode(Kind::Activate, 0));
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back(withCode(Kind::Deactivate, 0));
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
                break;
            case SDL_QUIT:
                closeRequested = true;
                break;
            default:
                break;
        }
    }
    // The close is appended after the loop. A close reported as both a window event and a quit
    // therefore yields one Close, after every other event of the batch.
    if (closeRequested) out.push_back(withCode(Kind::Close, 0));
    return out;
}

void KCEventPump::apply(const std::vector<KS_INPUT_EVENT>& events) {
    for (const KS_INPUT_EVENT& event : events) {
        switch (event.kind) {
            case Kind::Move:
                moveMouse(input_, event.x, event.y);
                callCallback(CB_MOUSE_MOVE);
                break;
            case Kind::KeyDown:
                keyDown(event);
                break;
            case Kind::ButtonDown:
                pressKey(input_, event.code);
                callCallback(CB_KEY_DOWN, event.code);
                break;
            case Kind::KeyUp:
            case Kind::ButtonUp:
                releaseKey(input_, event.code);
                callCallback(CB_KEY_UP, event.code);
                break;
            case Kind::Activate:
                callCallback(CB_ACTIVATE);
                break;
            case Kind::Deactivate:
                callCallback(CB_DEACTIVATE);
                break;
            case Kind::Close:
                callCallback(CB_CLOSE);
                break;
        }
    }
}

void KCEventPump::keyDown(const KS_INPUT_EVENT& key) {
    pressKey(input_, key.code);
    // Typed text is stored only for keys that type text. It is stored before CB_KEY_DOWN, so it is
    // already in the input state when the callback runs.
    if (keyTypesText(key.code)) setTypedText(input_, utf8ToUtf16(key.text));
    callCallback(CB_KEY_DOWN, key.code);
}

}  // namespace KAD
