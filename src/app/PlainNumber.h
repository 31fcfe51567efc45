// Numbers as the command line and input scripts take them: plain decimal only (no exponent, hex, sign
// "+", inf or nan), within a range the caller gives, so that no value runs a game without end.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace paddock {

// "-12", "7": digits with an optional leading '-'.
std::optional<std::int64_t> plainInteger(std::string_view text, std::int64_t min, std::int64_t max);
// "0.5", "-3", ".25", "2.": an optional '-', digits with at most one decimal point.
std::optional<double> plainDecimal(std::string_view text, double min, double max);

} // namespace paddock
