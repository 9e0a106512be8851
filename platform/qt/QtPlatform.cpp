// Forms as Qt windows: building the widgets from a form definition, keeping the properties as
// set, and the life of a form from Load to Unload. The services (message box, colour dialog,
// settings, metrics) are in QtServices.cpp.
#include "platform/qt/QtPlatform.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/qt/Accessibility.h"
#include "platform/qt/FormWidgets.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/Look.h"

#ifdef ZIVRA_HAVE_LINUX_REGISTRY
#include "platform/linux/LinuxRegistry.h"
#endif

namespace zivra {
namespace {

QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

int pixels(double twips, double twipsPerPixel) {
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}

// Where no registry is available: every key is missing.
class MissingRegistry : public Registry {
 public:
  long RegOpenKeyExA(RegKey, std::string_view, std::uint32_t, std::uint32_t,
                     RegKey* result) override {
    if (result) *result = 0;
    return kErrorFileNotFound;
  }
  long RegQueryValueExA(RegKey, std::string_view, std::uint32_t*, unsigned char*,
                        std::uint32_t*) override {
    return kErrorInvalidHandle;
  }
  long RegCloseKey(RegKey) override { return kErrorInvalidHandle; }
};

// The program's icon, in the sizes the resources hold.
QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString file = QStringLiteral(":/icons/zivra-%1.png").arg(size);
    if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
  }
  if (icon.isNull() && QFile::exists(QStringLiteral(":/icons/zivra.ico"))) {
    icon = QIcon(QStringLiteral(":/icons/zivra.ico"));
  }
  return icon;
}

Qt::Alignment alignment(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return Qt::AlignLeft;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Center: return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

Qt::WindowFlags windowFlags(FormBorder border) {
  // A caption with a close box only: no minimise or maximise box, no resizing.
  const Qt::WindowFlags caption =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  switch (border) {
    case FormBorder::FixedToolWindow: return Qt::Tool | caption;
    // An ordinary window, not a dialog: a dialog is transient for the program's windows, and
    // window managers keep it above them, in the topmost layer of the main window.
    case FormBorder::FixedDialog: return Qt::Window | Qt::MSWindowsFixedSizeDialogHint | caption;
  }
  return Qt::Window | caption;
}

}  // namespace

QtPlatform::QtPlatform(std::string applicationTitle) : appTitle_(std::move(applicationTitle)) {
  const QString name = QGuiApplication::platformName();
  xkbKeycodes_ = name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
  installAccessibleRoles();
#ifdef ZIVRA_HAVE_LINUX_REGISTRY
  registry_ = std::make_unique<LinuxRegistry>(LinuxRegistry::fromEnvironment());
#else
  registry_ = std::make_unique<MissingRegistry>();
#endif
}

QtPlatform::~QtPlatform() {
  props_.clear();
  // Modal forms go with showModal; top-level windows go with their forms.
  forms_.clear();
}

QString QtPlatform::objectName(Control c) {
  QString name = qs(c.name);
  if (c.index >= 0) name += QStringLiteral("(%1)").arg(c.index);
  return name;
}

template <typename F>
void QtPlatform::dispatch(F&& handler) {
  try {
    handler();
  } catch (...) {
    if (!failure_) failure_ = std::current_exception();
    // End every loop, so that run() can report the failure.
    for (auto& [name, form] : forms_) {
      if (auto* dialog = qobject_cast<QDialog*>(form->window.data()); dialog && form->modal) {
        dialog->done(QDialog::Rejected);
      }
    }
    if (loop_) loop_->exit(1);
  }
}

const QtPlatform::Props& QtPlatform::get(Control c) const {
  auto it = props_.find(id(c));
  if (it == props_.end()) {
    throw std::out_of_range("no control " + objectName(c).toStdString());
  }
  return it->second;
}

QtPlatform::Props& QtPlatform::at(Control c) {
  return const_cast<Props&>(std::as_const(*this).get(c));
}

QWidget* QtPlatform::window(std::string_view form) const {
  auto it = forms_.find(std::string(form));
  return it == forms_.end() ? nullptr : it->second->window.data();
}

QWidget* QtPlatform::ownerWindow() const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const Form& form = *forms_.at(*it);
    if (form.modal && form.window) return form.window;
  }
  return order_.empty() ? nullptr : forms_.at(order_.front())->window.data();
}

