// Which keys may follow the key just handled.
#pragma once

#include "app/Calculator.h"
#include "platform/Platform.h"

namespace zivra {

// Enables and disables the keys for what may follow key `index`. Never touches "C".
void AktiveraKnappar(Platform& platform, const CalculatorState& state, int index);

}  // namespace zivra
