// What a screen reader is told after a key: the words that the displays alone would not give
// a listener (an emptied display after an operator or "C" says nothing, and the reason for an
// "Error" stands in the strip).
#pragma once

#include <string>
#include <string_view>

#include "app/Calculator.h"
#include "app/KeyTable.h"

namespace zivra {

// Said after "C", which empties both displays.
inline constexpr std::string_view kClearedSpeech = "rensat";

// After an accepted key, with the state and the displays as that key left them: the entry
// after a digit, comma or backspace; the operator's name; the strip's text after "=" (the
// calculation with its result) or after a failed evaluation (the reason); the word for "C".
std::string spokenAfterKey(const KeyDef& key, const CalculatorState& state,
                           std::string_view display, std::string_view strip);

}  // namespace zivra