QtPlatform::Form& QtPlatform::create(const FormDef& def, FormEvents& events, QWidget* window,
                                     bool modal) {
  const std::string name(def.name);
  if (forms_.contains(name)) throw std::logic_error("form " + name + " is already loaded");
  auto owned = std::make_unique<Form>();
  Form& form = *owned;
  form.def = &def;
  form.events = &events;
  form.modal = modal;
  form.window = window;
  forms_[name] = std::move(owned);
  order_.push_back(name);

  window->setObjectName(qs(def.name));
  if (!modal) markFormWindow(window);
  window->setWindowFlags(windowFlags(def.border));
  window->setWindowTitle(qs(def.caption));
  if (!def.menus.empty()) {
    form.menuBar = new QMenuBar(window);
    form.menuBar->setNativeMenuBar(false);
    form.menuBar->setFixedHeight(frameMetrics().menuBar);
  }
  form.client = new QWidget(window);
  form.client->setObjectName(qs(def.name) + QStringLiteral(":client"));
  form.client->setAutoFillBackground(true);

  form.watcher = new FormWatcher(window);
  form.watcher->onKeyPress = [this, name](QKeyEvent* event) { return keyPress(name, event); };
  form.watcher->onClose = [this, formName = def.name] {
    dispatch([&] { unload(Control{formName}); });
  };
  form.watcher->onMovedBySystem = [this, name](QPoint pos) { movedBySystem(name, pos); };

  Props& p = props_[{name, -1}];
  p = Props{};
  static_cast<ControlState&>(p) = designedForm(def, *this);
  p.role = Props::Role::Form;
  if (!modal) p.icon = applicationIcon();
  p.widget = window;
  if (!p.icon.isNull()) window->setWindowIcon(p.icon);
  applyFormGeometry(p);
  applyLook(p);

  for (const ControlDef& d : def.controls) createControl(form, d);
  createMenus(form);

  // The tab order runs through the controls that take the focus, by tab index.
  std::vector<const ControlDef*> focusable;
  for (const ControlDef& d : def.controls) {
    if (d.tabIndex >= 0 && d.kind == ControlKind::PushButton) focusable.push_back(&d);
  }
  std::ranges::stable_sort(focusable, {}, &ControlDef::tabIndex);
  for (std::size_t i = 1; i < focusable.size(); ++i) {
    QWidget::setTabOrder(get(Control{focusable[i - 1]->name, focusable[i - 1]->index}).widget,
                         get(Control{focusable[i]->name, focusable[i]->index}).widget);
  }
  return form;
}

void QtPlatform::createControl(Form& form, const ControlDef& d) {
  QWidget* parent = form.client;
  bool containerTakesInput = true;
  if (!d.container.empty()) {
    if (auto it = props_.find({std::string(d.container), -1});
        it != props_.end() && it->second.widget) {
      parent = it->second.widget;
      containerTakesInput = it->second.enabled;
    }
  }
  const Control c{d.name, d.index};
  FormEvents* events = form.events;
  QWidget* widget = nullptr;
  switch (d.kind) {
    case ControlKind::Frame: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::NoFrame);
      // A disabled frame keeps all input from its contents but draws them as they are: the
      // widgets inside stay enabled, so their text is not greyed.
      frame->setAttribute(Qt::WA_TransparentForMouseEvents, !d.enabled);
      widget = frame;
      break;
    }
    case ControlKind::TextBox: {
      const bool programWrites = !d.enabled || !containerTakesInput;
      auto* edit = programWrites ? new ReadOnlyLineEdit(parent) : new QLineEdit(parent);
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
          if (auto it = props_.find(id(c)); it != props_.end())
            it->second.text = text.toStdString();
        });
      }
      widget = edit;
      break;
    }
    case ControlKind::PushButton: {
      auto* button = new QPushButton(parent);
      // Enter clicks the focused key, as Space does.
      button->setAutoDefault(true);
      button->setDefault(d.defaultButton);
      button->setFocusPolicy(d.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
      QObject::connect(button, &QPushButton::clicked, button,
                       [this, c, events] { dispatch([&] { events->Click(c); }); });
      if (d.cancelButton) {
        if (auto* dialog = qobject_cast<FormDialog*>(form.window.data())) {
          dialog->setCancelButton(button);
        }
      }
      widget = button;
      break;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(alignment(d.align) | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = picture;
      break;
    }
    case ControlKind::Line: {
      auto* line = new LineWidget(parent);
      line->setAttribute(Qt::WA_TransparentForMouseEvents);
      widget = line;
      break;
    }
    case ControlKind::ColourDialog: break;  // a service, not a widget: chooseColour()
  }

  Props& p = props_[id(c)];
  p = Props{};
  p.kind = d.kind;
  p.form = std::string(form.def->name);
  p.left = d.left;
  p.top = d.top;
  p.width = d.width;
  p.height = d.height;
  p.back = d.back;
  p.fore = d.fore;
  p.text = d.caption;
  p.enabled = d.enabled;
  p.font = d.font.points;
  p.face = d.font.face;
  p.lineWidth = d.lineWidth;
  p.widget = widget;
  if (!widget) return;
  widget->setObjectName(objectName(c));
  describeForScreenReaders(widget, d);
  if (d.kind != ControlKind::Frame) widget->setEnabled(d.enabled);
  if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(qs(d.caption));
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(qs(d.caption));
  if (auto* label = qobject_cast<QLabel*>(widget); label && d.kind == ControlKind::Label) {
    label->setText(qs(d.caption));
  }
  applyFont(p);
  applyLook(p);
  applyGeometry(p);
  widget->setVisible(d.visible);
}

