// sostav-erudit.exe: the arguments in UTF-16, as sostav-cli.exe takes them.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "base/windows_text.h"
#include "cli/erudit_cli.h"

int wmain(int argc, wchar_t** argv) {
  ::_setmode(::_fileno(stdin), _O_BINARY);
  return RunErudit(windows_text::Arguments(argc, argv), stdout, stderr);
}
