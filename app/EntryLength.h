// The entry's length in characters. The entry is UTF-8: after "=" it holds the shown result,
// whose decimal separator is the locale's and may take more than one byte (U+066B, the Arabic
// decimal separator of Persian and Pashto locales, takes two), while the length rules of the
// keys count what the user sees.
#pragma once

#include <cstddef>
#include <string_view>

namespace zivra {

// The number of characters in `text`: every byte that does not continue a UTF-8 sequence.
constexpr std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace zivra
