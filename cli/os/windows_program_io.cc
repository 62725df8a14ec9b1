#include <io.h>
#include <windows.h>

#include <string>

#include "base/windows_text.h"
#include "cli/os/program_io.h"

namespace {

/// The console behind `stream`, or nothing when it is a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

}  // namespace

bool WriteText(std::FILE* stream, std::string_view text) {
  const HANDLE console = ConsoleOf(stream);
  if (console == nullptr) {
    // Line ends become CR LF in the C runtime's text mode, as Windows
    // programs write them.
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
  }
  if (std::fflush(stream) != 0) return false;
  const std::wstring wide = windows_text::ToWideLossy(text);
  for (std::size_t done = 0; done < wide.size();) {
    DWORD count = 0;
    const auto part = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 16 * 1024));
    if (!::WriteConsoleW(console, wide.data() + done, part, &count, nullptr) || count == 0) return false;
    done += count;
  }
  return true;
}

bool WritesToConsole(std::FILE* stream) { return ConsoleOf(stream) != nullptr; }

std::string ShellQuoted(std::string_view argument) { return '"' + std::string(argument) + '"'; }

void SkipToTheEnd(int fd) {
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  if (handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_DISK)
    ::SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_END);
}
