// Checks of the Windows backend on real windows: run under Wine on a virtual display by
// tests/scripts/windows-check.sh. Each check builds a small form, looks at its windows from its
// Load handler (or once it is shown) and closes it again. Prints each failed check and ends with a
// non-zero status when any failed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/ColourCheck.h"
#include "platform/common/Contrast.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/tests/Checks.h"
#include "platform/win32/tests/StripInk.h"
#include "tests/ColourValues.h"

namespace {

using zivra::win32test::check;
using zivra::win32test::failures;

constexpr zivra::Control kForm{"frmTest"};
constexpr zivra::Control kKey{"cmdKey"};

constexpr zivra::ControlDef kControls[] = {
    {.kind = zivra::ControlKind::PushButton, .name = "cmdKey", .width = 495, .height = 495}};

// A form whose Load handler runs a check and then closes it.
void runForm(zivra::Win32Platform& p, const char* what, std::function<void()> body) {
  const zivra::FormDef def{
      .name = kForm.name, .clientWidth = 1200, .clientHeight = 900, .controls = kControls};
  zivra::win32test::runForm(p, def, what, std::move(body));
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

RECT frameOf(zivra::Win32Platform& p) {
  RECT r{};
  GetWindowRect(p.window(kForm.name), &r);
  return r;
}

std::string rectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// Placed at the screen's right and bottom edge by the layout's outer size, the window with its
// real, thicker frame is wholly on the screen and touches both edges; elsewhere its frame
// stands where Left and Top say. Left and Top read back exactly as set throughout.
void placement(zivra::Win32Platform& p) {
  runForm(p, "placement", [&] {
    using zivra::Metric;
    const float W = p.screenWidth();
    const float H = p.screenHeight();
    const float t = p.twipsPerPixelY();
    const int screenX = GetSystemMetrics(SM_CXSCREEN);
    const int screenY = GetSystemMetrics(SM_CYSCREEN);
    p.setMetric(kForm, Metric::Width, 3165);
    p.setMetric(kForm, Metric::Height, 4215);
    const float w = p.metric(kForm, Metric::Width);
    const float h = p.metric(kForm, Metric::Height);

    p.setMetric(kForm, Metric::Left, W - w);
    p.setMetric(kForm, Metric::Top, H - h);
    RECT r = frameOf(p);
    check(r.right == screenX && r.bottom == screenY,
          "at W - w, H - h the frame touches the edges:", rectText(r));
    check(p.metric(kForm, Metric::Left) == W - w && p.metric(kForm, Metric::Top) == H - h,
          "Left and Top read back as set");

    p.setMetric(kForm, Metric::Left, 0);
    p.setMetric(kForm, Metric::Top, 0);
    r = frameOf(p);
    check(r.left == 0 && r.top == 0, "at 0, 0 the frame touches the top left corner:", rectText(r));

    const float left = 100 * t;
    const float top = 50 * t;
    p.setMetric(kForm, Metric::Left, left);
    p.setMetric(kForm, Metric::Top, top);
    r = frameOf(p);
    check(r.left == 100 && r.top == 50, "elsewhere the frame stands at Left, Top:", rectText(r));

    // Partly beyond the right edge, as the user may drag it: left where it was put.
    p.setMetric(kForm, Metric::Left, W - w / 2);
    r = frameOf(p);
    check(r.left == std::lround((W - w / 2) / t), "a window partly off stays:", rectText(r));
  });
}

// On two monitors of 1024 x 768 pixels side by side, the left one the primary: the platform
// gives both, the primary first; at the right-hand monitor's far corner the real, thicker frame
// touches that monitor's edges, and elsewhere on it the frame stands where Left and Top say.
void twoMonitors(zivra::Win32Platform& p) {
  runForm(p, "two monitors", [&] {
    using zivra::Metric;
    const float t = p.twipsPerPixelY();
    const std::vector<zivra::ScreenArea> monitors = p.monitors();
    const std::vector<zivra::ScreenArea> expected{{0, 0, 1024 * t, 768 * t},
                                                  {1024 * t, 0, 1024 * t, 768 * t}};
    std::string found;
    for (const zivra::ScreenArea& m : monitors) {
      found += " " + std::to_string(m.left / t) + "," + std::to_string(m.top / t) + " " +
               std::to_string(m.width / t) + "x" + std::to_string(m.height / t);
    }
    check(monitors == expected, "two monitors side by side, the primary first:", found);
    p.setMetric(kForm, Metric::Width, 3165);
    p.setMetric(kForm, Metric::Height, 4215);
    const float w = p.metric(kForm, Metric::Width);
    const float h = p.metric(kForm, Metric::Height);
    p.setMetric(kForm, Metric::Left, 2048 * t - w);
    p.setMetric(kForm, Metric::Top, 768 * t - h);
    RECT r = frameOf(p);
    check(r.right == 2048 && r.bottom == 768,
          "at the right monitor's corner the frame touches its edges:", rectText(r));
    p.setMetric(kForm, Metric::Left, 1333 * t);
    p.setMetric(kForm, Metric::Top, 200 * t);
    r = frameOf(p);
    check(r.left == 1333 && r.top == 200,
          "on the right monitor the frame stands at Left, Top:", rectText(r));
  });
}

// A caption with a close box only: the system menu (whose box closes), no minimise or maximise
// box and no sizing border.
bool closeBoxOnly(HWND w) {
  const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
  return (style & WS_SYSMENU) && (style & WS_CAPTION) == WS_CAPTION &&
         !(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
}

// Made topmost with flags 3, the window is neither moved nor sized.
void topmost(zivra::Win32Platform& p) {
  runForm(p, "topmost", [&] {
    const float t = p.twipsPerPixelY();
    p.setMetric(kForm, zivra::Metric::Left, 120 * t);
    p.setMetric(kForm, zivra::Metric::Top, 80 * t);
    const RECT before = frameOf(p);
    p.setTopmost(kForm);
    const RECT after = frameOf(p);
    const HWND w = p.window(kForm.name);
    check((GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, "the window is topmost");
    check(closeBoxOnly(w), "the main window's caption has a close box only");
    check(EqualRect(&before, &after) != 0,
          "made topmost, the window keeps its place and size:", rectText(after));
  });
}

// The About box's part: shown modally over a topmost main window, with its own timer looking
// at the windows once it is on the screen.
constexpr zivra::Control kAbout{"frmAboutTest"};
constexpr zivra::ControlDef kAboutControls[] = {{.kind = zivra::ControlKind::PushButton,
                                                 .name = "cmdOK",
                                                 .width = 1200,
                                                 .height = 345,
                                                 .tabIndex = 0,
                                                 .cancelButton = true}};

class AboutForm;
AboutForm* shownAbout = nullptr;

class AboutForm : public zivra::FormEvents {
 public:
  explicit AboutForm(zivra::Win32Platform& p) : p_(p) {}
  void Load() override {
    shownAbout = this;
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      if (shownAbout) shownAbout->whileShown();
    });
  }
  bool looked = false;

 private:
  void whileShown() {
    looked = true;
    const HWND about = p_.window(kAbout.name);
    const HWND main = p_.window(kForm.name);
    check(about && IsWindowVisible(about), "the About box is shown");
    const HWND owner = GetWindow(about, GW_OWNER);
    check(owner != main, "the About box is not owned by the main window");
    check(!owner || !IsWindowVisible(owner), "the About box has no visible owner");
    check(!(GetWindowLongPtrW(about, GWL_EXSTYLE) & WS_EX_TOPMOST), "the About box is not topmost");
    check(closeBoxOnly(about), "the About box's caption has a close box only");
    check(!IsWindowEnabled(main), "the main window takes no input meanwhile");
    // A program started from the box, here a plain window, comes to the front above it.
    const HWND program = CreateWindowExW(0, L"STATIC", L"program", WS_POPUP | WS_VISIBLE, 0, 0, 100,
                                         100, nullptr, nullptr, nullptr, nullptr);
    SetWindowPos(program, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    bool aboveAbout = false;
    for (HWND w = GetWindow(program, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (w == about) aboveAbout = true;
    }
    check(aboveAbout, "a program started from the About box comes above it");
    DestroyWindow(program);
    shownAbout = nullptr;
    p_.unload(kAbout);
  }
  zivra::Win32Platform& p_;
};

void aboutBox(zivra::Win32Platform& p) {
  const zivra::FormDef about{.name = kAbout.name,
                             .border = zivra::FormBorder::FixedDialog,
                             .clientWidth = 3000,
                             .clientHeight = 2000,
                             .showInTaskbar = false,
                             .controls = kAboutControls};
  AboutForm aboutEvents(p);
  runForm(p, "about", [&] {
    p.setTopmost(kForm);
    p.showModal(about, aboutEvents);
    check(aboutEvents.looked, "the About box was looked at while shown");
    check(IsWindowEnabled(p.window(kForm.name)) != 0, "the main window takes input again");
  });
}

// A dialog of the window system (a message box, the colour dialog), answered from a timer once
// it is on the screen by the button `dialogAnswer`; what it showed is kept: its title, the
// texts of its static controls, and whether its owner took input meanwhile.
UINT dialogAnswer = 0;
bool dialogSeen = false;
HWND dialogOwner = nullptr;
bool ownerEnabledMeanwhile = false;
std::wstring dialogTitle;
std::wstring dialogTexts;
// Whether its buttons are the themed ones, of version 6 of the common controls.
bool dialogThemed = false;

bool themedButton(HWND button) {
  // Drawn by the window procedure of the themed library, from its side-by-side folder.
  const auto procedure = reinterpret_cast<LPCWSTR>(GetClassLongPtrW(button, GCLP_WNDPROC));
  HMODULE module = nullptr;
  wchar_t path[MAX_PATH] = {};
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          procedure, &module) ||
      GetModuleFileNameW(module, path, MAX_PATH) == 0)
    return false;
  CharLowerW(path);
  return std::wstring_view(path).find(L"common-controls") != std::wstring_view::npos;
}

void answerDialog() {
  dialogSeen = false;
  ownerEnabledMeanwhile = false;
  dialogTitle.clear();
  dialogTexts.clear();
  dialogThemed = false;
  SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM) -> BOOL {
          wchar_t name[16] = {};
          GetClassNameW(w, name, 16);
          if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(w)) return TRUE;
          dialogSeen = true;
          dialogOwner = GetWindow(w, GW_OWNER);
          ownerEnabledMeanwhile = dialogOwner && IsWindowEnabled(dialogOwner);
          wchar_t text[256] = {};
          GetWindowTextW(w, text, 256);
          dialogTitle = text;
          EnumChildWindows(
              w,
              [](HWND c, LPARAM) -> BOOL {
                wchar_t kind[16] = {}, shown[256] = {};
                GetClassNameW(c, kind, 16);
                GetWindowTextW(c, shown, 256);
                if (_wcsicmp(kind, L"Static") == 0) dialogTexts += std::wstring(shown) + L"\n";
                if (_wcsicmp(kind, L"Button") == 0) dialogThemed = themedButton(c);
                return TRUE;
              },
              0);
          PostMessageW(w, WM_COMMAND, MAKEWPARAM(dialogAnswer, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(w, static_cast<int>(dialogAnswer))));
          return FALSE;
        },
        0);
    if (dialogSeen) KillTimer(nullptr, id);
  });
}

