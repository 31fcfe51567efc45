// The files a run writes besides its save and settings: --log, --dump, --screenshot and --record. They are
// checked before anything is written, so that a mistyped path never costs the player their progress.
#pragma once

#include "app/CommandLine.h"

#include <optional>
#include <string>

namespace paddock {

// The first output option that names the save, the settings, a file of the scenes folder, a folder, a FIFO,
// or (for the dump and the screenshot, which replace their file whole) anything but a regular file: one
// line naming the option and what is wrong. nullopt when every output may be written.
std::optional<std::string> refusedOutput(const RunOptions& options);

} // namespace paddock
