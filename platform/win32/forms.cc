#include "platform/forms.h"

#include <algorithm>

#include "platform/menus.h"
#include "platform/win32/native.h"
// After windows.h, which native.h includes.
#include <commctrl.h>

namespace {

TScreen theScreen;

constexpr wchar_t kFormClass[] = L"TForm";

// The frame of the windows the program was laid out for, in pixels.
constexpr int kBorder = 4;
constexpr int kTitleBar = 19;
constexpr int kMenuBar = 19;

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

int ScreenDpi() {
  static const int dpi = [] {
    const HDC screen = ::GetDC(nullptr);
    const int value = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return value > 0 ? value : 96;
  }();
  return dpi;
}

/// The top-level window of ours that `handle` is or is in.
TForm::Window* FormOf(HWND handle) {
  return handle != nullptr ? TForm::Window::Of(::GetAncestor(handle, GA_ROOT)) : nullptr;
}

bool IsButton(HWND handle) {
  wchar_t name[16] = {};
  ::GetClassNameW(handle, name, 16);
  return ::lstrcmpiW(name, L"Button") == 0;
}

/// Tab and Shift+Tab go through the form's controls in their tab order;
/// Enter on a button clicks it, as Space does. True when the key was used.
bool FormKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  TForm::Window* window = FormOf(message.hwnd);
  if (window == nullptr) return false;
  if (message.wParam == VK_TAB && (::GetKeyState(VK_CONTROL) & 0x8000) == 0) {
    const bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    HWND next = ::GetNextDlgTabItem(window->Handle(), ::GetFocus(), back ? TRUE : FALSE);
    if (next != nullptr) {
      ::SetFocus(next);
      // An entry reached by Tab has its text selected, as in a dialog.
      wchar_t name[16] = {};
      ::GetClassNameW(next, name, 16);
      if (::lstrcmpiW(name, L"Edit") == 0) ::SendMessageW(next, EM_SETSEL, 0, -1);
    }
    return true;
  }
  if (message.wParam == VK_RETURN && IsButton(message.hwnd)) {
    ::SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    return true;
  }
  return false;
}

}  // namespace

TScreen* Screen = &theScreen;

