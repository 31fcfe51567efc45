// Scene data that would make loading run without end or leave the scenes folder: includes that expand
// past the bounds, links out of the folder, and files that are not plain UTF-8 JSON. Each is refused with
// one line naming the file; a large but plain scene still loads, in time linear in its size.
#include "app/StateDump.h"
#include "game/registerGame.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneError.h"
#include "platform/data/SceneFiles.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace paddock {
namespace {

using test::TempDir;
using ::testing::HasSubstr;
using ::testing::Not;

// Builds scene "S" from the folder; the error, or "(no error)".
std::string loadError(const TempDir& dir, Engine& engine) {
    SceneFiles files(dir.path(), gameClasses());
    try {
        files.build("S", engine.world());
    } catch (const SceneError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string loadError(const TempDir& dir) {
    Engine engine;
    return loadError(dir, engine);
}

// FILE0 includes FILE1 `fanOut` times, which includes FILE2 as often, and so on over `levels` files; each
// file holds `objects` objects without ids.
void writeFanOut(const TempDir& dir, int levels, int fanOut, int objects) {
    for (int level = 0; level < levels; ++level) {
        std::string include, list;
        if (level + 1 < levels)
            for (int i = 0; i < fanOut; ++i)
                include += (i ? ", \"" : "\"") + std::string("l/f") + std::to_string(level + 1) + ".json\"";
        for (int i = 0; i < objects; ++i)
            list += (i ? ", " : "") + std::string("{\"name\": \"O\"}");
        const std::string body = "\"include\": [" + include + "], \"objects\": [" + list + "]";
        if (level == 0)
            dir.write("S.json", "{\"scene\": \"S\", " + body + "}");
        else
            dir.write("l/f" + std::to_string(level) + ".json", "{" + body + "}");
    }
}

TEST(SceneLimitsTest, IncludesThatExpandPastTheBoundsAreRefusedNamingTheChain) {
    {
        // Ten files that each include the next ten times: 10^8 files if followed.
        TempDir dir;
        writeFanOut(dir, 9, 10, 0);
        const std::string error = loadError(dir);
        EXPECT_THAT(error, HasSubstr("more than 10000 files in all"));
        EXPECT_THAT(error, HasSubstr("read through S.json > l/f1.json > l/f2.json"));
    }
    {
        // The same with twenty objects a file: the object count is what stops it.
        TempDir dir;
        writeFanOut(dir, 9, 10, 20);
        Engine engine;
        const std::string error = loadError(dir, engine);
        EXPECT_THAT(error, HasSubstr("the scene expands to more than 100000 objects"));
        EXPECT_THAT(error, HasSubstr("(read through S.json > l/f1.json >"));
        EXPECT_LE(engine.world().roots().size(), SceneFiles::kMaxSceneObjects);
    }
    {
        // A chain of forty files, each including the next once.
        TempDir dir;
        writeFanOut(dir, 40, 1, 1);
        EXPECT_THAT(loadError(dir), HasSubstr("includes are nested deeper than 32 files"));
    }
    {
        // Within the bounds: 1 + 10 + 100 files of one object each.
        TempDir dir;
        writeFanOut(dir, 3, 10, 1);
        Engine engine;
        EXPECT_EQ(loadError(dir, engine), "(no error)");
        EXPECT_EQ(engine.world().roots().size(), 111u);
    }
}

TEST(SceneLimitsTest, LinksOutOfTheScenesFolderAreRefused) {
    TempDir outside;
    outside.write("secret.json", R"({"objects": [{"name": "Outside"}]})");
    TempDir dir;
    dir.write("l/inside.json", R"({"objects": [{"name": "Inside"}]})");
    std::filesystem::create_symlink(dir.path() / "l" / "inside.json", dir.path() / "alias.json");
    std::filesystem::create_symlink(outside.path(), dir.path() / "away");
    std::filesystem::create_symlink(outside.path() / "secret.json", dir.path() / "l" / "secret.json");

    dir.write("S.json", R"({"scene": "S", "include": ["alias.json"]})");
    Engine engine;
    EXPECT_EQ(loadError(dir, engine), "(no error)") << "a link that stays inside is followed";
    EXPECT_TRUE(engine.world().find("/Inside"));

    for (const char* include : {"away/secret.json", "l/secret.json"}) {
        dir.write("S.json", std::string(R"({"scene": "S", "include": [")") + include + "\"]}");
        const std::string error = loadError(dir);
        EXPECT_THAT(error,
                    HasSubstr((dir.path() / include).string() + ": the file leads out of the scenes folder"))
            << include;
    }
    // The top file itself.
    std::filesystem::remove(dir.path() / "S.json");
    std::filesystem::create_symlink(outside.path() / "secret.json", dir.path() / "S.json");
    EXPECT_THAT(loadError(dir), HasSubstr("leads out of the scenes folder"));
}

TEST(SceneLimitsTest, FilesThatAreNotPlainJsonTextAreRefusedNamingTheFault) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"duplicate key",
         R"({"scene": "S", "objects": [{"name": "A", "tag": "x", "name": "B"}]})",
         {"S.json (at /objects/0): the key \"name\" appears twice"}},
        {"duplicate top key",
         R"({"scene": "S", "objects": [], "objects": []})",
         {"S.json (at /): the key \"objects\" appears twice"}},
        {"duplicate component field",
         R"({"scene": "S", "objects": [{"components": [{"type": "Text", "text": "a", "text": "b"}]}]})",
         {"(at /objects/0/components/0): the key \"text\" appears twice"}},
        {"NUL byte",
         std::string("{\"scene\": \"S\",\n \"objects\": [\0]}", 30),
         {"S.json:2:14: invalid JSON: a NUL byte"}},
        {"bad UTF-8",
         "{\"scene\": \"S\", \"objects\": [{\"name\": \"\xc0\xaf\"}]}",
         {"S.json:1:38: invalid JSON: invalid UTF-8"}},
        {"number too large",
         R"({"scene": "S", "objects": [{"position": [1e400, 0, 0]}]})",
         {"S.json:1:42: invalid JSON: number overflow"}},
        {"deep nesting",
         "{\"scene\": \"S\", \"objects\": " + std::string(70000, '[') + std::string(70000, ']') + "}",
         {"S.json:1:", "values are nested deeper than 256 levels"}},
        {"control bytes in a key", "{\"scene\": \"S\", \"\\u001b[2J\": 1}", {"unknown key \"\\u001b[2J\""}},
        {"a very long key",
         "{\"scene\": \"S\", \"" + std::string(5000, 'k') + "\": 1}",
         {"unknown key \"kkkk", "k...\""}},
        {"a very long component type",
         "{\"scene\": \"S\", \"objects\": [{\"components\": [{\"type\": \"" + std::string(5000, 'T') +
             "\"}]}]}",
         {"unknown component type \"TTTT", "T...\""}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("S.json", c.text);
        const std::string error = loadError(dir);
        for (const std::string& part : c.parts)
            EXPECT_THAT(error, HasSubstr(part)) << c.what;
        EXPECT_THAT(error, Not(HasSubstr("\x1b"))) << c.what;
        EXPECT_LT(error.size(), 500u) << c.what << ": values are cut";
    }

    TempDir dir;
    dir.write("S.json", "\xEF\xBB\xBF{\"scene\": \"S\", \"objects\": [{\"name\": \"A\"}]}");
    EXPECT_EQ(loadError(dir), "(no error)") << "a byte-order mark is skipped";

    dir.write("S.json", R"({"scene": "S", "objects": [{"name": ")" +
                            std::string(SceneFiles::kMaxSceneBytes / 4, 'x') + "\"}]}");
    EXPECT_THAT(loadError(dir), HasSubstr("S.json: cannot read the file (larger than the limit of 16 MiB)"));

