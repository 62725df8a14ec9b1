// The command line of sostav-guess.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/option_table.h"

struct GuessOptions {
  std::vector<std::string> clues;  ///< GUESS:MARKS, as typed (UTF-8)
  std::string words;               ///< a path, or "-"; unnamed: DefaultDictionary()
  std::string guesses;             ///< a wider list of guesses, or none
  std::string solve;               ///< the hidden word to play against, or none
  bool keepYo = false;
  bool hard = false;
  bool list = false;
  bool json = false;
  bool stats = false;
  bool help = false;
  bool version = false;
};

/// The options of sostav-guess, in the order of --help.
std::span<const OptionDefinition<GuessOptions>> GuessOptionTable();

/// Parses the arguments after the program name; on a mistake returns nothing
/// and sets `error` to a message for the user.
std::optional<GuessOptions> ParseGuessOptions(const std::vector<std::string>& args, std::string& error);

/// The text printed by --help.
std::string GuessUsage();
