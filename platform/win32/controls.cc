#include "platform/controls.h"

#include <algorithm>
#include <limits>

#include "base/cp1251.h"
#include "base/tick_count.h"
#include "platform/win32/native.h"
// After windows.h, which native.h includes.
#include <commctrl.h>

namespace platform {

HWND CreateControl(TForm* form, const wchar_t* windowClass, DWORD style, DWORD extendedStyle) {
  static int nextId = 1000;
  return ::CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           form->Native()->Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)),
                           ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace platform

namespace {

std::wstring WindowText(HWND handle) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(handle)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
  return text;
}

// ---------------------------------------------------------------------------
// The label: a window of our own that draws its text with DrawText, so that
// it can also align it to the bottom.

constexpr wchar_t kLabelClass[] = L"TLabel";

struct NativeLabel : platform::NativeControl {
  explicit NativeLabel(HWND handle) : NativeControl(handle) {}

  std::wstring text;
  UINT format = DT_LEFT;  // the horizontal alignment and word wrap
  TTextLayout layout = tlTop;

  /// The text's height when drawn `width` pixels wide.
  int TextHeight(HDC dc, int width) const {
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
    const HGDIOBJ font = ::SelectObject(dc, platform::FormFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(::IsWindowEnabled(Handle()) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    RECT bounds = client;
    if (layout != tlTop) {
      const int height = TextHeight(dc, client.right);
      bounds.top = layout == tlBottom ? client.bottom - height : (client.bottom - height) / 2;
    }
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format | DT_NOPREFIX);
    ::SelectObject(dc, font);
    ::EndPaint(Handle(), &paint);
  }

  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* label = reinterpret_cast<NativeLabel*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (message == WM_PAINT && label != nullptr) {
      label->Paint();
      return 0;
    }
    if (message == WM_ERASEBKGND) return TRUE;
    return ::DefWindowProcW(handle, message, wParam, lParam);
  }

  static void Register() {
    static const ATOM registered = [] {
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof(windowClass);
      windowClass.lpfnWndProc = &NativeLabel::Procedure;
      windowClass.hInstance = ::GetModuleHandleW(nullptr);
      windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
      windowClass.lpszClassName = kLabelClass;
      return ::RegisterClassExW(&windowClass);
    }();
    (void)registered;
  }
};

NativeLabel& LabelOf(const TLabel* label) { return static_cast<NativeLabel&>(label->Native()); }

// ---------------------------------------------------------------------------

struct NativeButton : platform::NativeControl {
  NativeButton(HWND handle, TButton* button) : NativeControl(handle), button_(button) {}

  void Command(WORD code) override {
    if (code == BN_CLICKED) platform::RunHandler([this] { button_->Click(); });
  }

 private:
  TButton* button_;
};

// ---------------------------------------------------------------------------
// The entry: an EDIT whose typed characters go to OnKeyPress first and
// which takes no character the code page lacks, typed or pasted.

struct NativeEdit : platform::NativeControl {
  NativeEdit(HWND handle, TEdit* edit) : NativeControl(handle), edit_(edit) {
    previous_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeEdit::Procedure)));
  }

  TColor color = clWindow;
  HBRUSH brush = nullptr;

  ~NativeEdit() override {
    if (brush != nullptr) ::DeleteObject(brush);
  }

  HBRUSH Background(HDC dc) override {
    if (brush != nullptr) ::SetBkColor(dc, color);
    return brush;
  }

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<NativeEdit*>(platform::NativeControl::Of(handle));
    return self->Receive(message, wParam, lParam);
  }

  LRESULT Pass(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcW(previous_, Handle(), message, wParam, lParam);
  }

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) return Char(static_cast<wchar_t>(wParam), lParam);
    if (message == WM_PASTE) {
      Paste();
      return 0;
    }
    return Pass(message, wParam, lParam);
  }

  LRESULT Char(wchar_t typed, LPARAM lParam) {
    // Control characters (Backspace, Ctrl+C...) are the edit's own; Enter
    // is a key the program answers.
    if (typed < 0x20 && typed != L'\r') return Pass(WM_CHAR, typed, lParam);
    const auto byte = cp1251::FromUnicode(static_cast<char32_t>(typed));
    if (!byte) return 0;  // refused
    char key = static_cast<char>(*byte);
    if (edit_->OnKeyPress) platform::RunHandler([&] { edit_->OnKeyPress(key); });
    if (key == 0 || key == '\r') return 0;
    if (edit_->CharCase() == ecUpperCase)
      key = static_cast<char>(cp1251::UpperByte(static_cast<unsigned char>(key)));
    return Pass(WM_CHAR, cp1251::kToUnicode[static_cast<unsigned char>(key)], lParam);
  }

  void Paste() {
    if (!::OpenClipboard(Handle())) return;
    std::wstring text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
        text = chars;
        ::GlobalUnlock(data);
      }
    }
    ::CloseClipboard();
    // A text with a character the code page lacks is refused whole.
    std::string pasted;
    for (const wchar_t c : text) {
      const auto byte = cp1251::FromUnicode(static_cast<char32_t>(c));
      if (!byte) return;
      pasted += static_cast<char>(*byte);
    }
    if (edit_->CharCase() == ecUpperCase) pasted = cp1251::UpperCase(pasted);
    ::SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(platform::Wide(pasted).c_str()));
  }

  TEdit* edit_;
  WNDPROC previous_;
};

