#include "cli/game_setup.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/cp1251.h"

namespace {

/// Letters given on the command line (UTF-8), upper-cased like WORD.
std::optional<std::string> Letters(const std::string& utf8, std::string_view option, std::string& error) {
  const auto letters = cp1251::FromUtf8Exact(utf8);
  if (!letters) {
    error = std::string(option) + " '" + utf8 + "' holds a character that Windows-1251 lacks";
    return std::nullopt;
  }
  return cp1251::UpperCase(*letters);
}

/// The bytes of a small file, or nothing with the reason in `error`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  const int reason = errno;
  std::fclose(file);
  if (failed) {
    error = path + ": " + std::strerror(reason);
    return std::nullopt;
  }
  return text;
}

}  // namespace

SourceWord MakeSourceWord(std::string word, bool blanks) {
  SourceWord source;
  if (blanks) source.blanks = static_cast<int>(std::erase(word, '?'));
  source.letters = cp1251::UpperCase(word);
  return source;
}

MatchRules MakeMatchRules(const CliOptions& options, const SourceWord& source) {
  return {.blanks = source.blanks, .ignoreCase = options.ignoreCase, .yoAsYe = options.yo};
}

std::optional<GameOptions> MakeGameOptions(const CliOptions& options, const SourceWord& source,
                                           std::string& error) {
  GameOptions game;
  game.source = source.letters;
  game.rules = MakeMatchRules(options, source);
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

  std::optional<std::string> include, exclude;
  if (options.include && !(include = Letters(*options.include, "--include", error))) return std::nullopt;
  if (options.exclude && !(exclude = Letters(*options.exclude, "--exclude", error))) return std::nullopt;
  if (include && exclude) {
    const auto folding = LetterFolding(game.rules);
    for (unsigned char a : *include) {
      for (unsigned char b : *exclude) {
        if (folding[a] == folding[b]) {
          error = "--include and --exclude both name '" +
                  cp1251::ToUtf8(std::string(1, static_cast<char>(a))) + "'";
          return std::nullopt;
        }
      }
    }
  }
  if (include) game.filter.SetIncluded(*include);
  if (exclude) game.filter.SetExcluded(*exclude);
  if (options.pattern) {
    const auto pattern = Letters(*options.pattern, "--pattern", error);
    if (!pattern) return std::nullopt;
    game.filter.SetPattern(*pattern);
  }

  game.unique = options.unique;
  game.sort = options.sort;
  game.group = options.group;
  game.count = options.count;
  game.limit = options.limit;
  game.format = {.score = options.score, .markBlanks = options.markBlanks, .json = options.json};
  if (options.valuesFile) {
    const auto text = ReadWholeFile(*options.valuesFile, error);
    if (!text) return std::nullopt;
    std::string problem;
    const auto values = TileValues::Parse(*text, problem);
    if (!values) {
      error = *options.valuesFile + ": " + problem;
      return std::nullopt;
    }
    game.values = *values;
  }
  return game;
}
