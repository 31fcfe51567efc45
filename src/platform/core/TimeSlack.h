// The one slack every time comparison allows: times are sums of float frame times, so a moment that is
// due ("1 second at 60 fps", a removal after 0.5 s) may read a hair early. Frame times are far longer.
#pragma once

namespace paddock {

inline constexpr double kTimeSlack = 1e-6;

} // namespace paddock
