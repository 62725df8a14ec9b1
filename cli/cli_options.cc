/*
 * Turns the arguments of sostav-cli into CliOptions. A table of option definitions, grouped under
 * headings for --help, pairs each option with a setter that writes into CliOptions and returns an
 * error message, or "" when the value was good. Help texts are marked with N_ for translation
 * without being translated here, while messages built at run time go through _. ParseCliOptions
 * runs the table through ApplyOptions, then requires WORD, allows at most a dictionary after it,
 * and refuses length limits out of order and empty letter filters. ShapesOutput tells the search
 * whether the found words must be collected and shaped rather than written as the dictionary has
 * them.
 */
#include "cli/cli_options.h"

#include <string_view>

#include "base/translation.h"
#include "cli/encoding_choice.h"
#include "cli/os/program_io.h"
#include "search/default_dictionary.h"

namespace {

using Definition = OptionDefinition<CliOptions>;

/// A number of letters, for --min-length and --max-length.
std::string SetLength(std::optional<std::size_t>& length, const OptionValue& value) {
  // The least value accepted is 0, so --min-length 0 and --max-length 0 pass, unlike --limit; on a
  // bad value length becomes empty and the message names what was wanted.
  length = ParseCount(value.text, 0);
  return length ? "" : value.InvalidCount(_("a number of letters"));
}

// The choices of --sort, each name beside its value (--encoding's are in encoding_choice.h).
constexpr std::string_view kSortKeyNames[] = {"dictionary", "length", "alphabet", "score"};
// The two arrays are parallel: the name at index i chooses the key at index i, so "score", at
// index 3, gives SortKey::kScore. The static_assert stops the build when the arrays differ in
// length, but not when they are in different orders.
constexpr SortKey kSortKeys[] = {SortKey::kDictionary, SortKey::kLength, SortKey::kAlphabet, SortKey::kScore};
static_assert(std::size(kSortKeyNames) == std::size(kSortKeys));

// A new group starts where an entry carries a heading in its fifth field (Matching, Choosing
// words, Order and output, Dictionary and report); --output-encoding gives "" there to open no
// group but still pass its list of choices. The member pointers after Switch descend through
// nested structs, e.g. game, then rules, then ignoreCase for -i; --no-blanks is the one SwitchOff
// entry.
const Definition kOptions[] = {
    {{0, "no-blanks", "",
      N_("'?' in WORD is an ordinary character, as in the\n"
         "window"),
      N_("Matching:")},
     SwitchOff<&CliOptions::blanks>},
    {{'i', "ignore-case", "",
      N_("dictionary words match whatever their case (a\n"
         "blank then stands for any letter); words are\n"
         "printed as written")},
     Switch<&CliOptions::game, &GameOptions::rules, &MatchRules::ignoreCase>},
    {{0, "yo", "",
      N_("Ё and Е are one letter, in WORD and in the\n"
         "dictionary; words are printed as written")},
     Switch<&CliOptions::game, &GameOptions::rules, &MatchRules::yoAsYe>},

    {{'m', "min-length", "N", N_("only words of at least N letters"), N_("Choosing words:")},
     [](CliOptions& o, const OptionValue& v) { return SetLength(o.minLength, v); }},
    {{'M', "max-length", "N", N_("only words of at most N letters")},
     [](CliOptions& o, const OptionValue& v) { return SetLength(o.maxLength, v); }},
    {{'a', "all-letters", "",
      N_("only words that use every letter of WORD, blanks\n"
         "included: the anagrams")},
     Switch<&CliOptions::allLetters>},
    {{0, "include", "LETTERS",
      N_("only words that hold all of LETTERS (a letter\n"
         "given twice must be there twice)")},
     TakeText<&CliOptions::include>},
    {{0, "exclude", "LETTERS", N_("only words that hold none of LETTERS")}, TakeText<&CliOptions::exclude>},
    {{'p', "pattern", "PATTERN",
      N_("only words that match the crossword PATTERN:\n"
         "letters, '?' for any one letter, '*' for any run\n"
         "of letters (none included), e.g. 'К?Т*'")},
     TakeText<&CliOptions::pattern>},
    {{'u', "unique", "", N_("each word once, where it is first found")},
     Switch<&CliOptions::game, &GameOptions::unique>},

    {{'s', "sort", "KEY",
      N_("order of the words: dictionary (the default),\n"
         "length (longest first), alphabet (Russian order,\n"
         "Ё right after Е), score (highest first); ties go\n"
         "to the longer word, then alphabetically"),
      N_("Order and output:"), kSortKeyNames},
     TakeChoice<kSortKeys, &CliOptions::game, &GameOptions::sort>},
    {{'g', "group", "",
      N_("words grouped by length, longest first, each group\n"
         "under a heading with its length and count")},
     Switch<&CliOptions::game, &GameOptions::group>},
    {{'n', "limit", "N", N_("at most N words, after sorting")},
     [](CliOptions& o, const OptionValue& v) -> std::string {
       // Unlike the lengths, --limit refuses 0, ParseCount's least value being 1 here; a bad value
       // leaves game.limit empty.
       o.game.limit = ParseCount(v.text, 1);
       return o.game.limit ? "" : v.InvalidCount(_("a number of words, at least 1"));
     }},
    {{'c', "count", "", N_("print only the number of words found")},
     Switch<&CliOptions::game, &GameOptions::count>},
    {{0, "score", "",
      N_("print each word's score after a tab: the sum of\n"
         "its letters' tile values; a letter from a blank\n"
         "scores 0, any other as the tile of WORD that\n"
         "forms it (with --yo, a Ё made from Е as Е)")},
     Switch<&CliOptions::game, &GameOptions::format, &WordFormat::score>},
    {{0, "values", "FILE",
      N_("tile values from FILE, a line 'LETTER VALUE' each,\n"
         "each letter once (blank lines and lines starting\n"
         "with # skipped; letters not named score 0); without it, the\n"
         "Russian tiles: 1 А В Е И Н О Р С Т, 2 Д К Л М П\n"
         "У, 3 Б Г Ё Ь Я, 4 Й Ы, 5 Ж З Х Ц Ч, 8 Ш Э Ю, 10 Ф\n"
         "Щ Ъ, and the English ones for Latin letters")},
     TakeName<&CliOptions::valuesFile>},
    {{0, "mark-blanks", "",
      N_("print the letters a word takes from blanks as\n"
         "small letters and its other letters as capitals\n"
         "(КОт); the word's letters are taken from WORD\n"
         "first, from the left")},
     Switch<&CliOptions::game, &GameOptions::format, &WordFormat::markBlanks>},
    {{0, "json", "",
      N_("JSON Lines: one object a word, with \"word\" (as\n"
         "written) and \"length\" (in letters), \"score\" with\n"
         "--score, \"blanks\" (the positions, from 0, of the\n"
         "letters from blanks) with --mark-blanks; -c prints\n"
         "{\"count\":N}")},
     Switch<&CliOptions::game, &GameOptions::format, &WordFormat::json>},

    {{0, "output-encoding", "ENCODING",
      N_("how the found words are written to a file or a\n"
         "pipe: utf-8 (the default), utf-8-bom (with a\n"
         "byte-order mark: Notepad, PowerShell 5), cp1251,\n"
         "cp866 (cmd's type, more and find); a Windows\n"
         "console shows them right in any"),
      "", kOutputEncodingNames},
     TakeChoice<kOutputEncodings, &CliOptions::outputEncoding>},

    {{0, "encoding", "ENCODING", kEncodingHelp, N_("Dictionary and report:"), kEncodingNames},
     TakeChoice<kEncodings, &CliOptions::encoding>},
    {{'r', "report", "",
      N_("after the search, print the caption, the total and\n"
         "the time taken to standard error")},
     Switch<&CliOptions::report>},
    kHelpOption<CliOptions>,
    kVersionOption<CliOptions>,
};

}  // namespace

