#include "app/KeyAvailability.h"

#include <optional>

#include "app/KeyTable.h"
#include "app/frmZivraDef.h"

namespace zivra {
namespace {

// The states of keys 0 to 15 after one kind of key: digits, comma, operators, "=".
struct Row {
  bool digits, comma, operators, equals;
};

}  // namespace

void AktiveraKnappar(Platform& platform, const CalculatorState& state, int index) {
  const std::string& entry = state.Inmatning;
  const bool hasComma = entry.find(',') != std::string::npos;
  std::optional<Row> row;
  if (index >= 0 && index <= kKeyComma) {
    row = Row{true, !hasComma, true, true};
  } else if ((index >= kKeyAdd && index <= kKeyDivide) || index == kKeyClear) {
    // The next entry must begin with a digit.
    row = Row{true, false, false, false};
  } else if (index == kKeyEquals) {
    row = Row{true, true, true, false};
  } else if (index == kKeyBackspace) {
    row = Row{true, !entry.empty() && !hasComma, false, !entry.empty()};
  }
  if (row) {
    for (int i = 0; i <= 9; ++i) platform.setEnabled(key(i), row->digits);
    platform.setEnabled(key(kKeyComma), row->comma);
    for (int i = kKeyAdd; i <= kKeyDivide; ++i) platform.setEnabled(key(i), row->operators);
    platform.setEnabled(key(kKeyEquals), row->equals);
  }
  // No backspace over a shown result.
  platform.setEnabled(key(kKeyBackspace), !entry.empty() && !state.NyInmatning);
}

}  // namespace zivra