    std::filesystem::remove(dir.path() / "S.json");
    std::filesystem::create_directory(dir.path() / "S.json");
    EXPECT_THAT(loadError(dir), HasSubstr("S.json: cannot read the file (a folder, not a file)"));
}

TEST(SceneLimitsTest, NavigationBoxesBeyondTheMeshLimitsAreRefusedNamingTheObject) {
    struct Case {
        const char* objects;
        const char* error;
    };
    const Case cases[] = {
        {R"({"name": "Ground", "position": [1e7, 0, 0], "components": [{"type": "Walkable", "size": [40, 1, 40]}]})",
         "/Ground: Walkable box reaches 1e+07 m from the origin; a navigation mesh is built within 10000 m"},
        {R"({"name": "Yard", "active": false, "children": [{"name": "Rock", "position": [0, -1e9, 0],
             "components": [{"type": "Obstacle"}]}]})",
         "/Yard/Rock: Obstacle box reaches 1e+09 m from the origin"},
        {R"({"name": "Ground", "scale": [1e6, 1, 1], "components": [{"type": "Walkable", "size": [40, 1, 40]}]})",
         "/Ground: Walkable box reaches 2e+07 m from the origin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        TempDir dir;
        dir.write("S.json", std::string(R"({"scene": "S", "objects": [)") + c.objects + "]}");
        const std::string error = loadError(dir);
        EXPECT_THAT(error, HasSubstr("S.json: "));
        EXPECT_THAT(error, HasSubstr(c.error));
    }
}

TEST(SceneLimitsTest, AnObjectWithAHundredThousandKeysLoads) {
    // Ordered objects must not be searched key by key while they are read or dumped; the time is in bench/.
    std::string parameters;
    for (int i = 0; i < 100000; ++i)
        parameters += (i ? ", \"p" : "\"p") + std::to_string(i) + "\": 0";
    TempDir dir;
    dir.write("S.json", R"({"scene": "S", "objects": [{"name": "A", "components": [
        {"type": "AnimationController", "states": ["Idle"], "parameters": {)" +
                            parameters + "}}]}]}");
    Engine engine;
    ASSERT_EQ(loadError(dir, engine), "(no error)");
    EXPECT_EQ(engine.world().find("/A")->getComponent<AnimationController>()->parameters.size(), 100000u);
    // And written back out in the dump, again without a search per key.
    const Json dumped = objectDump(*engine.world().find("/A"));
    EXPECT_EQ(dumped["components"][0]["parameters"].size(), 100000u);
}

} // namespace
} // namespace paddock
