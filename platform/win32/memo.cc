// The memo on Windows: an owner-drawn list box without data of its own
// (LBS_NODATA). It shows the memo's lines (MemoLines); the list box only
// learns how many there are, and draws the lines in sight, each made UTF-16 as it is drawn. Adding a line
// costs a copy and a sum of character widths, however many lines there are: no call into the system, which
// under Wine costs more than the rest (a search adds a million lines). The list box learns of the lines
// before it handles its next message, and one message of its own is posted to bring that about.
#include <array>
#include <cstring>
#include <vector>

#include "platform/win32/native.h"

namespace platform {
namespace {

struct Win32Memo : win32::Windowed<NativeMemo> {
  Win32Memo(HWND handle, const MemoLines* lines) : Windowed(handle), lines(lines) {
    Subclass();
    HDC dc = ::GetDC(handle);
    const HGDIOBJ font = ::SelectObject(dc, FormFont());
    std::array<double, 256> advance{};
    for (int byte = 0; byte < 256; ++byte) {
      const std::wstring c = Wide(std::string(1, static_cast<char>(byte)));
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
    widths.SetAdvances(advance, *lines);
  }

  void LinesAdded(std::size_t first) override {
    widths.Measure(*lines, first);
    Changed();
  }

  void LinesCleared() override {
    widths.Measure(*lines, 0);
    Changed();
  }

  void ApplyScrollBars(bool horizontal, bool vertical) override {
    LONG style = ::GetWindowLongW(Handle(), GWL_STYLE) & ~(WS_HSCROLL | WS_VSCROLL | LBS_DISABLENOSCROLL);
    if (horizontal) style |= WS_HSCROLL;
    if (vertical) style |= WS_VSCROLL;
    // Scroll bars always shown, greyed while there is nothing to scroll.
    if (horizontal || vertical) style |= LBS_DISABLENOSCROLL;
    ::SetWindowLongW(Handle(), GWL_STYLE, style);
    ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }

  const MemoLines* lines;
  LineWidths widths;
  int lineHeight = 13;
  std::size_t shownCount = 0;  // the lines the list box knows of
  int shownWidest = -1;

  /// Tells the list box of the lines added or cleared since it last knew.
  /// What is told is noted first: the list box's own messages come back
  /// through Receive, which syncs again.
  void Sync() {
    if (shownCount != lines->Count()) {
      shownCount = lines->Count();
      ::SendMessageW(Handle(), LB_SETCOUNT, shownCount, 0);
    }
    const auto widest = static_cast<int>(widths.Widest());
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
    HandleHolder::SetShown(shown);
    hiding_ = false;
  }

  void DrawItem(const DRAWITEMSTRUCT& item) override {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID < lines->Count()) {
      const std::wstring line = Wide(lines->Line(item.itemID));
      ::SetBkMode(item.hDC, TRANSPARENT);
      ::SetTextColor(item.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      const HGDIOBJ font = ::SelectObject(item.hDC, FormFont());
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
      copied += Wide(lines->Line(static_cast<std::size_t>(chosen[i])));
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
    ::SendMessageW(Handle(), LB_SELITEMRANGEEX, 0, lines->Count() == 0 ? 0 : lines->Count() - 1);
  }

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override {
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
      if (lines->Count() != 0) SelectAll();
      return 0;
    }
    if (message == WM_CONTEXTMENU) {
      ContextMenu(lParam);
      return 0;
    }
    return Pass(message, wParam, lParam);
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
    ::AppendMenuW(menu, MF_STRING | (lines->Count() == 0 ? MF_GRAYED : 0), 2, L"Выделить &всё\tCtrl+A");
    const int chosen =
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, Handle(), nullptr);
    ::DestroyMenu(menu);
    if (chosen == 1) Copy();
    if (chosen == 2) SelectAll();
  }

  static constexpr UINT kSyncMessage = WM_APP + 1;

 private:
  bool syncPosted_ = false;
  bool hiding_ = false;
};

}  // namespace

std::unique_ptr<NativeMemo> MakeMemo(TForm* owner, const MemoLines* lines) {
  return std::make_unique<Win32Memo>(
      win32::CreateControl(owner, L"LISTBOX",
                           WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NODATA | LBS_OWNERDRAWFIXED |
                               LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | LBS_DISABLENOSCROLL,
                           WS_EX_CLIENTEDGE),
      lines);
}

}  // namespace platform
