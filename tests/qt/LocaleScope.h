// Sets Qt's default locale for one scope and puts the previous one back when the scope ends,
// also when a failed QCOMPARE returns from the test early.
#pragma once

#include <QLocale>

namespace zivra::qttest {

class LocaleScope {
 public:
  explicit LocaleScope(const QLocale& locale) : previous_(QLocale()) {
    QLocale::setDefault(locale);
  }
  ~LocaleScope() { QLocale::setDefault(previous_); }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

  // Switches to another locale within the same scope.
  void set(const QLocale& locale) { QLocale::setDefault(locale); }

 private:
  QLocale previous_;
};

}  // namespace zivra::qttest