std::string narrow(const std::wstring& text) {
  std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1,
                                                               nullptr, 0, nullptr, nullptr)),
                  '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()),
                      nullptr, nullptr);
  out.pop_back();
  return out;
}

// Message boxes: shown over the main window, which takes no input until the box is answered,
// with the text and the title given (the application's title when none is), Swedish letters
// intact, and themed, although the themed controls are not loaded before the first dialog.
void messageBoxes(zivra::Win32Platform& p) {
  check(GetModuleHandleW(L"comctl32.dll") == nullptr,
        "the common controls are not loaded before the first dialog");
  runForm(p, "message box", [&] {
    struct Row {
      const char* text;
      zivra::MessageStyle style;
      const char* title;
      const char* shownTitle;
    };
    for (const Row& row :
         {Row{"Inställningarna kunde inte sparas.", zivra::MessageStyle::Information,
              "Om Miniräknare", "Om Miniräknare"},
          Row{"Fel på räknaren", zivra::MessageStyle::Plain, "", "Zivra"}}) {
      dialogAnswer = IDOK;
      answerDialog();
      p.messageBox(row.text, row.style, row.title);
      check(dialogSeen, "the message box was shown:", row.text);
      check(dialogOwner == p.window(kForm.name),
            "the message box is owned by the main window:", row.text);
      check(!ownerEnabledMeanwhile,
            "the main window takes no input while the box shows:", row.text);
      check(narrow(dialogTitle) == row.shownTitle, "the message box's title:", narrow(dialogTitle));
      check(narrow(dialogTexts).find(row.text) != std::string::npos,
            "the message box's text:", narrow(dialogTexts));
      check(dialogThemed, "the message box is themed:", row.text);
    }
  });
}

