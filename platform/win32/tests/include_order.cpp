// Compiles the shared interface after <windows.h>: none of its names may clash with the window
// system's macros, whatever the order of the includes.
#include <windows.h>
// clang-format off
#include "platform/Keyboard.h"
#include "platform/Platform.h"
#include "platform/form/FormModel.h"
#include "app/frmZivra.h"
#include "app/appearance/Colours.h"
#include "app/appearance/Layout.h"
#include "app/KeyboardMap.h"
// clang-format on

namespace zivra {

static_assert(vk::kReturn == VK_RETURN && vk::kEscape == VK_ESCAPE && vk::kDivide == VK_DIVIDE);
static_assert(vk::kBack == VK_BACK && vk::kDelete == VK_DELETE && vk::kSpace == VK_SPACE);
static_assert(vk::kNumpad0 == VK_NUMPAD0 && vk::kNumpad9 == VK_NUMPAD9);
static_assert(vk::kMultiply == VK_MULTIPLY && vk::kAdd == VK_ADD && vk::kDecimal == VK_DECIMAL);
static_assert(vk::kOemPlus == VK_OEM_PLUS && vk::kOemComma == VK_OEM_COMMA);
static_assert(vk::kOemMinus == VK_OEM_MINUS && vk::kOemPeriod == VK_OEM_PERIOD);
static_assert(vk::kOem2 == VK_OEM_2 && vk::kOem102 == VK_OEM_102 && vk::kF1 == VK_F1);

}  // namespace zivra
