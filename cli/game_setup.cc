#include "cli/game_setup.h"

#include <algorithm>

#include "base/character_names.h"
#include "base/cp1251.h"
#include "base/translation.h"
#include "base/utf8.h"
#include "search/byte_reader.h"

namespace {

/// The first character of `utf8` that Windows-1251 lacks, named (one that
/// does not show, in words), or "a byte that is not UTF-8".
std::string FirstLacking(std::string_view utf8) {
  utf8::Decoder decoder(utf8);
  while (const auto c = decoder.Next()) {
    if (*c == utf8::kInvalid) return _("a byte that is not UTF-8");
    if (!cp1251::FromUnicode(*c)) return CharacterInMessage(*c, true);
  }
  return _("a character");
}

/// Letters given on the command line (UTF-8), upper-cased like WORD.
std::optional<std::string> Letters(const std::string& utf8, std::string_view option, std::string& error) {
  const auto letters = cp1251::FromUtf8Exact(utf8);
  if (!letters) {
    error = std::string(option) + " '" + utf8 + _("' holds ") + FirstLacking(utf8) +
            _(", which Windows-1251 lacks");
    return std::nullopt;
  }
  return cp1251::UpperCase(*letters);
}

/// The letters of --include or --exclude. With blanks, '?' is no letter to
/// require or forbid: it would find nothing or do nothing.
std::optional<std::string> FilterLetters(const std::string& utf8, std::string_view option, bool blanks,
                                         std::string& error) {
  auto letters = Letters(utf8, option, error);
  if (letters && blanks && letters->find('?') != std::string::npos) {
    error = std::string(option) + " '" + utf8 + _("' holds '?', a blank, which is no letter");
    return std::nullopt;
  }
  return letters;
}

}  // namespace

/// A table of letters or squares is a few kilobytes: more than this is not one.
constexpr std::size_t kMaxValuesFileSize = 64 * 1024;

std::optional<std::string> ReadSmallFile(const std::string& path, std::string_view what, std::string& error) {
  // Only a regular file: a pipe without a writer must not hold the program.
  std::error_code failure;
  const auto source = OpenFileReader(path, failure, FileKinds::RegularFilesOnly);
  if (!source) {
    error = path + ": " +
            (failure.category() == NotRegularFileCategory() ? _("not a regular file") : failure.message());
    return std::nullopt;
  }
  auto text = ReadSmall(*source, kMaxValuesFileSize, failure);
  if (failure == std::errc::file_too_large) {
    error = path + _(": larger than ") + std::to_string(kMaxValuesFileSize / 1024) +
            _(" KiB, too large for ") + _(what);
  } else if (failure) {
    error = path + ": " + failure.message();
  }
  return text;
}

SourceWord MakeSourceWord(std::string_view word, bool blanks) {
  SourceWord source;
  source.shown = cp1251::UpperCase(word);
  source.letters = source.shown;
  if (blanks) source.blanks = static_cast<int>(std::erase(source.letters, '?'));
  return source;
}

std::string CompleteGameOptions(const SourceWord& source, CliOptions& options) {
  GameOptions& game = options.game;
  game.source = source.letters;
  game.rules.blanks = source.blanks;
  if (!options.ShapesOutput()) return "";
  game.filter = WordFilter(game.rules);

  std::size_t minLength = options.minLength.value_or(0);
  std::size_t maxLength = options.maxLength.value_or(static_cast<std::size_t>(-1));
  if (options.allLetters) {
    // A composable word of this length takes every letter and every blank.
    const std::size_t all = source.letters.size() + static_cast<std::size_t>(source.blanks);
    minLength = std::max(minLength, all);
    maxLength = std::min(maxLength, all);
  }
  game.filter.SetLengths(minLength, maxLength);

  std::string error;
  std::optional<std::string> include, exclude;
  if (options.include && !(include = FilterLetters(*options.include, "--include", options.blanks, error)))
    return error;
  if (options.exclude && !(exclude = FilterLetters(*options.exclude, "--exclude", options.blanks, error)))
    return error;
  if (include && exclude) {
    const auto folding = LetterFolding(game.rules);
    for (unsigned char a : *include) {
      for (unsigned char b : *exclude) {
        if (folding[a] == folding[b]) {
          return _("--include and --exclude both name '") +
                 cp1251::ToUtf8(std::string(1, static_cast<char>(a))) + "'";
        }
      }
    }
  }
  if (include) game.filter.SetIncluded(*include);
  if (exclude) game.filter.SetExcluded(*exclude);
  if (options.pattern) {
    const auto pattern = Letters(*options.pattern, "--pattern", error);
    if (!pattern) return error;
    game.filter.SetPattern(*pattern);
  }

  if (options.valuesFile) {
    const auto text = ReadSmallFile(*options.valuesFile, N_("a table of letter values"), error);
    if (!text) return error;
    std::string problem;
    const auto values = TileValues::Parse(*text, problem);
    if (!values) return *options.valuesFile + ": " + problem;
    game.values = *values;
  }
  return "";
}
