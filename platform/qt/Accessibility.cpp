/*
 * Gives Qt's accessibility layer the forms' own answers about their widgets. A factory,
 * zivraInterfaces, picks an interface from the widget's class and from two dynamic properties,
 * which describeForScreenReaders and markFormWindow set beforehand. For a read-only box it returns
 * ReadOnlyText, which keeps no text of its own: it reads the box at each request and turns
 * character places into screen coordinates. Spoken messages take another path: Announcer stores a
 * text, waits for the event loop, then hides and shows itself under that name.
 */
#include "platform/qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace zivra {
namespace {

// Names of dynamic properties, written by the marking functions and read by the factory; one that
// was not set reads as false.
constexpr char kFormWindow[] = "zivraFormWindow";
constexpr char kFormFrame[] = "zivraFormFrame";

QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A display: its text can be read, character by character too, but neither edited nor
// focused, and it has no caret. The line edit still raises its text-change events on it.
class ReadOnlyText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReadOnlyText(ReadOnlyLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.focusable = false;
    s.selectableText = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(t);
  }
  // The text interface is a second base class, so the cast shifts the pointer to that part of the
  // object; returning plain this would hand Qt the wrong address.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTextInterface: the whole text, nothing selected, the caret at the start.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // A half-open range: on "12,5", text(1, 3) gives "2," and text(2, -1) runs to the end and gives
  // ",5". The end is clamped before the start is compared with it, so a start past the text gives
  // an empty string.
  QString text(int start, int end) const override {
    const QString all = edit()->text();
    if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
    if (start < 0 || start > end) return {};
    return all.mid(start, end - start);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    const QString all = edit()->text();
    if (boundary == QAccessible::CharBoundary && offset >= 0 && offset < all.size()) {
      *start = offset;
      *end = offset + 1;
      return all.mid(offset, 1);
    }
    // One line, one word, one sentence: the display holds a single number.
    *start = 0;
    *end = static_cast<int>(all.size());
    return all;
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    if (boundary == QAccessible::CharBoundary && offset > 0) {
      return textAtOffset(offset - 1, boundary, start, end);
    }
    *start = *end = 0;
    return {};
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    if (boundary == QAccessible::CharBoundary) {
      return textAtOffset(offset + 1, boundary, start, end);
    }
    *start = *end = characterCount();
    return {};
  }
  int characterCount() const override { return static_cast<int>(edit()->text().size()); }
  QRect characterRect(int offset) const override {
    const QRect r = edit()->characterRect(offset);
    // Stop before mapping, which would give an offset outside the text a place on the screen.
    if (r.isEmpty()) return {};
    return {edit()->mapToGlobal(r.topLeft()), r.size()};
  }
  // Tries the characters from the left in the box's own coordinates; -1 when the point is on none
  // of them.
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = edit()->mapFromGlobal(point);
    for (int i = 0; i < characterCount(); ++i) {
      if (edit()->characterRect(i).contains(local)) return i;
    }
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  // The cast holds because the constructor accepts nothing but a ReadOnlyLineEdit.
  ReadOnlyLineEdit* edit() const { return static_cast<ReadOnlyLineEdit*>(widget()); }
};

// Qt calls this with the object's own class name, then with its base classes' names, until a
// factory answers; nullptr therefore leaves the widget to Qt's usual handling.
QAccessibleInterface* zivraInterfaces(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* edit = qobject_cast<ReadOnlyLineEdit*>(widget)) return new ReadOnlyText(edit);
  if (className == QLatin1String("QWidget") && widget->isWindow() &&
      widget->property(kFormWindow).toBool()) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  // Qt reports a QFrame as a frame, the role of a top-level window: a frame around a display
  // is a panel inside the window.
  if (className == QLatin1String("QFrame") && widget->property(kFormFrame).toBool()) {
    return new QAccessibleWidget(widget, QAccessible::Pane);
  }
  if (className == QLatin1String("zivra::LineWidget")) {
    return new QAccessibleWidget(widget, QAccessible::Separator);
  }
  if (className == QLatin1String("zivra::Announcer")) {
    return new QAccessibleWidget(widget, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

// With a contents rectangle 100 wide from x = 0 and text margins of 4 at each side, the text gets
// x = 6 and a width of 88.
QRect ReadOnlyLineEdit::textArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // QLineEdit keeps this margin between its contents' edges and the text.
  constexpr int kHorizontalMargin = 2;
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, this)
      .marginsRemoved(textMargins())
      .adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

// Places the whole line by its alignment, then steps past the characters before the offset. In an
// area 100 wide from x = 10, a right-aligned text 30 wide starts at 110 - 30 = 80; if each
// character is 10 wide, offset 1 stands at 90.
QRect ReadOnlyLineEdit::characterRect(int offset) const {
  const QString shown = displayText();
  if (offset < 0 || offset >= shown.size()) return {};
  // The font and area come from virtual methods, so a box that draws its own text must override
  // both to match its painting.
  const QFontMetrics metrics(shownFont(), this);
  const QRect area = textArea();
  const int width = metrics.horizontalAdvance(shown);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  int x = area.left();
  if (align & Qt::AlignRight) x = area.right() + 1 - width;
  if (align & Qt::AlignHCenter) x = area.left() + (area.width() - width) / 2;
  x += metrics.horizontalAdvance(shown.left(offset));
  // At least one pixel, since callers take an empty rectangle to mean that no character is there.
  const int w = std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1)));
  // One line, centred in the box; a line taller than the box is cut to it.
  const int h = std::min(metrics.height(), area.height());
  return {x, area.top() + (area.height() - h) / 2, w, h};
}

Announcer::Announcer(QWidget* client) : QWidget(client) {
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  // An explicit hide keeps it hidden when the client area is shown, so it first appears with a
  // text.
  hide();
}

Announcer& Announcer::of(QWidget* client) {
  if (auto* a = client->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)) return *a;
  return *new Announcer(client);
}

// Two calls before the timer fires, with "1" and then "12", start one timer and announce "12".
void Announcer::say(const QString& text) {
  latest_ = text;
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, &Announcer::announceLatest);
}

void Announcer::announceLatest() {
  // Cleared before the empty check; otherwise an empty text would leave it set and block later
  // ones.
  pending_ = false;
  if (latest_.isEmpty()) return;
  setAccessibleName(latest_);
  // Appearing is what a screen reader presents: the same text again appears again.
  hide();
  show();
}

// Must run before Qt first asks for the widget's interface: Qt keeps the one it made, so a later
// mark would not change the role.
void describeForScreenReaders(QWidget* widget, const ControlDef& def) {
  if (def.kind == ControlKind::Frame) widget->setProperty(kFormFrame, true);
  if (!def.accessibleName.empty()) widget->setAccessibleName(qs(def.accessibleName));
  if (!def.accessibleDescription.empty()) {
    widget->setAccessibleDescription(qs(def.accessibleDescription));
  }
}

void markFormWindow(QWidget* window) {
  window->setProperty(kFormWindow, true);
}

void installAccessibleRoles() {
  // Qt keeps one list of factories for the process; each is there at most once.
  QAccessible::removeFactory(&zivraInterfaces);
  QAccessible::installFactory(&zivraInterfaces);
}

}  // namespace zivra
