#include "app/frmZivra.h"

#include <cmath>
#include <cstdio>

#include "app/EntryLength.h"
#include "app/KeyAvailability.h"
#include "app/KeyHints.h"
#include "app/KeyTable.h"
#include "app/KeyboardMap.h"
#include "app/NumberText.h"
#include "app/PastedKeys.h"
#include "app/ScreenPlacement.h"
#include "app/Spoken.h"
#include "app/Version.h"
#include "app/about/frmOm.h"
#include "app/appearance/Colours.h"
#include "app/appearance/Strip.h"
#include "app/frmZivraDef.h"

namespace zivra {

const FormDef& frmZivra::definition() {
  return frmZivraDefinition();
}

std::string frmZivra::numberText(float value) const {
  return zivra::numberText(value, platform_.decimalSeparator());
}

void frmZivra::comSiffra_Click(int index) {
  // The keyboard can name a disabled key; a disabled key does nothing at all.
  if (!platform_.enabled(key(index))) return;
  // After an error the display stays white, not the system colour, for the window's life.
  if (platform_.backColor(kTxtZivra) == kPureRed) platform_.setBackColor(kTxtZivra, kWhite);

  const KeyDef* pressed = keyDef(index);
  if (!pressed) return;
  CalculatorState& s = state_;
  switch (pressed->role) {
    case KeyRole::Digit:
      if (s.NyInmatning) {
        s.Inmatning.clear();
        s.NyInmatning = false;
      }
      if (characterCount(s.Inmatning) >= 10) {
        platform_.beep();
      } else {
        // A digit key's index is its value.
        s.Inmatning += static_cast<char>('0' + index);
        platform_.setText(kTxtZivra, s.Inmatning);
      }
      UpdateStrip();
      break;
    case KeyRole::Comma:
      // The comma leaves NyInmatning alone: after "=" it extends the result on show.
      if (characterCount(s.Inmatning) >= 9) {
        platform_.beep();
      } else {
        s.Inmatning += ',';
        platform_.setText(kTxtZivra, s.Inmatning);
      }
      UpdateStrip();
      break;
    case KeyRole::Operator:
      s.NyInmatning = false;
      s.Summa = Beraekna(s, s.Inmatning);
      if (s.Fel) {
        EnterErrorState();
      } else {
        s.Operator = platform_.text(key(index));
        platform_.setText(kTxtZivra, "");
        s.Inmatning.clear();
        platform_.setText(kTxtResultat, numberText(s.Summa) + s.Operator);
      }
      break;
    case KeyRole::Equals:
      s.Summa = Beraekna(s, s.Inmatning);
      if (s.Fel) {
        EnterErrorState();
      } else {
        s.Operator.clear();
        const std::string shown = numberText(s.Summa);
        platform_.setText(kTxtZivra, shown);
        // The shown result, not the unrounded sum, is what a following operator continues from.
        s.Inmatning = shown;
        s.NyInmatning = true;
        platform_.setText(kTxtResultat, platform_.text(kTxtResultat) + "=" + shown);
      }
      break;
    case KeyRole::Clear:
      s.NyInmatning = false;
      s.Summa = 0;
      s.Operator.clear();
      platform_.setText(kTxtZivra, "");
      s.Inmatning.clear();
      platform_.setText(kTxtResultat, "");
      break;
    case KeyRole::Backspace:
      if (!s.Inmatning.empty()) s.Inmatning.pop_back();
      platform_.setText(kTxtZivra, s.Inmatning);
      UpdateStrip();
      break;
  }
  AktiveraKnappar(platform_, s, index);
  spoken_ = spokenAfterKey(*pressed, s, platform_.text(kTxtZivra), platform_.text(kTxtResultat));
}

void frmZivra::SpeakLastKey() {
  if (!spoken_.empty()) platform_.announce(kForm, spoken_);
  spoken_.clear();
}

void frmZivra::TypeClipboard() {
  const PastedKeys pasted = pastedKeys(platform_.clipboardText());
  // Each key as if typed: a disabled one is passed over, a digit too many beeps.
  for (const int index : pasted.keys) comSiffra_Click(index);
  if (pasted.stopped) platform_.beep();
}

std::string frmZivra::ToolTip(Control source) {
  if (source.name != kComSiffra) return {};
  return keyHint(source.index, [this](unsigned scanCode) { return platform_.keyLabel(scanCode); });
}

void frmZivra::Paste() {
  TypeClipboard();
  SpeakLastKey();
}

void frmZivra::UpdateStrip() {
  const CalculatorState& s = state_;
  if (s.Operator.empty()) {
    platform_.setText(kTxtResultat, s.Inmatning);
  } else {
    platform_.setText(kTxtResultat, numberText(s.Summa) + s.Operator + s.Inmatning);
  }
}

void frmZivra::EnterErrorState() {
  // The calculation restarts from 0 with nothing pending.
  state_.Summa = 0;
  state_.Operator.clear();
  platform_.setBackColor(kTxtZivra, kPureRed);
  platform_.setText(kTxtZivra, "Error");
  state_.Inmatning.clear();
  platform_.setText(kTxtResultat, "Felaktig beräkning");
}

void frmZivra::KeyDown(int keyCode, int shift) {
  const std::optional<KeyPress> press = mapKey(keyCode, shift);
  if (press && press->kind == KeyPress::Kind::Key) comSiffra_Click(press->index);
  if (press && press->kind == KeyPress::Kind::Paste) TypeClipboard();
  // The key itself goes on to the focused key, so Enter or Space then works "=" (or "0").
  platform_.setFocus(key(platform_.enabled(key(kKeyEquals)) ? kKeyEquals : 0));
  // After the focus move: a screen reader that starts anew on a focus change would otherwise
  // cut the key's result off to name the key that took the focus.
  SpeakLastKey();
  // Copying is no key of the calculator's: the focus moves all the same, as for any key.
  if (press && press->kind == KeyPress::Kind::Copy) {
    platform_.copyToClipboard(platform_.text(kTxtZivra));
  }
  if (press && press->kind == KeyPress::Kind::Close) Avsluta();
}

void frmZivra::Avsluta() {
  platform_.unload(kForm);
}

void frmZivra::Load() {
  platform_.setText(kForm, kAppTitle);
  orig_ = SparaOriginal(platform_);
  std::int32_t left = -1, top = -1;
  licenser_.HaemtaInstaellningar(platform_, left, top, orig_.OrigBakgrund, orig_.OrigKnappBakgrund);
  AendraStorlek(platform_, orig_, licenser_.Teckenstorlek);

  // A stored position on one of the monitors is kept; any other is pulled back onto the screen.
  const WindowPosition at = startPosition(
      left, top, platform_.metric(kForm, Metric::Width), platform_.metric(kForm, Metric::Height),
      platform_.screenWidth(), platform_.screenHeight(), platform_.monitors());
  platform_.setMetric(kForm, Metric::Left, at.left);
  platform_.setMetric(kForm, Metric::Top, at.top);

  state_ = CalculatorState{};
  platform_.setBackColor(kFraText, platform_.backColor(kForm));
  platform_.setTopmost(kForm);
  comSiffra_Click(kKeyClear);
  loaded_ = true;
  // The window opens empty, as every user expects: nothing to say about it.
  spoken_.clear();
}

void frmZivra::Unload() {
  unloaded_ = true;
  // The window closes all the same; the settings stored before stay as they were.
  if (!saveSettings())
    platform_.messageBox("Inställningarna kunde inte sparas.", MessageStyle::Information,
                         kAppTitle);
}

bool frmZivra::saveSettings() {
  try {
    licenser_.SparaInstaellningar(platform_);
    return true;
  } catch (const std::exception& e) {
    saveFailure_ = e.what();
    // Plain writes: the formatted ones would bring printf's whole engine into zivra.exe.
    std::fputs("zivra: the settings could not be saved: ", stderr);
    std::fputs(e.what(), stderr);
    std::fputc('\n', stderr);
    return false;
  }
}

void frmZivra::SaveAtForcedEnd() {
  if (!loaded_ || std::exchange(unloaded_, true)) return;
  if (aboutReturn_) {
    platform_.setMetric(kForm, Metric::Left, aboutReturn_->first);
    platform_.setMetric(kForm, Metric::Top, aboutReturn_->second);
  }
  // No box: the display it would show on is gone.
  saveSettings();
}

void frmZivra::menOmMiniraeknare_Click() {
  // Whole twips, halves to even, so that the window comes back exactly where it was.
  const float left = std::nearbyint(platform_.metric(kForm, Metric::Left));
  const float top = std::nearbyint(platform_.metric(kForm, Metric::Top));
  platform_.setMetric(kForm, Metric::Left, -platform_.metric(kForm, Metric::Width));
  platform_.setMetric(kForm, Metric::Top, -platform_.metric(kForm, Metric::Height));
  aboutReturn_.emplace(left, top);
  frmOm about(platform_);
  platform_.showModal(frmOm::definition(), about);
  aboutReturn_.reset();
  platform_.setMetric(kForm, Metric::Left, left);
  platform_.setMetric(kForm, Metric::Top, top);
}

void frmZivra::menTstrl_Click(int index) {
  const WindowPosition at{platform_.metric(kForm, Metric::Left),
                          platform_.metric(kForm, Metric::Top)};
  const float width = platform_.metric(kForm, Metric::Width);
  const float height = platform_.metric(kForm, Metric::Height);
  licenser_.Teckenstorlek = fontSizeForMenu(index, licenser_.Teckenstorlek);
  AendraStorlek(platform_, orig_, licenser_.Teckenstorlek);
  // A window that grew off its monitor comes back just far enough to be wholly on it, its
  // caption on it first; one that still fits stays where the user put it.
  if (const std::optional<WindowPosition> moved =
          keptOnMonitor(at, width, height, platform_.metric(kForm, Metric::Width),
                        platform_.metric(kForm, Metric::Height), platform_.monitors())) {
    platform_.setMetric(kForm, Metric::Left, moved->left);
    platform_.setMetric(kForm, Metric::Top, moved->top);
  }
}

void frmZivra::Click(Control source) {
  if (source.name == kComSiffra) {
    comSiffra_Click(source.index);
    SpeakLastKey();
  } else if (source.name == kMenStaeng.name) {
    platform_.unload(kForm);
  } else if (source.name == kMenInstaellning.name) {
    enableFontSizeMenu(platform_, licenser_.Teckenstorlek);
  } else if (source.name == kMenTstrl) {
    menTstrl_Click(source.index);
  } else if (source.name == kMenPaagaaende.name) {
    menPaagaaende_beraekning_Click(platform_);
  } else if (source.name == kMenBakgrund) {
    menBakgrund_Click(platform_, orig_, source.index);
  } else if (source.name == kMenOmMiniraeknare.name) {
    menOmMiniraeknare_Click();
  }
}

}  // namespace zivra
