#include "cli/cli_options.h"

#include "cli/default_dictionary.h"

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error) {
  CliOptions options;
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-r" || arg == "--report") {
      options.report = true;
    } else if (arg.starts_with("--encoding=")) {
      const std::string name = arg.substr(arg.find('=') + 1);
      if (name == "auto") {
        options.encoding.reset();
      } else if (name == "cp1251" || name == "windows-1251") {
        options.encoding = TextEncoding::Cp1251;
      } else if (name == "utf-8" || name == "utf8") {
        options.encoding = TextEncoding::Utf8;
      } else {
        error = "unknown encoding '" + name + "' (choose auto, cp1251 or utf-8)";
        return std::nullopt;
      }
    } else if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "-V" || arg == "--version") {
      options.version = true;
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  if (options.help || options.version) return options;
  if (operands.empty()) {
    error = "missing WORD";
    return std::nullopt;
  }
  if (operands.size() > 2) {
    error = "too many arguments: '" + operands[2] + "'";
    return std::nullopt;
  }
  options.word = operands[0];
  options.dictionary = operands.size() == 2 ? operands[1] : DefaultDictionary();
  return options;
}

std::string CliUsage() {
  return R"(Usage: sostav-cli [OPTIONS] WORD [DICTIONARY]
Print every word of DICTIONARY that can be composed from the letters of WORD,
each letter used at most as often as WORD has it.

WORD is upper-cased first; only dictionary words written in capitals match.
DICTIONARY is a text file of whitespace-separated words; "-" reads standard
input. Without DICTIONARY, Word.txt in the current directory is read when
there is one, else the installed )" +
         std::string(kInstalledDictionary) + R"(.
Found words are printed one a line, in dictionary order, in UTF-8.

Options:
  -r, --report             after the search, print the caption, the total and
                           the time taken to standard error
      --encoding=ENCODING  how the dictionary is written: auto (the default:
                           UTF-8 when it starts with a byte-order mark or with
                           valid UTF-8 text, else Windows-1251), cp1251, utf-8
  -h, --help               print this help and exit
  -V, --version            print the version and exit

Exit status: 0 when a word was found, 1 when none was, 2 on an error.
)";
}
