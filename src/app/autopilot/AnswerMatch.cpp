// Matching answer buttons to the picture on show by name, then by colour.
#include "app/autopilot/AnswerMatch.h"

#include "app/autopilot/ButtonChoice.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace paddock {
namespace {

constexpr std::size_t kShortestWord = 3;  // shorter label words ("a", "ok") name nothing
constexpr float kSameColour = 0.06f;      // channel difference still seen as one colour
constexpr float kDistinctColours = 0.15f; // least channel difference between colours told apart

float colourDistance(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool namesPicture(const SeenButton& b, const std::vector<std::string>& pictureWords) {
    for (const std::string& w : labelWords(b.label))
        if (w.size() >= kShortestWord &&
            std::find(pictureWords.begin(), pictureWords.end(), w) != pictureWords.end())
            return true;
    return false;
}

// Every two answers drawn in clearly different colours: a row of colour swatches.
bool swatches(const std::vector<const SeenButton*>& row) {
    for (std::size_t i = 0; i < row.size(); ++i)
        for (std::size_t j = i + 1; j < row.size(); ++j)
            if (colourDistance(row[i]->drawn, row[j]->drawn) < kDistinctColours) return false;
    return true;
}

// The one answer of the row that matches the picture, or nullptr.
const SeenButton* answerIn(const std::vector<const SeenButton*>& row, const SeenPicture& picture) {
    const std::vector<std::string> pictureWords = labelWords(picture.sprite);
    const SeenButton* named = nullptr;
    int names = 0;
    for (const SeenButton* b : row)
        if (namesPicture(*b, pictureWords)) named = b, ++names;
    if (names == 1) return named;
    if (names > 1 || !swatches(row)) return nullptr;
    const SeenButton* coloured = nullptr;
    int colours = 0;
    for (const SeenButton* b : row)
        if (colourDistance(b->drawn, picture.color) < kSameColour) coloured = b, ++colours;
    return colours == 1 ? coloured : nullptr;
}

} // namespace

const SeenButton* matchingAnswer(const Sight& sight) {
    // Rows of pressable buttons sharing a panel, in screen order.
    std::vector<std::vector<const SeenButton*>> rows;
    for (const SeenButton& b : sight.buttons) {
        if (!b.usable() || !b.group) continue;
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const auto& r) { return r.front()->group == b.group; });
        if (row == rows.end())
            rows.push_back({&b});
        else
            row->push_back(&b);
    }
    for (const SeenPicture& picture : sight.pictures)
        for (const auto& row : rows)
            if (row.size() >= kLeastAnswers)
                if (const SeenButton* answer = answerIn(row, picture)) return answer;
    return nullptr;
}

} // namespace paddock
