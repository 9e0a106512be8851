// Entry texts for the number fuzzer to start from: what a user can type or get shown, and
// decimal numbers next to the edges where reading goes wrong if it goes wrong anywhere (halfway
// between two single-precision values, the largest finite one and the first that overflows,
// the subnormals, the edges of double precision). Random bytes almost never hit these, since
// each takes a long exact digit string.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace zivra::fuzz {

using Rng = std::minstd_rand;

// A text as the keys make it: digits and a comma, at most ten characters, or a shown result
// with a comma added or characters deleted from its end.
std::string typedEntry(Rng& rng);

// A decimal number near a rounding or range edge, in any of the forms the reader takes
// ("," or "." as the point, "e" or "E", with or without an exponent's sign or leading zeros),
// sometimes followed by what a number cannot continue with.
std::string edgeNumber(Rng& rng);

// One of the two, or a short piece of a number (a sign, digits, a point, an exponent) to
// splice into a text.
std::string entryPiece(Rng& rng);

}  // namespace zivra::fuzz
