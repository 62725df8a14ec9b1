// sostav-cli.exe: Windows hands the arguments in UTF-16, so Cyrillic words
// and file names arrive whole whatever the system's ANSI code page.
#include <fcntl.h>
#include <io.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "base/windows_text.h"
#include "cli/cli.h"
#include "cli/os/program_io.h"

int wmain(int argc, wchar_t** argv) {
  // The decimal separator of the reported time follows the user's locale.
  std::setlocale(LC_ALL, "");
  ::_setmode(::_fileno(stdin), _O_BINARY);
  if (const std::string problem = windows_text::ArgumentsProblem(argc, argv); !problem.empty()) {
    WriteText(stderr, "sostav-cli: " + problem + "\n");
    return 2;
  }
  return RunCli(windows_text::Arguments(argc, argv), stdout, stderr);
}
