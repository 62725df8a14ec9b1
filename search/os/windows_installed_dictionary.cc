// The Windows installer and the portable zip put Word.txt beside the program.
#include <windows.h>

#include "base/windows_text.h"
#include "search/default_dictionary.h"

std::string InstalledDictionary() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "Word.txt";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  path.resize(path.find_last_of(L"\\/") + 1);
  return windows_text::ToUtf8(path + L"Word.txt");
}
