// The command line of sostav-cli.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search/text_encoding.h"

struct CliOptions {
  std::string word;                      ///< as given, in UTF-8
  std::string dictionary = "Word.txt";   ///< a path, or "-" for standard input; unnamed: DefaultDictionary()
  bool report = false;                   ///< caption, total and time to standard error
  std::optional<TextEncoding> encoding;  ///< of the dictionary; nothing: tell from its start
  bool help = false;
  bool version = false;
};

/// Parses the arguments after the program name; on a mistake returns nothing
/// and sets `error` to a message for the user.
std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error);

/// The text printed by --help.
std::string CliUsage();
