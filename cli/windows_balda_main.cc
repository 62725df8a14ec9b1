// sostav-balda.exe: the arguments in UTF-16, as sostav-cli.exe takes them.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "base/windows_text.h"
#include "cli/balda_cli.h"
#include "cli/os/program_io.h"

// Standard input is switched to binary before anything runs, so a dictionary read through "-"
// reaches the program byte for byte, with no CR-LF translation.
int wmain(int argc, wchar_t** argv) {
  ::_setmode(::_fileno(stdin), _O_BINARY);
  // Arguments that cannot be taken end the run here with status 2, the same as
  // exit_status::kError, before RunBalda sees any of them.
  if (const std::string problem = windows_text::ArgumentsProblem(argc, argv); !problem.empty()) {
    WriteText(stderr, "sostav-balda: " + problem + "\n");
    return 2;
  }
  return RunBalda(windows_text::Arguments(argc, argv), stdout, stderr);
}