namespace platform {

int Scale(int pixels) { return ::MulDiv(pixels, ScreenDpi(), 96); }
int Unscale(int pixels) { return ::MulDiv(pixels, 96, ScreenDpi()); }

HFONT FormFont() {
  static const HFONT font = ::CreateFontW(-::MulDiv(8, ScreenDpi(), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                          FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
  return font;
}

NativeApplication::NativeApplication() {
  INITCOMMONCONTROLSEX controls{sizeof(controls),
                                ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
}

NativeApplication::~NativeApplication() = default;

void NativeApplication::Run() {
  running_ = true;
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (FormKey(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  running_ = false;
}

void NativeApplication::Quit() {
  if (running_) ::PostQuitMessage(0);
}

void ProcessMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that ends with it
      return;
    }
    if (FormKey(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

NativeControl::NativeControl(HWND handle) : handle_(handle) {
  ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont()), FALSE);
}

NativeControl* NativeControl::Of(HWND handle) {
  if (handle == nullptr || TForm::Window::Of(::GetParent(handle)) == nullptr) return nullptr;
  return reinterpret_cast<NativeControl*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
}

}  // namespace platform

// ---------------------------------------------------------------------------

TForm::Window::Window(TForm* form, HWND owner) : form_(form) {
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &Window::Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kFormClass;
    // The program's icon, where the program carries one (resource 1).
    windowClass.hIcon = ::LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    return ::RegisterClassExW(&windowClass);
  }();
  (void)registered;
  handle_ = ::CreateWindowExW(0, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, owner, nullptr, ::GetModuleHandleW(nullptr), this);
}

TForm::Window::~Window() {
  if (handle_ != nullptr) {
    ::SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    ::DestroyWindow(handle_);
  }
}

TForm::Window* TForm::Window::Of(HWND handle) {
  if (handle == nullptr) return nullptr;
  wchar_t name[16] = {};
  ::GetClassNameW(handle, name, 16);
  if (::lstrcmpW(name, kFormClass) != 0) return nullptr;
  return reinterpret_cast<Window*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
}

LRESULT CALLBACK TForm::Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* window = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    window->handle_ = handle;
    ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  Window* window = reinterpret_cast<Window*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
  if (window == nullptr) return ::DefWindowProcW(handle, message, wParam, lParam);
  return window->Handle(message, wParam, lParam);
}

LRESULT TForm::Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam != 0) {
        if (auto* control = platform::NativeControl::Of(reinterpret_cast<HWND>(lParam)))
          control->Command(HIWORD(wParam));
      } else if (HIWORD(wParam) == 0) {
        platform::ChooseCommand(LOWORD(wParam));
      }
      return 0;
    case WM_DRAWITEM:
      if (auto* control = platform::NativeControl::Of(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem)) {
        control->DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      break;
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (auto* control = platform::NativeControl::Of(::GetDlgItem(handle_, static_cast<int>(item->CtlID)))) {
        control->MeasureItem(*item);
        return TRUE;
      }
      break;
    }
    case WM_CTLCOLOREDIT:
      if (auto* control = platform::NativeControl::Of(reinterpret_cast<HWND>(lParam))) {
        if (HBRUSH brush = control->Background(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_SIZE:
      form_->Realign();
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        if (focus != nullptr && ::IsChild(handle_, focus)) lastFocus = focus;
      } else if (lastFocus != nullptr && ::IsWindow(lastFocus)) {
        ::SetFocus(lastFocus);
        return 0;
      }
      break;
    case WM_SETCURSOR:
      if (Screen->Cursor() == crHourGlass) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    case WM_CLOSE:
      // A disabled window takes no input, its close button included.
      if (::IsWindowEnabled(handle_)) form_->Close();
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(handle_, message, wParam, lParam);
}

// ---------------------------------------------------------------------------

TControl::TControl(TForm* owner, std::unique_ptr<platform::NativeControl> native)
    : TComponent(owner), native_(std::move(native)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  native_->left = left, native_->top = top, native_->width = width, native_->height = height;
  ::MoveWindow(native_->Handle(), platform::Scale(left), platform::Scale(top), platform::Scale(width),
               platform::Scale(height), TRUE);
  if (align_ != alNone) Owner()->Realign();
}

int TControl::Left() const { return native_->left; }
int TControl::Top() const { return native_->top; }
int TControl::Width() const { return native_->width; }
int TControl::Height() const { return native_->height; }

void TControl::SetAlign(TAlign align) {
  align_ = align;
  Owner()->Realign();
}

bool TControl::Visible() const { return (::GetWindowLongW(native_->Handle(), GWL_STYLE) & WS_VISIBLE) != 0; }

void TControl::SetVisible(bool visible) { native_->SetShown(visible); }

bool TControl::Enabled() const { return ::IsWindowEnabled(native_->Handle()) != FALSE; }
void TControl::SetEnabled(bool enabled) { ::EnableWindow(native_->Handle(), enabled ? TRUE : FALSE); }
void TControl::SetFocus() { ::SetFocus(native_->Handle()); }

// ---------------------------------------------------------------------------

TForm::TForm() {
  // Later forms are owned by the main form's window and stay above it.
  HWND owner = Application != nullptr && Application->MainForm() != nullptr
                   ? Application->MainForm()->Native()->Handle()
                   : nullptr;
  window_ = new Window(this, owner);
}

TForm::~TForm() {
  if (Application != nullptr) Application->Destroyed(this);
  delete window_;  // the controls' windows go with it
  window_ = nullptr;
  components_.clear();
}

void TForm::SetCaption(std::string_view caption) {
  ::SetWindowTextW(window_->Handle(), platform::Wide(caption).c_str());
}

std::string TForm::Caption() const {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window_->Handle())) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window_->Handle(), text.data(), static_cast<int>(text.size()))));
  return platform::Cp1251(text);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  if (placed_) Place();
}

int TForm::ClientWidth() const {
  RECT client{};
  ::GetClientRect(window_->Handle(), &client);
  return platform::Unscale(client.right);
}

int TForm::ClientHeight() const {
  RECT client{};
  ::GetClientRect(window_->Handle(), &client);
  return platform::Unscale(client.bottom);
}

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  ::SetMenu(window_->Handle(), menu != nullptr ? menu->Native().menu : nullptr);
}

