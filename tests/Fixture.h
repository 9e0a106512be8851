// A calculator started over the in-memory window system, worked by key captions.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/KeyTable.h"
#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "platform/memory/MemoryPlatform.h"
#include "tools/replay/KeyScript.h"

namespace zivra::test {

struct Calculator {
  MemoryPlatform platform;
  frmZivra form{platform};

  explicit Calculator(std::string separator = ",") {
    platform.setDecimalSeparator(std::move(separator));
    platform.load(frmZivra::definition(), form);
  }

  // Works a key line as the replay tool reads it: captions and key-downs separated by blanks,
  // "1 2 , 5 + 3 =" or "k49 k107 k50 k13". Stops, as the tool does, once Esc has closed the
  // window. A token that is neither fails the test's setup with an exception.
  void keys(std::string_view line) {
    for (const std::string& token : keyTokens(line)) {
      const std::optional<KeyStep> step = keyStep(token);
      if (!step) throw std::invalid_argument("not a key token: " + token);
      if (!play(platform, *step)) return;
    }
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
