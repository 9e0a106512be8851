// The number text letter for letter against the C library's %.*G, which rounds the exact
// binary value correctly: at every decimal order of magnitude, where the layout changes from
// one form to the next, with separators of one, two and more bytes than any locale's. The
// every-float check (tests/every_float) compares every value of its sample, and all 2^32 with
// --all, against an exact rounding of its own; this test is the second, independent oracle
// for the forms and the separators, fast enough for the inner loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/NumberText.h"

namespace zivra {
namespace {

// %.*G's text at the displays' precision, with the separator in place of the point.
std::string printfText(float value, const std::string& separator) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*G", kSignificantDigits, static_cast<double>(value));
  std::string text(buf);
  if (const std::size_t p = text.find('.'); p != std::string::npos) text.replace(p, 1, separator);
  return text == "-0" ? "0" : text;
}

// A separator longer than any locale's takes a way of its own through the layout.
constexpr const char* kSeparators[] = {",", "٫", "<separator>"};

// The floats on both sides of each power of ten, and of each 7-digit rounding edge 9.9999995
// times it, switch between positional form, padding zeros and exponent form.
TEST(NumberTextAsPrintf, EveryOrderOfMagnitude) {
  for (int e = -45; e <= 38; ++e) {
    for (double edge : {1.0, 9.9999995, 5.0, 1.0000005}) {
      const float near = static_cast<float>(edge * std::pow(10.0, e));
      float x = near;
      for (int step = 0; step < 8; ++step) x = std::nextafter(x, 0.0f);
      for (int step = 0; step < 16; ++step, x = std::nextafter(x, INFINITY)) {
        if (!std::isfinite(x)) break;
        for (float v : {x, -x}) {
          for (const char* separator : kSeparators) {
            ASSERT_EQ(numberText(v, separator), printfText(v, separator))
                << std::hexfloat << v << " " << separator;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zivra
