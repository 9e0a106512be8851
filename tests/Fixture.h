// A calculator started over the in-memory window system, worked by key captions.
#pragma once

#include <sstream>
#include <string>

#include "app/KeyTable.h"
#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "platform/memory/MemoryPlatform.h"

namespace zivra::test {

struct Calculator {
  MemoryPlatform platform;
  frmZivra form{platform};

  explicit Calculator(std::string separator = ",") {
    platform.setDecimalSeparator(std::move(separator));
    platform.load(frmZivra::definition(), form);
  }

  // Clicks the keys named by their captions, separated by blanks; a token of several
  // characters (other than a caption) is typed character by character: "12,5 + 3 =".
  void keys(const std::string& sequence) {
    std::istringstream in(sequence);
    std::string token;
    while (in >> token) {
      for (char c : token) platform.click(key(indexOf(std::string(1, c))));
    }
  }

  static int indexOf(const std::string& caption) {
    for (const KeyDef& k : kKeys)
      if (k.caption == caption) return k.index;
    throw std::invalid_argument("no key " + caption);
  }

  std::string display() const { return platform.text(kTxtZivra); }
  std::string strip() const { return platform.text(kTxtResultat); }
  Colour displayColour() const { return platform.backColor(kTxtZivra); }
  // "1" or "0" for keys 0 to 17.
  std::string enabledKeys() const {
    std::string s;
    for (int i = 0; i < kKeyCount; ++i) s += platform.enabled(key(i)) ? '1' : '0';
    return s;
  }
  int focusedKey() const {
    auto f = platform.focus();
    return f && f->name == kComSiffra ? f->index : -1;
  }
};

}  // namespace zivra::test
