/*
 * Defines the option table of sostav-erudit and checks its operands. Each entry of kOptions pairs
 * a help entry with a handler that writes into EruditOptions and returns a message, empty on
 * success. ApplyOptions runs the handlers and hands back the operands. ParseEruditOptions checks
 * their count and assigns them as BOARD, RACK and an optional DICTIONARY. EruditUsage builds
 * --help from the same table, so an option's parsing and its help text sit together.
 */
#include "cli/erudit_options.h"

#include "base/translation.h"
#include "cli/encoding_choice.h"
#include "search/default_dictionary.h"

namespace {

/// A number from `lowest` up, for --min-length, --limit and --bonus.
std::optional<std::size_t> Count(const OptionValue& value, std::size_t lowest, std::string& error) {
  // ParseCount rejects values below `lowest`, and the message names that bound. For example,
  // "--limit 0" with a lowest of 1 gives "a number, at least 1".
  auto count = ParseCount(value.text, lowest);
  if (!count) error = value.Invalid(lowest == 0 ? _("a number, at least 0") : _("a number, at least 1"));
  return count;
}

// The entries are in --help order. A fifth field, such as "Rules:", appears only on the first
// entry of each group of options.
const OptionDefinition<EruditOptions> kOptions[] = {
    {{'m', "min-length", "N", N_("only moves whose main word has at least N letters"), N_("Options:")},
     [](EruditOptions& o, const OptionValue& v) {
       std::string error;
       // On a bad value minLength stays at its default of 2, and the returned error fails the
       // parse.
       if (const auto count = Count(v, 1, error)) o.minLength = *count;
       return error;
     }},
    {{'n', "limit", "N", N_("at most N moves, the best ones")},
     [](EruditOptions& o, const OptionValue& v) {
       std::string error;
       // The optional is assigned even when the value is invalid; the non-empty error then stops
       // the parse.
       o.limit = Count(v, 1, error);
       return error;
     }},
    {{0, "json", "",
      N_("JSON Lines: one object a move, with \"word\",\n"
         "\"score\", \"row\", \"column\", \"direction\", \"words\"\n"
         "and \"placed\" (a list of {\"row\", \"column\",\n"
         "\"letter\", \"star\"})")},
     Switch<&EruditOptions::json>},
    {{0, "values", "FILE",
      N_("the tiles' values from FILE, LETTER VALUE lines\n"
         "(letters it does not name score 0), as sostav-cli\n"
         "reads them"),
      N_("Rules:")},
     TakeName<&EruditOptions::valuesFile>},
    {{0, "premiums", "FILE",
      N_("the premium squares from FILE: 15 lines of 15\n"
         "squares separated by spaces, each . (plain), L2 or\n"
         "L3 (the tile put there scores twice or three\n"
         "times), W2 or W3 (the word over it does); lines\n"
         "starting with # are skipped")},
     TakeName<&EruditOptions::premiumsFile>},
    {{0, "bonus", "N", N_("N points more for a move of all seven tiles of a\nrack of seven (default 15)")},
     [](EruditOptions& o, const OptionValue& v) {
       std::string error;
       const auto count = Count(v, 0, error);
       // Values above 1000 are refused before the cast to int. So --bonus=50 sets 50, while
       // --bonus=1001 gives "a number from 0 to 1000" and leaves the default of 15.
       if (count && *count > 1000) {
         error = v.Invalid(_("a number from 0 to 1000"));
       } else if (count) {
         o.bonus = static_cast<int>(*count);
       }
       return error;
     }},
    {{0, "yo", "",
      N_("Ё is read as Е, on the board, in the rack and in\n"
         "the dictionary; a Ё tile keeps its value")},
     Switch<&EruditOptions::yoAsYe>},
    {{0, "encoding", "ENCODING", kEncodingHelp, N_("Dictionary:"), kEncodingNames},
     TakeChoice<kEncodings, &EruditOptions::encoding>},
    kHelpOption<EruditOptions>,
    kVersionOption<EruditOptions>,
};

}  // namespace

