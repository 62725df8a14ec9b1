#include "cli/balda_cli.h"

#include <optional>
#include <system_error>

#include "balda/candidates.h"
#include "balda/move_format.h"
#include "balda/position.h"
#include "base/cp1251.h"
#include "cli/balda_options.h"
#include "cli/os/program_io.h"
#include "cli/program.h"
#include "search/dictionary_scan.h"

namespace {

// A field of 10 rows with every word of a long game is a few kilobytes; a
// larger file is no position (and /dev/zero would never end).
constexpr std::size_t kMaxPositionSize = 64 * 1024;

/// The bytes of the position file, or nothing with `problem` set.
std::optional<std::string> ReadPosition(const std::string& path, std::string& problem) {
  std::error_code error;
  const auto source = ProgramRun::OpenInput(path, error);
  if (!source) {
    problem = InputName(path) + ": " + error.message();
    return std::nullopt;
  }
  auto text = ReadSmall(*source, kMaxPositionSize, error);
  if (error == std::errc::file_too_large) {
    problem = InputName(path) + ": larger than 64 KiB, which no position is";
  } else if (error) {
    problem = InputName(path) + ": " + error.message();
  }
  return text;
}

int ListMoves(const ProgramRun& run, const BaldaOptions& options) {
  std::string problem;
  const auto text = ReadPosition(options.position, problem);
  if (!text) return run.Fail(problem);
  const auto position = balda::ParsePosition(*text, problem);
  if (!position) return run.Fail(InputName(options.position) + ": " + problem);

  DictionaryScan dictionary;
  problem = run.OpenDictionary(dictionary, options.dictionary);
  if (!problem.empty()) return run.Fail(problem);
  const balda::MoveList list = balda::FindMoves(dictionary, position->field, position->played, options.rules);
  if (!list.scan.Complete()) {
    // The moves of part of the dictionary would pass for all of them.
    return run.Fail(ReadErrorMessage(options.dictionary, list.scan, "no moves listed"));
  }

  std::string lines;
  const std::size_t count = std::min(list.moves.size(), options.limit.value_or(list.moves.size()));
  for (std::size_t i = 0; i < count; ++i) {
    const balda::Move& move = list.moves[i];
    lines += options.json ? balda::MoveJson(position->field.size, move)
                          : cp1251::ToUtf8(balda::MoveText(position->field.size, move));
    lines += '\n';
  }
  if (!WriteText(run.out(), lines)) return run.Fail("cannot write the moves to standard output");
  return list.moves.empty() ? exit_status::kNothingFound : exit_status::kFound;
}

}  // namespace

int RunBalda(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  static constexpr ProgramDefinition<BaldaOptions> kProgram{"sostav-balda", ParseBaldaOptions, BaldaUsage,
                                                            ListMoves};
  return RunProgram(kProgram, args, out, err);
}
