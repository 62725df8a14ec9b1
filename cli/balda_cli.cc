#include "cli/balda_cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "balda/candidates.h"
#include "balda/move_format.h"
#include "balda/position.h"
#include "base/cp1251.h"
#include "cli/balda_options.h"
#include "search/dictionary_scan.h"

namespace {

constexpr int kFound = 0;
constexpr int kNoMove = 1;
constexpr int kError = 2;

// A field of 10 rows with every word of a long game is a few kilobytes; a
// larger file is no position (and /dev/zero would never end).
constexpr std::size_t kMaxPositionSize = 64 * 1024;

void PrintError(std::FILE* err, const std::string& message) {
  std::fprintf(err, "sostav-balda: %s\n", message.c_str());
}

bool WriteAll(std::FILE* out, const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written;
}

/// The bytes of the position file, or nothing with `problem` set.
std::optional<std::string> ReadPosition(const std::string& path, const std::string& name,
                                        std::string& problem) {
  const bool fromStdin = path == "-";
  const int fd = fromStdin ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = name + ": " + std::error_code(errno, std::generic_category()).message();
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) problem = name + ": " + std::error_code(errno, std::generic_category()).message();
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > kMaxPositionSize) {
      problem = name + ": larger than 64 KiB, which no position is";
      break;
    }
  }
  if (!fromStdin) ::close(fd);
  if (!problem.empty()) return std::nullopt;
  return text;
}

}  // namespace

int RunBalda(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  std::string problem;
  const auto options = ParseBaldaOptions(args, problem);
  if (!options) {
    PrintError(err, problem);
    std::fprintf(err, "Try 'sostav-balda --help' for more information.\n");
    return kError;
  }
  if (options->help || options->version) {
    const std::string text =
        options->help ? BaldaUsage() : std::string("sostav-balda ") + SOSTAV_VERSION + "\n";
    if (!WriteAll(out, text)) {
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
    PrintError(err, positionName + ": " + cp1251::ToUtf8(problem));
    return kError;
  }

  const bool dictionaryFromStdin = options->dictionary == "-";
  const std::string dictionaryName = dictionaryFromStdin ? "(standard input)" : options->dictionary;
  DictionaryScan dictionary;
  if (!(dictionaryFromStdin ? dictionary.Open(DescriptorSource(STDIN_FILENO))
                            : dictionary.Open(options->dictionary))) {
    PrintError(err, dictionaryName + ": " + dictionary.OpenError().message());
    return kError;
  }
  const balda::Rules rules{options->diagonal, options->yo, options->minLength};
  const balda::MoveList list = balda::FindMoves(dictionary, position->field, position->played, rules);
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
  if (!WriteAll(out, lines)) {
    PrintError(err, "cannot write the moves to standard output");
    return kError;
  }
  return list.moves.empty() ? kNoMove : kFound;
}