// The colour dialog, whose library is loaded only when it first opens: answered by its OK
// button (the start colour, as the window system resolves it) and by Cancel (the start colour
// as given).

void colourDialog(zivra::Win32Platform& p) {
  check(GetModuleHandleW(L"comdlg32.dll") == nullptr,
        "the colour dialog's library is not loaded before the dialog opens");
  runForm(p, "colour dialog", [&] {
    const zivra::Colour face = zivra::kSysButtonFace;
    const auto faceRgb = static_cast<zivra::Colour>(GetSysColor(COLOR_BTNFACE));
    struct Row {
      const char* name;
      UINT answer;
      zivra::Colour start, chosen;
    };
    for (const Row& row :
         {Row{"OK on an RGB colour", IDOK, zivra::rgb(10, 120, 200), zivra::rgb(10, 120, 200)},
          Row{"OK on a system colour", IDOK, face, faceRgb},
          Row{"Cancel on a system colour", IDCANCEL, face, face}}) {
      dialogAnswer = row.answer;
      answerDialog();
      const zivra::Colour got = p.chooseColour(row.start, zivra::ColourDialogFlags::StartColour);
      check(dialogSeen, "the colour dialog was shown:", row.name);
      check(dialogThemed, "the colour dialog is themed:", row.name);
      check(got == row.chosen,
            "the colour dialog's answer:", std::string(row.name) + ", " + std::to_string(got));
    }
  });
  check(GetModuleHandleW(L"comdlg32.dll") != nullptr,
        "the colour dialog's library is loaded once the dialog has opened");
}

