#pragma once
// The base of every engine object that lives by the frame: a name, an id, a
// priority that orders it in its object list, update and draw layers, and one
// message handler that takes a numbered message.

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace KAD {

// Answers with a meaning to object lists.
inline constexpr int DONE = -113;  // the object is finished; its list deletes it
inline constexpr int STOP = -109;  // ends the current pass at once

namespace MSG {
inline constexpr int UPDATE = 1;
inline constexpr int DRAW = 2;
inline constexpr int SET_POSITION = 12;
inline constexpr int GET_VALUE = 23;
inline constexpr int GET_VALUE_2 = 24;
inline constexpr int SET_REFERENCE = 32;
inline constexpr int SET_COMPLETION = 38;
inline constexpr int FINISH = 45;
inline constexpr int KEY_DOWN = 47;
inline constexpr int KEY_UP = 48;
inline constexpr int POINTER_MOVED = 49;
inline constexpr int WINDOW_OPENED = 50;
inline constexpr int WINDOW_CLOSED = 51;
inline constexpr int PAGE_ITEM_EVENT = 56;
}  // namespace MSG

// "noid" read as a little-endian integer.
inline constexpr std::int32_t kNoId = 0x64696F6E;

class KC_BASE {
public:
    virtual ~KC_BASE() = default;
    // data carries a value or a pointer, as the message code defines.
    virtual int message(int code, const glm::vec3& point, std::intptr_t data) = 0;

    std::string name = "nonamed";
    std::string secondName = "nolastname";
    std::int32_t id = kNoId;
    float priority = 0.0f;
    std::uint8_t updateLayer = 1;
    std::uint8_t drawLayer = 1;
};

}  // namespace KAD
