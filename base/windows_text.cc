/*
 * Converts between UTF-8 and the UTF-16 of Windows through MultiByteToWideChar and
 * WideCharToMultiByte, and turns wide command-line arguments into UTF-8. Each conversion first
 * asks the API for the length, sizes the string to it, then converts into it.
 */
#include "base/windows_text.h"

#include <windows.h>

#include <cstdio>

namespace windows_text {

bool ToWide(std::string_view utf8, std::wstring& wide) {
  wide.clear();
  // Empty input counts as success before any call, leaving `wide` empty.
  if (utf8.empty()) return true;
  const int size = static_cast<int>(utf8.size());
  // MB_ERR_INVALID_CHARS makes the call fail on invalid UTF-8, so false means the text is not
  // UTF-8; when this first call fails `wide` stays empty.
  const int count = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (count <= 0) return false;
  wide.resize(static_cast<std::size_t>(count));
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), count) == count;
}

std::wstring ToWideLossy(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // Without the flag invalid bytes do not fail the call; a failing count still yields an empty
  // string.
  const int count = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(count > 0 ? count : 0), L'\0');
  if (count > 0) ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), count);
  return wide;
}

std::string ToUtf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int count = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(count > 0 ? count : 0), '\0');
  if (count > 0) ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), count, nullptr, nullptr);
  return utf8;
}

std::vector<std::string> Arguments(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  // Starts at 1, skipping argv[0], the program's own name.
  for (int i = 1; i < argc; ++i) args.push_back(ToUtf8(argv[i]));
  return args;
}

std::string ArgumentsProblem(int argc, wchar_t** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view arg(argv[i]);
    for (std::size_t at = 0; at < arg.size(); ++at) {
      // High surrogates are 0xD800-0xDBFF and low ones 0xDC00-0xDFFF. For a lone 0xD83D after "a"
      // in argument 1, the message reads "argument 1 holds an unpaired UTF-16 surrogate (0xD83D)
      // at character 2". Positions count UTF-16 units.
      const bool high = arg[at] >= 0xD800 && arg[at] < 0xDC00;
      const bool low = arg[at] >= 0xDC00 && arg[at] < 0xE000;
      if (high && at + 1 < arg.size() && arg[at + 1] >= 0xDC00 && arg[at + 1] < 0xE000) {
        ++at;  // a pair: one character
        continue;
      }
      if (!high && !low) continue;
      char code[8];
      std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(arg[at]));
      return "argument " + std::to_string(i) + " holds an unpaired UTF-16 surrogate (" + code +
             ") at character " + std::to_string(at + 1);
    }
  }
  // An empty string means every argument converts without loss.
  return {};
}

}  // namespace windows_text
