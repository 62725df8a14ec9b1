// Forms and the application on the Windows API.
#include "platform/win32/native.h"
// After windows.h, which native.h includes.
#include <commctrl.h>

namespace platform {
namespace {

constexpr wchar_t kFormClass[] = L"TForm";
// WS_CLIPCHILDREN keeps the form's background painting from drawing over its controls.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

int ScreenDpi() {
  // The screen's DPI is read once, on the first call; a device that reports none is taken as 96.
  static const int dpi = [] {
    const HDC screen = ::GetDC(nullptr);
    const int value = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return value > 0 ? value : 96;
  }();
  return dpi;
}

/// The top-level window of ours that `handle` is or is in.
win32::FormWindow* FormOf(HWND handle) {
  // GA_ROOT gives the top-level window, and FormWindow::Of returns null unless that window is of
  // our form class.
  return handle != nullptr ? win32::FormWindow::Of(::GetAncestor(handle, GA_ROOT)) : nullptr;
}

bool IsClass(HWND handle, const wchar_t* className) {
  // Only 15 characters of the class name are read, and lstrcmpiW ignores case, so "Edit" matches
  // the system's "EDIT".
  wchar_t name[16] = {};
  ::GetClassNameW(handle, name, 16);
  return ::lstrcmpiW(name, className) == 0;
}

/// Tab and Shift+Tab go through the form's controls in their tab order;
/// Enter on a button clicks it, as Space does. True when the key was used.
bool FormKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  win32::FormWindow* window = FormOf(message.hwnd);
  if (window == nullptr) return false;
  // Ctrl+Tab is left to the focused control.
  if (message.wParam == VK_TAB && (::GetKeyState(VK_CONTROL) & 0x8000) == 0) {
    const bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // GetNextDlgTabItem goes through the visible, enabled children with WS_TABSTOP in z-order,
    // which ApplyTabOrder arranges, and wraps around at either end.
    HWND next = ::GetNextDlgTabItem(window->Handle(), ::GetFocus(), back ? TRUE : FALSE);
    if (next != nullptr) {
      ::SetFocus(next);
      // An entry reached by Tab has its text selected, as in a dialog.
      if (IsClass(next, L"Edit")) ::SendMessageW(next, EM_SETSEL, 0, -1);
    }
    // Tab is used up even when no control follows, so it never reaches the focused control itself.
    return true;
  }
  // Only a key addressed to a BUTTON-class window counts. BM_CLICK makes it send BN_CLICKED as a
  // mouse click would, which also toggles a check box.
  if (message.wParam == VK_RETURN && IsClass(message.hwnd, L"Button")) {
    ::SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    return true;
  }
  return false;
}

class Win32Application : public NativeApplication {
 public:
  Win32Application() {
    // The common control classes, the progress bar's among them, are loaded before any control is
    // made.
    INITCOMMONCONTROLSEX controls{sizeof(controls),
                                  ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
  }

  // The system's dialogs and buttons speak the system's language.
  void SpeakRussian() override {}

  void Run() override {
    running_ = true;
    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on error, and either ends the loop. FormKey runs
    // before TranslateMessage, so a Tab it used produces no WM_CHAR.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (FormKey(message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    // Once Run has returned, Quit posts nothing.
    running_ = false;
  }

  // A WM_QUIT left in the queue would end the next modal loop (a message
  // box) at once.
  void Quit() override {
    if (running_) ::PostQuitMessage(0);
  }

  TMsgResult MessageBox(std::string_view text, std::string_view caption, TMsgButtons buttons,
                        TMsgIcon icon) override {
    // Owned by the active window of ours, which it disables while it shows;
    // an empty caption is an empty title (a null one would read "Error").
    HWND owner = ::GetActiveWindow();
    // An active window of another thread, or one that is not our form, is not used as owner.
    if (FormOf(owner) == nullptr) owner = nullptr;
    UINT style =
        (buttons == TMsgButtons::YesNo ? MB_YESNO : MB_OK) | (owner == nullptr ? MB_TASKMODAL : MB_APPLMODAL);
    if (icon == TMsgIcon::Error) style |= MB_ICONERROR;
    switch (::MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), style)) {
      case IDYES:
        return TMsgResult::Yes;
      case IDNO:
        return TMsgResult::No;
      // IDOK, and any other result, becomes Ok.
      default:
        return TMsgResult::Ok;
    }
  }

  void ApplyCursor(TCursor /*from*/, TCursor to) override {
    ::SetCursor(::LoadCursorW(nullptr, to == crHourGlass ? IDC_WAIT : IDC_ARROW));
  }

  void Beep() override { ::MessageBeep(MB_OK); }

 private:
  bool running_ = false;
};

}  // namespace

// MulDiv rounds to the nearest integer: at 120 dpi, Scale(100) is 125 and Unscale(125) is 100.
int Scale(int pixels) { return ::MulDiv(pixels, ScreenDpi(), 96); }
int Unscale(int pixels) { return ::MulDiv(pixels, 96, ScreenDpi()); }

