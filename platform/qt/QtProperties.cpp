// Drawing the form model's records on their widgets, menu actions and windows. Lengths are
// twips; a widget is placed by rounding its edges to pixels, so neighbours tile without gaps.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "platform/common/FrameOnScreen.h"
#include "platform/qt/FormWidgets.h"
#include "platform/qt/Look.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Units.h"

namespace zivra {
namespace {

// The monitor that holds most of the laid-out window, in pixels; the primary one where the
// window is on none.
QRect monitorFor(const QRect& window) {
  const QScreen* best = QGuiApplication::primaryScreen();
  long long most = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->geometry().intersected(window);
    const long long area = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
    if (area > most) {
      most = area;
      best = screen;
    }
  }
  return best ? best->geometry() : QRect();
}

}  // namespace

int QtPlatform::clientBorderX() const {
  return 2 * frameMetrics().border;
}

int QtPlatform::clientBorderY() const {
  const FrameMetrics frame = frameMetrics();
  return 2 * frame.border + frame.caption;
}

void QtPlatform::drawChecked(const Record& r) {
  if (Part* p = part(r); p && p->action) {
    // Only an item that has ever been checked shows the room for a check mark.
    if (r.checked) p->action->setCheckable(true);
    p->action->setChecked(r.checked);
  }
}

void QtPlatform::drawFocus(const Record& r) {
  if (QWidget* w = widget(r)) w->setFocus(Qt::OtherFocusReason);
}

bool QtPlatform::isFocused(const Record& r) const {
  const QWidget* w = widget(r);
  return w && w->window()->focusWidget() == w;
}

void QtPlatform::drawFormGeometry(const Record& r) const {
  const OpenForm* f = form(r.form);
  const Window* w = f ? part(*f) : nullptr;
  if (!w || !w->window) return;
  const double t = twipsPerPixelY();
  // The outer size less the borders and the caption is the window's client area, which holds
  // the menu bar and, below it, the controls.
  const int width = std::max(1, pixels(r.width, t) - clientBorderX());
  const int height = std::max(1, pixels(r.height, t) - clientBorderY());
  const int menu = w->menuBar ? frameMetrics().menuBar : 0;
  w->window->setFixedSize(width, height);
  if (w->menuBar) w->menuBar->setGeometry(0, 0, width, menu);
  if (w->client) w->client->setGeometry(0, menu, width, std::max(0, height - menu));
  if (!r.positioned) return;
  w->placed = Window::Placement{framePosition(r, *w), r.left, r.top};
  w->window->move(w->placed->frame);
}

QPoint QtPlatform::framePosition(const Record& r, const Window& w) const {
  const double t = twipsPerPixelY();
  int x = pixels(r.left, t);
  int y = pixels(r.top, t);
  const double right = static_cast<double>(r.left) + r.width;
  const double bottom = static_cast<double>(r.top) + r.height;
  // The window manager's frame may be larger than the borders and the caption that the outer
  // size counts; it is known once the window is on the screen. A window put wholly left of or
  // above the screen is kept wholly there, frame included. A window whose laid-out outer size
  // lies on its monitor is wholly on it with its frame too: placed at the right or bottom edge,
  // the frame touches that edge rather than standing beyond it.
  const QRect frame = w.window->frameGeometry();
  const int endX = pixels(right, t);
  const int endY = pixels(bottom, t);
  const QRect monitor = monitorFor(QRect(QPoint(x, y), QPoint(endX - 1, endY - 1)));
  if (right <= 0) {
    x = std::min(x, endX - frame.width());
  } else if (!monitor.isEmpty()) {
    x = frameStartOnScreen(x, endX, frame.width(), monitor.left(), monitor.right() + 1);
  }
  if (bottom <= 0) {
    y = std::min(y, endY - frame.height());
  } else if (!monitor.isEmpty()) {
    y = frameStartOnScreen(y, endY, frame.height(), monitor.top(), monitor.bottom() + 1);
  }
  return {x, y};
}

