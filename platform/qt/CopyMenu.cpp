/*
 * Shows a one-item copy menu when a context-menu event on the client area falls over a registered
 * text box. The object filters the client's events, tries its boxes in the order they were added,
 * and swallows the event once a menu has been shown.
 */
#include "platform/qt/CopyMenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

namespace zivra {

CopyMenus::CopyMenus(QWidget* client) : QObject(client), client_(client) {
  client->installEventFilter(this);
}

CopyMenus& CopyMenus::of(QWidget* client) {
  // Direct children only, so that a nested client area's object is not taken for this one's.
  if (auto* menus = client->findChild<CopyMenus*>(QString(), Qt::FindDirectChildrenOnly)) {
    return *menus;
  }
  return *new CopyMenus(client);
}

void CopyMenus::add(QLineEdit* box, const QString& caption) {
  boxes_.emplace_back(box, caption);
}

bool CopyMenus::eventFilter(QObject* watched, QEvent* event) {
  if (watched != client_ || event->type() != QEvent::ContextMenu) {
    return QObject::eventFilter(watched, event);
  }
  auto* request = static_cast<QContextMenuEvent*>(event);
  for (const auto& [box, caption] : boxes_) {
    if (!box || !box->isVisible()) continue;
    const QRect area(box->mapTo(client_, QPoint(0, 0)), box->size());
    // Only the part of the box inside the client area shows (a hidden strip lies below it).
    if (!area.intersected(client_->rect()).contains(request->pos())) continue;
    QMenu menu(client_);
    // exec runs its own event loop, in which the box may be destroyed; this guarded pointer then
    // turns null.
    const QPointer<QLineEdit> source = box;
    QAction* copy = menu.addAction(caption);
    copy->setObjectName(QStringLiteral("Kopiera"));
    QObject::connect(copy, &QAction::triggered, &menu, [source] {
      if (source) QGuiApplication::clipboard()->setText(source->text());
    });
    menu.exec(request->globalPos());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zivra
