#include "EntryTexts.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/NumberText.h"

namespace zivra::fuzz {
namespace {

std::uint32_t below(Rng& rng, std::uint32_t n) {
  return static_cast<std::uint32_t>(rng() % n);
}

bool chance(Rng& rng, std::uint32_t oneIn) {
  return below(rng, oneIn) == 0;
}

std::string digits(Rng& rng, std::size_t n) {
  std::string s;
  const std::uint32_t kind = below(rng, 4);
  for (std::size_t i = 0; i < n; ++i)
    s += kind == 0 ? '9' : kind == 1 ? '0' : static_cast<char>('0' + below(rng, 10));
  return s;
}

float anyFiniteFloat(Rng& rng) {
  for (;;) {
    const std::uint32_t bits =
        static_cast<std::uint32_t>(rng()) ^ (static_cast<std::uint32_t>(rng()) << 16);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) return f;
  }
}

double anyFiniteDouble(Rng& rng) {
  for (;;) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = (bits << 16) ^ static_cast<std::uint64_t>(rng());
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d)) return d;
  }
}

// A value at an edge, in long double so that the point halfway between two neighbouring floats
// or doubles is held exactly.
long double edgeValue(Rng& rng) {
  static constexpr float kFloatEdges[] = {FLT_MAX, FLT_MIN,    FLT_TRUE_MIN, 1e7f,
                                          1e-4f,   0.1f,       16777216.0f,  1.0f,
                                          0.0f,    9999999.0f, 1e-5f};
  static constexpr double kDoubleEdges[] = {DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 1e300, 1e-300};
  const std::uint32_t kind = below(rng, 4);
  long double at, next;
  if (kind < 2) {
    const float f =
        kind == 0 ? anyFiniteFloat(rng) : kFloatEdges[below(rng, std::size(kFloatEdges))];
    at = f;
    // Beyond the largest float, the next value is where overflow begins.
    next = f == FLT_MAX ? std::ldexp(1.0L, 128) : std::nextafter(f, INFINITY);
  } else {
    const double d =
        kind == 2 ? anyFiniteDouble(rng) : kDoubleEdges[below(rng, std::size(kDoubleEdges))];
    at = d;
    next = d == DBL_MAX ? std::ldexp(1.0L, 1024) : std::nextafter(d, static_cast<double>(INFINITY));
  }
  switch (below(rng, 3)) {
    case 0: return at;
    case 1: return next;
    default: return (at + next) / 2;
  }
}

// Adds or takes one unit of the last digit, for a number just beside the edge.
void nudge(std::string& s, std::size_t digitsEnd) {
  if (digitsEnd == 0) return;
  char& last = s[digitsEnd - 1];
  if (last >= '1' && last <= '8') last = static_cast<char>(last + (last % 2 ? 1 : -1));
}

}  // namespace

std::string typedEntry(Rng& rng) {
  if (chance(rng, 2)) {
    std::string s;
    const std::size_t n = 1 + below(rng, 10);
    for (std::size_t i = 0; i < n; ++i)
      s += chance(rng, 6) && i < 9 ? ',' : static_cast<char>('0' + below(rng, 10));
    return s;
  }
  // A shown result, then Backspace or "," pressed after it.
  std::string s = numberText(anyFiniteFloat(rng), ",");
  for (std::uint32_t edits = below(rng, 4); edits > 0; --edits) {
    if (chance(rng, 2))
      s += ',';
    else if (!s.empty())
      s.pop_back();
  }
  return s;
}

std::string edgeNumber(Rng& rng) {
  const long double v = edgeValue(rng);
  // Up to 120 digits after the point write the halfway points between subnormal floats
  // exactly; a few digits give the short forms.
  const int precision =
      chance(rng, 2) ? static_cast<int>(below(rng, 121)) : static_cast<int>(below(rng, 12));
  char buf[512];
  const bool positional = std::fabs(v) > 1e-30L && std::fabs(v) < 1e30L && chance(rng, 3);
  std::snprintf(buf, sizeof buf, positional ? "%.*Lf" : "%.*Le", precision, v);
  std::string s = buf;
  std::size_t e = s.find('e');
  if (chance(rng, 3)) nudge(s, e == std::string::npos ? s.size() : e);
  if (e != std::string::npos) {
    // The exponent as printed is "e+NN"; the reader also takes "E", no sign, no or more zeros.
    if (chance(rng, 2)) s[e] = 'E';
    std::string exp = s.substr(e + 1);
    if (exp[0] == '+' && chance(rng, 2)) exp.erase(0, 1);
    const std::size_t firstDigit = exp[0] == '+' || exp[0] == '-' ? 1 : 0;
    if (chance(rng, 2)) {
      while (exp.size() > firstDigit + 1 && exp[firstDigit] == '0') exp.erase(firstDigit, 1);
    } else if (chance(rng, 4)) {
      exp.insert(firstDigit, std::string(1 + below(rng, 30), '0'));
    }
    s = s.substr(0, e + 1) + exp;
  }
  if (const std::size_t p = s.find('.'); p != std::string::npos && chance(rng, 2)) s[p] = ',';
  if (s.rfind("0.", 0) == 0 || s.rfind("0,", 0) == 0)
    if (chance(rng, 3)) s.erase(0, 1);
  if (s[0] != '-' && chance(rng, 6)) s.insert(0, "+");
  static constexpr std::string_view kTails[] = {"E", "e+", "E-",   ",", ",5",  ".5",
                                                "x", " 1", "\x80", "-", "E+5,"};
  if (chance(rng, 4)) s += kTails[below(rng, std::size(kTails))];
  return s;
}

std::string entryPiece(Rng& rng) {
  static constexpr std::string_view kPieces[] = {
      "-", "+", ",", ".", "E", "e-", "E+", "E+38", "E-45", "E-46", "E308", "E-324", "E99999999999"};
  switch (below(rng, 4)) {
    case 0: return typedEntry(rng);
    case 1: return edgeNumber(rng);
    case 2: return digits(rng, 1 + below(rng, 30));
    default: return std::string(kPieces[below(rng, std::size(kPieces))]);
  }
}

}  // namespace zivra::fuzz
