// The keys the game knows, by the names the engine's Input uses, for the window's keyboard events.
// Takes SDL key codes as plain integers so callers need no SDL header; unknown keys have no name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace paddock {

// "Alpha0".."Alpha9", "Escape", "Space", "W", "A", "S", "D", "Up", "Down", "Left", "Right".
std::optional<std::string> engineKeyName(std::int32_t sdlKeycode);
// The SDL key code of an engine key name (the number row for digits), or of one of the window's own
// keys: "M" (mute), "Minus" and "Equals" (volume down and up); 0 for an unknown name.
std::int32_t sdlKeyOf(const std::string& engineName);

} // namespace paddock
