// What the window procedures ask of the records: the owner-drawn keys, displays and labels,
// the lines, the background brushes, and moves and resolution changes that the system made.
#include <algorithm>

#include "platform/common/Contrast.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"

namespace zivra {

COLORREF readableOn(COLORREF text, COLORREF background) {
  // A COLORREF has red in the low byte, as a colour value does.
  return static_cast<COLORREF>(
      readableTextColour(static_cast<Colour>(text), static_cast<Colour>(background)));
}

void Win32Platform::refreshAll() {
  for (const std::string& name : order()) {
    OpenForm* f = form(name);
    std::vector<Record*> records{f->record};
    records.insert(records.end(), f->controls.begin(), f->controls.end());
    for (Record* r : records) {
      drawFont(*r);
      drawLook(*r);
      drawGeometry(*r);
    }
    if (HWND w = window(name)) {
      RedrawWindow(w, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
  }
}

const Record* Win32Platform::controlById(const OpenForm& f, int controlId) const {
  auto it = part(f)->controlIds.find(controlId);
  if (it == part(f)->controlIds.end()) return nullptr;
  return find(Control{it->second.first, it->second.second});
}

HBRUSH Win32Platform::backgroundBrush(const OpenForm& f, std::string_view control) const {
  const Record* r = find(Control{control});
  if (!r || r->form != f.def->name || !part(*r) || !part(*r)->brush) {
    return GetSysColorBrush(COLOR_BTNFACE);
  }
  return part(*r)->brush.get();
}

void Win32Platform::drawItem(const OpenForm& f, const DRAWITEMSTRUCT& item) const {
  const Record* r = controlById(f, static_cast<int>(item.CtlID));
  if (!r || !part(*r)) return;
  Look look;
  look.back = resolve(r->back);
  // Text keeps its own colour where it can be read on the background actually shown.
  look.fore = readableOn(resolve(r->fore), look.back);
  look.font = part(*r)->hfont.get();
  look.text = widen(r->text);
  look.align = r->align;
  switch (r->kind) {
    case ControlKind::PushButton: {
      // The default button is framed while no other push button has the focus.
      bool framed = (item.itemState & ODS_FOCUS) != 0;
      if (!framed && r->defaultButton) {
        const Record* focused = nullptr;
        const HWND focus = GetFocus();
        for (const Record* q : f.controls) {
          if (q->isPushButton() && hwndOf(*q) == focus) focused = q;
        }
        framed = focused == nullptr || focused == r;
      }
      drawKey(item, look, framed);
      break;
    }
    case ControlKind::TextBox: drawTextBox(item, look); break;
    case ControlKind::Label: drawLabel(item, look); break;
    default: break;
  }
}

void Win32Platform::paintLines(const OpenForm& f, std::string_view container, HDC dc) const {
  for (const Record* r : f.controls) {
    if (r->kind != ControlKind::Line || r->container != container || !r->visible) continue;
    drawLine(dc, {pixels(r->left), pixels(r->top)}, {pixels(r->width), pixels(r->height)},
             resolve(r->fore), r->lineWidth);
  }
}

void Win32Platform::onMovedBySystem(OpenForm& f) {
  Record& r = *f.record;
  Part* p = part(r);
  if (!p || !p->hwnd) return;
  RECT rect;
  GetWindowRect(p->hwnd, &rect);
  const float t = twipsPerPixelY();
  // Only a move the window system made (the user dragging, say) changes what is kept; where
  // this backend put the frame itself, Left and Top stay exactly as set.
  if (p->placed.x != rect.left) r.left = static_cast<float>(rect.left) * t;
  if (p->placed.y != rect.top) r.top = static_cast<float>(rect.top) * t;
  p->placed = {rect.left, rect.top};
}

void Win32Platform::onDpiChanged(OpenForm& f, int dpi, const RECT& suggested) {
  if (dpi <= 0 || dpi == dpi_) return;
  dpi_ = dpi;
  // The window stays where the system puts it; every length is drawn again at the new scale.
  const float t = twipsPerPixelY();
  f.record->left = static_cast<float>(suggested.left) * t;
  f.record->top = static_cast<float>(suggested.top) * t;
  refreshAll();
}

}  // namespace zivra
