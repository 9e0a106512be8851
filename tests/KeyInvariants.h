// The calculator's invariants after every key, for the random key storms and the key fuzzer:
// one user action (a click or a key-down) is worked on a calculator and the state checked.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "Fixture.h"
#include "app/KeyboardMap.h"

namespace zivra::test {

// One user action, as the replay tool writes it: a click on a key, or a key-down.
struct Action {
  bool keyDown = false;
  int index = 0;  // the clicked key
  int code = 0, shift = 0;

  std::string token() const {
    if (!keyDown) return std::string(kKeys[static_cast<std::size_t>(index)].caption);
    return "k" + std::to_string(code) + (shift != 0 ? "+" + std::to_string(shift) : "");
  }
};

// Everything a key could change, to show that a disabled key changed nothing.
struct Snapshot {
  std::string display, strip, enabled, inmatning, op;
  Colour colour;
  int focus, beeps;
  float summa;
  bool fel, ny;
  bool operator==(const Snapshot&) const = default;

  explicit Snapshot(const Calculator& c)
      : display(c.display()),
        strip(c.strip()),
        enabled(c.enabledKeys()),
        inmatning(c.form.state().Inmatning),
        op(c.form.state().Operator),
        colour(c.displayColour()),
        focus(c.focusedKey()),
        beeps(c.platform.beeps()),
        summa(c.form.state().Summa),
        fel(c.form.state().Fel),
        ny(c.form.state().NyInmatning) {}
};

// Works actions one by one on one calculator and checks the invariants after each.
class KeyInvariants {
 public:
  explicit KeyInvariants(Calculator& calc) : calc_(calc) {}

  // Works the action; the first invariant it broke, or "". Once a key has closed the window
  // (Esc) there is nothing left to check, and closed() tells so.
  std::string step(const Action& a) {
    Calculator& calc = calc_;
    const Snapshot before(calc);
    int target = a.index;  // the key the action works, -1 for none
    if (a.keyDown) {
      const std::optional<KeyPress> press = mapKey(a.code, a.shift);
      target = press && press->kind == KeyPress::Kind::Key ? press->index : -1;
    }
    const bool accepted = target >= 0 && calc.platform.enabled(key(target));
    if (a.keyDown)
      calc.platform.keyToHandler(a.code, a.shift);  // as the replay tool plays it
    else
      calc.platform.click(key(a.index));
    if (closed()) return "";

    // Enter and Space then click the key that holds the focus.
    int worked = accepted ? target : -1;
    const bool clicksFocused = a.keyDown && (a.code == 13 || a.code == 32);
    if (clicksFocused && calc.focusedKey() >= 0) worked = calc.focusedKey();
    const CalculatorState& s = calc.form.state();
    if (worked >= 0) errorState_ = worked >= kKeyAdd && worked <= kKeyEquals && s.Fel;

    if (target >= 0 && !accepted && worked < 0) {
      Snapshot after(calc);
      if (a.keyDown) after.focus = before.focus;  // a key press still moves the focus
      if (!(after == before)) return "a disabled key changed something";
    }
    if (!std::isfinite(s.Summa)) return "Summa is not finite";
    if ((s.NyInmatning || errorState_) && !s.Operator.empty())
      return "Operator is \"" + s.Operator + "\" while a new entry is due";
    if ((calc.displayColour() == kPureRed) != errorState_)
      return errorState_ ? "the error state without the red display"
                         : "a red display outside the error state";
    if (errorState_ && (calc.display() != "Error" || calc.strip() != "Felaktig beräkning"))
      return "the error state without its texts";
    // A typed entry; after "=" the entry is the shown result, up to 13 characters.
    if (!s.NyInmatning && s.Inmatning.size() > 10)
      return "an entry of " + std::to_string(s.Inmatning.size()) + " characters";
    if (!calc.platform.enabled(key(0)) || !calc.platform.enabled(key(kKeyClear)))
      return "\"0\" or \"C\" disabled";
    // Enter and Space click the focused key after the handler has moved the focus, and a key
    // disabled by its own click keeps the focus, as a push button does.
    if (a.keyDown && !clicksFocused &&
        (calc.focusedKey() < 0 || !calc.platform.enabled(key(calc.focusedKey()))))
      return "the focus is not on an enabled key after a key press";
    return "";
  }

  bool closed() const { return !calc_.platform.isLoaded(kFrmZivra); }

 private:
  Calculator& calc_;
  bool errorState_ = false;  // the last accepted key was an operator or "=" that failed
};

}  // namespace zivra::test
