// The one interface through which the calculator reaches the window system. A control is
// found by the name the window definition gives it, plus its index for members of an array.
// Lengths are twips in single precision and read back exactly as set; drawing may round them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FormDef.h"
#include "platform/Registry.h"

namespace zivra {

struct Control {
  std::string_view name;
  int index = -1;
  friend bool operator==(const Control&, const Control&) = default;
};

enum class Metric { Left, Top, Width, Height };

// The heights of a window's frame parts that the layout counts into its outer size, in pixels.
struct FrameMetrics {
  int border = 0;   // the thin border, on each side
  int caption = 0;  // the caption bar
  int menuBar = 0;  // one row of menu bar
  friend bool operator==(const FrameMetrics&, const FrameMetrics&) = default;
};

// A rectangle of the screen in twips, in the coordinates of a form's Left and Top.
struct ScreenArea {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// What a message box shows beside its text; it always has one OK button.
enum class MessageStyle { Plain, Information };

// How the colour dialog opens; options combine with |.
enum class ColourDialogFlags : unsigned {
  None = 0,
  StartColour = 1u << 0,  // on the start colour rather than on black
  FullOpen = 1u << 1,     // with the part for custom colours shown
};
constexpr ColourDialogFlags operator|(ColourDialogFlags a, ColourDialogFlags b) {
  return static_cast<ColourDialogFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasFlag(ColourDialogFlags set, ColourDialogFlags flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

// A failure of the window system, with its error number where it has one.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// The events of one form, as its handlers receive them.
class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void Load() {}
  // Runs once when the form is unloaded, whatever closed it.
  virtual void Unload() {}
  // Key code is a Windows virtual-key code; shift holds the bits of platform/Keyboard.h.
  virtual void KeyDown(int /*keyCode*/, int /*shift*/) {}
  // A click on a push button or a menu item; a top-level menu "clicks" when it opens.
  virtual void Click(Control /*source*/) {}
  // The paste item of a text box's context menu.
  virtual void Paste() {}
  // The tooltip of a control, asked for as it is about to show; empty: none.
  virtual std::string ToolTip(Control /*source*/) { return {}; }
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Properties of controls. A form itself is addressed by its name.
  virtual float metric(Control c, Metric m) const = 0;
  virtual void setMetric(Control c, Metric m, float twips) = 0;
  virtual Colour backColor(Control c) const = 0;
  virtual void setBackColor(Control c, Colour colour) = 0;
  // What a text box holds, or what a push button, label, menu item or form is captioned.
  virtual std::string text(Control c) const = 0;
  virtual void setText(Control c, std::string_view text) = 0;
  virtual bool enabled(Control c) const = 0;
  virtual void setEnabled(Control c, bool on) = 0;
  virtual bool checked(Control c) const = 0;
  virtual void setChecked(Control c, bool on) = 0;
  virtual double fontSize(Control c) const = 0;  // points
  virtual void setFontSize(Control c, double points) = 0;
  virtual void setFocus(Control c) = 0;
  // Gives a picture box or form the icon of another form.
  virtual void copyIcon(Control from, Control to) = 0;

  // Windows.
  // Keeps the form above all ordinary windows (SetWindowPos with HWND_TOPMOST).
  virtual void setTopmost(Control form) = 0;
  // Closes the form; its Unload handler runs once.
  virtual void unload(Control form) = 0;
  // Creates the form, runs its Load handler, shows it modally; returns when it is unloaded.
  virtual void showModal(const FormDef& form, FormEvents& events) = 0;

  // Services.
  virtual void beep() = 0;
  virtual void messageBox(std::string_view text, MessageStyle style, std::string_view title) = 0;
  virtual float screenWidth() const = 0;   // twips
  virtual float screenHeight() const = 0;  // twips
  virtual float twipsPerPixelY() const = 0;
  // The whole area of each monitor, panels included, the primary one first. The primary one
  // is the screen of screenWidth and screenHeight.
  virtual std::vector<ScreenArea> monitors() const = 0;
  virtual FrameMetrics frameMetrics() const = 0;
  virtual std::string decimalSeparator() const = 0;
  // Puts the text on the clipboard, as plain text, exactly as given.
  virtual void copyToClipboard(std::string_view text) = 0;
  // The clipboard's plain text, UTF-8; empty when it holds none.
  virtual std::string clipboardText() = 0;
  // Has a screen reader speak the text unasked, wherever the focus is, after what it says for
  // the input being handled; carried by the form's window. An empty text says nothing.
  virtual void announce(Control form, std::string_view text) = 0;
  // What the main-block key at this scan code (set 1, as Windows reports it) shows on the
  // keyboard layout active now, unshifted, letters in upper case; empty when not known.
  virtual std::string keyLabel(unsigned scanCode) const = 0;

  // The colour dialog, opened with a start colour; returns the chosen colour, or the start
  // colour unchanged when the user cancels. Throws PlatformError when it cannot be shown.
  virtual Colour chooseColour(Colour start, ColourDialogFlags flags) = 0;

  // Per-user settings: text values by application, section and key.
  virtual std::string getSetting(std::string_view app, std::string_view section,
                                 std::string_view key, std::string_view fallback) = 0;
  virtual void saveSetting(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value) = 0;
  // Makes the saved values durable as one change; throws PlatformError when that fails.
  virtual void commitSettings() = 0;

  virtual Registry& registry() = 0;
  // Paths here are texts as the registry gives them, encoded in the one-byte code page of the
  // system (the ANSI code page on Windows; on Linux the file names' own encoding).
  // Starts the program at exactly this path, with no arguments and no shell.
  virtual bool startProgram(std::string_view path) = 0;
  virtual bool fileExists(std::string_view path) const = 0;
};

}  // namespace zivra
