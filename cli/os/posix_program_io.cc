#include <sys/stat.h>
#include <unistd.h>

#include "cli/os/program_io.h"

bool WriteText(std::FILE* stream, std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written;
}

bool WritesToConsole(std::FILE* /*stream*/) { return false; }

std::string ShellQuoted(std::string_view argument) {
  // Built in place: GCC 12 takes the inlined copies of operator+ for overlapping ones.
  std::string quoted(1, '\'');
  quoted.append(argument).push_back('\'');
  return quoted;
}

void SkipToTheEnd(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) ::lseek(fd, 0, SEEK_END);
}
