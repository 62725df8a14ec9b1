/*
 * Lists the moves of an Эрудит position for sostav-erudit. RunErudit gives RunProgram the option
 * parser, the usage text and ListMoves. ListMoves reads its inputs in a fixed order: the rules
 * (values and premium files), the rack, the board, then the dictionary. It fails with a message
 * for the user at the first problem it meets. It then warns of board words the lexicon lacks,
 * generates the moves, keeps those that pass --min-length and --limit, and writes them all at
 * once. Text is held in Windows-1251 and turned into UTF-8 for the output and the messages.
 */
#include "cli/erudit_cli.h"

#include <optional>

#include "base/cp1251.h"
#include "base/translation.h"
#include "cli/erudit_options.h"
#include "cli/game_setup.h"
#include "cli/os/program_io.h"
#include "cli/program.h"
#include "erudit/board_file.h"
#include "erudit/board_words.h"
#include "erudit/lexicon.h"
#include "erudit/move_format.h"
#include "erudit/move_generator.h"
#include "search/dictionary_scan.h"

namespace {

// A board is some 250 bytes, with spaces between squares in UTF-8 a
// kilobyte or two: a larger file is no board.
constexpr std::size_t kMaxBoardSize = 64 * 1024;

/// The rules the options name: the premium map and the values read from their files.
std::optional<erudit::Rules> ReadRules(const EruditOptions& options, std::string& problem) {
  // The bonus and the Ё folding always come from the options; the values and the premiums replace
  // the defaults only when their files are named.
  erudit::Rules rules;
  rules.bonus = options.bonus;
  rules.yoAsYe = options.yoAsYe;
  if (options.valuesFile) {
    const auto text = ReadSmallFile(*options.valuesFile, N_("a table of letter values"), problem);
    if (!text) return std::nullopt;
    const auto values = TileValues::Parse(*text, problem);
    if (!values) {
      // The values parser's message is used as it is, while the premium parser's message below is
      // converted from Windows-1251 first.
      problem = *options.valuesFile + ": " + problem;
      return std::nullopt;
    }
    rules.values = *values;
  }
  if (options.premiumsFile) {
    const auto text = ReadSmallFile(*options.premiumsFile, N_("a premium map"), problem);
    if (!text) return std::nullopt;
    const auto premiums = erudit::ParsePremiums(*text, problem);
    if (!premiums) {
      problem = *options.premiumsFile + ": " + cp1251::ToUtf8(problem);
      return std::nullopt;
    }
    rules.premiums = *premiums;
  }
  return rules;
}

std::optional<erudit::Rack> ReadRack(const std::string& utf8, std::string& problem) {
  // Every character of the rack must have a Windows-1251 byte; one that lacks it fails before the
  // rack is parsed.
  const auto text = cp1251::FromUtf8Exact(utf8);
  if (!text) {
    problem = _("the rack '") + utf8 + _("' holds a character that Windows-1251 lacks");
    return std::nullopt;
  }
  auto rack = erudit::ParseRack(*text, problem);
  // ParseRack writes its message in Windows-1251, so it is converted to match the UTF-8 of every
  // other message.
  if (!rack) problem = cp1251::ToUtf8(problem);
  return rack;
}

/// Says, on standard error, each word of the board the lexicon lacks: the
/// moves are listed all the same, as house rules differ.
void WarnOfUnknownWords(const ProgramRun& run, const std::string& path, const erudit::Board& board,
                        const erudit::Lexicon& lexicon) {
  // The warnings are gathered and written in one call, and nothing is written when every board
  // word is known.
  std::string warnings;
  for (const erudit::BoardWord& word : erudit::UnknownWords(board, lexicon)) {
    warnings += std::string(run.name()) + _(": warning: ") + InputName(path) + ": " +
                cp1251::ToUtf8(erudit::UnknownWordWarning(word)) + "\n";
  }
  if (!warnings.empty()) WriteText(run.err(), warnings);
}

int ListMoves(const ProgramRun& run, const EruditOptions& options) {
  std::string problem;
  const auto rules = ReadRules(options, problem);
  if (!rules) return run.Fail(problem);
  const auto rack = ReadRack(options.rack, problem);
  if (!rack) return run.Fail(problem);
  // The board may be "-", standard input, which ReadSmallFile would refuse because it opens
  // regular files only; the 64 KiB cap still bounds the read.
  const auto text =
      ReadSmallInput(options.board, kMaxBoardSize, _("larger than 64 KiB, which no board is"), problem);
  if (!text) return run.Fail(problem);
  const auto board = erudit::ParseBoard(*text, problem);
  if (!board) return run.Fail(InputName(options.board) + ": " + cp1251::ToUtf8(problem));

  DictionaryScan dictionary;
  // OpenDictionary returns an empty string on success and the message otherwise.
  problem = run.OpenDictionary(dictionary, options.dictionary, options.encoding);
  if (!problem.empty()) return run.Fail(problem);
  ScanResult scan;
  // yoAsYe is passed so that the dictionary folds Ё into Е the same way the board and the rack do.
  const erudit::Lexicon lexicon = erudit::ReadLexicon(dictionary, rules->yoAsYe, scan);
  if (!scan.Complete()) {
    // The moves of part of the dictionary would pass for all of them.
    return run.Fail(ReadErrorMessage(options.dictionary, scan, _("no moves listed")));
  }
  // The warnings come only after the full lexicon is read, and the moves are still listed after
  // them.
  WarnOfUnknownWords(run, options.board, *board, lexicon);

  const erudit::Position position(*board, lexicon, *rules);
  std::string lines;
  // Without --limit this is the largest size_t, which `listed` never reaches. The parser allows no
  // 0, so the loop never stops before the first move.
  const std::size_t limit = options.limit.value_or(static_cast<std::size_t>(-1));  // at least 1
  std::size_t listed = 0;
  for (const erudit::Move& move : erudit::GenerateMoves(position, *rack)) {
    // Short moves are skipped before the limit is checked, so they never count toward it. With -n
    // 2 -m 5, only moves of five or more letters fill the two places.
    if (move.word.size() < options.minLength) continue;
    if (listed == limit) break;
    ++listed;
    // MoveJson takes the board as well as the move; MoveText needs only the move.
    lines += cp1251::ToUtf8(options.json ? erudit::MoveJson(*board, move) : erudit::MoveText(move));
    lines += '\n';
  }
  // All the lines go out in one write, and a failed write turns the whole run into an error.
  if (!WriteText(run.out(), lines)) return run.Fail(_("cannot write the moves to standard output"));
  // This is 1 (nothing found) even when moves exist but every one is shorter than --min-length.
  return listed == 0 ? exit_status::kNothingFound : exit_status::kFound;
}

}  // namespace

int RunErudit(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  static constexpr ProgramDefinition<EruditOptions> kProgram{"sostav-erudit", ParseEruditOptions, EruditUsage,
                                                             ListMoves};
  return RunProgram(kProgram, args, out, err);
}
