// Test support for whole-scene runs of the props: plays a level of the shipped "main_scene" through the
// real executable at the frame-rate table's current rate (60 outside the table) with an input script whose
// stamps are seconds, and reads the props out of the dump.
#pragma once

#include "platform/core/Math.h"
#include "support/FrameRates.h"
#include "support/Harness.h"

#include <string>
#include <vector>

namespace paddock::test {

class PropsRun {
public:
    PropsRun(int level, const std::string& script, double seconds);

    bool ok() const { return result_.exitCode == 0 && result_.dump.is_object(); }
    const std::string& problems() const { return result_.errors; }
    const Json& dump() const { return result_.dump; }

    bool exists(const std::string& path) const { return result_.object(path) != nullptr; }
    bool active(const std::string& path) const;
    Vec3 position(const std::string& path) const;
    Quat rotation(const std::string& path) const;
    Json field(const std::string& path, const std::string& type, const std::string& name) const;
    // The values an animation controller's int parameter was set to, repeats of one value counted once.
    std::vector<int> intSettings(const std::string& path, const std::string& parameter) const;
    long count(const std::string& line) const;
    int frames() const { return result_.dump["frame"].get<int>(); }

private:
    RunResult result_;
};

} // namespace paddock::test
