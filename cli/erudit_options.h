// The command line of sostav-erudit.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/option_table.h"
#include "search/text_encoding.h"

struct EruditOptions {
  std::string board;                    ///< a path, or "-" for standard input
  std::string rack;                     ///< as given, UTF-8
  std::string dictionary = "Word.txt";  ///< a path, or "-"; unnamed: DefaultDictionary()
  std::optional<std::string> valuesFile;
  std::optional<std::string> premiumsFile;
  int bonus = 15;
  bool yoAsYe = false;
  std::optional<TextEncoding> encoding;  ///< of the dictionary; nothing: tell from its start
  std::size_t minLength = 2;
  std::optional<std::size_t> limit;
  bool json = false;
  bool help = false;
  bool version = false;
};

/// The options of sostav-erudit, in the order of --help.
std::span<const OptionDefinition<EruditOptions>> EruditOptionTable();

/// Parses the arguments after the program name; on a mistake returns nothing
/// and sets `error` to a message for the user.
std::optional<EruditOptions> ParseEruditOptions(const std::vector<std::string>& args, std::string& error);

/// The text printed by --help.
std::string EruditUsage();
