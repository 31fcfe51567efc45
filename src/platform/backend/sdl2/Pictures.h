// Every picture the game shows is drawn here by code when it is first asked for, by name: ground and
// material textures (grass, dirt, wood, water, hay, brick, roof, and for hazards wetsand, road and
// roadline), a warning sign, button icons (play, pause, home, retry, next, close, lock, coin, star,
// drink, eat, sprint), the quiz's coloured shapes, level
// pictures, and the game's icon. A name matches by the words it contains; any other name gets a
// steady two-tone pattern of its own, so a missing picture is visible but never an error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace paddock {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // rows top to bottom
    bool tiles = false;             // a material texture, repeated over a surface
};

Picture drawPicture(const std::string& name);

} // namespace paddock
