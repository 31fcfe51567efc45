// The state dump of a large store: written in time linear in its size (the time is in bench/).
#include "app/StateDump.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace paddock {
namespace {

TEST(StateDumpTest, AStoreOfAQuarterMillionKeysIsDumpedWholeAndInOrder) {
    constexpr int kKeys = 250000;
    Engine engine;
    for (int i = 0; i < kKeys; ++i)
        engine.store().setInt("key" + std::to_string(i), i);
    const auto dump = stateDump(engine);
    ASSERT_EQ(dump["store"].size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(dump["store"].begin().key(), "key0");
    EXPECT_EQ(dump["store"]["key99999"], 99999);
}

} // namespace
} // namespace paddock
