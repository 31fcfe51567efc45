// The drunk-vision camera image effect, switched on and off.
#pragma once

namespace paddock {

class CameraEffect {
public:
    bool drunk() const { return drunk_; }
    void setDrunk(bool on) { drunk_ = on; }

private:
    bool drunk_ = false;
};

} // namespace paddock
