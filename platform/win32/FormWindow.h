// The two window classes of the backend: a form's top-level window and a frame inside it.
// Each object owns one window; the window procedure finds the object from the pointer stored
// on WM_NCCREATE and hands each message to a small OnXxx method, which asks the platform to
// draw or passes the event on.
#pragma once

#include "platform/win32/Win32Platform.h"

#include <string>

namespace zivra {

// What both window classes share: the one window procedure, which stores the object on
// WM_NCCREATE, keeps its handle up to date and hands every message to its handle().
class NativeWindow {
 public:
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;
  HWND hwnd() const { return hwnd_; }

 protected:
  NativeWindow() = default;
  virtual ~NativeWindow() = default;
  // Registers the window class once, with the shared window procedure.
  static void registerClass(const wchar_t* name);
  // For the derived destructors: the window goes while the whole object still handles its
  // last messages.
  void destroyWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
  }
  virtual LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam) = 0;

  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

class FormWindow : public NativeWindow {
 public:
  FormWindow(Win32Platform& platform, std::string form);
  ~FormWindow() override;

  HWND create(DWORD style, DWORD exStyle, HWND owner, HMENU menu);

 private:
  LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam) override;
  OpenForm* form();

  LRESULT OnEraseBackground(HDC dc);
  LRESULT OnPaint();
  LRESULT OnDrawItem(const DRAWITEMSTRUCT& item);
  LRESULT OnCtlColor(HDC dc, HWND control);
  LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnInitMenuPopup(HMENU menu, bool windowMenu);
  LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);
  LRESULT OnClose();
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnWindowPosChanged(const WINDOWPOS& pos);
  LRESULT OnDpiChanged(WPARAM wParam, const RECT& suggested);
  LRESULT OnSysColorChange();
  LRESULT OnEndSession(bool ending);
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
  LRESULT OnNotify(NMHDR& request);

  Win32Platform& platform_;
  std::string form_;
};

// A frame: a plain area in a background colour that holds controls. Drawing requests and
// notifications from the controls inside go to the form's window.
class FrameWindow : public NativeWindow {
 public:
  FrameWindow(Win32Platform& platform, std::string form, std::string name);
  ~FrameWindow() override;

  HWND create(HWND parent, int id, DWORD style);

 private:
  LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

  LRESULT OnEraseBackground(HDC dc);
  LRESULT OnPaint();
  LRESULT OnForward(UINT msg, WPARAM wParam, LPARAM lParam);

  Win32Platform& platform_;
  std::string form_;
  std::string name_;
};

}  // namespace zivra
