// The command line of sostav-cli.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/word_order.h"
#include "search/text_encoding.h"

struct CliOptions {
  std::string word;                      ///< as given, in UTF-8
  std::string dictionary = "Word.txt";   ///< a path, or "-" for standard input; unnamed: DefaultDictionary()
  bool report = false;                   ///< caption, total and time to standard error
  std::optional<TextEncoding> encoding;  ///< of the dictionary; nothing: tell from its start
  bool help = false;
  bool version = false;

  // Matching.
  bool blanks = true;  ///< each ? in the word is a blank
  bool markBlanks = false;
  bool yo = false;
  bool ignoreCase = false;

  // The found words.
  std::optional<std::size_t> minLength;
  std::optional<std::size_t> maxLength;
  bool allLetters = false;
  std::optional<std::string> include;  ///< UTF-8, as given
  std::optional<std::string> exclude;  ///< UTF-8, as given
  std::optional<std::string> pattern;  ///< UTF-8, as given
  bool unique = false;
  SortKey sort = SortKey::kDictionary;
  bool group = false;
  bool score = false;
  std::optional<std::string> valuesFile;
  bool count = false;
  std::optional<std::size_t> limit;
  bool json = false;

  /// Whether anything beyond printing the found words as they come is asked for.
  bool ShapesOutput() const;
};

/// Parses the arguments after the program name; on a mistake returns nothing
/// and sets `error` to a message for the user.
std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error);

/// The text printed by --help.
std::string CliUsage();
