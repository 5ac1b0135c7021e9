#include "engine/platform/KCEventPump.h"

#include "engine/frame/KCallbacks.h"
#include "engine/platform/KKeyStates.h"
#include "engine/platform/KVirtualKeys.h"
#include "engine/resources/KUtf.h"

namespace KAD {

namespace {
bool carriesDropText(Uint32 type) { return type == SDL_DROPFILE || type == SDL_DROPTEXT; }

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
}  // namespace

void KCEventPump::pump() {
    std::vector<SDL_Event> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) events.push_back(event);
    process(events);
    // SDL gives the receiver of a dropped file or text the copy it made; the
    // game takes no drops, so the copies are only freed.
    for (SDL_Event& taken : events) {
        if (carriesDropText(taken.type)) SDL_free(taken.drop.file);
    }
}

void KCEventPump::process(const std::vector<SDL_Event>& events) {
    // SDL reports one close as both a window event and a quit; the game hears
    // one close request.
    bool closeRequested = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const SDL_Event& event = events[i];
        switch (event.type) {
            case SDL_KEYDOWN: {
                const bool typed = i + 1 < events.size() && events[i + 1].type == SDL_TEXTINPUT;
                keyDown(event.key, typed ? &events[++i].text : nullptr);
                break;
            }
            case SDL_KEYUP:
                keyUp(event.key);
                break;
            case SDL_MOUSEMOTION:
                mouseMoved(event.motion);
                break;
            case SDL_MOUSEBUTTONDOWN:
                button(event.button, true);
                break;
            case SDL_MOUSEBUTTONUP:
                button(event.button, false);
                break;
            case SDL_WINDOWEVENT:
                windowEvent(event.window, closeRequested);
                break;
            case SDL_QUIT:
                closeRequested = true;
                break;
            default:
                break;
        }
    }
    if (closeRequested) callCallback(CB_CLOSE);
}

void KCEventPump::keyDown(const SDL_KeyboardEvent& key, const SDL_TextInputEvent* text) {
    const int code = virtualKeyFromSdl(key.keysym.sym, key.keysym.scancode);
    if (code == 0) return;
    pressKey(input_, code);
    if (keyTypesText(code)) setTypedText(input_, text ? utf8ToUtf16(text->text) : std::u16string());
    callCallback(CB_KEY_DOWN, code);
}

void KCEventPump::keyUp(const SDL_KeyboardEvent& key) {
    const int code = virtualKeyFromSdl(key.keysym.sym, key.keysym.scancode);
    if (code == 0) return;
    releaseKey(input_, code);
    callCallback(CB_KEY_UP, code);
}

void KCEventPump::mouseMoved(const SDL_MouseMotionEvent& motion) {
    int x = motion.x, y = motion.y;
    if (mode_.mapsMouse()) letterboxToLogical(mode_.letterbox, motion.x, motion.y, x, y);
    moveMouse(input_, x, y);
    callCallback(CB_MOUSE_MOVE);
}

void KCEventPump::button(const SDL_MouseButtonEvent& event, bool down) {
    const int code = buttonCode(event.button);
    if (code == 0) return;
    if (down) {
        pressKey(input_, code);
        callCallback(CB_KEY_DOWN, code);
    } else {
        releaseKey(input_, code);
        callCallback(CB_KEY_UP, code);
    }
}

void KCEventPump::windowEvent(const SDL_WindowEvent& window, bool& closeRequested) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            callCallback(CB_ACTIVATE);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            callCallback(CB_DEACTIVATE);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested = true;
            break;
        default:
            break;
    }
}

}  // namespace KAD
