// The Windows side of the form layer: the classes that implement the
// native interfaces, and the helpers the backend's files share. Only the
// Windows backend and its tests include this.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// TApplication::MessageBox is ours: not the A/W macro of windows.h.
#undef MessageBox

#include <string>
#include <string_view>

#include "platform/menus.h"
#include "platform/native.h"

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

/// Handles the messages waiting, as the message loop does, and returns.
void ProcessMessages();

/// The text of a window.
std::wstring WindowText(HWND handle);

namespace win32 {

/// What every control of this backend has: its window, a child of its
/// form's window (which destroys it). The window's GWLP_USERDATA points
/// back here, so that the form's window passes on what comes for it.
class HandleHolder {
 public:
  explicit HandleHolder(HWND handle);
  virtual ~HandleHolder() = default;

  HWND Handle() const { return handle_; }
  /// The control of a window of ours; null for any other window.
  static HandleHolder* Of(HWND handle);

  /// WM_COMMAND from the control (a notification code).
  virtual void Command(WORD /*code*/) {}
  /// WM_DRAWITEM and WM_MEASUREITEM of an owner-drawn control.
  virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
  virtual void MeasureItem(MEASUREITEMSTRUCT& /*item*/) {}
  /// WM_CTLCOLOREDIT: the background brush, null for the system's.
  virtual HBRUSH Background(HDC /*dc*/) { return nullptr; }
  /// Shows or hides the control's window.
  virtual void SetShown(bool shown) { ::ShowWindow(handle_, shown ? SW_SHOWNA : SW_HIDE); }

  /// Makes the window call Receive first (a subclass); Pass hands a
  /// message on to the window's own procedure.
  void Subclass();
  virtual LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    return Pass(message, wParam, lParam);
  }
  LRESULT Pass(UINT message, WPARAM wParam, LPARAM lParam);

  /// Puts `handle`, a new window for the control, in the place of its
  /// window (the tab order, the focus) and destroys the old one.
  void Replace(HWND handle);

 private:
  HWND handle_;
  WNDPROC previous_ = nullptr;
};

/// A native interface's common part done on a child window.
template <class Interface>
class Windowed : public Interface, public HandleHolder {
 public:
  explicit Windowed(HWND handle) : HandleHolder(handle) {}

  void ApplyBounds(int left, int top, int width, int height) override {
    ::MoveWindow(Handle(), Scale(left), Scale(top), Scale(width), Scale(height), TRUE);
  }
  void ApplyVisible(bool visible) override { SetShown(visible); }
  void ApplyEnabled(bool enabled) override { ::EnableWindow(Handle(), enabled ? TRUE : FALSE); }
  void Focus() override { ::SetFocus(Handle()); }
  bool TakesFocus() const override { return (::GetWindowLongW(Handle(), GWL_STYLE) & WS_TABSTOP) != 0; }
};

/// A menu bar (menu), a menu on it (menu, its drop-down) or a command (id
/// in the menu above it).
struct Win32Menu : NativeMenu {
  void ApplyEnabled(bool enabled) override;

  HMENU menu = nullptr;
  HMENU above = nullptr;
  UINT id = 0;
};

/// A form's window: an overlapped window whose client area holds the
/// controls; a later form is owned by the main form's window.
class FormWindow : public TForm::Window {
 public:
  FormWindow(TForm* form, HWND owner);
  ~FormWindow() override;

  HWND Handle() const { return handle_; }
  TForm* Form() const { return form_; }
  /// The form of a window of ours; null for any other window.
  static FormWindow* Of(HWND handle);

  void ApplyCaption(std::string_view caption) override;
  void Place(int left, int top, int clientWidth, int clientHeight) override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  void ApplyMenu(NativeMenu* bar) override;
  void ApplyTabOrder(const std::vector<NativeControl*>& order, NativeControl* first) override;
  void ApplyVisible(bool visible) override;
  bool Shown() const override { return ::IsWindowVisible(handle_) != FALSE; }
  void ApplyEnabled(bool enabled) override { ::EnableWindow(handle_, enabled ? TRUE : FALSE); }
  void Activate(NativeControl* first) override;

  /// The control that had the focus when the window was last active.
  HWND lastFocus = nullptr;

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  TForm* form_;
  HWND handle_ = nullptr;
  bool hasMenu_ = false;
};

/// Registers a window class of our own for a control (once; again does
/// nothing), with the arrow cursor.
void RegisterControlClass(const wchar_t* name, WNDPROC procedure);

/// Makes a child window of `form` of a class, with a style, at (0, 0).
HWND CreateControl(TForm* form, const wchar_t* windowClass, DWORD style, DWORD extendedStyle = 0);

inline HWND Handle(const NativeControl& control) {
  return dynamic_cast<const HandleHolder&>(control).Handle();
}
inline HWND Handle(const TControl* control) { return Handle(control->Native()); }
inline FormWindow* Window(const TForm* form) { return static_cast<FormWindow*>(form->Native()); }
inline HWND Handle(const TForm* form) { return Window(form)->Handle(); }
inline const Win32Menu& MenuOf(const TMainMenu* menu) {
  return static_cast<const Win32Menu&>(menu->Native());
}
inline const Win32Menu& MenuOf(const TMenuItem* item) {
  return static_cast<const Win32Menu&>(item->Native());
}

}  // namespace win32
}  // namespace platform
