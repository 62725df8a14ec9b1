#include "cli/cli_options.h"

#include <string_view>

#include "cli/default_dictionary.h"
#include "cli/option_parser.h"

namespace {

// Values of the long options that have no short form.
enum LongOnly : int {
  kEncoding = 256,
  kNoBlanks,
  kMarkBlanks,
  kInclude,
  kExclude,
  kYo,
  kScore,
  kValues,
  kJson,
};

const option kOptions[] = {
    {"report", no_argument, nullptr, 'r'},
    {"encoding", required_argument, nullptr, kEncoding},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"no-blanks", no_argument, nullptr, kNoBlanks},
    {"mark-blanks", no_argument, nullptr, kMarkBlanks},
    {"min-length", required_argument, nullptr, 'm'},
    {"max-length", required_argument, nullptr, 'M'},
    {"all-letters", no_argument, nullptr, 'a'},
    {"include", required_argument, nullptr, kInclude},
    {"exclude", required_argument, nullptr, kExclude},
    {"pattern", required_argument, nullptr, 'p'},
    {"yo", no_argument, nullptr, kYo},
    {"ignore-case", no_argument, nullptr, 'i'},
    {"unique", no_argument, nullptr, 'u'},
    {"sort", required_argument, nullptr, 's'},
    {"group", no_argument, nullptr, 'g'},
    {"score", no_argument, nullptr, kScore},
    {"values", required_argument, nullptr, kValues},
    {"count", no_argument, nullptr, 'c'},
    {"limit", required_argument, nullptr, 'n'},
    {"json", no_argument, nullptr, kJson},
    {nullptr, 0, nullptr, 0},
};
// A leading ':' makes getopt report a missing argument as ':', and its
// messages are ours (OptionParser).
constexpr char kShortOptions[] = ":rhVm:M:ap:ius:gcn:";

}  // namespace

bool CliOptions::ShapesOutput() const {
  return markBlanks || minLength || maxLength || allLetters || include || exclude || pattern || unique ||
         sort != SortKey::kDictionary || group || score || valuesFile || count || limit || json;
}

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error) {
  CliOptions options;
  OptionParser parser("sostav-cli", args, kOptions, kShortOptions, kEncoding);
  for (;;) {
    const int c = parser.Next();
    if (c == -1) break;
    const std::string& value = parser.Value();
    auto badNumber = [&](std::string_view what) {
      error = parser.BadValue(c, what);
      return std::nullopt;
    };
    switch (c) {
      case 'r':
        options.report = true;
        break;
      case kEncoding:
        if (value == "auto") {
          options.encoding.reset();
        } else if (value == "cp1251" || value == "windows-1251") {
          options.encoding = TextEncoding::Cp1251;
        } else if (value == "utf-8" || value == "utf8") {
          options.encoding = TextEncoding::Utf8;
        } else {
          error = "unknown encoding '" + value + "' (choose auto, cp1251 or utf-8)";
          return std::nullopt;
        }
        break;
      case 'h':
        options.help = true;
        break;
      case 'V':
        options.version = true;
        break;
      case kNoBlanks:
        options.blanks = false;
        break;
      case kMarkBlanks:
        options.markBlanks = true;
        break;
      case 'm':
        if (!(options.minLength = ParseCount(value, 0))) return badNumber("a number of letters");
        break;
      case 'M':
        if (!(options.maxLength = ParseCount(value, 0))) return badNumber("a number of letters");
        break;
      case 'a':
        options.allLetters = true;
        break;
      case kInclude:
        options.include = value;
        break;
      case kExclude:
        options.exclude = value;
        break;
      case 'p':
        options.pattern = value;
        break;
      case kYo:
        options.yo = true;
        break;
      case 'i':
        options.ignoreCase = true;
        break;
      case 'u':
        options.unique = true;
        break;
      case 's':
        if (value == "dictionary") {
          options.sort = SortKey::kDictionary;
        } else if (value == "length") {
          options.sort = SortKey::kLength;
        } else if (value == "alphabet") {
          options.sort = SortKey::kAlphabet;
        } else if (value == "score") {
          options.sort = SortKey::kScore;
        } else {
          error = "unknown --sort key '" + value + "' (choose dictionary, length, alphabet or score)";
          return std::nullopt;
        }
        break;
      case 'g':
        options.group = true;
        break;
      case kScore:
        options.score = true;
        break;
      case kValues:
        options.valuesFile = value;
        break;
      case 'c':
        options.count = true;
        break;
      case 'n':
        if (!(options.limit = ParseCount(value, 1))) return badNumber("a number of words, at least 1");
        break;
      case kJson:
        options.json = true;
        break;
      default:  // ':' or '?'
        error = parser.Mistake(c);
        return std::nullopt;
    }
  }
  if (options.help || options.version) return options;

  const std::vector<std::string> operands = parser.Operands();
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

  if (options.minLength && options.maxLength && *options.minLength > *options.maxLength) {
    error = "--min-length " + std::to_string(*options.minLength) + " is more than --max-length " +
            std::to_string(*options.maxLength);
    return std::nullopt;
  }
  for (const auto& [name, text] :
       {std::pair{"--include", &options.include}, std::pair{"--exclude", &options.exclude},
        std::pair{"--pattern", &options.pattern}}) {
    if (*text && (*text)->empty()) {
      error = std::string(name) + " is empty";
      return std::nullopt;
    }
  }
  return options;
}

