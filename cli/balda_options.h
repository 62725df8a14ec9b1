// The command line of sostav-balda.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "balda/move_search.h"
#include "cli/option_table.h"

struct BaldaOptions {
  std::string position = "-";           ///< a path, or "-" for standard input
  std::string dictionary = "Word.txt";  ///< a path, or "-"; unnamed: DefaultDictionary()
  balda::Rules rules;
  std::optional<std::size_t> limit;
  bool json = false;
  bool help = false;
  bool version = false;
};

/// The options of sostav-balda, in the order of --help.
std::span<const OptionDefinition<BaldaOptions>> BaldaOptionTable();

/// Parses the arguments after the program name; on a mistake returns nothing
/// and sets `error` to a message for the user.
std::optional<BaldaOptions> ParseBaldaOptions(const std::vector<std::string>& args, std::string& error);

/// The text printed by --help.
std::string BaldaUsage();
