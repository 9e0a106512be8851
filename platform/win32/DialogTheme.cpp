/*
 * Keeps an activation context, made from a resource of the running program, active on the calling
 * thread while a Scope lives; where none can be made, the Scope changes nothing.
 */
#include "platform/win32/DialogTheme.h"

#include <array>

namespace zivra {

DialogTheme::~DialogTheme() {
  if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
}

HANDLE DialogTheme::context() {
  if (tried_) return context_;
  // Set before the attempt, so that a failure is not retried either.
  tried_ = true;
  // The activation context is made once, on the first dialog, from the program's own file.
  std::array<wchar_t, MAX_PATH> path{};
  const HMODULE self = GetModuleHandleW(nullptr);
  const DWORD n = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
  // A path too long is cut short and n equals the buffer's size, 260.
  if (n == 0 || n >= path.size()) return context_;
  ACTCTXW actctx{};
  actctx.cbSize = sizeof(actctx);
  actctx.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
  actctx.lpSource = path.data();
  actctx.hModule = self;
  actctx.lpResourceName = MAKEINTRESOURCEW(resourceId_);
  context_ = CreateActCtxW(&actctx);
  return context_;
}

DialogTheme::Scope::Scope(DialogTheme& theme) {
  const HANDLE context = theme.context();
  active_ = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie_);
}

DialogTheme::Scope::~Scope() {
  // Scopes on a thread must end in reverse order of their start.
  if (active_) DeactivateActCtx(0, cookie_);
}

}  // namespace zivra
