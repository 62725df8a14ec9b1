// The standard controls on the Windows API: a label, a push button, an
// entry and a progress bar.
#include "base/cp1251.h"
#include "platform/utf16.h"
#include "platform/win32/native.h"
// After windows.h, which native.h includes.
#include <commctrl.h>

namespace platform {

namespace win32 {

// MakeLabel calls this for every label it makes. Only the first registration of a name succeeds,
// and the later calls' failures are ignored.
void RegisterControlClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  ::RegisterClassExW(&windowClass);
}

HWND CreateControl(TForm* form, const wchar_t* windowClass, DWORD style, DWORD extendedStyle) {
  // The ids start at 1000 and grow with every control made, on every form. The id is what
  // GetDlgItem finds a control by, as the form's WM_MEASUREITEM handling does.
  static int nextId = 1000;
  // The control starts empty and sized 0×0 at the form's origin; its place comes later through
  // ApplyBounds.
  return ::CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           Handle(form), reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)),
                           ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace win32

namespace {

using win32::Windowed;

// ---------------------------------------------------------------------------
// The label: a window of our own that draws its text with DrawText, so that
// it can also align it to the bottom.

constexpr wchar_t kLabelClass[] = L"TLabel";

// Keeps its own copy of the text along with the DrawText flags and the vertical layout, because
// Paint and TextExtent both draw or measure from them.
struct Win32Label : Windowed<NativeLabel> {
  explicit Win32Label(HWND handle) : Windowed(handle) {}

  void ApplyCaption(std::string_view caption) override {
    text = Wide(caption);
    // Also the window's text, for what reads it (screen readers, test drivers).
    ::SetWindowTextW(Handle(), text.c_str());
    ::InvalidateRect(Handle(), nullptr, TRUE);
  }
  void ApplyAlignment(TAlignment alignment, TTextLayout textLayout) override {
    // taLeftJustify, and any other value, gives DT_LEFT.
    const UINT horizontal = alignment == taCenter         ? DT_CENTER
                            : alignment == taRightJustify ? DT_RIGHT
                                                          : DT_LEFT;
    // Only the word-wrap bit survives, so the new horizontal flag replaces the old one instead of
    // mixing with it.
    format = (format & DT_WORDBREAK) | horizontal;
    layout = textLayout;
    ::InvalidateRect(Handle(), nullptr, TRUE);
  }
  void ApplyWordWrap(bool wordWrap) override {
    format = wordWrap ? (format | DT_WORDBREAK) : (format & ~static_cast<UINT>(DT_WORDBREAK));
    ::InvalidateRect(Handle(), nullptr, TRUE);
  }
  Extent TextExtent(bool wordWrap, int width) const override {
    HDC dc = ::GetDC(Handle());
    // The form's font is selected so the measure matches what Paint draws with that same font.
    const HGDIOBJ font = ::SelectObject(dc, FormFont());
    // Without word wrap the rectangle starts 0 wide, and DT_CALCRECT widens it to the longest
    // line. With word wrap the width is scaled to device pixels and the result scaled back: at 144
    // dpi a width of 100 becomes 150 pixels, and a 30-pixel height comes back as 20.
    RECT bounds{0, 0, wordWrap ? Scale(width) : 0, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format | DT_CALCRECT | DT_NOPREFIX);
    ::SelectObject(dc, font);
    ::ReleaseDC(Handle(), dc);
    return {Unscale(bounds.right), Unscale(bounds.bottom)};
  }

  /// The text's height when drawn `width` pixels wide.
  int TextHeight(HDC dc, int width) const {
    // The width is in device pixels, and `dc` must already hold the font that will draw the text.
    RECT bounds{0, 0, width, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format | DT_CALCRECT | DT_NOPREFIX);
    return bounds.bottom;
  }

