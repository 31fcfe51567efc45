// Folder lookups. PADDOCK_DATA_FROM_BIN is the build's relative path from the executable's folder to
// the game's data ("../share/paddock"). The base-directory variables count only when they hold an absolute
// path, as the desktop's rules say; without HOME the home folder comes from the password database.
#include "app/GameFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace paddock::folders {
namespace fs = std::filesystem;
namespace {

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// $variable when it is an absolute path, else ~/fallback; with the game's folder name appended.
fs::path baseFolder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && *value && fs::path(value).is_absolute())
        return fs::path(value) / "paddock";
    const fs::path home = homeFolder();
    if (home.empty()) return fs::path("paddock");
    return home / fallback / "paddock";
}

} // namespace

fs::path executableFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path();
}

fs::path gameData() {
    const fs::path exe = executableFolder();
    if (exe.empty()) return fs::path(PADDOCK_DATA_FROM_BIN);
    return (exe / PADDOCK_DATA_FROM_BIN).lexically_normal();
}

fs::path scenes() {
    return gameData() / "scenes";
}

fs::path assets() {
    return gameData() / "assets";
}

fs::path playerData() {
    return baseFolder("XDG_DATA_HOME", ".local/share");
}

fs::path playerConfig() {
    return baseFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace paddock::folders