// A span over the static array: the table outlives every parse and keeps the order in which --help
// lists the options.
std::span<const OptionDefinition<CliOptions>> CliOptionTable() { return kOptions; }

// True when any option is in effect other than --no-blanks, -i, --yo, the two encodings and
// --report; the search then sends the words through FoundWords instead of writing each one as it
// is found. The sort counts only when it differs from kDictionary, so an explicit "-s dictionary"
// still streams.
bool CliOptions::ShapesOutput() const {
  return minLength || maxLength || allLetters || include || exclude || pattern || valuesFile || game.unique ||
         game.sort != SortKey::kDictionary || game.group || game.count || game.limit || game.format.score ||
         game.format.markBlanks || game.format.json;
}

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error) {
  CliOptions options;
  // ApplyOptions fills options from the table and returns the operands, or nothing with error
  // already set.
  const auto operands = ApplyOptions("sostav-cli", CliOptionTable(), args, options, error);
  if (!operands) return std::nullopt;
  // --help and --version need no WORD, so they return before the operand checks.
  if (options.help || options.version) return options;

  // WORD is required, unlike sostav-balda's position, which defaults to standard input.
  if (operands->empty()) {
    error = _("missing WORD");
    return std::nullopt;
  }
  if (operands->size() > 2) {
    error = _("too many arguments: '") + (*operands)[2] + "'";
    return std::nullopt;
  }
  options.word = (*operands)[0];
  // The struct's dictionary is always replaced: by the second operand, or else by
  // DefaultDictionary().
  options.dictionary = operands->size() == 2 ? (*operands)[1] : DefaultDictionary();

  // Checked only when both limits are given: "-m 9 -M 5" fails with "--min-length 9 is more than
  // --max-length 5", while equal limits such as "-m 5 -M 5" pass.
  if (options.minLength && options.maxLength && *options.minLength > *options.maxLength) {
    error = "--min-length " + std::to_string(*options.minLength) + _(" is more than --max-length ") +
            std::to_string(*options.maxLength);
    return std::nullopt;
  }
  // Each pair holds a pointer to an optional text so that one loop covers all three; an option
  // given with an empty argument, e.g. --pattern '', is refused, while an option not given at all
  // has no value and passes.
  for (const auto& [name, text] :
       {std::pair{"--include", &options.include}, std::pair{"--exclude", &options.exclude},
        std::pair{"--pattern", &options.pattern}}) {
    if (*text && (*text)->empty()) {
      error = std::string(name) + _(" is empty");
      return std::nullopt;
    }
  }
  return options;
}