std::string CliUsage() {
  return R"(Usage: sostav-cli [OPTIONS] WORD [DICTIONARY]
Print every word of DICTIONARY that can be composed from the letters of WORD,
each letter used at most as often as WORD has it.

WORD is upper-cased first; only dictionary words written in capitals match
(see --ignore-case). Each '?' in WORD is a blank: it stands for any one
capital letter. DICTIONARY is a text file of whitespace-separated words;
"-" reads standard input. Without DICTIONARY, Word.txt in the current
directory is read when there is one, else the installed )" +
         InstalledDictionary() + R"(.
Found words are printed one a line, in dictionary order, in UTF-8.

Matching:
      --no-blanks          '?' in WORD is an ordinary character, as in the
                           window
  -i, --ignore-case        dictionary words match whatever their case (a
                           blank then stands for any letter); words are
                           printed as written
      --yo                 Ё and Е are one letter, in WORD and in the
                           dictionary; words are printed as written

Choosing words:
  -m, --min-length=N       only words of at least N letters
  -M, --max-length=N       only words of at most N letters
  -a, --all-letters        only words that use every letter of WORD, blanks
                           included: the anagrams
      --include=LETTERS    only words that hold all of LETTERS (a letter
                           given twice must be there twice)
      --exclude=LETTERS    only words that hold none of LETTERS
  -p, --pattern=PATTERN    only words that match the crossword PATTERN:
                           letters, '?' for any one letter, '*' for any run
                           of letters (none included), e.g. 'К?Т*'
  -u, --unique             each word once, where it is first found

Order and output:
  -s, --sort=KEY           order of the words: dictionary (the default),
                           length (longest first), alphabet (Russian order,
                           Ё right after Е), score (highest first); ties go
                           to the longer word, then alphabetically
  -g, --group              words grouped by length, longest first, each group
                           under a heading with its length and count
  -n, --limit=N            at most N words, after sorting
  -c, --count              print only the number of words found
      --score              print each word's score after a tab: the sum of
                           its letters' tile values; a letter from a blank
                           scores 0, any other as the tile of WORD that
                           forms it (with --yo, a Ё made from Е as Е)
      --values=FILE        tile values from FILE, a line 'LETTER VALUE' each,
                           each letter once (blank lines and lines starting
                           with # skipped; letters not named score 0); without it, the
                           Russian tiles: 1 А В Е И Н О Р С Т, 2 Д К Л М П
                           У, 3 Б Г Ё Ь Я, 4 Й Ы, 5 Ж З Х Ц Ч, 8 Ш Э Ю, 10 Ф
                           Щ Ъ, and the English ones for Latin letters
      --mark-blanks        print the letters a word takes from blanks as
                           small letters and its other letters as capitals
                           (КОт); the word's letters are taken from WORD
                           first, from the left
      --json               JSON Lines: one object a word, with "word" (as
                           written) and "length" (in letters), "score" with
                           --score, "blanks" (the positions, from 0, of the
                           letters from blanks) with --mark-blanks; -c prints
                           {"count":N}

Dictionary and report:
      --encoding=ENCODING  how the dictionary is written: auto (the default:
                           UTF-8 when it starts with a byte-order mark or with
                           valid UTF-8 text, else Windows-1251), cp1251, utf-8
  -r, --report             after the search, print the caption, the total and
                           the time taken to standard error
  -h, --help               display this help and exit
  -V, --version            output version information and exit

Options combine freely; the length limits, --include, --exclude, --pattern
and --unique choose among the words found, then --sort, --group and --limit
shape the list.

Exit status:
 0  a word was found (and printed or counted)
 1  no word was found
 2  an error: bad arguments, an unreadable dictionary or values file, a read
    error

Examples:
  sostav-cli перпендикулярность
      every word of Word.txt made of the letters of ПЕРПЕНДИКУЛЯРНОСТЬ
  sostav-cli -a --mark-blanks 'кот?'
      the anagrams of КОТ and one blank, the blank's letter small
  sostav-cli -s score --score -n 5 перпендикулярность
      the five best-scoring words, with their scores
  sostav-cli -i -p '*ость' -m 9 перпендикулярность words.txt
      words.txt in small letters: words of nine letters or more ending
      in -ость
)";
}
