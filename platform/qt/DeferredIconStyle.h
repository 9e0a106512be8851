// The desktop's own style, except that the icon of a menu bar's overflow button is read only when
// first drawn or measured. Qt's menu bar asks for the icon of its overflow button as it is made,
// and reading it probes the image-format plugins: three plugins and the JPEG library loaded at
// start-up for a button that Zivra's menu bar, whose menus fit, never shows.
#pragma once

#include <QProxyStyle>

namespace zivra {

class DeferredIconStyle : public QProxyStyle {
 public:
  // The style that the desktop would have given the program.
  DeferredIconStyle() = default;
  // That style in place of the desktop's (the tests compare the two).
  explicit DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

  // For the overflow buttons, an icon that asks the base style for the real one when it is
  // first drawn or measured; any other icon as the base style gives it.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace zivra
