// Finding the font the window writes with: the desktop's sans-serif face through fontconfig, so the
// game names no folder of any one machine.
#pragma once

#include <string>

namespace paddock {

// The file of the best sans-serif face fontconfig knows, or empty when it knows none.
std::string findFontFile();

} // namespace paddock
