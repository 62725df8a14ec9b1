// sostav-slova [WORD]: the game «Слова из слова» in a window; the game of
// WORD when given, else the one played last.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "base/cp1251.h"
#include "base/excerpt.h"
#include "platform/forms.h"
#include "ui/slova_start.h"

namespace {

constexpr const char* kUsage =
    "Usage: sostav-slova [OPTION] [WORD]\n"
    "Open the window \"Слова из слова\", the game of finding the dictionary's words\n"
    "made of the letters of a long word: the game of WORD when given (resumed when\n"
    "it was saved), else the game played last. Games are saved in\n"
    "$XDG_DATA_HOME/sostav/slova (by default ~/.local/share/sostav/slova). The\n"
    "window is in Russian; it reads Word.txt in the current directory, else the\n"
    "installed one.\n"
    "\n"
    "  -h, --help     display this help and exit\n"
    "  -V, --version  output version information and exit\n";

std::optional<int> Answer(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const char* text = argument == "--help" || argument == "-h"      ? kUsage
                       : argument == "--version" || argument == "-V" ? "sostav-slova " SOSTAV_VERSION "\n"
                                                                     : nullptr;
    if (text != nullptr) return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const auto status = Answer(argc, argv)) return *status;
  TApplication application(argc, argv);  // takes its own options out of argv
  std::optional<std::string> word;
  if (argc > 1) {
    word = cp1251::FromUtf8Exact(argv[1]);
    if (!word) {
      std::fprintf(stderr, "sostav-slova: the word %s holds a character that Windows-1251 lacks\n",
                   QuotedExcerpt(argv[1]).c_str());
      return 2;
    }
  }
  StartSlova(word);
  return 0;
}
