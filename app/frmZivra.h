// The main window: the key pad's handler, the keyboard, the menu commands, start-up and
// shut-down. Where each concern lives:
//   key handling and the strip text .......... frmZivra.cpp (comSiffra_Click)
//   evaluation ............................... Calculator.cpp (Beraekna)
//   number text / leading number ............. NumberText.cpp / LeadingNumber.cpp
//   key availability ......................... KeyAvailability.cpp (AktiveraKnappar)
//   keyboard map ............................. KeyboardMap.cpp
//   layout, strip, colours ................... appearance/
//   settings and Teckenstorlek ............... settings/modLicenser.cpp
//   About box and System Information ......... about/frmOm.cpp
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/Calculator.h"
#include "app/appearance/Layout.h"
#include "app/settings/modLicenser.h"
#include "platform/Platform.h"

namespace zivra {

class frmZivra : public FormEvents {
 public:
  explicit frmZivra(Platform& platform) : platform_(platform) {}

  static const FormDef& definition();

  void Load() override;
  void Unload() override;
  void KeyDown(int keyCode, int shift) override;
  void Click(Control source) override;
  // The displays' menu item "Klistra in": the clipboard typed as keys.
  void Paste() override;
  // A key's tooltip: the keyboard key that types it, as the active layout labels it.
  std::string ToolTip(Control source) override;

  // The key handler: a click on comSiffra(index), a mapped key press, and start-up's "C".
  void comSiffra_Click(int index);

  const CalculatorState& state() const { return state_; }
  const modLicenser& licenser() const { return licenser_; }
  const DesignMetrics& design() const { return orig_; }
  // The process is ending without an unload (the platform lost its display): saves the
  // settings the window shows, as the Unload handler would, with the window's own position
  // while the About box has it off the screen. No box is shown, since none can be any more.
  // Does nothing before the window has loaded or once it has unloaded.
  void SaveAtForcedEnd();

  // Set when saving the settings at exit failed: what went wrong.
  const std::string& saveFailure() const { return saveFailure_; }

 private:
  void Avsluta();
  // Stores the settings; on failure keeps the reason and says it on stderr, and returns false.
  bool saveSettings();
  // Each character of the clipboard's text as a key press to the key handler; one beep at the
  // first character that no key types.
  void TypeClipboard();
  // Tells a screen reader what the last accepted key brought, once.
  void SpeakLastKey();
  void UpdateStrip();
  void EnterErrorState();
  void menOmMiniraeknare_Click();
  void menTstrl_Click(int index);
  std::string numberText(float value) const;

  Platform& platform_;
  CalculatorState state_;
  DesignMetrics orig_;
  modLicenser licenser_;
  std::string saveFailure_;
  bool loaded_ = false;
  bool unloaded_ = false;
  // Where the window goes back to when the About box closes, while it is open.
  std::optional<std::pair<float, float>> aboutReturn_;
  // What the last accepted key has a screen reader say; spoken when the input is handled.
  std::string spoken_;
};

}  // namespace zivra
