// Plain decimal numbers, read with from_chars (no locale) after the form is checked.
#include "app/PlainNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace paddock {
namespace {

// Longer than any sensible value; the form check stays cheap whatever is given.
constexpr std::size_t kMaxChars = 40;

// The cast matters: std::isdigit has undefined behaviour for a negative value other than EOF,
// which a plain char above 127 can be.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// Checks the form, then converts, then checks the range, whose two ends are both allowed. Since
// one '-' at most is stripped, "--5" leaves "-5" and is refused.
std::optional<std::int64_t> plainInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || text.size() > kMaxChars || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    std::int64_t value = 0;
    // Twenty nines pass the form check but do not fit an int64, so from_chars reports an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> plainDecimal(std::string_view text, double min, double max) {
    const std::string_view body = text.starts_with('-') ? text.substr(1) : text;
    const auto points = std::count(body.begin(), body.end(), '.');
    const auto digits = std::count_if(body.begin(), body.end(), isDigit);
    // The counts must add up to the whole body: "1.5" gives 1 + 2 = 3 and passes, "1e5" gives 2 of
    // 3 and fails, "." has no digit.
    if (text.size() > kMaxChars || points > 1 || digits == 0 ||
        static_cast<std::size_t>(points + digits) != body.size())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max))
        return std::nullopt;
    return value;
}

} // namespace paddock
