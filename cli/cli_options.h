// The command line of sostav-cli.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/option_table.h"
#include "cli/output_encoding.h"
#include "game/found_words.h"
#include "search/text_encoding.h"

struct CliOptions {
  std::string word;                     ///< as given, in UTF-8
  std::string dictionary = "Word.txt";  ///< a path, or "-" for standard input; unnamed: DefaultDictionary()
  bool report = false;                  ///< caption, total and time to standard error
  OutputEncoding outputEncoding = OutputEncoding::kUtf8;  ///< of the found words, in a file or a pipe
  std::optional<TextEncoding> encoding;                   ///< of the dictionary; nothing: tell from its start
  bool help = false;
  bool version = false;
  bool blanks = true;  ///< each ? in the word is a blank

  /// The search's rules and the found words' shaping as the command line
  /// tells them; the rest comes with the word (CompleteGameOptions).
  GameOptions game;

  // What chooses among the found words, made into game.filter and
  // game.values with the word.
  std::optional<std::size_t> minLength;
  std::optional<std::size_t> maxLength;
  bool allLetters = false;
  std::optional<std::string> include;  ///< UTF-8, as given
  std::optional<std::string> exclude;  ///< UTF-8, as given
  std::optional<std::string> pattern;  ///< UTF-8, as given
  std::optional<std::string> valuesFile;

  /// Whether anything beyond printing the found words as they come is asked for.
  bool ShapesOutput() const;
};

/// The options of sostav-cli, in the order of --help.
std::span<const OptionDefinition<CliOptions>> CliOptionTable();

/// Parses the arguments after the program name; on a mistake returns nothing
/// and sets `error` to a message for the user.
std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error);

/// The text printed by --help.
std::string CliUsage();
