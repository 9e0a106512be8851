/*
 * Chooses what to announce from the key's role and the error flag, and returns it as a string of
 * its own.
 */
#include "app/Spoken.h"

#include "app/AccessibleNames.h"

namespace zivra {

std::string spokenAfterKey(const KeyDef& key, const CalculatorState& state,
                           std::string_view display, std::string_view strip) {
  const bool evaluates = key.role == KeyRole::Operator || key.role == KeyRole::Equals;
  // Tested ahead of the switch, which would otherwise answer a failed operator with its name.
  if (evaluates && state.Fel) return std::string(strip);
  switch (key.role) {
    case KeyRole::Operator: return std::string(accessibleKeyName(key));
    case KeyRole::Equals: return std::string(strip);
    case KeyRole::Clear: return std::string(kClearedSpeech);
    case KeyRole::Digit:
    case KeyRole::Comma:
    case KeyRole::Backspace: break;
  }
  return std::string(display);
}

}  // namespace zivra
