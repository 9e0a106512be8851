// The two window classes of the backend: a form's top-level window and a frame inside it.
// Each object owns one window; the window procedure finds the object from the pointer stored
// on WM_NCCREATE and hands each message to a small OnXxx method, which asks the platform to
// draw or passes the event on.
#pragma once

#include "platform/win32/Win32Platform.h"

#include <string>

namespace zivra {

class FormWindow {
 public:
  FormWindow(Win32Platform& platform, std::string form);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND create(DWORD style, DWORD exStyle, HWND owner, HMENU menu);
  HWND hwnd() const { return hwnd_; }

 private:
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);
  Win32Platform::Form* form();

  LRESULT OnEraseBackground(HDC dc);
  LRESULT OnPaint();
  LRESULT OnDrawItem(const DRAWITEMSTRUCT& item);
  LRESULT OnCtlColor(HDC dc, HWND control);
  LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnInitMenuPopup(HMENU menu, bool windowMenu);
  LRESULT OnClose();
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnWindowPosChanged(const WINDOWPOS& pos);
  LRESULT OnDpiChanged(WPARAM wParam, const RECT& suggested);
  LRESULT OnSysColorChange();
  LRESULT OnEndSession(bool ending);

  Win32Platform& platform_;
  std::string form_;
  HWND hwnd_ = nullptr;
};

// A frame: a plain area in a background colour that holds controls. Drawing requests and
// notifications from the controls inside go to the form's window.
class FrameWindow {
 public:
  FrameWindow(Win32Platform& platform, std::string form, std::string name);
  ~FrameWindow();
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  HWND create(HWND parent, int id, DWORD style);
  HWND hwnd() const { return hwnd_; }

 private:
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);

  LRESULT OnEraseBackground(HDC dc);
  LRESULT OnPaint();
  LRESULT OnForward(UINT msg, WPARAM wParam, LPARAM lParam);

  Win32Platform& platform_;
  std::string form_;
  std::string name_;
  HWND hwnd_ = nullptr;
};

}  // namespace zivra