// Moving a bar on screen costs a repaint; a scan reports progress thousands
// of times a second, and no screen shows more than one frame in this time.
constexpr std::int64_t kFrameMs = 15;

struct NativeProgressBar : platform::NativeControl {
  using NativeControl::NativeControl;

  int shift = 0;               // the bar's int range holds (value - min) >> shift
  std::int64_t shownAtMs = 0;  // when the bar last moved on screen
};

NativeProgressBar& Shown(const TProgressBar* bar) { return static_cast<NativeProgressBar&>(bar->Native()); }

}  // namespace

// ---------------------------------------------------------------------------

TLabel::TLabel(TForm* owner)
    : TControl(owner, [owner] {
        NativeLabel::Register();
        return std::make_unique<NativeLabel>(platform::CreateControl(owner, kLabelClass, 0));
      }()) {}

void TLabel::SetCaption(std::string_view caption) {
  LabelOf(this).text = platform::Wide(caption);
  // Also the window's text, for what reads it (screen readers, test drivers).
  ::SetWindowTextW(Native().Handle(), LabelOf(this).text.c_str());
  ::InvalidateRect(Native().Handle(), nullptr, TRUE);
  AdjustSize();
}

std::string TLabel::Caption() const { return platform::Cp1251(LabelOf(this).text); }

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  ApplyAlignment();
}

void TLabel::SetLayout(TTextLayout layout) {
  layout_ = layout;
  ApplyAlignment();
}

void TLabel::SetWordWrap(bool wordWrap) {
  NativeLabel& label = LabelOf(this);
  label.format = wordWrap ? (label.format | DT_WORDBREAK) : (label.format & ~static_cast<UINT>(DT_WORDBREAK));
  ::InvalidateRect(Native().Handle(), nullptr, TRUE);
  AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TLabel::ApplyAlignment() {
  NativeLabel& label = LabelOf(this);
  const UINT horizontal = alignment_ == taCenter         ? DT_CENTER
                          : alignment_ == taRightJustify ? DT_RIGHT
                                                         : DT_LEFT;
  label.format = (label.format & DT_WORDBREAK) | horizontal;
  label.layout = layout_;
  ::InvalidateRect(Native().Handle(), nullptr, TRUE);
}

void TLabel::AdjustSize() {
  if (!autoSize_) return;
  NativeLabel& label = LabelOf(this);
  HDC dc = ::GetDC(label.Handle());
  const HGDIOBJ font = ::SelectObject(dc, platform::FormFont());
  RECT bounds{0, 0, (label.format & DT_WORDBREAK) != 0 ? platform::Scale(Width()) : 0, 0};
  ::DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &bounds,
              label.format | DT_CALCRECT | DT_NOPREFIX);
  ::SelectObject(dc, font);
  ::ReleaseDC(label.Handle(), dc);
  if ((label.format & DT_WORDBREAK) != 0) {
    SetBounds(Left(), Top(), Width(), platform::Unscale(bounds.bottom));
  } else {
    SetBounds(Left(), Top(), platform::Unscale(bounds.right), platform::Unscale(bounds.bottom));
  }
}

// ---------------------------------------------------------------------------