void QtPlatform::createMenus(Form& form) {
  const FormDef& def = *form.def;
  FormEvents* events = form.events;
  for (const MenuDef& m : def.menus) {
    const Control c{m.name, m.index};
    const bool opensSubmenu = std::ranges::any_of(def.menus, [&](const MenuDef& child) {
      return child.parent == m.name && child.parentIndex == m.index;
    });
    QMenu* parentMenu = nullptr;
    if (!m.parent.empty()) parentMenu = get(Control{m.parent, m.parentIndex}).menu;
    Props& p = props_[id(c)];
    p = Props{};
    p.role = Props::Role::Menu;
    p.form = std::string(def.name);
    p.text = m.caption;
    if (opensSubmenu) {
      auto* menu = new QMenu(qs(m.caption), parentMenu ? static_cast<QWidget*>(parentMenu)
                                                       : static_cast<QWidget*>(form.menuBar));
      menu->setObjectName(objectName(c));
      menu->menuAction()->setObjectName(objectName(c));
      if (parentMenu) {
        parentMenu->addMenu(menu);
      } else {
        form.menuBar->addMenu(menu);
        // A top-level menu "clicks" as it opens, before its items show.
        QObject::connect(menu, &QMenu::aboutToShow, menu,
                         [this, c, events] { dispatch([&] { events->Click(c); }); });
      }
      p.menu = menu;
      p.action = menu->menuAction();
    } else {
      QObject* owner = parentMenu ? static_cast<QObject*>(parentMenu) : form.menuBar;
      auto* action = new QAction(qs(m.caption), owner);
      action->setObjectName(objectName(c));
      if (parentMenu) {
        parentMenu->addAction(action);
      } else {
        form.menuBar->addAction(action);
      }
      QObject::connect(action, &QAction::triggered, action, [this, c, events, action] {
        // The check mark is the program's to set: undo Qt's own toggling first.
        if (auto it = props_.find(id(c)); it != props_.end())
          action->setChecked(it->second.checked);
        dispatch([&] { events->Click(c); });
      });
      p.action = action;
    }
  }
}

void QtPlatform::prepareToShow(Form& form) {
  QWidget* window = form.window;
  // The focus starts on the first control in the tab order that can take it.
  if (!window->focusWidget() || window->focusWidget() == window) {
    const ControlDef* first = nullptr;
    for (const ControlDef& d : form.def->controls) {
      const auto it = props_.find({std::string(d.name), d.index});
      if (d.tabIndex < 0 || d.kind != ControlKind::PushButton || it == props_.end() ||
          !it->second.enabled) {
        continue;
      }
      if (!first || d.tabIndex < first->tabIndex) first = &d;
    }
    if (first) get(Control{first->name, first->index}).widget->setFocus(Qt::OtherFocusReason);
  }
  window->winId();  // the native window, so that its key presses are watched from the first
  form.watcher->watchNativeWindow();
}

