// sostav-slova.exe [WORD]: the game «Слова из слова» in a window, a program
// of the window system started through wWinMain.
#include <windows.h>
#undef MessageBox  // TApplication's, not windows.h's macro
#include <shellapi.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/windows_text.h"
#include "platform/forms.h"
#include "ui/slova_start.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  const std::vector<std::string> words = windows_text::Arguments(count, arguments);
  ::LocalFree(arguments);
  int argc = 0;
  char* argv[] = {nullptr};
  TApplication application(argc, argv);
  std::optional<std::string> word;
  if (!words.empty()) word = cp1251::FromUtf8(words.front());
  StartSlova(word);
  return EXIT_SUCCESS;
}
