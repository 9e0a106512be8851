// The widgets of a form's controls and menu items, built from their definitions as the form
// model creates their records, with the native events that they report back to it.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/Accessibility.h"
#include "platform/qt/CopyMenu.h"
#include "platform/qt/FittedLineEdit.h"
#include "platform/qt/FormWidgets.h"
#include "platform/qt/KeyButton.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ToolTips.h"
#include "platform/qt/Units.h"

namespace zivra {
namespace {

Qt::Alignment alignment(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return Qt::AlignLeft;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Center: return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

}  // namespace

void QtPlatform::buildControl(OpenForm& f, Record& r, const ControlDef& d) {
  QWidget* parent = part(f)->client;
  if (!d.container.empty()) {
    if (const Record* container = find(Control{d.container}); container && widget(*container)) {
      parent = widget(*container);
    }
  }
  const Control c{d.name, d.index};
  QWidget* w = nullptr;
  switch (d.kind) {
    case ControlKind::Frame: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::NoFrame);
      // A disabled frame keeps all input from its contents but draws them as they are: the
      // widgets inside stay enabled, so their text is not greyed.
      frame->setAttribute(Qt::WA_TransparentForMouseEvents, !d.enabled);
      w = frame;
      break;
    }
    case ControlKind::TextBox: {
      const bool programWrites = !takesTyping(r);
      auto* edit = programWrites ? new FittedLineEdit(parent) : new QLineEdit(parent);
      if (programWrites) ToolTips::of(part(f)->client).addDisplay(edit);
      if (!d.copyMenu.empty()) {
        const std::string form(f.def->name);
        CopyMenus::of(part(f)->client).add(edit, qs(d.copyMenu), qs(d.pasteMenu), [this, form] {
          pasteChosen(form);
        });
      }
      edit->setAlignment(alignment(d.align) | Qt::AlignVCenter);
      if (programWrites) {
        // Written by the program alone: no focus, no caret, no typing, no clicks, no drops.
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setAttribute(Qt::WA_TransparentForMouseEvents);
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
      } else {
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, c](const QString& text) {
          if (Record* typed = find(c)) typed->text = text.toStdString();
        });
      }
      w = edit;
      break;
    }
    case ControlKind::PushButton: {
      auto* button = new KeyButton(parent);
      // Drawn as Qt draws a default button; what Enter clicks is the form model's choice
      // (QtPlatform::keyPress), while Space is the focused button's own.
      button->setAutoDefault(true);
      button->setDefault(d.defaultButton);
      button->setFocusPolicy(d.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
      const std::string name(d.name);
      QObject::connect(button, &QPushButton::clicked, button, [this, name, index = d.index] {
        click(Control{name, index});
      });
      // Asked for as it shows, so that it names the keys of the layout in use at that moment.
      ToolTips::of(part(f)->client)
          .add(button, [this, form = std::string(f.def->name), name, index = d.index] {
            const OpenForm* open = this->form(form);
            return open ? qs(open->events->ToolTip(Control{name, index})) : QString();
          });
      w = button;
      break;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(alignment(d.align) | Qt::AlignTop);
      w = label;
      break;
    }
    case ControlKind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      w = picture;
      break;
    }
    case ControlKind::Line: {
      auto* line = new LineWidget(parent);
      line->setAttribute(Qt::WA_TransparentForMouseEvents);
      w = line;
      break;
    }
    case ControlKind::ColourDialog: break;  // a service, not a widget: chooseColour()
  }
  auto p = std::make_unique<Part>();
  p->widget = w;
  r.native = std::move(p);
  if (!w) return;
  w->setObjectName(objectName(c));
  describeForScreenReaders(w, d);
  if (d.kind != ControlKind::Frame) w->setEnabled(d.enabled);
  drawText(r);
  drawFont(r);
  drawLook(r);
  drawGeometry(r);
  w->setVisible(d.visible);
}

void QtPlatform::buildMenu(OpenForm& f, Record& r, const MenuDef& m) {
  const FormDef& def = *f.def;
  QMenuBar* bar = part(f)->menuBar;
  const Control c{m.name, m.index};
  const bool submenu = opensSubmenu(def, m);
  QMenu* parentMenu = nullptr;
  if (!m.parent.empty()) {
    if (const Record* parent = find(Control{m.parent, m.parentIndex}); parent && part(*parent)) {
      parentMenu = part(*parent)->menu;
    }
  }
  auto p = std::make_unique<Part>();
  const std::string name(m.name);
  if (submenu) {
    auto* menu = new QMenu(
        qs(m.caption), parentMenu ? static_cast<QWidget*>(parentMenu) : static_cast<QWidget*>(bar));
    menu->setObjectName(objectName(c));
    menu->menuAction()->setObjectName(objectName(c));
    if (parentMenu) {
      parentMenu->addMenu(menu);
    } else {
      bar->addMenu(menu);
      QObject::connect(menu, &QMenu::aboutToShow, menu, [this, name, index = m.index] {
        menuOpened(Control{name, index});
      });
    }
    p->menu = menu;
    p->action = menu->menuAction();
  } else {
    QObject* owner = parentMenu ? static_cast<QObject*>(parentMenu) : bar;
    auto* action = new QAction(qs(m.caption), owner);
    action->setObjectName(objectName(c));
    if (parentMenu) {
      parentMenu->addAction(action);
    } else {
      bar->addAction(action);
    }
    QObject::connect(action, &QAction::triggered, action, [this, name, index = m.index, action] {
      // The check mark is the program's to set: undo Qt's own toggling first.
      if (const Record* item = find(Control{name, index})) action->setChecked(item->checked);
      click(Control{name, index});
    });
    p->action = action;
  }
  r.native = std::move(p);
}

}  // namespace zivra
