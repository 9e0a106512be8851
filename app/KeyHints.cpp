#include "app/KeyHints.h"

#include <array>
#include <string_view>

#include "app/KeyTable.h"

namespace zivra {
namespace {

// A way to type a key: a main-block key by its place (scan code, 0 for none), with Shift or
// not, and its Swedish label for when the layout's is not known; or a key named the same on
// every layout.
struct Way {
  unsigned scanCode = 0;
  bool shift = false;
  std::string_view swedish;  // the main-block key's label, or the named key
};

struct Hint {
  int index;
  std::array<Way, 3> ways;  // unused ways are empty
};

// The keyboard map's rows, by place: Shift+0 "=", Shift+7 "/", Shift and the key left of Enter
// "*", the keys right of 0 and left of right Shift "+" and "-".
constexpr std::array<Hint, kKeyCount> kHints{{
    {0, {{{0x0B, false, "0"}, {0, false, "numeriska 0"}}}},
    {1, {{{0x02, false, "1"}, {0, false, "numeriska 1"}}}},
    {2, {{{0x03, false, "2"}, {0, false, "numeriska 2"}}}},
    {3, {{{0x04, false, "3"}, {0, false, "numeriska 3"}}}},
    {4, {{{0x05, false, "4"}, {0, false, "numeriska 4"}}}},
    {5, {{{0x06, false, "5"}, {0, false, "numeriska 5"}}}},
    {6, {{{0x07, false, "6"}, {0, false, "numeriska 6"}}}},
    {7, {{{0x08, false, "7"}, {0, false, "numeriska 7"}}}},
    {8, {{{0x09, false, "8"}, {0, false, "numeriska 8"}}}},
    {9, {{{0x0A, false, "9"}, {0, false, "numeriska 9"}}}},
    {kKeyComma, {{{0x33, false, ","}, {0x34, false, "."}, {0, false, "numeriska decimaltecknet"}}}},
    {kKeyAdd, {{{0x0C, false, "+"}, {0, false, "numeriska +"}}}},
    {kKeySubtract, {{{0x35, false, "-"}, {0, false, "numeriska -"}}}},
    {kKeyMultiply, {{{0x2B, true, "'"}, {0, false, "numeriska *"}}}},
    {kKeyDivide, {{{0x08, true, "7"}, {0, false, "numeriska /"}}}},
    {kKeyEquals, {{{0x0B, true, "0"}, {0, false, "Enter"}}}},
    {kKeyClear, {{{0, false, "C"}, {0, false, "Delete"}}}},  // the letter, by meaning
    {kKeyBackspace, {{{0, false, "Backsteg"}}}},
}};

}  // namespace

std::string keyHint(int index, const KeyLabelOf& labelOf) {
  if (index < 0 || index >= kKeyCount) return {};
  std::string hint = "Tangent: ";
  bool first = true;
  for (const Way& way : kHints[static_cast<std::size_t>(index)].ways) {
    if (way.swedish.empty()) continue;
    if (!first) hint += " eller ";
    first = false;
    if (way.shift) hint += "Skift+";
    std::string label = way.scanCode != 0 && labelOf ? labelOf(way.scanCode) : std::string();
    hint += label.empty() ? std::string(way.swedish) : label;
  }
  return hint;
}

}  // namespace zivra