TButton::TButton(TForm* owner)
    : TControl(owner, std::make_unique<NativeButton>(
                          platform::CreateControl(owner, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON), this)) {}

void TButton::SetCaption(std::string_view caption) {
  ::SetWindowTextW(Native().Handle(), platform::Wide(caption).c_str());
}

std::string TButton::Caption() const { return platform::Cp1251(WindowText(Native().Handle())); }

// ---------------------------------------------------------------------------

TEdit::TEdit(TForm* owner)
    : TControl(
          owner,
          std::make_unique<NativeEdit>(
              platform::CreateControl(owner, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), this)) {
  ::SendMessageW(Native().Handle(), EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
}

void TEdit::SetText(std::string_view text) {
  const std::string shown = charCase_ == ecUpperCase ? cp1251::UpperCase(text) : std::string(text);
  ::SetWindowTextW(Native().Handle(), platform::Wide(shown).c_str());
}

std::string TEdit::Text() const { return platform::Cp1251(WindowText(Native().Handle())); }

void TEdit::SetCharCase(TEditCharCase charCase) {
  charCase_ = charCase;
  if (charCase == ecUpperCase) SetText(Text());
}

void TEdit::SetMaxLength(int maxLength) {
  ::SendMessageW(Native().Handle(), EM_SETLIMITTEXT, maxLength > 0 ? maxLength : 0x7FFFFFFE, 0);
}

void TEdit::SetAlignment(TAlignment alignment) {
  LONG style = ::GetWindowLongW(Native().Handle(), GWL_STYLE) & ~(ES_LEFT | ES_CENTER | ES_RIGHT);
  style |= alignment == taCenter ? ES_CENTER : alignment == taRightJustify ? ES_RIGHT : ES_LEFT;
  ::SetWindowLongW(Native().Handle(), GWL_STYLE, style);
  ::InvalidateRect(Native().Handle(), nullptr, TRUE);
}

void TEdit::SetColor(TColor color) {
  auto& edit = static_cast<NativeEdit&>(Native());
  edit.color = color;
  if (edit.brush != nullptr) ::DeleteObject(edit.brush);
  edit.brush = color == clWindow ? nullptr : ::CreateSolidBrush(color);
  ::InvalidateRect(Native().Handle(), nullptr, TRUE);
}

void TEdit::SetTextHint(std::string_view hint) {
  ::SendMessageW(Native().Handle(), EM_SETCUEBANNER, FALSE,
                 reinterpret_cast<LPARAM>(platform::Wide(hint).c_str()));
}

std::string TEdit::TextHint() const {
  wchar_t hint[1024] = {};
  ::SendMessageW(Native().Handle(), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(hint), 1024);
  return platform::Cp1251(hint);
}

// ---------------------------------------------------------------------------

TProgressBar::TProgressBar(TForm* owner)
    : TControl(owner,
               std::make_unique<NativeProgressBar>(platform::CreateControl(owner, PROGRESS_CLASSW, 0))) {
  ShowRange();
}

void TProgressBar::SetPosition(std::int64_t position) {
  position_ = std::clamp(position, min_, std::max(min_, max_));
  // The last position held back by the frame limit shows with the next
  // move or the bar's return to Min.
  if (position_ == min_ || position_ == max_ || TickCountMs() - Shown(this).shownAtMs >= kFrameMs)
    ShowPosition();
}

void TProgressBar::ShowRange() {
  const std::uint64_t span =
      max_ > min_ ? static_cast<std::uint64_t>(max_) - static_cast<std::uint64_t>(min_) : 0;
  int& shift = Shown(this).shift;
  shift = 0;
  while ((span >> shift) > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) ++shift;
  ::SendMessageW(Native().Handle(), PBM_SETRANGE32, 0, span == 0 ? 1 : static_cast<LPARAM>(span >> shift));
  ShowPosition();
}

void TProgressBar::ShowPosition() {
  NativeProgressBar& shown = Shown(this);
  const std::uint64_t offset = static_cast<std::uint64_t>(position_) - static_cast<std::uint64_t>(min_);
  ::SendMessageW(Native().Handle(), PBM_SETPOS, max_ > min_ ? static_cast<WPARAM>(offset >> shown.shift) : 0,
                 0);
  // The search runs in the window's own thread: the bar is drawn now.
  ::UpdateWindow(Native().Handle());
  shown.shownAtMs = TickCountMs();
}
