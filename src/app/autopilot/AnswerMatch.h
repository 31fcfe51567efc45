// Answering a picture quiz: a picture is on show (a shape on the board) beside a row of answer buttons,
// and the answer is the one button whose label names what the picture shows ("Circle" for the circle
// picture) or, among buttons each drawn in a colour of its own, the one drawn in the picture's colour.
#pragma once

#include "app/autopilot/Sight.h"

namespace paddock {

// Fewest shown answer buttons in a row for it to count as a quiz's answers.
inline constexpr std::size_t kLeastAnswers = 3;

// The one pressable answer that matches a picture on show, or nullptr when none or several match.
const SeenButton* matchingAnswer(const Sight& sight);

} // namespace paddock
