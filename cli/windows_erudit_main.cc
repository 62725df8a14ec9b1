// sostav-erudit.exe: the arguments in UTF-16, as sostav-cli.exe takes them.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "base/windows_text.h"
#include "cli/erudit_cli.h"
#include "cli/program.h"

int wmain(int argc, wchar_t** argv) {
  program_frame::UseUserLocale();
  ::_setmode(::_fileno(stdin), _O_BINARY);
  return RunErudit(windows_text::Arguments(argc, argv), stdout, stderr);
}
