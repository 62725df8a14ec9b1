// Puts text on the Windows clipboard, for the programs that drive windows
// in the tests.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace test_clipboard {

/// False when the clipboard cannot be opened.
inline bool SetText(const std::wstring& text, HWND owner = nullptr) {
  if (!::OpenClipboard(owner)) return false;
  ::EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
  ::GlobalUnlock(memory);
  ::SetClipboardData(CF_UNICODETEXT, memory);
  ::CloseClipboard();
  return true;
}

}  // namespace test_clipboard