void TForm::Place() {
  placed_ = true;
  // The client area the layout was made for, then this system's frame around it.
  const int clientWidth = width_ - 2 * kBorder;
  const int clientHeight = height_ - 2 * kBorder - kTitleBar - (menu_ != nullptr ? kMenuBar : 0);
  RECT frame{0, 0, platform::Scale(clientWidth), platform::Scale(clientHeight)};
  ::AdjustWindowRectEx(&frame, kFormStyle, menu_ != nullptr ? TRUE : FALSE, 0);
  ::SetWindowPos(window_->Handle(), nullptr, platform::Scale(left_), platform::Scale(top_),
                 frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // A menu that wraps onto a second line takes client height: the client
  // area keeps its size.
  RECT client{};
  ::GetClientRect(window_->Handle(), &client);
  if (client.bottom != platform::Scale(clientHeight)) {
    ::SetWindowPos(window_->Handle(), nullptr, 0, 0, frame.right - frame.left,
                   frame.bottom - frame.top + platform::Scale(clientHeight) - client.bottom,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
}

void TForm::Show() { SetVisible(true); }
void TForm::Hide() { SetVisible(false); }
bool TForm::Visible() const { return ::IsWindowVisible(window_->Handle()) != FALSE; }

void TForm::SetVisible(bool visible) {
  HWND handle = window_->Handle();
  if (visible == Visible()) return;
  if (!visible) {
    ::ShowWindow(handle, SW_HIDE);
    return;
  }
  if (!placed_) {
    Place();
    // Tab visits the controls by their tab order (the order of the child
    // windows); the first that takes the focus gets it.
    HWND previous = HWND_TOP;
    HWND first = nullptr;
    for (TControl* control : InTabOrder()) {
      HWND child = control->Native().Handle();
      ::SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      previous = child;
      if (first == nullptr && (::GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP) != 0) first = child;
    }
    window_->lastFocus = first;
  }
  WindowShown();
  ::ShowWindow(handle, SW_SHOW);
  ::UpdateWindow(handle);
  if (window_->lastFocus != nullptr) ::SetFocus(window_->lastFocus);
}

void TForm::Close() {
  WindowClosing();
  if (window_ != nullptr) ::ShowWindow(window_->Handle(), SW_HIDE);
}

bool TForm::Enabled() const { return ::IsWindowEnabled(window_->Handle()) != FALSE; }
void TForm::SetEnabled(bool enabled) { ::EnableWindow(window_->Handle(), enabled ? TRUE : FALSE); }

void TForm::SetFocus() {
  ::SetForegroundWindow(window_->Handle());
  ::SetActiveWindow(window_->Handle());
  if (window_->lastFocus != nullptr && ::IsWindow(window_->lastFocus)) ::SetFocus(window_->lastFocus);
}

void TForm::Realign() {
  RECT client{};
  ::GetClientRect(window_->Handle(), &client);
  for (const auto& component : components_) {
    const auto* control = dynamic_cast<TControl*>(component.get());
    if (control == nullptr || control->Align() != alBottom) continue;
    const int height = platform::Scale(control->Height());
    ::MoveWindow(control->Native().Handle(), 0, client.bottom - height, client.right, height, TRUE);
  }
}

// ---------------------------------------------------------------------------

TApplication::TApplication(int& /*argc*/, char** /*argv*/)
    : native_(std::make_unique<platform::NativeApplication>()) {
  Application = this;
}

TApplication::~TApplication() {
  while (!forms_.empty()) delete forms_.back();
  Screen->SetCursor(crDefault);
  Application = nullptr;
}

void TApplication::Initialize() {
  // The system's dialogs and buttons speak the system's language.
}

void TApplication::Run() {
  if (mainForm_ != nullptr && !terminated_) mainForm_->Show();
  if (!terminated_) native_->Run();
}

void TApplication::Terminate() {
  terminated_ = true;
  native_->Quit();
}

TMsgResult TApplication::MessageBox(std::string_view text, std::string_view caption, TMsgButtons buttons,
                                    TMsgIcon icon) {
  // Owned by the active window of ours, which it disables while it shows;
  // an empty caption is an empty title (a null one would read "Error").
  HWND owner = ::GetActiveWindow();
  if (FormOf(owner) == nullptr) owner = nullptr;
  UINT style =
      (buttons == TMsgButtons::YesNo ? MB_YESNO : MB_OK) | (owner == nullptr ? MB_TASKMODAL : MB_APPLMODAL);
  if (icon == TMsgIcon::Error) style |= MB_ICONERROR;
  const int pressed =
      ::MessageBoxW(owner, platform::Wide(text).c_str(), platform::Wide(caption).c_str(), style);
  switch (pressed) {
    case IDYES:
      return TMsgResult::Yes;
    case IDNO:
      return TMsgResult::No;
    default:
      return TMsgResult::Ok;
  }
}

// ---------------------------------------------------------------------------

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  ::SetCursor(::LoadCursorW(nullptr, cursor == crHourGlass ? IDC_WAIT : IDC_ARROW));
}
