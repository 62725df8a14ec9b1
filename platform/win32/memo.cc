// The memo on Windows: an owner-drawn list box without data of its own
// (LBS_NODATA). The lines are kept as one byte string with the start of each
// line, as on Linux; the list box only learns how many there are, and draws
// the lines in sight, each made UTF-16 as it is drawn. Adding a line costs a
// copy and a sum of character widths, however many lines there are: no call
// into the system, which under Wine costs more than the rest (a search adds
// a million lines). The list box learns of the lines before it handles its
// next message, and one message of its own is posted to bring that about.
#include "platform/memo.h"

#include <array>
#include <cstring>
#include <vector>

#include "platform/win32/native.h"

namespace {

struct NativeMemo : platform::NativeControl {
  explicit NativeMemo(HWND handle) : NativeControl(handle) {
    previous_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeMemo::Procedure)));
    HDC dc = ::GetDC(handle);
    const HGDIOBJ font = ::SelectObject(dc, platform::FormFont());
    for (int byte = 0; byte < 256; ++byte) {
      const std::wstring c = platform::Wide(std::string(1, static_cast<char>(byte)));
      SIZE size{};
      ::GetTextExtentPoint32W(dc, c.c_str(), 1, &size);
      advance[static_cast<std::size_t>(byte)] = size.cx;
    }
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    lineHeight = metrics.tmHeight;
    ::SelectObject(dc, font);
    ::ReleaseDC(handle, dc);
    ::SendMessageW(handle, LB_SETITEMHEIGHT, 0, lineHeight);
  }

  std::string text;                 // every line, back to back
  std::vector<std::size_t> starts;  // where each line begins in text
  std::array<int, 256> advance{};   // of each byte's character, in pixels
  int widest = 0;                   // the widest line, in pixels
  int lineHeight = 13;
  std::size_t shownCount = 0;  // the lines the list box knows of
  int shownWidest = -1;

  std::string_view Line(std::size_t index) const {
    const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : text.size();
    return std::string_view(text).substr(starts[index], end - starts[index]);
  }

  void AppendLine(std::string_view line) {
    starts.push_back(text.size());
    text += line;
    int width = 0;
    for (const char c : line) width += advance[static_cast<unsigned char>(c)];
    widest = std::max(widest, width);
  }

  /// Tells the list box of the lines added or cleared since it last knew.
  /// What is told is noted first: the list box's own messages come back
  /// through Receive, which syncs again.
  void Sync() {
    if (shownCount != starts.size()) {
      shownCount = starts.size();
      ::SendMessageW(Handle(), LB_SETCOUNT, shownCount, 0);
    }
    if (shownWidest != widest) {
      shownWidest = widest;
      ::SendMessageW(Handle(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 4), 0);
    }
  }

  /// After lines are added or cleared: one message posted until it arrives,
  /// so that a list in sight shows them once the program waits for input.
  void Changed() {
    if (syncPosted_) return;
    syncPosted_ = ::PostMessageW(Handle(), kSyncMessage, 0, 0) != FALSE;
  }

  /// Shown with every line; hidden as it shows, the lines cleared since
  /// told once it is hidden, where telling them draws nothing (a search
  /// clears the list, hides it, fills it and shows it).
  void SetShown(bool shown) override {
    if (shown) Sync();
    hiding_ = !shown;
    NativeControl::SetShown(shown);
    hiding_ = false;
  }

  void DrawItem(const DRAWITEMSTRUCT& item) override {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID < starts.size()) {
      const std::wstring line = platform::Wide(Line(item.itemID));
      ::SetBkMode(item.hDC, TRANSPARENT);
      ::SetTextColor(item.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      const HGDIOBJ font = ::SelectObject(item.hDC, platform::FormFont());
      ::TextOutW(item.hDC, item.rcItem.left + 2, item.rcItem.top, line.c_str(),
                 static_cast<int>(line.size()));
      ::SelectObject(item.hDC, font);
    }
    if ((item.itemState & ODS_FOCUS) != 0) ::DrawFocusRect(item.hDC, &item.rcItem);
  }

  void MeasureItem(MEASUREITEMSTRUCT& item) override { item.itemHeight = static_cast<UINT>(lineHeight); }

  /// Puts the selected lines on the clipboard, joined by line ends.
  void Copy() const {
    std::wstring copied;
    const auto count = static_cast<int>(::SendMessageW(Handle(), LB_GETSELCOUNT, 0, 0));
    if (count <= 0) return;
    std::vector<int> chosen(static_cast<std::size_t>(count));
    ::SendMessageW(Handle(), LB_GETSELITEMS, static_cast<WPARAM>(count),
                   reinterpret_cast<LPARAM>(chosen.data()));
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      if (i > 0) copied += L"\r\n";
      copied += platform::Wide(Line(static_cast<std::size_t>(chosen[i])));
    }
    if (!::OpenClipboard(Handle())) return;
    ::EmptyClipboard();
    const std::size_t bytes = (copied.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      std::memcpy(::GlobalLock(memory), copied.c_str(), bytes);
      ::GlobalUnlock(memory);
      if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) ::GlobalFree(memory);
    }
    ::CloseClipboard();
  }

  void SelectAll() const {
    ::SendMessageW(Handle(), LB_SELITEMRANGEEX, 0, starts.empty() ? 0 : starts.size() - 1);
  }

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<NativeMemo*>(platform::NativeControl::Of(handle));
    return self->Receive(message, wParam, lParam);
  }

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    // Whatever asks or draws (a paint, a key, another program's LB_GETCOUNT)
    // meets the lines as they are.
    if (!hiding_) Sync();
    if (message == kSyncMessage) {
      syncPosted_ = false;
      return 0;
    }
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (message == WM_KEYDOWN && control && (wParam == 'C' || wParam == VK_INSERT)) {
      Copy();
      return 0;
    }
    if (message == WM_KEYDOWN && control && wParam == 'A') {
      if (!starts.empty()) SelectAll();
      return 0;
    }
    if (message == WM_CONTEXTMENU) {
      ContextMenu(lParam);
      return 0;
    }
    return ::CallWindowProcW(previous_, Handle(), message, wParam, lParam);
  }

  void ContextMenu(LPARAM at) {
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) {
      RECT bounds{};
      ::GetWindowRect(Handle(), &bounds);
      point = {bounds.left, bounds.top};
    }
    HMENU menu = ::CreatePopupMenu();
    const bool anySelected = ::SendMessageW(Handle(), LB_GETSELCOUNT, 0, 0) > 0;
    ::AppendMenuW(menu, MF_STRING | (anySelected ? 0 : MF_GRAYED), 1, L"&Копировать\tCtrl+C");
    ::AppendMenuW(menu, MF_STRING | (starts.empty() ? MF_GRAYED : 0), 2, L"Выделить &всё\tCtrl+A");
    const int chosen =
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, Handle(), nullptr);
    ::DestroyMenu(menu);
    if (chosen == 1) Copy();
    if (chosen == 2) SelectAll();
  }

  static constexpr UINT kSyncMessage = WM_APP + 1;

  WNDPROC previous_;
  bool syncPosted_ = false;
  bool hiding_ = false;
};

