// Button priorities by label words.
#include "app/autopilot/ButtonChoice.h"

#include "app/autopilot/AnswerMatch.h"

#include <cctype>
#include <utility>
#include <vector>

namespace paddock {
namespace {

// The words of a label in lower case, split at spaces, signs and a capital after a small letter:
// "StartOK" is "start ok", "Rate us" is "rate us".
std::vector<std::string> words(const std::string& label) {
    std::vector<std::string> out;
    std::string word;
    char before = ' ';
    for (const char c : label) {
        const auto u = static_cast<unsigned char>(c);
        const bool split =
            !std::isalnum(u) || (std::isupper(u) && std::islower(static_cast<unsigned char>(before)));
        if (split && !word.empty()) out.push_back(std::exchange(word, {}));
        if (std::isalnum(u)) word += static_cast<char>(std::tolower(u));
        before = c;
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

bool holdsAny(const std::string& label, std::initializer_list<const char*> list) {
    for (const std::string& w : words(label))
        for (const char* l : list)
            if (w == l) return true;
    return false;
}

// Buttons a player uses to leave, stop, pay or advertise, or that the needs and steering handle.
bool avoided(const std::string& label) {
    for (const char* exact : {"<", "Home", "DrinkButton", "EatButton"})
        if (label == exact) return true;
    return holdsAny(label, {"pause", "menu", "exit", "rate", "share", "fail", "skip", "later", "close",
                            "sprint", "retry", "buy", "back", "no", "yes"});
}

bool waysOn(const std::string& label) {
    return holdsAny(label, {"start", "ok", "next", "play", "ready", "action", "continue", "resume"});
}

} // namespace

std::vector<std::string> labelWords(const std::string& label) {
    return words(label);
}

bool avoidedLabel(const std::string& label) {
    return avoided(label);
}

ScreenState screenState(const Sight& sight) {
    bool next = false, retry = false, resume = false;
    for (const SeenButton& b : sight.buttons) {
        if (!b.pressable) continue;
        next = next || holdsAny(b.label, {"next"});
        retry = retry || holdsAny(b.label, {"retry"});
        resume = resume || holdsAny(b.label, {"resume"});
    }
    if (next) return ScreenState::Won;
    if (resume) return ScreenState::Paused;
    if (retry) return ScreenState::Failed;
    return ScreenState::Playing;
}

int levelOfLabel(const std::string& label) {
    int n = 0;
    std::size_t i = 0;
    while (i < label.size() && std::isdigit(static_cast<unsigned char>(label[i])))
        n = n * 10 + (label[i++] - '0');
    return i > 0 && i < label.size() && label[i] == '.' ? n : 0;
}

const SeenButton* ButtonChoice::pick(const Sight& sight, const std::set<int>& won, bool unknownToo) {
    const SeenButton* level = nullptr;
    const SeenButton* lit = nullptr;
    const SeenButton* unknown = nullptr;
    const SeenButton* answer = matchingAnswer(sight);
    for (const SeenButton& b : sight.buttons) {
        if (!b.pressable) continue;
        if (const int n = levelOfLabel(b.label)) {
            if (!won.contains(n) && (!level || n < levelOfLabel(level->label))) level = &b;
            continue;
        }
        if (avoided(b.label)) continue;
        if (waysOn(b.label)) return &b;
        if (b.lit && !lit) lit = &b;
        if (!unknown || presses_[b.label] < presses_[unknown->label]) unknown = &b;
    }
    if (level) return level;
    if (answer) return answer;
    if (lit) return lit;
    return unknownToo ? unknown : nullptr;
}

} // namespace paddock