void QtPlatform::open(const FormDef& def, FormEvents& events) {
  auto window = std::make_unique<QWidget>();
  Form& form = create(def, events, window.get(), false);
  form.ownedWindow = std::move(window);
  const std::string name(def.name);
  events.Load();
  if (!isLoaded(name)) return;
  prepareToShow(*forms_.at(name));
  forms_.at(name)->window->show();
}

int QtPlatform::run(const FormDef& def, FormEvents& events) {
  open(def, events);
  if (isLoaded(def.name) && !failure_) {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
  }
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return 0;
}

void QtPlatform::showModal(const FormDef& def, FormEvents& events) {
  // An ordinary window with no owner: not kept above the form that opened it, nor topmost with
  // it, so that a program started from it comes to the front. It is still modal to the whole
  // program.
  const QPointer<QWidget> opener = ownerWindow();
  auto dialog = std::make_unique<FormDialog>(nullptr);
  const std::string name(def.name);
  Form& form = create(def, events, dialog.get(), true);
  dialog->onReject = [this, formName = def.name] { dispatch([&] { unload(Control{formName}); }); };
  try {
    events.Load();
  } catch (...) {
    if (isLoaded(name)) destroy(name);
    throw;
  }
  if (!isLoaded(name)) return;
  Props& p = props_.at({name, -1});
  if (!p.positioned) {
    // Centred on the screen: the form that opened it may stand off the screen meanwhile.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      const QSize size = dialog->size();
      const QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
      dialog->move(at);
      const float t = twipsPerPixelY();
      p.left = static_cast<float>(at.x()) * t;
      p.top = static_cast<float>(at.y()) * t;
    }
  }
  prepareToShow(form);
  dialog->exec();
  if (isLoaded(name)) unload(Control{def.name});
  // The form that opened it takes the keyboard again, also where no window manager hands it
  // back.
  if (opener && opener->isVisible()) opener->activateWindow();
}

void QtPlatform::unload(Control formControl) {
  const std::string name(formControl.name);
  auto it = forms_.find(name);
  if (it == forms_.end() || it->second->unloading) return;
  it->second->unloading = true;
  FormEvents* events = it->second->events;
  try {
    // The Unload handler still sees the whole window.
    events->Unload();
  } catch (...) {
    destroy(name);
    throw;
  }
  destroy(name);
}

void QtPlatform::destroy(const std::string& name) {
  auto node = forms_.extract(name);
  if (node.empty()) return;
  std::erase(order_, name);
  std::erase_if(props_, [&](const auto& entry) { return entry.second.form == name; });
  Form& form = *node.mapped();
  if (form.window) form.window->hide();
  if (form.modal) {
    // showModal's exec() returns, and the dialog goes with showModal.
    if (auto* dialog = qobject_cast<QDialog*>(form.window.data())) dialog->done(0);
  } else if (form.ownedWindow) {
    // Deleted once the event that closed it has been handled.
    form.ownedWindow.release()->deleteLater();
  }
  // Unloading a top-level form ends run().
  if (loop_ && !form.modal) loop_->quit();
}

bool QtPlatform::keyPress(const std::string& name, QKeyEvent* event) {
  auto it = forms_.find(name);
  if (it == forms_.end() || it->second->unloading || !it->second->def->keyPreview) return false;
  FormEvents* events = it->second->events;
  const VirtualKey key =
      toVirtualKey(event->key(), event->modifiers(), xkbKeycodes_ ? event->nativeScanCode() : 0);
  focusHold_.during([&] { dispatch([&] { events->KeyDown(key.keyCode, key.shift); }); });
  // The key goes on to the widget that has the focus now; a closed form takes it no further.
  return !isLoaded(name);
}

void QtPlatform::movedBySystem(const std::string& name, QPoint framePos) {
  auto it = props_.find({name, -1});
  if (it == props_.end()) return;
  Props& p = it->second;
  const float t = twipsPerPixelY();
  // Only a move the window system made (the user dragging, say) changes what is kept.
  if (pixels(p.left, t) != framePos.x()) p.left = static_cast<float>(framePos.x()) * t;
  if (pixels(p.top, t) != framePos.y()) p.top = static_cast<float>(framePos.y()) * t;
}

}  // namespace zivra