void QtPlatform::drawGeometry(const Record& r) {
  if (r.role == Record::Role::Form) return drawFormGeometry(r);
  QWidget* w = widget(r);
  if (!w) return;
  const double t = twipsPerPixelY();
  if (auto* line = qobject_cast<LineWidget*>(w)) {
    const QPoint from(pixels(r.left, t), pixels(r.top, t));
    const QPoint to(pixels(r.width, t), pixels(r.height, t));
    const int pad = r.lineWidth;
    const QRect box(QPoint(std::min(from.x(), to.x()) - pad, std::min(from.y(), to.y()) - pad),
                    QPoint(std::max(from.x(), to.x()) + pad, std::max(from.y(), to.y()) + pad));
    line->setGeometry(box);
    line->setLine(from - box.topLeft(), to - box.topLeft(),
                  resolveColour(r.fore, QApplication::palette()), r.lineWidth);
    return;
  }
  const int left = pixels(r.left, t);
  const int top = pixels(r.top, t);
  const int right = pixels(static_cast<double>(r.left) + r.width, t);
  const int bottom = pixels(static_cast<double>(r.top) + r.height, t);
  w->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void QtPlatform::drawLook(const Record& r) {
  const QPalette palette = QApplication::palette();
  const QColor back = resolveColour(r.back, palette);
  // Text keeps its own colour where it can be read on the background actually shown.
  const QColor fore = readableText(resolveColour(r.fore, palette), back);
  QWidget* w = widget(r);
  if (r.role == Record::Role::Form) {
    const OpenForm* f = form(r.form);
    w = f && part(*f) ? part(*f)->client.data() : nullptr;
  }
  if (!w) return;
  if (auto* key = dynamic_cast<KeyButton*>(w)) {
    key->setLook(keyLook(back, fore, palette));
  } else if (auto* box = dynamic_cast<FittedLineEdit*>(w)) {
    box->setLook(textBoxLook(back, fore, palette));
  } else if (r.role == Record::Role::Control && r.kind == ControlKind::TextBox) {
    w->setStyleSheet(textBoxStyleSheet(back, fore, palette));
  } else if (r.role == Record::Role::Control && r.kind == ControlKind::Line) {
    drawGeometry(r);
  } else {
    QPalette own = w->palette();
    own.setColor(QPalette::Window, back);
    if (r.role == Record::Role::Control) own.setColor(QPalette::WindowText, fore);
    w->setPalette(own);
    w->setAutoFillBackground(true);
  }
}

void QtPlatform::redrawLooks(const std::string& name) {
  const OpenForm* f = form(name);
  if (!f) return;
  drawLook(*f->record);
  for (const Record* r : f->controls) drawLook(*r);
}

void QtPlatform::drawFont(const Record& r) {
  QWidget* w = widget(r);
  if (!w || r.role != Record::Role::Control) return;
  const DrawnFont font = drawnFont(r);
  w->setFont(makeFont(font.face, font.points));
}

void QtPlatform::drawText(const Record& r) {
  const Part* p = part(r);
  if (!p) return;
  const QString shown = qs(r.text);
  switch (r.role) {
    case Record::Role::Form:
      if (p->widget) p->widget->setWindowTitle(shown);
      break;
    case Record::Role::Menu:
      if (p->menu) p->menu->setTitle(shown);
      if (p->action) p->action->setText(shown);
      break;
    case Record::Role::Control:
      if (auto* button = qobject_cast<QPushButton*>(p->widget.data())) button->setText(shown);
      if (auto* edit = qobject_cast<QLineEdit*>(p->widget.data())) edit->setText(shown);
      if (auto* label = qobject_cast<QLabel*>(p->widget.data());
          label && r.kind == ControlKind::Label) {
        label->setText(shown);
      }
      break;
  }
}

void QtPlatform::drawEnabled(const Record& r) {
  const Part* p = part(r);
  if (!p) return;
  if (r.role == Record::Role::Menu) {
    if (p->action) p->action->setEnabled(r.enabled);
  } else if (r.role == Record::Role::Control && r.kind == ControlKind::Frame) {
    if (p->widget) p->widget->setAttribute(Qt::WA_TransparentForMouseEvents, !r.enabled);
  } else if (p->widget) {
    p->widget->setEnabled(r.enabled);
  }
}

void QtPlatform::copyIcon(Control from, Control to) {
  const Part* source = part(get(from));
  const QIcon icon = source ? source->icon : QIcon();
  Record& r = at(to);
  Part* p = part(r);
  if (!p) return;
  p->icon = icon;
  if (r.role == Record::Role::Form) {
    if (p->widget) p->widget->setWindowIcon(icon);
    return;
  }
  if (auto* picture = qobject_cast<QLabel*>(p->widget.data())) {
    picture->setPixmap(icon.pixmap(kPictureIconPixels, kPictureIconPixels));
    fitPictureToIcon(r);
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
