// The life of a form as a Qt window: its window and menu bar, showing it (modally or not),
// closing it, the event loop, and the events that the window reports to the form model. The
// widgets of the controls are built in QtControls.cpp, drawn in QtProperties.cpp; the services
// are in QtServices.cpp; the registry, which only System Information reads, is made here on
// first use.
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/Keyboard.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/FormWidgets.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/Startup.h"
#include "platform/qt/TaskBar.h"
#include "platform/qt/ThemeWatch.h"
#include "platform/qt/Units.h"

#ifdef ZIVRA_HAVE_LINUX_REGISTRY
#include "platform/linux/LinuxRegistry.h"
#endif

namespace zivra {
namespace {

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

// A PNG file read by Qt's own PNG reader. Left to recognise the format from the contents, the
// reader first loads every image-format plugin (GIF, ICO, JPEG and the JPEG library) to ask
// each of them, at start-up.
QImage readPng(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The program's icon, in the sizes the resources hold. Each size is read into a pixmap here:
// the window system is handed every size when the window opens anyway, and an icon built
// from the file names costs more at start-up (measured: 3 ms of CPU, 0.9 MB of resident and
// 0.3 MB of private memory more, for the same pixels).
QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString file = QStringLiteral(":/icons/zivra-%1.png").arg(size);
    if (QFile::exists(file)) icon.addPixmap(QPixmap::fromImage(readPng(file)));
  }
  if (icon.isNull() && QFile::exists(QStringLiteral(":/icons/zivra.ico"))) {
    icon = QIcon(QStringLiteral(":/icons/zivra.ico"));
  }
  return icon;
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
}

Registry& QtPlatform::registry() {
  // Made when System Information first asks for it, so the window opens without it.
  if (!registry_) {
#ifdef ZIVRA_HAVE_LINUX_REGISTRY
    registry_ = std::make_unique<LinuxRegistry>(LinuxRegistry::fromEnvironment());
#else
    registry_ = std::make_unique<MissingRegistry>();
#endif
  }
  return *registry_;
}

QtPlatform::~QtPlatform() {
  // Forms still open go without their Unload handlers; then every window, the newest first
  // (a modal form's window belongs to its owner's).
  while (!order().empty()) destroy(order().back());
  for (auto it = closed_.rbegin(); it != closed_.rend(); ++it) delete it->second.data();
}

QString QtPlatform::objectName(Control c) {
  QString name = qs(c.name);
  if (c.index >= 0) name += QStringLiteral("(%1)").arg(c.index);
  return name;
}

void QtPlatform::handle(const std::function<void()>& handler) {
  ++handlersRunning_;
  try {
    handler();
    --handlersRunning_;
  } catch (...) {
    --handlersRunning_;
    if (!failure_) failure_ = std::current_exception();
    // End every loop, so that run() can report the failure.
    for (const std::string& name : order()) {
      const OpenForm* f = form(name);
      if (auto* dialog = qobject_cast<QDialog*>(part(*f)->window.data()); dialog && f->modal) {
        dialog->done(QDialog::Rejected);
      }
    }
    if (loop_) loop_->exit(1);
  }
}

QWidget* QtPlatform::window(std::string_view name) const {
  const OpenForm* f = form(name);
  return f && part(*f) ? part(*f)->window.data() : nullptr;
}

void QtPlatform::requestUnload(Control formControl) {
  QWidget* context = window(formControl.name);
  if (!context) return;
  if (handlersRunning_ == 0) {
    handle([&] { unload(formControl); });
    return;
  }
  // A handler waits for the user. What it waits for ends as cancelled, one layer at a time
  // from the top: a message box or the colour dialog first, then the newest modal form as by
  // its close box. The handler then runs to its end (the main window back on the screen after
  // the About box, say), and the form goes after it, so that it is saved as that handler
  // leaves it; a window taken away under a running handler would be used after it is gone.
  bool ended = false;
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it) {
    if (*it) (*it)->reject();
    ended = true;
  }
  if (!ended) {
    const std::vector<std::string>& forms = order();
    for (auto it = forms.rbegin(); it != forms.rend() && !ended; ++it) {
      if (const OpenForm* f = form(*it); f && f->modal && !f->unloading) {
        const std::string name = *it;
        handle([&] { unload(Control{name}); });
        ended = true;
      }
    }
  }
  QTimer::singleShot(ended ? 0 : 10, context, [this, formControl] { requestUnload(formControl); });
}

