// Button priorities by label words.
#include "app/autopilot/ButtonChoice.h"

#include "app/autopilot/AnswerMatch.h"
#include "app/autopilot/ObjectiveWords.h"

#include <cctype>
#include <utility>
#include <vector>

namespace paddock {
namespace {

bool holdsAny(const std::string& label, std::initializer_list<const char*> list) {
    // Whole words are compared, not substrings, so "no" does not match "Now"; the lists must be in
    // lower case, as the split words are.
    for (const std::string& w : nameWords(label))
        for (const char* l : list)
            if (w == l) return true;
    return false;
}

// Buttons a player uses to leave, stop, pay or advertise, or that the needs and steering handle.
bool avoided(const std::string& label) {
    // These match the entire label with its case, so "Home run" gets past this check.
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
    return nameWords(label);
}

bool avoidedLabel(const std::string& label) {
    return avoided(label);
}

ScreenState screenState(const Sight& sight) {
    bool next = false, retry = false, resume = false;
    for (const SeenButton& b : sight.buttons) {
        if (!b.usable()) continue;
        next = next || holdsAny(b.label, {"next"});
        retry = retry || holdsAny(b.label, {"retry"});
        resume = resume || holdsAny(b.label, {"resume"});
    }
    // The order settles screens that offer several of these: Resume beside Retry is a pause, and
    // only Retry without Resume or Next is a failure.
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
    // Digits count only with a dot right after them: "12. Trot" gives 12, while "12" and "12
    // apples" give 0.
    return i > 0 && i < label.size() && label[i] == '.' ? n : 0;
}

namespace {

// A question on show ("Which shape is this?"): its answers are not to be guessed at.
bool asksAQuestion(const Sight& sight) {
    // Trailing spaces are skipped, and an empty or blank text is no question.
    for (const std::string& t : sight.texts)
        if (const auto end = t.find_last_not_of(' '); end != std::string::npos && t[end] == '?') return true;
    return false;
}

} // namespace

const SeenButton* ButtonChoice::pick(const Sight& sight, const std::set<int>& won, bool unknownToo,
                                     const ButtonEffects& effects) {
    const SeenButton* level = nullptr;
    const SeenButton* filling = nullptr;
    const SeenButton* lit = nullptr;
    const SeenButton* unknown = nullptr;
    const SeenButton* answer = matchingAnswer(sight);
    for (const SeenButton& b : sight.buttons) {
        if (!b.usable()) continue;
        // A level label ends here even when its level is won, so it can't come back below as an
        // unknown button.
        if (const int n = levelOfLabel(b.label)) {
            if (!won.contains(n) && (!level || n < levelOfLabel(level->label))) level = &b;
            continue;
        }
        // Avoided words are tested before the ways on, so "Skip next" is refused although it holds
        // "next".
        if (avoided(b.label) || effects.spent(b.label, sight)) continue;
        // A way on returns at once, ahead of any level or answer already found; the other kinds
        // wait for the full pass to be ranked.
        if (waysOn(b.label)) return &b;
        if (effects.fills(b.label, sight) && !filling) filling = &b;
        if (b.lit && !lit) lit = &b;
        // The strict comparison keeps the earlier button on a tie: press counts of 2, 1, 1 choose
        // the second.
        if (!unknown || presses_[b.label] < presses_[unknown->label]) unknown = &b;
    }
    if (level) return level;
    if (answer) return answer;
    if (filling) return filling;
    if (lit) return lit;
    // A question blocks only this last guess; a matched answer, a filling button or a lit one has
    // already been returned.
    return unknownToo && !asksAQuestion(sight) ? unknown : nullptr;
}

} // namespace paddock
