// The Windows side of the form layer: what stands behind a control, a menu,
// a form and the application, and the helpers the backend's files share.
// Only the Windows backend and its tests include this.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// TApplication::MessageBox is ours: not the A/W macro of windows.h.
#undef MessageBox

#include <string>
#include <string_view>

#include "platform/forms.h"

namespace platform {

/// Windows-1251 text as UTF-16, for the W functions.
std::wstring Wide(std::string_view text);
/// UTF-16 as Windows-1251; a character the code page lacks becomes '?'.
std::string Cp1251(std::wstring_view text);

/// Pixels of a layout made at 96 DPI as pixels of the screen, as a VCL form
/// scales itself to the screen's DPI.
int Scale(int pixels);
/// Screen pixels back as pixels of the 96-DPI layout.
int Unscale(int pixels);

/// The font of the forms: "MS Sans Serif" 8 pt at the screen's DPI.
HFONT FormFont();

class NativeApplication {
 public:
  NativeApplication();
  ~NativeApplication();
  NativeApplication(const NativeApplication&) = delete;
  NativeApplication& operator=(const NativeApplication&) = delete;

  /// Runs the message loop until WM_QUIT.
  void Run();
  /// Ends the message loop if it runs: a WM_QUIT left in the queue would
  /// end the next modal loop (a message box) at once.
  void Quit();

 private:
  bool running_ = false;
};

/// Handles the messages waiting, as the message loop does, and returns.
void ProcessMessages();

/// A control's window, a child of its form's window (which destroys it).
/// The window's GWLP_USERDATA points back here.
class NativeControl {
 public:
  explicit NativeControl(HWND handle);
  virtual ~NativeControl() = default;
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  HWND Handle() const { return handle_; }
  /// The control of a window of ours; null for any other window.
  static NativeControl* Of(HWND handle);

  /// WM_COMMAND from the control (a notification code).
  virtual void Command(WORD /*code*/) {}
  /// WM_DRAWITEM and WM_MEASUREITEM of an owner-drawn control.
  virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
  virtual void MeasureItem(MEASUREITEMSTRUCT& /*item*/) {}
  /// Shows or hides the control's window.
  virtual void SetShown(bool shown) { ::ShowWindow(handle_, shown ? SW_SHOWNA : SW_HIDE); }
  /// WM_CTLCOLOREDIT: the background brush, null for the system's.
  virtual HBRUSH Background(HDC /*dc*/) { return nullptr; }

  /// The bounds in pixels of the 96-DPI layout.
  int left = 0, top = 0, width = 0, height = 0;

 private:
  HWND handle_;
};

/// A menu bar (menu), a menu on it (menu, its drop-down) or a command (id).
struct NativeMenu {
  HMENU menu = nullptr;
  UINT id = 0;
  std::string caption;
};

/// Runs the command of menu item `id` (WM_COMMAND from a menu).
void ChooseCommand(UINT id);

/// Makes a child window of `form` of a class, with a style, at (0, 0).
HWND CreateControl(TForm* form, const wchar_t* windowClass, DWORD style, DWORD extendedStyle = 0);

}  // namespace platform

/// A form's window: an overlapped window whose client area holds the
/// controls; a later form is owned by the main form's window.
class TForm::Window {
 public:
  Window(TForm* form, HWND owner);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return handle_; }
  TForm* Form() const { return form_; }
  /// The form of a window of ours; null for any other window.
  static Window* Of(HWND handle);

  /// The control that had the focus when the window was last active.
  HWND lastFocus = nullptr;

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  TForm* form_;
  HWND handle_ = nullptr;
};
