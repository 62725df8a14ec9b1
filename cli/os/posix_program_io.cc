#include <sys/stat.h>
#include <unistd.h>

#include "cli/os/program_io.h"

bool WriteText(std::FILE* stream, std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written;
}

bool WritesToConsole(std::FILE* /*stream*/) { return false; }

std::string ShellQuoted(std::string_view argument) { return "'" + std::string(argument) + "'"; }

void SkipToTheEnd(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) ::lseek(fd, 0, SEEK_END);
}
