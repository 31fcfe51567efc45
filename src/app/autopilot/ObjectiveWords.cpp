// Splitting names and objective texts into words and matching them.
#include "app/autopilot/ObjectiveWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace paddock {
namespace {

constexpr std::size_t kShortest = 3; // shorter words name nothing

// Words of an objective that tell how or how often rather than what.
constexpr std::array<std::string_view, 24> kCommon = {
    "the", "and",   "then",  "with", "from",  "for",  "her", "his", "you", "your", "every", "each",
    "all", "twice", "first", "five", "times", "into", "out", "off", "two", "its",  "their", "them"};

bool common(const std::string& w) {
    return std::find(kCommon.begin(), kCommon.end(), w) != kCommon.end();
}

// `word` of an objective names `name` word: the same, or its plural.
bool sameKind(const std::string& word, const std::string& name) {
    // Checks the name's side, as the objective's words were filtered by length already: without it
    // the word "cps" would match a name "cp" through the plural ending.
    if (name.size() < kShortest) return false;
    if (word == name) return true;
    // The ending is added to the name only, so "spots" in the objective finds "spot", but "spot"
    // does not find a thing named "spots".
    for (const char* ending : {"s", "es"})
        if (word == name + ending) return true;
    return false;
}

} // namespace

std::vector<std::string> nameWords(const std::string& name) {
    std::vector<std::string> out;
    std::string word;
    char before = ' ';
    for (const char c : name) {
        // The character tests of the C library need a value in the unsigned char range; a plain
        // char may be negative for letters outside ASCII.
        const auto u = static_cast<unsigned char>(c);
        const auto b = static_cast<unsigned char>(before);
        // A run of capitals does not split, so "NPCLion" comes out as the one word "npclion".
        const bool split = !std::isalnum(u) || (std::isupper(u) && std::islower(b)) ||
                           (std::isdigit(u) != 0) != (std::isdigit(b) != 0);
        if (split && !word.empty()) out.push_back(std::exchange(word, {}));
        if (std::isalnum(u)) word += static_cast<char>(std::tolower(u));
        before = c;
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

// Keeps the words in the order shown, and a word's index is the place the other methods report.
// "Kick the lion twice, then leave by the gate" leaves kick, lion, leave, gate, so the lion has
// place 1 and the gate 3.
ObjectiveWords::ObjectiveWords(const Sight& sight) {
    for (const std::string& text : sight.choices)
        for (std::string& w : nameWords(text))
            if (w.size() >= kShortest && !common(w) && !std::isdigit(static_cast<unsigned char>(w[0])))
                words_.push_back(std::move(w));
}

int ObjectiveWords::placeOfName(const std::string& name) const {
    int best = -1;
    for (const std::string& n : nameWords(name))
        for (std::size_t i = 0; i < words_.size(); ++i)
            if (sameKind(words_[i], n) && (best < 0 || static_cast<int>(i) < best))
                best = static_cast<int>(i);
    return best;
}

// The earliest place among the three names wins: with lion at 1 and gate at 3, a "Lion" under a
// parent "Gate" gets 1. The -1 of a name without a match must not enter the comparison, or it
// would pass for the earliest.
int ObjectiveWords::placeOf(const SeenObject& o) const {
    int best = -1;
    for (const std::string* name : {&o.name, &o.parentName, &o.tag})
        if (const int place = placeOfName(*name); place >= 0 && (best < 0 || place < best)) best = place;
    return best;
}

bool ObjectiveWords::names(const std::string& label) const {
    return placeOfName(label) >= 0;
}

} // namespace paddock