  void Paint() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(Handle(), &paint);
    RECT client{};
    ::GetClientRect(Handle(), &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ font = ::SelectObject(dc, FormFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(::IsWindowEnabled(Handle()) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    RECT bounds = client;
    // For tlTop no measure is needed, since the rectangle already starts at the client's top.
    if (layout != tlTop) {
      const int height = TextHeight(dc, client.right);
      // tlBottom puts the text's last line at the client's bottom, and the other layout halves the
      // slack: a client 40 high and text 16 high give a top of 12. Text taller than the client
      // gets a negative top.
      bounds.top = layout == tlBottom ? client.bottom - height : (client.bottom - height) / 2;
    }
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format | DT_NOPREFIX);
    ::SelectObject(dc, font);
    ::EndPaint(Handle(), &paint);
  }

  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    // GWLP_USERDATA is 0 until the holder is attached after CreateWindowExW returns, so messages
    // sent during creation find no label and go to DefWindowProcW.
    auto* label = dynamic_cast<Win32Label*>(
        reinterpret_cast<win32::HandleHolder*>(::GetWindowLongPtrW(handle, GWLP_USERDATA)));
    if (message == WM_PAINT && label != nullptr) {
      label->Paint();
      return 0;
    }
    // Paint fills the whole client area itself, so skipping the erase avoids painting the
    // background twice.
    if (message == WM_ERASEBKGND) return TRUE;
    return ::DefWindowProcW(handle, message, wParam, lParam);
  }

  std::wstring text;
  UINT format = DT_LEFT;  // the horizontal alignment and word wrap
  TTextLayout layout = tlTop;
};

// ---------------------------------------------------------------------------

struct Win32Button : Windowed<NativeButton> {
  explicit Win32Button(HWND handle) : Windowed(handle) {}

  void ApplyCaption(std::string_view caption) override { ::SetWindowTextW(Handle(), Wide(caption).c_str()); }
  void Command(WORD code) override {
    // BN_CLICKED comes from a mouse click, from Space, and from the BM_CLICK that FormKey sends on
    // Enter.
    if (code == BN_CLICKED && clicked) clicked();
  }
};

// ---------------------------------------------------------------------------
// The entry: an EDIT whose typed and pasted characters go through the
// entry's rules first.

struct Win32Edit : Windowed<NativeEdit> {
  // After Subclass every message of the EDIT goes through Receive, which filters typing and
  // pasting before passing the rest on.
  explicit Win32Edit(HWND handle) : Windowed(handle) { Subclass(); }

  ~Win32Edit() override {
    if (brush != nullptr) ::DeleteObject(brush);
  }

  std::string Text() const override { return Cp1251(WindowText(Handle())); }
  void ApplyText(std::string_view text) override { ::SetWindowTextW(Handle(), Wide(text).c_str()); }
  void ApplyMaxLength(int maxLength) override {
    ::SendMessageW(Handle(), EM_SETLIMITTEXT, maxLength > 0 ? maxLength : 0x7FFFFFFE, 0);
  }
  void ApplyAlignment(TAlignment alignment, std::string_view hint) override {
    const DWORD wanted = alignment == taCenter ? ES_CENTER : alignment == taRightJustify ? ES_RIGHT : ES_LEFT;
    const auto style = static_cast<DWORD>(::GetWindowLongW(Handle(), GWL_STYLE));
    // ES_LEFT is 0, so a left-aligned edit masks to 0 and compares equal to it.
    if ((style & kAlignments) == wanted) return;
    // An EDIT takes its alignment only when it is made: a new one takes the
    // old one's place with all it shows.
    const HWND old = Handle();
    const HWND parent = ::GetParent(old);
    RECT bounds{};
    ::GetWindowRect(old, &bounds);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    const HWND edit =
        ::CreateWindowExW(static_cast<DWORD>(::GetWindowLongW(old, GWL_EXSTYLE)), L"EDIT",
                          WindowText(old).c_str(), (style & ~kAlignments) | wanted, bounds.left, bounds.top,
                          bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(::GetDlgCtrlID(old))),
                          ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(edit, EM_SETLIMITTEXT, ::SendMessageW(old, EM_GETLIMITTEXT, 0, 0), 0);
    DWORD start = 0, end = 0;
    ::SendMessageW(old, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    ::SendMessageW(edit, EM_SETSEL, start, end);
    ::SendMessageW(edit, EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(Wide(hint).c_str()));
    // Replace moves this object, its subclassing, focus and z-order onto the new window, then
    // destroys the old one.
    Replace(edit);
  }
  void ApplyColor(TColor color) override {
    shownColor = color;
    if (brush != nullptr) ::DeleteObject(brush);
    // clWindow needs no brush: Background then returns null and the form leaves the colouring to
    // the system. The old brush is deleted first, whatever replaces it.
    brush = color == clWindow ? nullptr : ::CreateSolidBrush(color);
    ::InvalidateRect(Handle(), nullptr, TRUE);
  }
  void ApplyHint(std::string_view hint) override {
    ::SendMessageW(Handle(), EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(Wide(hint).c_str()));
  }

  HBRUSH Background(HDC dc) override {
    // The text's own background is set to the brush's colour so the cells behind the characters
    // match the rest of the entry.
    if (brush != nullptr) ::SetBkColor(dc, shownColor);
    return brush;
  }

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CHAR) {
      // typed turns the code point into a byte of the entry's code page, where 0 means the
      // character is refused.
      const char key = typed(static_cast<char32_t>(wParam));
      if (key == 0 || key == '\r') return 0;  // Enter is the program's, not the entry's
      // The byte is cast to unsigned char so bytes above 127 index the table at 128–255 and not
      // below zero. The EDIT receives the UTF-16 character that the byte stands for.
      return Pass(WM_CHAR, cp1251::kToUnicode[static_cast<unsigned char>(key)], lParam);
    }
    if (message == WM_PASTE) {
      Paste();
      return 0;
    }
    return Pass(message, wParam, lParam);
  }

