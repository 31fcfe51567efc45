// Number formatting for the dump.
#include "platform/behaviour/FieldCodec.h"

#include <cstdio>
#include <cstdlib>

namespace paddock {

Json jsonFloat(float value) {
    if (!std::isfinite(value)) return nullptr;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(value));
    const double rounded = std::strtod(buf, nullptr);
    if (rounded == 0.0) return 0.0; // no "-0"
    return rounded;
}

} // namespace paddock
