#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>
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

/// The status a shell gives a POSIX program that SIGPIPE ended (128 + 13).
constexpr int kEndedByBrokenPipe = 141;

/// Whether a write failed because the pipe's reader went away (`| head`),
/// which is no fault of the disk or the program.
bool ReaderLeft() {
  const DWORD code = ::GetLastError();
  // Wine says ERROR_PIPE_NOT_CONNECTED where Windows says ERROR_NO_DATA.
  return errno == EPIPE || code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE ||
         code == ERROR_PIPE_NOT_CONNECTED;
}

}  // namespace

bool WriteText(std::FILE* stream, std::string_view text) {
  const HANDLE console = ConsoleOf(stream);
  if (console == nullptr) {
    // Line ends become CR LF in the C runtime's text mode, as Windows
    // programs write them.
    errno = 0;
    ::SetLastError(ERROR_SUCCESS);
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    if (std::fflush(stream) == 0 && written) return true;
    // As a POSIX program ends by SIGPIPE there: quietly, with the status a
    // shell shows for it.
    if (ReaderLeft()) std::_Exit(kEndedByBrokenPipe);
    return false;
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

std::string ShellQuoted(std::string_view argument) {
  // Built in place: GCC 12 takes the inlined copies of operator+ for overlapping ones.
  std::string quoted(1, '"');
  quoted.append(argument).push_back('"');
  return quoted;
}

void SkipToTheEnd(int fd) {
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  if (handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_DISK)
    ::SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_END);
}