NativeMemo& MemoOf(const TMemo* memo) { return static_cast<NativeMemo&>(memo->Native()); }

}  // namespace

void TStrings::Clear() {
  NativeMemo& memo = MemoOf(memo_);
  memo.text.clear();
  memo.starts.clear();
  memo.widest = 0;
  memo.Changed();
}

void TStrings::Add(std::string_view line) {
  NativeMemo& memo = MemoOf(memo_);
  // A line feed inside starts another line.
  for (std::size_t feed; (feed = line.find('\n')) != std::string_view::npos; line.remove_prefix(feed + 1)) {
    std::string_view part = line.substr(0, feed);
    if (part.ends_with('\r')) part.remove_suffix(1);
    memo.AppendLine(part);
  }
  memo.AppendLine(line);
  memo.Changed();
}

std::size_t TStrings::Count() const { return MemoOf(memo_).starts.size(); }

std::string TStrings::Strings(std::size_t index) const { return std::string(MemoOf(memo_).Line(index)); }

TMemo::TMemo(TForm* owner)
    : TControl(owner, std::make_unique<NativeMemo>(platform::CreateControl(
                          owner, L"LISTBOX",
                          WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NODATA | LBS_OWNERDRAWFIXED |
                              LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | LBS_DISABLENOSCROLL,
                          WS_EX_CLIENTEDGE))),
      lines_(this) {}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  HWND handle = Native().Handle();
  LONG style = ::GetWindowLongW(handle, GWL_STYLE) & ~(WS_HSCROLL | WS_VSCROLL | LBS_DISABLENOSCROLL);
  if (scrollBars == ssHorizontal || scrollBars == ssBoth) style |= WS_HSCROLL;
  if (scrollBars == ssVertical || scrollBars == ssBoth) style |= WS_VSCROLL;
  // Scroll bars always shown, greyed while there is nothing to scroll.
  if (scrollBars != ssNone) style |= LBS_DISABLENOSCROLL;
  ::SetWindowLongW(handle, GWL_STYLE, style);
  ::SetWindowPos(handle, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}