// The prose goes through _ in pieces, split around the parts that stay untranslated: the installed
// dictionary's name, the option help built from the table, and the example arguments that
// ShellQuoted wraps.
std::string CliUsage() {
  return _(R"(Usage: sostav-cli [OPTIONS] WORD [DICTIONARY]
Print every word of DICTIONARY that can be composed from the letters of WORD,
each letter used at most as often as WORD has it.

WORD is upper-cased first; only dictionary words written in capitals match
(see --ignore-case). Each '?' in WORD is a blank: it stands for any one
capital letter. DICTIONARY is a text file of whitespace-separated words;
"-" reads standard input. Without DICTIONARY, Word.txt in the current
directory is read when there is one, else the installed )") +
         InstalledDictionary() + _(R"(.
Found words are printed one a line, in dictionary order, in UTF-8 (see
--output-encoding).
)") + OptionHelp(SyntaxOf(CliOptionTable())) +
         _(R"(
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
  sostav-cli -a --mark-blanks )") +
         ShellQuoted("кот?") + _(R"(
      the anagrams of КОТ and one blank, the blank's letter small
  sostav-cli -s score --score -n 5 перпендикулярность
      the five best-scoring words, with their scores
  sostav-cli -i -p )") +
         ShellQuoted("*ость") + _(R"( -m 9 перпендикулярность words.txt
      words.txt in small letters: words of nine letters or more ending
      in -ость
  sostav-cli --output-encoding=cp866 перпендикулярность > words.txt
      the words for cmd's type, more and find, in their code page
)");
}
