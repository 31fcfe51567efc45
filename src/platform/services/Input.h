// Keys released or held this frame, movement axes, and the option that turns touches into mouse events.
// A front end (window or input script) feeds it before each frame.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace paddock {

class Input {
public:
    static bool isKnownKey(std::string_view key);
    static bool isKnownAxis(std::string_view axis);

    bool getKey(std::string_view key) const { return held_.contains(std::string(key)); }
    bool getKeyDown(std::string_view key) const { return pressed_.contains(std::string(key)); }
    bool getKeyUp(std::string_view key) const { return released_.contains(std::string(key)); }
    float getAxis(std::string_view axis) const;

    bool touchesAsMouse() const { return touchesAsMouse_; }
    void setTouchesAsMouse(bool on) { touchesAsMouse_ = on; }

    void keyDown(const std::string& key);
    void keyUp(const std::string& key);
    void setAxis(const std::string& axis, float value) { axes_[axis] = value; }
    // After a frame: this frame's presses and releases are over.
    void endFrame();

private:
    std::set<std::string, std::less<>> held_, pressed_, released_;
    std::map<std::string, float, std::less<>> axes_;
    bool touchesAsMouse_ = false;
};

} // namespace paddock
