/*
 * Turns the arguments of sostav-balda into BaldaOptions. A table of option definitions pairs each
 * option's short name (0 for none), long name, argument name, help text and, on the first entry, a
 * heading with a setter that writes into the options and returns an error message, or "" when the
 * value was good. ParseBaldaOptions hands the table to ApplyOptions, then checks the operands that
 * remain and fills in the position and the dictionary. BaldaUsage builds --help from its prose and
 * the table's own syntax, so the help lines follow the table's order.
 */
#include "cli/balda_options.h"

#include "search/default_dictionary.h"

namespace {

/// A number from 1 up, for --min-length and --limit.
std::optional<std::size_t> Count(const OptionValue& value, std::string& error) {
  // The second argument of ParseCount is the least value accepted, so 0 is refused here; on a bad
  // value the message says that a number of at least 1 was wanted.
  auto count = ParseCount(value.text, 1);
  if (!count) error = value.InvalidCount("a number, at least 1");
  return count;
}

// The member pointers after Switch lead from BaldaOptions down to the flag the option sets, here
// through rules into balda::Rules for -d and --yo.
const OptionDefinition<BaldaOptions> kOptions[] = {
    {{'d', "diagonal", "", "chains may also step from corner to corner", "Options:"},
     Switch<&BaldaOptions::rules, &balda::Rules::diagonal>},
    {{0, "yo", "",
      "Ё is read as Е, on the field, in the played words\n"
      "and in the dictionary; moves are written with Е"},
     Switch<&BaldaOptions::rules, &balda::Rules::yoAsYe>},
    {{'m', "min-length", "N", "only words of at least N letters (default 2)"},
     [](BaldaOptions& o, const OptionValue& v) {
       std::string error;
       // rules.minLength changes only when the count parses; otherwise it keeps its default, and
       // the message goes back as the option's error.
       if (const auto count = Count(v, error)) o.rules.minLength = *count;
       return error;
     }},
    {{'n', "limit", "N", "at most N moves, the best ones"},
     [](BaldaOptions& o, const OptionValue& v) {
       std::string error;
       // limit is assigned either way: a bad value leaves it empty, with the message in error.
       o.limit = Count(v, error);
       return error;
     }},
    {{0, "json", "",
      "JSON Lines: one object a move, with \"word\",\n"
      "\"length\", \"cell\", \"letter\" and \"chain\" (a list of\n"
      "cells)"},
     Switch<&BaldaOptions::json>},
    kHelpOption<BaldaOptions>,
    kVersionOption<BaldaOptions>,
};

}  // namespace

std::span<const OptionDefinition<BaldaOptions>> BaldaOptionTable() { return kOptions; }

std::optional<BaldaOptions> ParseBaldaOptions(const std::vector<std::string>& args, std::string& error) {
  BaldaOptions options;
  // ApplyOptions fills options from the table and returns the arguments that are not options, or
  // nothing with error already set.
  const auto operands = ApplyOptions("sostav-balda", BaldaOptionTable(), args, options, error);
  if (!operands) return std::nullopt;
  // --help and --version skip the operand checks, so "sostav-balda --help a b c" prints the help
  // rather than a complaint about a third argument.
  if (options.help || options.version) return options;

  if (operands->size() > 2) {
    error = "too many arguments: '" + (*operands)[2] + "'";
    return std::nullopt;
  }
  // With no operand the position stays "-", standard input.
  if (!operands->empty()) options.position = (*operands)[0];
  // The struct's "Word.txt" is always replaced here: by the second operand, or else by
  // DefaultDictionary().
  options.dictionary = operands->size() == 2 ? (*operands)[1] : DefaultDictionary();
  if (options.position == "-" && options.dictionary == "-") {
    error = "standard input cannot be both the position and the dictionary";
    return std::nullopt;
  }
  return options;
}

std::string BaldaUsage() {
  return R"(Usage: sostav-balda [OPTIONS] [POSITION] [DICTIONARY]
Print every legal move of a position of Балда, best first: longer words
first, then in alphabetical order.

POSITION is a text file, or "-" (the default) for standard input: N lines
of N cells (a letter, or '.' for an empty cell; spaces between cells are
ignored), the start word in the middle row (the upper of the two middle
rows of an even size), then, after an empty line, the words already
played, separated by whitespace (one a line, or more), commas or
semicolons. Fields of 3 to 10 rows; the start word counts as
played. DICTIONARY is a text file of whitespace-separated words in capitals;
"-" reads standard input. Without DICTIONARY, Word.txt in the current
directory is read when there is one, else the installed )" +
         InstalledDictionary() + R"( (the
nouns). Both are read in UTF-8 or Windows-1251.

A move puts one letter into an empty cell that touches a filled cell by a
side, then spells a word along a chain of cells, each next touching the
previous by a side, no cell twice, through the new letter.

Each move is a line of UTF-8: the word, the cell and the letter put there,
and the chain of cells the word is spelled along, tabs between them. Columns
are а, б, в, г, д, е, ж, з, и, к from the left, rows 1, 2, 3... from the
top, so that
  ПАРУС  г4=У  б3-в3-г3-г4-д4
puts У into г4, the fourth row's cell in column г, then spells ПАРУС along
б3, в3, г3, г4 and д4.
)" + OptionHelp(SyntaxOf(BaldaOptionTable())) +
         R"(
Exit status:
 0  a legal move was found
 1  the position has no legal move
 2  an error: bad arguments, a position that is no field of Балда (the
    message says what and where), an unreadable file, a read error

Examples:
  sostav-balda position.txt
      every move of the position in position.txt with the nouns of Word.txt
  printf '.....\n.....\nбалда\n.....\n.....\n' | sostav-balda -n 5
      the five best first moves after the start word БАЛДА
)";
}
