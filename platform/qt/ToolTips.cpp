/*
 * One event filter serves both kinds of tooltip: it sits on the client area and on each widget
 * given a text of its own. An event on such a widget is answered from its function, one on the
 * client area by finding the visible box under the pointer. Handled events end here; others go on
 * to QObject's filter.
 */
#include "platform/qt/ToolTips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace zivra {

ToolTips::ToolTips(QWidget* client) : QObject(client), client_(client) {
  client->installEventFilter(this);
}

ToolTips& ToolTips::of(QWidget* client) {
  // The object is made a child of the client, so later calls find it here and it is deleted with
  // the client.
  if (auto* t = client->findChild<ToolTips*>(QString(), Qt::FindDirectChildrenOnly)) return *t;
  return *new ToolTips(client);
}

void ToolTips::add(QWidget* widget, std::function<QString()> text) {
  widget->installEventFilter(this);
  widgets_.emplace_back(widget, std::move(text));
}

void ToolTips::addDisplay(QLineEdit* box) {
  displays_.emplace_back(box);
}

bool ToolTips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
  auto* help = static_cast<QHelpEvent*>(event);
  for (const auto& [widget, text] : widgets_) {
    if (widget != watched) continue;
    const QString shown = text();
    if (shown.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), shown, widget);
    }
    return true;
  }
  if (watched != client_) return QObject::eventFilter(watched, event);
  for (const QPointer<QLineEdit>& box : displays_) {
    if (!box || !box->isVisible()) continue;
    // The box's area in the client's coordinates, which help->pos() uses too.
    const QRect area(box->mapTo(client_, QPoint(0, 0)), box->size());
    if (!area.intersected(client_->rect()).contains(help->pos())) continue;
    QStyleOptionFrame option;
    option.initFrom(box);
    const int room =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width();
    const QString text = box->text();
    // Text exactly as wide as the room still fits.
    if (QFontMetrics(box->font()).horizontalAdvance(text) > room) {
      QToolTip::showText(help->globalPos(), text, client_, area);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zivra
