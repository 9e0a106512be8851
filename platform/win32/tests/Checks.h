// What the Windows backend's check programs share: a failed check printed and counted, and a
// small form whose Load handler runs a check and then closes the form again.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "platform/win32/Win32Platform.h"

namespace zivra::win32test {

inline int failures = 0;

inline void check(bool ok, const char* what, const std::string& detail = {}) {
  if (ok) return;
  ++failures;
  std::printf("FAILED: %s %s\n", what, detail.c_str());
}

// The program's last line and exit status: 0 when every check passed.
inline int finish(const char* program) {
  std::printf("%s: %s\n", program, failures == 0 ? "all checks passed" : "checks failed");
  return failures == 0 ? 0 : 1;
}

// Runs form `def`; its Load handler runs `body` and then unloads the form.
inline void runForm(Win32Platform& p, const FormDef& def, const char* what,
                    std::function<void()> body) {
  class CheckForm : public FormEvents {
   public:
    CheckForm(Win32Platform& p, Control form, std::function<void()> body)
        : p_(p), form_(form), body_(std::move(body)) {}
    void Load() override {
      body_();
      loaded = true;
      p_.unload(form_);
    }
    bool loaded = false;

   private:
    Win32Platform& p_;
    Control form_;
    std::function<void()> body_;
  };
  CheckForm events(p, Control{def.name}, std::move(body));
  p.run(def, events);
  check(events.loaded, "the form loaded:", what);
}

}  // namespace zivra::win32test
