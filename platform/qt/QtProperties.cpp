// Properties of controls, menu items and forms: kept exactly as set, then drawn. Lengths are
// twips; a widget is placed by rounding its edges to pixels, so neighbours tile without gaps.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <cmath>

#include "platform/ColourCheck.h"
#include "platform/qt/FormWidgets.h"
#include "platform/qt/Look.h"
#include "platform/qt/QtPlatform.h"

namespace zivra {
namespace {

QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

int pixels(double twips, double twipsPerPixel) {
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}

// Controls without a font of their own take the forms' default font.
constexpr std::string_view kDefaultFace = "MS Sans Serif";
constexpr double kDefaultPoints = 8.25;

}  // namespace

int QtPlatform::clientBorderX() const {
  return 2 * frameMetrics().border;
}

int QtPlatform::clientBorderY(const Form&) const {
  const FrameMetrics frame = frameMetrics();
  return 2 * frame.border + frame.caption;
}

void QtPlatform::applyFormGeometry(const Props& p) const {
  const Form& form = *forms_.at(p.form);
  if (!form.window) return;
  const double t = twipsPerPixelY();
  // The outer size less the borders and the caption is the window's client area, which holds
  // the menu bar and, below it, the controls.
  const int width = std::max(1, pixels(p.width, t) - clientBorderX());
  const int height = std::max(1, pixels(p.height, t) - clientBorderY(form));
  const int menu = form.menuBar ? frameMetrics().menuBar : 0;
  form.window->setFixedSize(width, height);
  if (form.menuBar) form.menuBar->setGeometry(0, 0, width, menu);
  if (form.client) form.client->setGeometry(0, menu, width, std::max(0, height - menu));
  if (!p.positioned) return;
  int x = pixels(p.left, t);
  int y = pixels(p.top, t);
  // The window manager's frame may be wider than the borders the outer size counts. A window
  // put wholly left of or above the screen is kept wholly there, frame included.
  const QRect frame = form.window->frameGeometry();
  if (static_cast<double>(p.left) + p.width <= 0) {
    x = std::min(x, pixels(static_cast<double>(p.left) + p.width, t) - frame.width());
  }
  if (static_cast<double>(p.top) + p.height <= 0) {
    y = std::min(y, pixels(static_cast<double>(p.top) + p.height, t) - frame.height());
  }
  form.window->move(x, y);
}

void QtPlatform::applyGeometry(const Props& p) const {
  if (p.role == Props::Role::Form) return applyFormGeometry(p);
  if (!p.widget) return;
  const double t = twipsPerPixelY();
  if (auto* line = qobject_cast<LineWidget*>(p.widget.data())) {
    const QPoint from(pixels(p.left, t), pixels(p.top, t));
    const QPoint to(pixels(p.width, t), pixels(p.height, t));
    const int pad = p.lineWidth;
    const QRect box(QPoint(std::min(from.x(), to.x()) - pad, std::min(from.y(), to.y()) - pad),
                    QPoint(std::max(from.x(), to.x()) + pad, std::max(from.y(), to.y()) + pad));
    line->setGeometry(box);
    line->setLine(from - box.topLeft(), to - box.topLeft(),
                  resolveColour(p.fore, QApplication::palette()), p.lineWidth);
    return;
  }
  const int left = pixels(p.left, t);
  const int top = pixels(p.top, t);
  const int right = pixels(static_cast<double>(p.left) + p.width, t);
  const int bottom = pixels(static_cast<double>(p.top) + p.height, t);
  p.widget->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void QtPlatform::applyLook(const Props& p) const {
  const QPalette palette = QApplication::palette();
  const QColor back = resolveColour(p.back, palette);
  // Text keeps its own colour where it can be read on the background actually shown.
  const QColor fore = readableText(resolveColour(p.fore, palette), back);
  QWidget* widget = p.widget;
  if (p.role == Props::Role::Form) {
    widget = forms_.at(p.form)->client;
  }
  if (!widget) return;
  if (p.role == Props::Role::Control && p.kind == ControlKind::PushButton) {
    widget->setStyleSheet(keyStyleSheet(back, fore, palette));
  } else if (p.role == Props::Role::Control && p.kind == ControlKind::TextBox) {
    widget->setStyleSheet(textBoxStyleSheet(back, fore, palette));
  } else if (p.role == Props::Role::Control && p.kind == ControlKind::Line) {
    applyGeometry(p);
  } else {
    QPalette own = widget->palette();
    own.setColor(QPalette::Window, back);
    if (p.role == Props::Role::Control) own.setColor(QPalette::WindowText, fore);
    widget->setPalette(own);
    widget->setAutoFillBackground(true);
  }
}

void QtPlatform::applyFont(const Props& p) const {
  if (!p.widget || p.role != Props::Role::Control) return;
  if (p.font > 0) {
    p.widget->setFont(makeFont(p.face.empty() ? kDefaultFace : std::string_view(p.face), p.font));
  } else {
    p.widget->setFont(makeFont(kDefaultFace, kDefaultPoints));
  }
}

float QtPlatform::metric(Control c, Metric m) const {
  return get(c).length(m);
}

void QtPlatform::setMetric(Control c, Metric m, float twips) {
  Props& p = at(c);
  p.length(m) = twips;
  if (p.role == Props::Role::Form && (m == Metric::Left || m == Metric::Top)) {
    p.positioned = true;
  }
  applyGeometry(p);
}

Colour QtPlatform::backColor(Control c) const {
  return get(c).back;
}

void QtPlatform::setBackColor(Control c, Colour colour) {
  Props& p = at(c);
  requireValidColour(colour);
  p.back = colour;
  applyLook(p);
}

std::string QtPlatform::text(Control c) const {
  return get(c).text;
}

void QtPlatform::setText(Control c, std::string_view text) {
  Props& p = at(c);
  p.text = text;
  const QString shown = qs(text);
  switch (p.role) {
    case Props::Role::Form:
      if (p.widget) p.widget->setWindowTitle(shown);
      break;
    case Props::Role::Menu:
      if (p.menu) p.menu->setTitle(shown);
      if (p.action) p.action->setText(shown);
      break;
    case Props::Role::Control:
      if (auto* button = qobject_cast<QPushButton*>(p.widget.data())) button->setText(shown);
      if (auto* edit = qobject_cast<QLineEdit*>(p.widget.data())) edit->setText(shown);
      if (auto* label = qobject_cast<QLabel*>(p.widget.data());
          label && p.kind == ControlKind::Label) {
        label->setText(shown);
      }
      break;
  }
}

bool QtPlatform::enabled(Control c) const {
  return get(c).enabled;
}

void QtPlatform::setEnabled(Control c, bool on) {
  Props& p = at(c);
  p.enabled = on;
  if (p.role == Props::Role::Menu) {
    if (p.action) p.action->setEnabled(on);
  } else if (p.role == Props::Role::Control && p.kind == ControlKind::Frame) {
    if (p.widget) p.widget->setAttribute(Qt::WA_TransparentForMouseEvents, !on);
  } else if (p.widget) {
    if (on) focusHold_.cancel(p.widget);
    if (on || !focusHold_.defer(p.widget)) p.widget->setEnabled(on);
  }
}

bool QtPlatform::checked(Control c) const {
  return get(c).checked;
}

void QtPlatform::setChecked(Control c, bool on) {
  Props& p = at(c);
  p.checked = on;
  if (p.action) {
    // Only an item that has ever been checked shows the room for a check mark.
    if (on) p.action->setCheckable(true);
    p.action->setChecked(on);
  }
}

double QtPlatform::fontSize(Control c) const {
  return get(c).font;
}

void QtPlatform::setFontSize(Control c, double points) {
  Props& p = at(c);
  p.font = points;
  applyFont(p);
}

void QtPlatform::setFocus(Control c) {
  const Props& p = get(c);
  if (p.widget) p.widget->setFocus(Qt::OtherFocusReason);
  // The focus has moved on: a key disabled while it held it can go now.
  focusHold_.release();
}

void QtPlatform::copyIcon(Control from, Control to) {
  const QIcon icon = get(from).icon;
  Props& p = at(to);
  p.icon = icon;
  if (p.role == Props::Role::Form) {
    if (p.widget) p.widget->setWindowIcon(icon);
    return;
  }
  if (auto* picture = qobject_cast<QLabel*>(p.widget.data())) {
    // A picture box sizes itself to its picture: the icon's 32 x 32 image.
    constexpr int kIconSize = 32;
    picture->setPixmap(icon.pixmap(kIconSize, kIconSize));
    const float t = twipsPerPixelY();
    p.width = kIconSize * t;
    p.height = kIconSize * t;
    applyGeometry(p);
  }
}

void QtPlatform::setTopmost(Control formControl) {
  QWidget* w = window(formControl.name);
  if (!w) return;
  if (!w->windowHandle()) {
    // Not yet on the screen: the hint goes with the window when it is first shown.
    w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return;
  }
  // Setting the flags on the QWidget would recreate a shown window; tell the native window.
  const Qt::WindowFlags flags = w->windowFlags() | Qt::WindowStaysOnTopHint;
  w->overrideWindowFlags(flags);
  w->windowHandle()->setFlags(flags);
}

}  // namespace zivra