HFONT FormFont() {
  // The negative height asks for an 8-point character height: at 96 dpi, -MulDiv(8, 96, 72) is
  // -11. The font is made once and shared by every form and control.
  static const HFONT font = ::CreateFontW(-::MulDiv(8, ScreenDpi(), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                          FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
  return font;
}

void ProcessMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // PeekMessageW has already removed the WM_QUIT, so it is posted again for the loop in Run to
    // end on.
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that ends with it
      return;
    }
    if (FormKey(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

std::wstring WindowText(HWND handle) {
  // The extra character makes room for the terminating null that GetWindowTextW writes.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(handle)) + 1, L'\0');
  // The string is cut to the length GetWindowTextW actually copied, which can be less than
  // GetWindowTextLengthW reported.
  text.resize(static_cast<std::size_t>(::GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
  return text;
}

namespace win32 {

// GWLP_USERDATA points at this holder so Of and the subclass procedure can find it. Every control
// gets the form font.
HandleHolder::HandleHolder(HWND handle) : handle_(handle) {
  ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont()), FALSE);
}

HandleHolder* HandleHolder::Of(HWND handle) {
  // Only a window whose parent is one of our forms is taken to hold a HandleHolder in
  // GWLP_USERDATA.
  if (handle == nullptr || FormWindow::Of(::GetParent(handle)) == nullptr) return nullptr;
  return reinterpret_cast<HandleHolder*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
}

void HandleHolder::Subclass() {
  // SetWindowLongPtrW returns the window's previous procedure, which Pass forwards to. The unary +
  // turns the capture-less lambda into a plain function pointer.
  previous_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
      handle_, GWLP_WNDPROC,
      reinterpret_cast<LONG_PTR>(+[](HWND handle, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // Not Of: while the form's window goes, it no longer knows its form.
        auto* self = reinterpret_cast<HandleHolder*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
        return self->Receive(message, wParam, lParam);
      })));
}

LRESULT HandleHolder::Pass(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::CallWindowProcW(previous_, handle_, message, wParam, lParam);
}

void HandleHolder::Replace(HWND handle) {
  const HWND old = handle_;
  ::SetWindowPos(handle, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The form's remembered focus moves to the new window, so WM_ACTIVATE never tries to focus the
  // destroyed one.
  if (FormWindow* form = FormWindow::Of(::GetParent(old)); form != nullptr && form->lastFocus == old)
    form->lastFocus = handle;
  const bool focused = ::GetFocus() == old;
  // The old window goes as its class made it, knowing nothing of us.
  const bool subclassed = previous_ != nullptr;
  if (subclassed) ::SetWindowLongPtrW(old, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
  ::SetWindowLongPtrW(old, GWLP_USERDATA, 0);
  handle_ = handle;
  ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont()), FALSE);
  // The new window is subclassed only if the old one was, so Receive keeps getting its messages.
  if (subclassed) Subclass();
  // Focus moves before the old window is destroyed, so it passes straight to the new window.
  if (focused) ::SetFocus(handle);
  ::DestroyWindow(old);
}

void Win32Menu::ApplyEnabled(bool enabled) {
  // A menu item not yet placed in a menu has no `above` or `id`, and the call then does nothing.
  if (above != nullptr && id != 0)
    ::EnableMenuItem(above, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

FormWindow::FormWindow(TForm* form, HWND owner) : form_(form) {
  // The class is registered once, when the first form is made.
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &FormWindow::Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // The system's button-face colour index plus one serves as the class's background brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kFormClass;
    // The program's icon, where the program carries one (resource 1).
    windowClass.hIcon = ::LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    return ::RegisterClassExW(&windowClass);
  }();
  (void)registered;
  // `this` goes in as the creation parameter, so WM_NCCREATE can attach the object before
  // CreateWindowExW returns.
  handle_ = ::CreateWindowExW(0, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, owner, nullptr, ::GetModuleHandleW(nullptr), this);
}

FormWindow::~FormWindow() {
  if (handle_ != nullptr) {
    ::SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    ::DestroyWindow(handle_);  // the controls' windows go with it
  }
}

FormWindow* FormWindow::Of(HWND handle) {
  if (handle == nullptr || !IsClass(handle, kFormClass)) return nullptr;
  return reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
}

LRESULT CALLBACK FormWindow::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that come before WM_NCCREATE find GWLP_USERDATA still 0 and go to DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* window = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    window->handle_ = handle;
    ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  auto* window = reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
  if (window == nullptr) return ::DefWindowProcW(handle, message, wParam, lParam);
  return window->Handle(message, wParam, lParam);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // A control's notification carries its window in lParam and the code in the high word. A
      // menu's command has lParam 0 and high word 0; an accelerator's (high word 1) is ignored.
      if (lParam != 0) {
        if (auto* control = HandleHolder::Of(reinterpret_cast<HWND>(lParam)))
          control->Command(HIWORD(wParam));
      } else if (HIWORD(wParam) == 0) {
        ChooseCommand(LOWORD(wParam));
      }
      return 0;
    case WM_DRAWITEM:
      if (auto* control = HandleHolder::Of(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem)) {
        control->DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      break;
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // The WM_MEASUREITEM sent while a list box is being created finds no holder, since Of reads
      // GWLP_USERDATA 0 until the constructor runs, so the memo also sets its item height itself.
      if (auto* control = HandleHolder::Of(::GetDlgItem(handle_, static_cast<int>(item->CtlID)))) {
        control->MeasureItem(*item);
        return TRUE;
      }
      break;
    }
    case WM_CTLCOLOREDIT:
      if (auto* control = HandleHolder::Of(reinterpret_cast<HWND>(lParam))) {
        // A null brush leaves the entry to the system's default colours.
        if (HBRUSH brush = control->Background(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_SIZE:
      form_->Realign();
      break;
    case WM_ACTIVATE:
      // The focused control is remembered when the form is deactivated and focused again on
      // activation. Returning 0 keeps DefWindowProcW from moving the focus elsewhere.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        if (focus != nullptr && ::IsChild(handle_, focus)) lastFocus = focus;
      } else if (lastFocus != nullptr && ::IsWindow(lastFocus)) {
        ::SetFocus(lastFocus);
        return 0;
      }
      break;
    case WM_SETCURSOR:
      // The hourglass stays over the whole form while the program is busy, and TRUE stops
      // DefWindowProcW from setting the arrow.
      if (Screen->Cursor() == crHourGlass) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    case WM_CLOSE:
      // WM_CLOSE never reaches DefWindowProcW, which would destroy the window; the form decides
      // what closing does.
      form_->CloseRequested();
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(handle_, message, wParam, lParam);
}

void FormWindow::ApplyCaption(std::string_view caption) { ::SetWindowTextW(handle_, Wide(caption).c_str()); }

void FormWindow::Place(int left, int top, int clientWidth, int clientHeight) {
  // The client size is scaled, then AdjustWindowRectEx adds the frame, the caption and one line of
  // menu.
  RECT frame{0, 0, Scale(clientWidth), Scale(clientHeight)};
  ::AdjustWindowRectEx(&frame, kFormStyle, hasMenu_ ? TRUE : FALSE, 0);
  ::SetWindowPos(handle_, nullptr, Scale(left), Scale(top), frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // A menu that wraps onto a second line takes client height: the client
  // area keeps its size.
  RECT client{};
  ::GetClientRect(handle_, &client);
  // A menu on two lines takes client height: asked for 300 and given 281, the window is made 19
  // pixels taller.
  if (client.bottom != Scale(clientHeight)) {
    ::SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left,
                   frame.bottom - frame.top + Scale(clientHeight) - client.bottom,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
}

int FormWindow::ClientWidth() const {
  RECT client{};
  ::GetClientRect(handle_, &client);
  return Unscale(client.right);
}

int FormWindow::ClientHeight() const {
  RECT client{};
  ::GetClientRect(handle_, &client);
  return Unscale(client.bottom);
}

void FormWindow::ApplyMenu(NativeMenu* bar) {
  // Place reads hasMenu_ to allow for the menu line.
  hasMenu_ = bar != nullptr;
  ::SetMenu(handle_, bar != nullptr ? static_cast<Win32Menu*>(bar)->menu : nullptr);
}

void FormWindow::ApplyTabOrder(const std::vector<NativeControl*>& order, NativeControl* first) {
  // Tab visits the controls in the order of the child windows.
  HWND previous = HWND_TOP;
  for (const NativeControl* control : order) {
    HWND child = win32::Handle(*control);
    ::SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = child;
  }
  // The first control becomes the focus that ApplyVisible and Activate set.
  lastFocus = first != nullptr ? win32::Handle(*first) : nullptr;
}

void FormWindow::ApplyVisible(bool visible) {
  if (!visible) {
    ::ShowWindow(handle_, SW_HIDE);
    return;
  }
  ::ShowWindow(handle_, SW_SHOW);
  ::UpdateWindow(handle_);
  // The focus is set only after the form shows, because a hidden window cannot take it.
  if (lastFocus != nullptr) ::SetFocus(lastFocus);
}

void FormWindow::Activate(NativeControl* /*first*/) {
  ::SetForegroundWindow(handle_);
  ::SetActiveWindow(handle_);
  // IsWindow is checked because the remembered control may have been destroyed since.
  if (lastFocus != nullptr && ::IsWindow(lastFocus)) ::SetFocus(lastFocus);
}

}  // namespace win32

std::unique_ptr<NativeApplication> MakeApplication(int& /*argc*/, char** /*argv*/) {
  return std::make_unique<Win32Application>();
}

TForm::Window* MakeWindow(TForm* form, TForm::Window* owner) {
  // A form made with an owner stays above its owner's window and is hidden when that window is
  // minimised.
  return new win32::FormWindow(form,
                               owner != nullptr ? static_cast<win32::FormWindow*>(owner)->Handle() : nullptr);
}

}  // namespace platform