// A span over the static array, so each call sees the same table.
std::span<const OptionDefinition<EruditOptions>> EruditOptionTable() { return kOptions; }

std::optional<EruditOptions> ParseEruditOptions(const std::vector<std::string>& args, std::string& error) {
  EruditOptions options;
  // ApplyOptions returns the operands, or nothing with `error` already set.
  const auto operands = ApplyOptions("sostav-erudit", EruditOptionTable(), args, options, error);
  if (!operands) return std::nullopt;
  // --help and --version return before the operands are checked, so "sostav-erudit --help"
  // succeeds without a BOARD or a RACK.
  if (options.help || options.version) return options;

  // No operands give "no BOARD and RACK given", and a single operand, the board, gives "no RACK
  // given".
  if (operands->size() < 2) {
    error = operands->empty() ? _("no BOARD and RACK given") : _("no RACK given");
    return std::nullopt;
  }
  if (operands->size() > 3) {
    // Only the first extra operand, the fourth, is named in the message.
    error = _("too many arguments: '") + (*operands)[3] + "'";
    return std::nullopt;
  }
  options.board = (*operands)[0];
  options.rack = (*operands)[1];
  // DefaultDictionary runs only when no third operand is given, and always replaces the struct's
  // "Word.txt" default.
  options.dictionary = operands->size() == 3 ? (*operands)[2] : DefaultDictionary();
  // Standard input can feed only one of them, so "sostav-erudit - АБВ -" is refused here, before
  // anything is read.
  if (options.board == "-" && options.dictionary == "-") {
    error = _("standard input cannot be both the board and the dictionary");
    return std::nullopt;
  }
  return options;
}

// The translated pieces are joined around InstalledDictionary() and the option lines built from
// EruditOptionTable().
std::string EruditUsage() {
  return _(R"(Usage: sostav-erudit [OPTIONS] BOARD RACK [DICTIONARY]
Print every legal move of a position of Эрудит and a rack, best first: the
higher score first, then the longer main word, then the main word in
alphabetical order (Ё right after Е).

BOARD is a text file, or "-" for standard input: 15 lines of 15 squares,
'.' an empty square, a capital a tile, a small letter a star standing for
that letter; spaces between squares are ignored. A board of dots only is
the first move, which covers the centre square. RACK is one to seven tiles:
Russian letters and '*' for a star, which stands for any letter and scores
0. DICTIONARY is a text file of whitespace-separated words in capitals;
"-" reads standard input. Without DICTIONARY, Word.txt in the current
directory is read when there is one, else the installed )") +
         InstalledDictionary() + _(R"( (the
nouns). Files are read in UTF-8 or Windows-1251. A word on the board that
the dictionary lacks is warned of, not refused.

A move puts tiles of the rack in one row or one column, with no gap between
them but tiles already there, and touches the tiles on the board; every
line of two or more letters it makes must be a word. It scores every word
it makes, letter premiums and word premiums counted under its new tiles
only, and the bonus when it uses a whole rack of seven.

Each move is a line of UTF-8: the main word (the letters of stars small),
the score, the row and column of its first letter and its direction, and
the tiles put with their squares, tabs between them, so that
  ДОМКрАТ  10  8.7 across  К8.10 р8.11 А8.12 Т8.13
makes ДОМКРАТ of the ДОМ standing in row 8, columns 7 to 9: it puts К in
column 10, a star as Р in column 11, А and Т. Rows and columns count from 1
at the top left; a move of one tile takes the direction of its longer word.
)") + OptionHelp(SyntaxOf(EruditOptionTable())) +
         _(R"(
Exit status:
 0  a legal move was found
 1  the rack has no legal move
 2  an error: bad arguments, a board or rack that is none (the message says
    what and where), a values or premiums file that is no table, an
    unreadable file, a read error

Examples:
  sostav-erudit board.txt 'КОТ*ЕРА'
      every move of the rack КОТ*ЕРА on board.txt with the nouns of Word.txt
  sostav-erudit --json -n 5 --bonus=50 - АБВГДЕЖ < board.txt
      the five best, as JSON Lines, with 50 points for a whole rack
)");
}
