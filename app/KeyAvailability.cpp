#include "app/KeyAvailability.h"

#include <optional>

#include "app/KeyTable.h"
#include "app/frmZivraDef.h"

namespace zivra {
namespace {

// The states of the keys other than "C" and "<" after one kind of key, by role.
struct Row {
  bool digits, comma, operators, equals;

  bool forRole(KeyRole role) const {
    switch (role) {
      case KeyRole::Digit: return digits;
      case KeyRole::Comma: return comma;
      case KeyRole::Operator: return operators;
      case KeyRole::Equals: return equals;
      case KeyRole::Clear:
      case KeyRole::Backspace: break;
    }
    return false;
  }
};

std::optional<Row> rowAfter(KeyRole role, const std::string& entry) {
  const bool hasComma = entry.find(',') != std::string::npos;
  switch (role) {
    case KeyRole::Digit:
    case KeyRole::Comma: return Row{true, !hasComma, true, true};
    // Only a digit may start what is typed next.
    case KeyRole::Operator:
    case KeyRole::Clear: return Row{true, false, false, false};
    case KeyRole::Equals: return Row{true, true, true, false};
    case KeyRole::Backspace: return Row{true, !entry.empty() && !hasComma, false, !entry.empty()};
  }
  return std::nullopt;
}

}  // namespace

void AktiveraKnappar(Platform& platform, const CalculatorState& state, int index) {
  const std::string& entry = state.Inmatning;
  const KeyDef* pressed = keyDef(index);
  if (const std::optional<Row> row = pressed ? rowAfter(pressed->role, entry) : std::nullopt) {
    for (const KeyDef& k : kKeys) {
      if (k.role == KeyRole::Clear || k.role == KeyRole::Backspace) continue;
      platform.setEnabled(key(k.index), row->forRole(k.role));
    }
  }
  // No backspace over a shown result.
  platform.setEnabled(key(kKeyBackspace), !entry.empty() && !state.NyInmatning);
}

}  // namespace zivra
