// Mapping SDL key codes to the engine's key names; the number row and the keypad digits both count.
#include "platform/backend/sdl2/KeyNames.h"

#include <SDL.h>

namespace paddock {

// Translates between SDL key codes and engine key names in both directions. Digits are computed
// from the code's offset and the other keys come from a switch, which sdlKeyOf searches in reverse
// by calling engineKeyName.
std::optional<std::string> engineKeyName(std::int32_t sdlKeycode) {
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return "Alpha" + std::to_string(sdlKeycode - SDLK_0);
    // SDL numbers keypad 1 to 9 in a row with 0 after 9, so 0 has its own case below. Keypad 5 is
    // offset 4, plus 1, giving Alpha5.
    if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9)
        return "Alpha" + std::to_string(sdlKeycode - SDLK_KP_1 + 1);
    switch (sdlKeycode) {
    case SDLK_KP_0:
        return "Alpha0";
    case SDLK_ESCAPE:
        return "Escape";
    case SDLK_SPACE:
        return "Space";
    case SDLK_w:
        return "W";
    case SDLK_a:
        return "A";
    case SDLK_s:
        return "S";
    case SDLK_d:
        return "D";
    case SDLK_UP:
        return "Up";
    case SDLK_DOWN:
        return "Down";
    case SDLK_LEFT:
        return "Left";
    case SDLK_RIGHT:
        return "Right";
    default:
        return std::nullopt;
    }
}

std::int32_t sdlKeyOf(const std::string& engineName) {
    if (engineName.size() == 6 && engineName.starts_with("Alpha") && engineName[5] >= '0' &&
        engineName[5] <= '9')
        return SDLK_0 + (engineName[5] - '0');
    // engineKeyName has no name for these three, so the loop below could not find them.
    if (engineName == "M") return SDLK_m;
    if (engineName == "Minus") return SDLK_MINUS;
    if (engineName == "Equals") return SDLK_EQUALS;
    // A key added to the switch must be added to this list too.
    for (std::int32_t key :
         {SDLK_ESCAPE, SDLK_SPACE, SDLK_w, SDLK_a, SDLK_s, SDLK_d, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT})
        if (engineKeyName(key) == engineName) return key;
    return 0;
}

} // namespace paddock
