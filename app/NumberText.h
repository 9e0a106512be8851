// How the displays show a single-precision value: at most kSignificantDigits (seven)
// significant digits, correctly rounded from the value's exact binary value, the locale's
// decimal separator, "-" as the minus sign and no digit grouping.
//
// The form follows C's %.*G with that precision: positional from 0.0001 up to below 10 to
// the power kSignificantDigits (after rounding), exponent form ("E", sign, at least two
// digits) outside that range. So one thirtieth, whose
// nearest single-precision value is 0.033333335..., shows as 0,03333334, and 0.00005 as 5E-05.
#pragma once

#include <string>
#include <string_view>

#include "app/SevenDigits.h"

namespace zivra {

// For a finite value; the calculator never shows any other.
std::string numberText(float value, std::string_view decimalSeparator);

}  // namespace zivra
