// Text from the clipboard as the keys that type it: what a paste hands to the key handler.
#pragma once

#include <string_view>
#include <vector>

namespace zivra {

struct PastedKeys {
  std::vector<int> keys;  // key indices, in the order of the text
  // The text held a character that no key types; the keys stop before it.
  bool stopped = false;
  friend bool operator==(const PastedKeys&, const PastedKeys&) = default;
};

// The keys that type this UTF-8 text, up to its first character that no key types. Digits,
// "," and "." (the comma), the four operators and "=", and the multiplication and division
// signs type keys; blanks of every width are passed over, as in "1 234,5" or "1 234".
PastedKeys pastedKeys(std::string_view utf8);

}  // namespace zivra
