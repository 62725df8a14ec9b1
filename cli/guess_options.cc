/*
 * Defines the options of sostav-guess, parses a command line into GuessOptions and builds the
 * --help text. ParseGuessOptions lets ApplyOptions run each row's action, then keeps the remaining
 * operands as the GUESS:MARKS clues, fills in the default word list and refuses combinations that
 * cannot work together. GuessUsage wraps the option lines that OptionHelp makes from this same
 * table, so --help lists the options in table order.
 */
#include "cli/guess_options.h"

#include "base/translation.h"
#include "search/default_dictionary.h"

namespace {

// Each row pairs how an option is written with the action that sets its member. The "Options:"
// heading on the first row is printed above it in --help, and each '\n' in a help text starts a
// new line in the help column. Switch sets a flag, while TakeName refuses an empty value, so
// "--words=" is an error instead of quietly meaning the default list.
const OptionDefinition<GuessOptions> kOptions[] = {
    {{'l', "list", "", N_("every possible word, one a line, in list order,\nand nothing else"),
      N_("Options:")},
     Switch<&GuessOptions::list>},
    {{0, "hard", "", N_("hard mode: every next guess agrees with all the\nmarks so far")},
     Switch<&GuessOptions::hard>},
    {{0, "json", "",
      N_("one JSON object: \"candidates\" (the count), \"words\",\n\"guess\" and \"expected\"; with --stats: "
         "\"games\",\n\"average\", \"worst\" and \"distribution\"")},
     Switch<&GuessOptions::json>},
    {{0, "words", "FILE", N_("the list of words (UTF-8 or Windows-1251): its\nwords of five letters")},
     TakeName<&GuessOptions::words>},
    {{0, "guesses", "FILE", N_("more words allowed as guesses, never hidden")},
     TakeName<&GuessOptions::guesses>},
    {{0, "yo", "", N_("keep Ё a letter of its own (by default Ё is Е)")}, Switch<&GuessOptions::keepYo>},
    {{0, "solve", "WORD",
      N_("play against the hidden WORD from the first guess\nand print each guess with its marks")},
     TakeName<&GuessOptions::solve>},
    {{0, "stats", "",
      N_("play every word of the list as the hidden one and\nprint the average number of guesses, the "
         "worst,\nand "
         "how many games took 1, 2, ... 6 and more")},
     Switch<&GuessOptions::stats>},
    kHelpOption<GuessOptions>,
    kVersionOption<GuessOptions>,
};

}  // namespace

std::span<const OptionDefinition<GuessOptions>> GuessOptionTable() { return kOptions; }

std::optional<GuessOptions> ParseGuessOptions(const std::vector<std::string>& args, std::string& error) {
  GuessOptions options;
  // Returns nothing, with `error` already worded, for an unknown option, a missing or unexpected
  // value, or an empty file name.
  const auto operands = ApplyOptions("sostav-guess", GuessOptionTable(), args, options, error);
  if (!operands) return std::nullopt;
  // Help and version return before the operands are stored and before the checks below, so "--help
  // --stats КАТЕР:-*--+" still prints the help.
  if (options.help || options.version) return options;
  options.clues = *operands;
  // Because TakeName refuses an empty value, an empty `words` here can only mean that --words was
  // not given.
  if (options.words.empty()) options.words = DefaultDictionary();
  // This check comes first, so "--stats --solve=КОБРА КАТЕР:-*--+" reports the clues, not the
  // clash between the two options.
  if ((options.stats || !options.solve.empty()) && !options.clues.empty()) {
    error = _("--stats and --solve play from the first guess: no GUESS:MARKS with them");
    return std::nullopt;
  }
  if (options.stats && !options.solve.empty()) {
    error = _("--stats and --solve cannot be given together");
    return std::nullopt;
  }
  // "-" is standard input for both lists, and it can be read only once.
  if (options.words == "-" && options.guesses == "-") {
    error = _("standard input cannot be both the words and the guesses");
    return std::nullopt;
  }
  return options;
}

// The text is translated in three pieces, with the installed dictionary's name and the option
// lines placed between them.
std::string GuessUsage() {
  return _(R"(Usage: sostav-guess [OPTIONS] [GUESS:MARKS]...
Help with «5 букв», the five-letter word game: the words still possible
after the guesses so far, and the best next guess.

Each GUESS:MARKS is a guess of five letters and the five marks it got:
'+' the letter is in this place, '*' it is in the word elsewhere, '-' it
is not in the word (or not once more); '2', '1', '0' mean the same.
Repeated letters are marked as the game does: places first, then
"elsewhere" from the left while the hidden word has copies left.

The words are the five-letter words of Word.txt in the current directory
when there is one, else of the installed )") +
         InstalledDictionary() + _(R"( (the nouns), Ё read
as Е, each once, in dictionary order; --words names another list.

Prints how many words are still possible, the best next guess with the
number of words it leaves on average, and the first few possible words.
)") + OptionHelp(SyntaxOf(GuessOptionTable())) +
         _(R"(
Exit status:
 0  some word is still possible
 1  no word is (the marks contradict the list)
 2  an error: bad arguments, a guess or marks that no word could give, an
    unreadable file, a read error

Examples:
  sostav-guess
      the first guess
  sostav-guess КАТЕР:-*--+ ПОРОГ:--+--
      the words still possible after two guesses, and the next guess
  sostav-guess --solve=КОБРА
      a whole game against КОБРА
)");
}
