// Where the game looks for its own files and keeps the player's: next to the executable, and in the
// desktop's base-directory folders by their environment variables.
#include "app/GameFolders.h"
#include "app/CommandLine.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace paddock {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;

TEST(GameFoldersTest, PlayerFoldersFollowTheBaseDirectoryVariables) {
    struct Case {
        const char* dataHome;
        const char* configHome;
        fs::path data;
        fs::path config;
    };
    const Case cases[] = {
        {"/x/data", "/x/config", "/x/data/paddock", "/x/config/paddock"},
        {nullptr, nullptr, "/home/p/.local/share/paddock", "/home/p/.config/paddock"},
        {"", "", "/home/p/.local/share/paddock", "/home/p/.config/paddock"},
        // A relative value is not a base folder; the default holds.
        {"rel/data", "rel/config", "/home/p/.local/share/paddock", "/home/p/.config/paddock"},
    };
    ScopedEnv home("HOME", "/home/p");
    for (const Case& c : cases) {
        ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        ScopedEnv config("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(folders::playerData(), c.data) << (c.dataHome ? c.dataHome : "unset");
        EXPECT_EQ(folders::playerConfig(), c.config) << (c.configHome ? c.configHome : "unset");
        EXPECT_EQ(defaultSaveFile(), c.data / "progress.json");
        EXPECT_EQ(defaultLogFile(), c.data / "paddock.log");
        EXPECT_EQ(defaultSettingsFile(), c.config / "settings.conf");
    }
}

TEST(GameFoldersTest, GameDataSitsBesideTheExecutablesFolder) {
    const fs::path exe = folders::executableFolder();
    ASSERT_FALSE(exe.empty());
    EXPECT_TRUE(exe.is_absolute());
    EXPECT_EQ(folders::gameData(), (exe / ".." / "share" / "paddock").lexically_normal());
    EXPECT_EQ(folders::scenes(), folders::gameData() / "scenes");
    EXPECT_EQ(defaultScenesFolder(), folders::scenes());
    // The build tree has the installed shape, so a build runs from any folder.
    EXPECT_TRUE(fs::exists(folders::scenes() / "Menu.json")) << folders::scenes();
}

} // namespace
} // namespace paddock
