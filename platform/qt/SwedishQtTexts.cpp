#include "platform/qt/SwedishQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstring>

namespace zivra {
namespace {

struct OwnText {
  const char* context;
  const char* source;
  const char* swedish;
};

// Texts of Qt 6's colour dialog that Debian 12's Swedish catalogue does not translate.
constexpr OwnText kOwnTexts[] = {
    {"QColorDialog", "&Pick Screen Color", "&Hämta färg från skärmen"},
    {"QColorDialog", "Cursor at %1, %2\nPress ESC to cancel",
     "Markören vid %1, %2\nTryck Esc för att avbryta"},
};

bool is(const char* a, const char* b) {
  return a && b && std::strcmp(a, b) == 0;
}

}  // namespace

QString SwedishQtTexts::translate(const char* context, const char* source,
                                  const char* disambiguation, int n) const {
  QString text = QTranslator::translate(context, source, disambiguation, n);
  if (!text.isEmpty()) return text;
  if (is(context, "QPlatformTheme")) {
    text = QTranslator::translate("QDialogButtonBox", source, disambiguation, n);
    if (!text.isEmpty()) return text;
  }
  for (const OwnText& own : kOwnTexts) {
    if (is(context, own.context) && is(source, own.source)) return QString::fromUtf8(own.swedish);
  }
  return text;
}

bool installSwedishQtTexts(SwedishQtTexts& translator) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Newer Qt ships the base module's texts as qtbase_sv; Debian 12's qt6-translations-l10n
  // has them in the combined qt_sv.
  for (const char* name : {"qtbase_sv", "qt_sv"}) {
    if (translator.load(QLatin1String(name), folder)) {
      return QCoreApplication::installTranslator(&translator);
    }
  }
  return false;
}

}  // namespace zivra