QWidget* QtPlatform::widget(const Record& r) const {
  const Part* p = part(r);
  return p ? p->widget.data() : nullptr;
}

QWidget* QtPlatform::ownerWindow() const {
  const OpenForm* owner =
      ownerForm([this](const OpenForm& f) { return window(f.def->name) != nullptr; });
  return owner ? window(owner->def->name) : nullptr;
}

void QtPlatform::buildForm(OpenForm& f) {
  const FormDef& def = *f.def;
  auto w = std::make_unique<Window>();
  if (f.modal) {
    // An ordinary window with no owner: not kept above the form that opened it, nor topmost
    // with it, so that a program started from it comes to the front. It is still modal to the
    // whole program.
    w->opener = ownerWindow();
    auto* dialog = new FormDialog(nullptr);
    dialog->onReject = [this, name = std::string(def.name)] {
      handle([&] { unload(Control{name}); });
    };
    w->window = dialog;
  } else {
    w->window = new QWidget();
  }
  QWidget* window = w->window;
  window->setObjectName(qs(def.name));
  if (!f.modal) markFormWindow(window);
  new ThemeWatch(window, [this, name = std::string(def.name)] { redrawLooks(name); });
  window->setWindowFlags(windowFlags(def.border));
  window->setWindowTitle(qs(def.caption));
  if (!def.menus.empty()) {
    w->menuBar = new QMenuBar(window);
    w->menuBar->setNativeMenuBar(false);
    w->menuBar->setFixedHeight(frameMetrics().menuBar);
  }
  w->client = new QWidget(window);
  w->client->setObjectName(qs(def.name) + QStringLiteral(":client"));
  w->client->setAutoFillBackground(true);

  const std::string name(def.name);
  w->watcher = new FormWatcher(window);
  w->watcher->onKeyPress = [this, name](QKeyEvent* event) { return keyPress(name, event); };
  w->watcher->onClose = [this, name] { handle([&] { unload(Control{name}); }); };
  w->watcher->onMovedBySystem = [this, name](QPoint pos) { movedBySystem(name, pos); };
  f.native = std::move(w);

  auto p = std::make_unique<Part>();
  if (!f.modal) p->icon = applicationIcon();
  p->widget = window;
  if (!p->icon.isNull()) window->setWindowIcon(p->icon);
  f.record->native = std::move(p);
  drawFormGeometry(*f.record);
  drawLook(*f.record);
}

void QtPlatform::formBuilt(OpenForm& f) {
  const std::vector<Record*> order = tabOrder(f);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(widget(*order[i - 1]), widget(*order[i]));
  }
}

void QtPlatform::prepareToShow(OpenForm& f) {
  QWidget* window = part(f)->window;
  Record* first = chooseFirstFocus(f);
  if (first && (!window->focusWidget() || window->focusWidget() == window) && widget(*first)) {
    widget(*first)->setFocus(Qt::OtherFocusReason);
  }
  window->winId();  // the native window, so that its key presses are watched from the first
  part(f)->watcher->watchNativeWindow();
  if (!f.def->showInTaskbar) keepOutOfTaskBar(window);
}

void QtPlatform::open(const FormDef& def, FormEvents& events) {
  create(def, events, false);
  const std::string name(def.name);
  events.Load();
  OpenForm* f = form(name);
  if (!f) return;
  prepareToShow(*f);
  part(*f)->window->show();
}

int QtPlatform::run(const FormDef& def, FormEvents& events) {
  open(def, events);
  if (isLoaded(def.name) && !failure_) {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
  }
  // No handler of the closed windows runs any more.
  for (auto it = closed_.rbegin(); it != closed_.rend(); ++it) delete it->second.data();
  closed_.clear();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return 0;
}

void QtPlatform::runModal(OpenForm& f) {
  auto* dialog = qobject_cast<FormDialog*>(part(f)->window.data());
  Record& r = *f.record;
  if (!r.positioned) {
    // Centred on the screen: the owner may stand off the screen while the form is shown.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      const QSize size = dialog->size();
      const QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
      dialog->move(at);
      const float t = twipsPerPixelY();
      r.left = static_cast<float>(at.x()) * t;
      r.top = static_cast<float>(at.y()) * t;
      part(f)->placed = Window::Placement{at, r.left, r.top};
    }
  }
  prepareToShow(f);
  // The dialog may be closed, and its owner too, while it is shown: exec guards against that.
  const QPointer<FormDialog> guard(dialog);
  guard->exec();
}

