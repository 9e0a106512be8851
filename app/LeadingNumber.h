// Reads the number a text starts with, "." being the decimal point in every locale: an
// optional sign, digits, an optional "." with more digits, an optional exponent.
#pragma once

#include <optional>
#include <string_view>

namespace zivra {

// The value of the longest leading part of text that forms a decimal number, correctly
// rounded to double; 0 for a text that does not start with one. Empty when that number is too
// large for a double. A value too small for a double reads as 0 (or -0).
std::optional<double> leadingNumber(std::string_view text);

// The leading number rounded to the nearest whole number, halves to even; empty when there
// is no such number in [lo, hi] (or the leading number itself cannot be represented).
std::optional<long long> wholeNumber(std::string_view text, long long lo, long long hi);

}  // namespace zivra
