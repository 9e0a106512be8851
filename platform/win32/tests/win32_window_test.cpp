// Checks of the Windows backend on real windows: run under Wine on a virtual display by
// tools/windows-check.sh. Each check builds a small form, looks at its windows from its Load
// handler (or once it is shown) and closes it again. Prints each failed check and ends with a
// non-zero status when any failed.
#include <cstdio>
#include <functional>
#include <string>

#include "platform/ColourCheck.h"
#include "platform/win32/Win32Platform.h"
#include "tests/ColourValues.h"

namespace {

int failures = 0;

void check(bool ok, const char* what, const std::string& detail = {}) {
  if (ok) return;
  ++failures;
  std::printf("FAILED: %s %s\n", what, detail.c_str());
}

constexpr zivra::Control kForm{"frmTest"};
constexpr zivra::Control kKey{"cmdKey"};

constexpr zivra::ControlDef kControls[] = {
    {.kind = zivra::ControlKind::PushButton, .name = "cmdKey", .width = 495, .height = 495}};

// A form whose Load handler runs a check and then closes it.
class CheckForm : public zivra::FormEvents {
 public:
  CheckForm(zivra::Win32Platform& p, std::function<void()> body) : p_(p), body_(std::move(body)) {}
  void Load() override {
    body_();
    loaded = true;
    p_.unload(kForm);
  }
  bool loaded = false;

 private:
  zivra::Win32Platform& p_;
  std::function<void()> body_;
};

void runForm(zivra::Win32Platform& p, const char* what, std::function<void()> body) {
  const zivra::FormDef def{
      .name = kForm.name, .clientWidth = 1200, .clientHeight = 900, .controls = kControls};
  CheckForm events(p, std::move(body));
  p.run(def, events);
  check(events.loaded, "the form loaded:", what);
}

// The window system takes RGB values and references to its colour table and refuses every
// other value, leaving the colour as it was.
void colours(zivra::Win32Platform& p) {
  runForm(p, "colours", [&] {
    for (const zivra::test::ColourValue& row : zivra::test::kColourValues) {
      for (zivra::Control c : {kForm, kKey}) {
        const zivra::Colour before = zivra::rgb(10, 120, 200);
        p.setBackColor(c, before);
        bool refused = false;
        try {
          p.setBackColor(c, row.value);
        } catch (const zivra::PlatformError& e) {
          refused = e.number() == zivra::kInvalidPropertyValue;
        }
        check(refused == !row.accepted,
              row.accepted ? "colour taken:" : "colour refused:", row.name);
        check(p.backColor(c) == (row.accepted ? row.value : before), "colour kept:", row.name);
      }
    }
  });
}

}  // namespace

int main() {
  zivra::Win32Platform platform{"Zivra"};
  colours(platform);
  std::printf("win32 windows: %s\n", failures == 0 ? "all checks passed" : "checks failed");
  return failures == 0 ? 0 : 1;
}
