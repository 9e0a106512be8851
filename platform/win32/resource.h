// Resource and window ids of the Windows program, shared by zivra.rc and the backend.
#pragma once

#define IDI_ZIVRA 101
// The manifest activated while a dialog is open (DialogTheme.h).
#define IDR_DIALOG_MANIFEST 102

// Child controls and menu items get ids counted up from these, in the order of their form's
// definition; the two ranges never meet.
#define IDC_FIRST_CONTROL 1000
#define IDM_FIRST_MENU 20000