  void Paste() {
    // If the clipboard cannot be opened, the paste does nothing.
    if (!::OpenClipboard(Handle())) return;
    std::wstring text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
        // The text is copied before GlobalUnlock, after which the pointer may no longer be used. A
        // clipboard without text leaves `text` empty.
        text = chars;
        ::GlobalUnlock(data);
      }
    }
    ::CloseClipboard();
    const std::u32string pasted =
        CodePoints(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
    // admit applies the entry's rules to the whole pasted text. EM_REPLACESEL with TRUE replaces
    // the selection and lets the paste be undone.
    const AdmittedText admitted = admit(pasted, pasted.size());
    ::SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(admitted.text).c_str()));
  }

  static constexpr DWORD kAlignments = ES_CENTER | ES_RIGHT;  // ES_LEFT is none of them
  TColor shownColor = clWindow;
  HBRUSH brush = nullptr;
};

// ---------------------------------------------------------------------------

struct Win32ProgressBar : Windowed<NativeProgressBar> {
  explicit Win32ProgressBar(HWND handle) : Windowed(handle) {}

  // PBM_SETRANGE32 sets the range from 0 to `max`.
  void ApplyRange(int max) override { ::SendMessageW(Handle(), PBM_SETRANGE32, 0, max); }
  void ApplyValue(int value) override {
    ::SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(value), 0);
    // The search runs in the window's own thread: the bar is drawn now.
    ::UpdateWindow(Handle());
  }
  void CallLater(int ms) override {
    // Only one call is pending at a time: asking again while one is pending keeps the first one's
    // time.
    if (pending) return;
    // SetTimer runs Due instead of posting WM_TIMER; if SetTimer fails, pending stays false.
    pending = ::SetTimer(Handle(), kTimer, static_cast<UINT>(ms), &Win32ProgressBar::Due) != 0;
  }
  void CancelCall() override {
    if (pending) ::KillTimer(Handle(), kTimer);
    pending = false;
  }

  static void CALLBACK Due(HWND handle, UINT, UINT_PTR, DWORD) {
    // Of returns null for a window that is not a control on one of our forms.
    auto* bar = dynamic_cast<Win32ProgressBar*>(win32::HandleHolder::Of(handle));
    if (bar == nullptr) return;
    // The timer is killed before due runs, so each CallLater gives exactly one call, and due may
    // call CallLater again to schedule the next.
    bar->CancelCall();
    if (bar->due) bar->due();
  }

  static constexpr UINT_PTR kTimer = 1;
  bool pending = false;
};

}  // namespace

std::unique_ptr<NativeLabel> MakeLabel(TForm* owner) {
  win32::RegisterControlClass(kLabelClass, &Win32Label::Procedure);
  return std::make_unique<Win32Label>(win32::CreateControl(owner, kLabelClass, 0));
}

std::unique_ptr<NativeButton> MakeButton(TForm* owner) {
  return std::make_unique<Win32Button>(win32::CreateControl(owner, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON));
}

std::unique_ptr<NativeEdit> MakeEdit(TForm* owner) {
  return std::make_unique<Win32Edit>(
      win32::CreateControl(owner, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE));
}

std::unique_ptr<NativeProgressBar> MakeProgressBar(TForm* owner) {
  // PROGRESS_CLASSW is available because Win32Application's constructor loads the common controls
  // with ICC_PROGRESS_CLASS.
  return std::make_unique<Win32ProgressBar>(win32::CreateControl(owner, PROGRESS_CLASSW, 0));
}

}  // namespace platform
