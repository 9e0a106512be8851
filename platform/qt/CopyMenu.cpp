/*
 * Shows a copy and paste menu when a context-menu event reaches a form's client area over a
 * registered box. CopyMenus is a child of that area and filters its events; add fills the list
 * that eventFilter searches in order, so the box added first wins where two overlap. An event that
 * hits no box goes on as usual.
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
  if (auto* menus = client->findChild<CopyMenus*>(QString(), Qt::FindDirectChildrenOnly)) {
    return *menus;
  }
  return *new CopyMenus(client);
}

void CopyMenus::add(QLineEdit* box, const QString& copyCaption, const QString& pasteCaption,
                    std::function<void()> paste) {
  boxes_.push_back({box, copyCaption, pasteCaption, std::move(paste)});
}

bool CopyMenus::eventFilter(QObject* watched, QEvent* event) {
  if (watched != client_ || event->type() != QEvent::ContextMenu) {
    return QObject::eventFilter(watched, event);
  }
  auto* request = static_cast<QContextMenuEvent*>(event);
  for (const auto& [box, copyCaption, pasteCaption, paste] : boxes_) {
    // A deleted box leaves its entry behind with a null pointer.
    if (!box || !box->isVisible()) continue;
    const QRect area(box->mapTo(client_, QPoint(0, 0)), box->size());
    // Only the part of the box inside the client area shows (a hidden strip lies below it).
    if (!area.intersected(client_->rect()).contains(request->pos())) continue;
    QMenu menu(client_);
    // The menu runs its own event loop, during which the box may be deleted; the text is read when
    // the item is chosen.
    const QPointer<QLineEdit> source = box;
    QAction* copy = menu.addAction(copyCaption);
    copy->setObjectName(QStringLiteral("Kopiera"));
    QObject::connect(copy, &QAction::triggered, &menu, [source] {
      if (source) QGuiApplication::clipboard()->setText(source->text());
    });
    // Stays false when the menu is dismissed.
    bool pasteChosen = false;
    if (!pasteCaption.isEmpty()) {
      QAction* pasteItem = menu.addAction(pasteCaption);
      pasteItem->setObjectName(QStringLiteral("KlistraIn"));
      QObject::connect(pasteItem, &QAction::triggered, &menu,
                       [&pasteChosen] { pasteChosen = true; });
    }
    menu.exec(request->globalPos());
    // Once the menu is gone, so that the keys it types find the window as the user sees it.
    if (pasteChosen && paste) paste();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zivra