void QtPlatform::modalEnded(const FormDef& def) {
  // The dialog's exec has returned: its window can go now.
  for (auto it = closed_.begin(); it != closed_.end();) {
    if (it->first == def.name && qobject_cast<FormDialog*>(it->second.data())) {
      delete it->second.data();
      it = closed_.erase(it);
    } else {
      ++it;
    }
  }
}

void QtPlatform::closeForm(OpenForm& f) {
  Window* w = part(f);
  QWidget* window = w ? w->window.data() : nullptr;
  if (!window) return;
  // A message box or colour dialog above the window ends as cancelled.
  for (const QPointer<QDialog>& dialog : dialogs_) {
    if (dialog && dialog->parentWidget() == window) dialog->reject();
  }
  window->hide();
  if (f.modal) {
    // showModal's exec() returns.
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->done(0);
  } else {
    // Unloading a top-level form ends run().
    if (loop_) loop_->quit();
  }
  // The form that opened it takes the keyboard again, also where no window manager hands it
  // back.
  if (f.modal && w->opener && w->opener->isVisible()) w->opener->activateWindow();
  closed_.emplace_back(f.def->name, window);
}

bool QtPlatform::keyPress(const std::string& name, QKeyEvent* event) {
  OpenForm* f = form(name);
  if (!f || f->unloading) return false;
  VirtualKey key =
      toVirtualKey(event->key(), event->modifiers(), xkbKeycodes_ ? event->nativeScanCode() : 0);
  // Shift+Tab arrives as Qt's Backtab, with the Shift modifier on X and Wayland alike.
  if (event->key() == Qt::Key_Backtab) key.shift |= kShiftBit;
  // Tab and Shift+Tab reach the native window before Qt's own focus chain: the model moves the
  // focus, and the key goes no further.
  if (tabKey(*f, key.keyCode, key.shift)) return true;
  // A closed form takes the key no further.
  if (!previewKey(*f, key.keyCode, key.shift)) return true;
  f = form(name);
  // Enter and Esc do what the form model says; Space is the focused push button's own, which
  // clicks as the key comes up. Other keys, and Enter or Esc that the model passes on, go on
  // to the focused widget.
  if (key.keyCode != vk::kReturn && key.keyCode != vk::kEscape) return false;
  return enterOrEscape(*f, key.keyCode) != AfterPreview::PassedOn;
}

void QtPlatform::movedBySystem(const std::string& name, QPoint framePos) {
  Record* r = find(Control{name});
  if (!r || !isLoaded(name)) return;
  // Wayland reports every window at 0, 0: the position as set stays what is kept.
  if (!windowSystemReportsPositions()) return;
  const OpenForm* f = form(name);
  Window* w = f ? part(*f) : nullptr;
  if (!w || !w->window) return;
  const float t = twipsPerPixelY();
  if (!w->placed) {
    if (pixels(r->left, t) != framePos.x()) r->left = static_cast<float>(framePos.x()) * t;
    if (pixels(r->top, t) != framePos.y()) r->top = static_cast<float>(framePos.y()) * t;
    return;
  }
  // Where the window stands where the program put it, Left and Top are what the program set;
  // elsewhere (the user dragged it, say) they are where it stands. Reports that come before the
  // window is on the screen are no user's move, since no user can have moved it yet, and their
  // position is not to be trusted: while a window manager frames the window, Qt reports it for a
  // moment at its place inside the new frame, near 0, 0, and a window manager may report the
  // framed window off by its border width (5 pixels up and to the left, one was seen to), with
  // no later report that puts it right. Counted as a move, such a report would shift the saved
  // position at every start.
  Window::Placement& placed = *w->placed;
  const QWindow* native = w->window->windowHandle();
  const bool onScreen = native && native->isExposed();
  if (onScreen) {
    r->left = framePos.x() == placed.frame.x() ? placed.left : static_cast<float>(framePos.x()) * t;
    r->top = framePos.y() == placed.frame.y() ? placed.top : static_cast<float>(framePos.y()) * t;
    if (framePos != placed.frame) return;
  } else {
    r->left = placed.left;
    r->top = placed.top;
  }
  // The window manager's frame is known once it has framed the window, and may be larger than
  // the borders and the caption that the layout counts: the window is shifted back where the
  // frame would stand beyond the screen, Left and Top as set. A window that the user put
  // elsewhere is never moved.
  const QPoint wanted = framePosition(*r, *w);
  if (wanted == placed.frame) return;
  placed.frame = wanted;
  w->window->move(wanted);
}

}  // namespace zivra
