// Qt's own dialogs in the calculator's language: the colour dialog and the message boxes with
// their standard buttons in Swedish, whatever the locale.
#pragma once

#include <QTranslator>

namespace zivra {

// Qt's Swedish translations, with two gaps of Debian 12's catalogue filled. Qt 6 asks for the
// standard buttons' texts (OK, Avbryt, Stäng) under the context QPlatformTheme, which that
// catalogue does not have yet; it has the same texts under QDialogButtonBox, where older Qt
// kept them, and those answer. The few newer texts it lacks altogether come from a table.
class SwedishQtTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                    int n = -1) const override;
};

// Loads Qt's Swedish translations into `texts` and installs them. False, and nothing installed,
// where the translations are not on the system.
bool installSwedishQtTexts(SwedishQtTexts& texts);

}  // namespace zivra
