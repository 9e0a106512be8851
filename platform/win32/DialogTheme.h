// The themed look of the system's dialogs (message boxes, the colour dialog) comes from
// version 6 of the common controls. A program that asks for them in its own manifest has them
// loaded and set up at every start, although its own windows draw every key and display
// themselves; this asks for them in a second manifest, activated only while a dialog is open,
// so that the library is loaded when the first dialog opens.
#pragma once

#include <windows.h>

namespace zivra {

class DialogTheme {
 public:
  // The manifest is the resource `resourceId` of the program's own file.
  explicit DialogTheme(int resourceId) : resourceId_(resourceId) {}
  ~DialogTheme();
  DialogTheme(const DialogTheme&) = delete;
  DialogTheme& operator=(const DialogTheme&) = delete;

  // While one lives, the windows created on this thread take the themed controls. Without
  // the manifest (a program built without it) the dialogs open unthemed, as they would on a
  // system without the themed controls.
  class Scope {
   public:
    explicit Scope(DialogTheme& theme);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ULONG_PTR cookie_ = 0;
    bool active_ = false;
  };

 private:
  HANDLE context();

  int resourceId_;
  HANDLE context_ = INVALID_HANDLE_VALUE;
  bool tried_ = false;
};

}  // namespace zivra