// The strip at every size from 16 to 48 points at 96, 120, 144 and 192 DPI: the display's font
// in a box scaled from its smaller design height (285 twips at 16 points, less the sunken
// edge), drawn as the window draws it, in the middle of a white bitmap. Its text stands whole
// (StripInk.h), and nothing is drawn outside the box.
void stripText() {
  using zivra::win32test::Rows;
  for (int dpi : {96, 120, 144, 192}) {
    for (int points = 16; points <= 48; ++points) {
      const double twipsPerPixel = 1440.0 / dpi;
      const int box = static_cast<int>(std::lround(285.0 * points / 16 / twipsPerPixel)) - 4;
      const int width = 20 * box;
      const int height = 3 * box;
      BITMAPINFO info{};
      info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
      void* bits = nullptr;
      HDC dc = CreateCompatibleDC(nullptr);
      HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
      HGDIOBJ old = SelectObject(dc, bitmap);
      // As the program makes it (Win32Platform::drawFont).
      HFONT font =
          CreateFontW(-static_cast<int>(std::lround(points * dpi / 72.0)), 0, 0, 0, FW_NORMAL,
                      FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
      const auto* pixels = static_cast<const std::uint32_t*>(bits);
      const std::string at = std::to_string(points) + " points at " + std::to_string(dpi) + " DPI";
      RECT all{0, 0, width, height};
      DRAWITEMSTRUCT item{};
      item.hDC = dc;
      item.rcItem = {0, box, width, 2 * box};
      auto drawn = [&](const wchar_t* text) {
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        zivra::Look look;
        look.back = RGB(255, 255, 255);
        look.fore = RGB(0, 0, 0);
        look.font = font;
        look.text = text;
        look.align = zivra::TextAlign::Left;
        zivra::drawTextBox(item, look);
        GdiFlush();
        const Rows above = zivra::win32test::inkRows(pixels, width, {0, 0, width, box});
        const Rows below = zivra::win32test::inkRows(pixels, width, {0, 2 * box, width, height});
        check(above.height() <= 0 && below.height() <= 0,
              "the strip draws nothing outside its box:", zivra::narrow(text) + ", " + at);
        return zivra::win32test::inkRows(pixels, width, item.rcItem);
      };
      zivra::win32test::checkStripText(drawn, box, 2 * box, at);

      SelectObject(dc, old);
      DeleteObject(font);
      DeleteObject(bitmap);
      DeleteDC(dc);
    }
  }
}

// A key drawn on black, white, navy and the system's face, raised, disabled and pressed, in the
// standard colours and in a black high-contrast scheme: its caption reads when enabled and is
// faint but there when disabled, and its outline is seen.
void keyFaces() {
  const int size = 33;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HFONT font = CreateFontW(-21, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, L"Arial");
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  // A DIB pixel is 0x00RRGGBB; a colour value has red in the low byte.
  auto at = [&](int x, int y) {
    const std::uint32_t p = pixels[y * size + x];
    return zivra::rgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                      static_cast<int>(p & 0xFF));
  };
  // A black high-contrast scheme at its worst for the keys: the face, its shadows and the grey
  // text all black, the text and the highlights white.
  const int elements[] = {COLOR_BTNFACE,    COLOR_BTNTEXT, COLOR_GRAYTEXT, COLOR_3DSHADOW,
                          COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_3DHILIGHT};
  const COLORREF highContrast[] = {RGB(0, 0, 0),      RGB(255, 255, 255), RGB(0, 0, 0),
                                   RGB(0, 0, 0),      RGB(0, 0, 0),       RGB(255, 255, 255),
                                   RGB(255, 255, 255)};
  COLORREF standard[std::size(elements)];
  for (std::size_t i = 0; i < std::size(elements); ++i) standard[i] = GetSysColor(elements[i]);
  enum class State { Raised, Disabled, Pressed };
  for (const COLORREF* scheme : {static_cast<const COLORREF*>(standard), highContrast}) {
    SetSysColors(static_cast<int>(std::size(elements)), elements, scheme);
    const std::string schemeName = scheme == standard ? "standard" : "high contrast";
    for (COLORREF face :
         {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 128), GetSysColor(COLOR_BTNFACE)}) {
      for (State state : {State::Raised, State::Disabled, State::Pressed}) {
        zivra::Look look;
        look.back = face;
        look.fore = zivra::readableOn(GetSysColor(COLOR_BTNTEXT), face);
        look.font = font;
        look.text = L"7";
        DRAWITEMSTRUCT item{};
        item.hDC = dc;
        item.rcItem = {0, 0, size, size};
        item.itemState = state == State::Disabled  ? ODS_DISABLED
                         : state == State::Pressed ? ODS_SELECTED
                                                   : 0;
        zivra::drawKey(item, look, false);
        GdiFlush();
        const auto back = static_cast<zivra::Colour>(face);
        // The caption: the pixel inside the border that stands out most from the face.
        double caption = 1;
        for (int y = 4; y < size - 4; ++y) {
          for (int x = 4; x < size - 4; ++x) {
            caption = std::max(caption, zivra::contrastRatio(at(x, y), back));
          }
        }
        const char* stateName = state == State::Disabled  ? " disabled"
                                : state == State::Pressed ? " pressed"
                                                          : " raised";
        const std::string what = schemeName + ", face " + std::to_string(face) + stateName +
                                 ", caption " + std::to_string(caption);
        if (state == State::Disabled) {
          check(caption >= 1.5 && caption < 4.5, "a disabled caption is faint but there:", what);
        } else {
          check(caption >= 4.5, "an enabled caption reads:", what);
        }
        // Raised, the lower and right edges are dark; pressed, the whole frame is.
        for (POINT edge :
             {POINT{size / 2, size - 1}, POINT{size - 1, size / 2}, POINT{0, size / 2}}) {
          if (state != State::Pressed && edge.x == 0) continue;
          const double outline = zivra::contrastRatio(at(edge.x, edge.y), back);
          check(outline >= 1.5, "the key's edge is seen:",
                what + " at " + std::to_string(edge.x) + ", " + std::to_string(edge.y) + ": " +
                    std::to_string(outline));
        }
      }
    }
  }
  SetSysColors(static_cast<int>(std::size(elements)), elements, standard);
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace

int main(int argc, char** argv) {
  zivra::Win32Platform platform{"Zivra"};
  // On a display of two monitors only the checks that need them run.
  if (argc > 1 && std::string_view(argv[1]) == "two-monitors") {
    twoMonitors(platform);
    return zivra::win32test::finish("win32 windows on two monitors");
  }
  // The pointer out of the way: a form that it rests over sets up its tooltips, and with them
  // the common controls, before the first dialog.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  colours(platform);
  placement(platform);
  topmost(platform);
  aboutBox(platform);
  messageBoxes(platform);
  colourDialog(platform);
  stripText();
  keyFaces();
  return zivra::win32test::finish("win32 windows");
}
