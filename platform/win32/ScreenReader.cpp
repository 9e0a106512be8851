#include "platform/win32/ScreenReader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "platform/win32/Text.h"

namespace zivra {
namespace {

// UI Automation's LiveSetting property, which oleacc's annotation sets on a window (MinGW's
// headers lack its GUID), and its value Polite: the new text is spoken once the screen reader
// has finished what it is saying (the key that took the focus).
constexpr MSAAPROPID kLiveSetting = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kLivePolite = 1;

void setNumber(IAccPropServices* s, HWND window, const MSAAPROPID& prop, LONG value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  s->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, prop, v);
}

void setText(IAccPropServices* s, HWND window, const MSAAPROPID& prop, std::string_view text) {
  s->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, prop,
                    widen(text).c_str());
}

}  // namespace

ScreenReaderNames::ScreenReaderNames(IAccPropServices* services) : services_(services) {
  if (services_) services_->AddRef();
}

ScreenReaderNames::~ScreenReaderNames() {
  if (services_) services_->Release();
}

std::unique_ptr<ScreenReaderNames> ScreenReaderNames::fromSystem() {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    services = nullptr;
  }
  auto names = std::make_unique<ScreenReaderNames>(services);
  if (services) services->Release();  // the object holds its own reference
  return names;
}

void ScreenReaderNames::describe(HWND window, const ControlDef& def) {
  if (!services_ || !window) return;
  const bool display = def.kind == ControlKind::TextBox;
  if (def.accessibleName.empty() && !display) return;
  if (!def.accessibleName.empty()) setText(services_, window, PROPID_ACC_NAME, def.accessibleName);
  if (!def.accessibleDescription.empty()) {
    setText(services_, window, PROPID_ACC_DESCRIPTION, def.accessibleDescription);
  }
  if (display) {
    setNumber(services_, window, PROPID_ACC_ROLE, ROLE_SYSTEM_TEXT);
    setNumber(services_, window, PROPID_ACC_STATE, STATE_SYSTEM_READONLY);
    displays_.push_back(window);
  }
  annotated_.push_back(window);
}

void ScreenReaderNames::textShown(HWND window, std::string_view text) {
  if (!services_ || std::ranges::find(displays_, window) == displays_.end()) return;
  setText(services_, window, PROPID_ACC_VALUE, text);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void ScreenReaderNames::announce(HWND form, std::string_view text) {
  if (!services_ || !form || text.empty()) return;
  auto it = std::ranges::find(liveRegions_, form, &std::pair<HWND, HWND>::first);
  if (it == liveRegions_.end()) {
    // Shown but of no size: a screen reader finds it, the user sees nothing, and it takes no
    // input. A value change is spoken only for the focused object, and the focus is on a key.
    HWND region = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0,
                                  0, form, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!region) return;
    setNumber(services_, region, kLiveSetting, kLivePolite);
    annotated_.push_back(region);
    liveRegions_.emplace_back(form, region);
    it = std::prev(liveRegions_.end());
  }
  const HWND region = it->second;
  const std::wstring wide = widen(text);
  SetWindowTextW(region, wide.c_str());
  setText(services_, region, PROPID_ACC_NAME, text);
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, region, OBJID_CLIENT, CHILDID_SELF);
  // A window not shown yet (a form's Load announcing) is no place a screen reader listens to.
  if (!IsWindowVisible(form)) {
    if (std::ranges::find(untold_, region) == untold_.end()) untold_.push_back(region);
    return;
  }
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF);
}

void ScreenReaderNames::formShown(HWND form) {
  std::erase_if(untold_, [&](HWND region) {
    if (GetParent(region) != form) return false;
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF);
    return true;
  });
}

void ScreenReaderNames::forgetWithin(HWND root) {
  if (!services_) return;
  // Not static: the property ids are the system's GUIDs, and a static copy of them would need
  // a thread-safe first-use guard, which brings the whole thread library into zivra.exe.
  const std::array<MSAAPROPID, 6> kProps{PROPID_ACC_NAME,  PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE,
                                         PROPID_ACC_STATE, PROPID_ACC_VALUE,       kLiveSetting};
  auto within = [&](HWND w) { return w == root || IsChild(root, w); };
  for (HWND w : annotated_) {
    if (!within(w)) continue;
    services_->ClearHwndProps(w, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kProps.data(),
                              static_cast<int>(kProps.size()));
  }
  std::erase_if(annotated_, within);
  std::erase_if(displays_, within);
  std::erase_if(liveRegions_, [&](const auto& r) { return within(r.first); });
  std::erase_if(untold_, within);
}

}  // namespace zivra
