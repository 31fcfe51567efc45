// Test support: an engine built in-process with objects the test makes by hand, a log its test behaviours
// write to, and frames of a fixed length. The log is declared first, so it outlives the engine and shows
// what goes with the engine too.
#pragma once

#include "platform/Engine.h"

#include <string>
#include <vector>

namespace paddock::test {

using Lines = std::vector<std::string>;

struct EngineFixture {
    Lines log;
    Engine engine;

    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            engine.frame(dt);
    }
};

} // namespace paddock::test
