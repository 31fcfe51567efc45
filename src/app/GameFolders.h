// Where the game's files live: its own scenes and assets next to the executable (in the build tree, an
// installed prefix, or a prefix moved after installing), and the player's save, settings and log in the
// desktop's base-directory folders.
#pragma once

#include <filesystem>

namespace paddock::folders {

// The folder of the running executable, from /proc/self/exe; empty when the system does not say.
std::filesystem::path executableFolder();
// The game's own files: <executable folder>/../share/paddock (the install's data folder).
std::filesystem::path gameData();
std::filesystem::path scenes();
std::filesystem::path assets();

// The player's data folder: $XDG_DATA_HOME/paddock, else ~/.local/share/paddock. Not created here.
std::filesystem::path playerData();
// The player's config folder: $XDG_CONFIG_HOME/paddock, else ~/.config/paddock. Not created here.
std::filesystem::path playerConfig();

} // namespace paddock::folders
