#include "cli/balda_cli.h"

#include <optional>
#include <system_error>

#include "balda/candidates.h"
#include "balda/move_format.h"
#include "balda/position.h"
#include "base/cp1251.h"
#include "cli/balda_options.h"
#include "cli/os/program_io.h"
#include "search/dictionary_scan.h"

namespace {

constexpr int kFound = 0;
constexpr int kNoMove = 1;
constexpr int kError = 2;
constexpr int kStandardInput = 0;

// A field of 10 rows with every word of a long game is a few kilobytes; a
// larger file is no position (and /dev/zero would never end).
constexpr std::size_t kMaxPositionSize = 64 * 1024;

void PrintError(std::FILE* err, const std::string& message) {
  WriteText(err, "sostav-balda: " + message + "\n");
}

/// The bytes of the position file, or nothing with `problem` set.
std::optional<std::string> ReadPosition(const std::string& path, const std::string& name,
                                        std::string& problem) {
  std::error_code error;
  const auto source = path == "-" ? DescriptorSource(kStandardInput) : OpenFileSource(path, error);
  if (!source) {
    problem = name + ": " + error.message();
    return std::nullopt;
  }
  auto text = ReadSmall(*source, kMaxPositionSize, error);
  if (error == std::errc::file_too_large) {
    problem = name + ": larger than 64 KiB, which no position is";
  } else if (error) {
    problem = name + ": " + error.message();
  }
  return text;
}

}  // namespace

int RunBalda(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  std::string problem;
  const auto options = ParseBaldaOptions(args, problem);
  if (!options) {
    PrintError(err, problem);
    WriteText(err, "Try 'sostav-balda --help' for more information.\n");
    return kError;
  }
  if (options->help || options->version) {
    const std::string text =
        options->help ? BaldaUsage() : std::string("sostav-balda ") + SOSTAV_VERSION + "\n";
    if (!WriteText(out, text)) {
      PrintError(err, "cannot write to standard output");
      return kError;
    }
    return kFound;
  }

  const std::string positionName = options->position == "-" ? "(standard input)" : options->position;
  const auto text = ReadPosition(options->position, positionName, problem);
  if (!text) {
    PrintError(err, problem);
    return kError;
  }
  const auto position = balda::ParsePosition(*text, problem);
  if (!position) {
    PrintError(err, positionName + ": " + problem);
    return kError;
  }

  const bool dictionaryFromStdin = options->dictionary == "-";
  const std::string dictionaryName = dictionaryFromStdin ? "(standard input)" : options->dictionary;
  DictionaryScan dictionary;
  if (!(dictionaryFromStdin ? dictionary.Open(DescriptorSource(kStandardInput))
                            : dictionary.Open(options->dictionary))) {
    PrintError(err, dictionaryName + ": " + dictionary.OpenError().message());
    return kError;
  }
  const balda::MoveList list =
      balda::FindMoves(dictionary, position->field, position->played, options->rules);
  if (!list.scan.Complete()) {
    // The moves of part of the dictionary would pass for all of them.
    PrintError(err, dictionaryName + ": read error after " + std::to_string(list.scan.wordsRead) +
                        " words, no moves listed: " + list.scan.error.message());
    return kError;
  }

  std::string lines;
  const std::size_t count = std::min(list.moves.size(), options->limit.value_or(list.moves.size()));
  for (std::size_t i = 0; i < count; ++i) {
    const balda::Move& move = list.moves[i];
    lines += options->json ? balda::MoveJson(position->field.size, move)
                           : cp1251::ToUtf8(balda::MoveText(position->field.size, move));
    lines += '\n';
  }
  if (!WriteText(out, lines)) {
    PrintError(err, "cannot write the moves to standard output");
    return kError;
  }
  return list.moves.empty() ? kNoMove : kFound;
}
