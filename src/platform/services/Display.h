// Screen orientation of the device.
#pragma once

#include "platform/core/EnumNames.h"

namespace paddock {

// Keeps the orientation as a plain value, LandscapeLeft until set; setting it only stores it for
// later reads.
PADDOCK_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)

class Display {
public:
    ScreenOrientation orientation() const { return orientation_; }
    void setOrientation(ScreenOrientation o) { orientation_ = o; }

private:
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
};

} // namespace paddock
