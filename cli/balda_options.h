// The command line of sostav-balda.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct BaldaOptions {
  std::string position = "-";           ///< a path, or "-" for standard input
  std::string dictionary = "Word.txt";  ///< a path, or "-"; unnamed: DefaultDictionary()
  bool diagonal = false;
  bool yo = false;
  std::size_t minLength = 2;
  std::optional<std::size_t> limit;
  bool json = false;
  bool help = false;
  bool version = false;
};

/// Parses the arguments after the program name; on a mistake returns nothing
/// and sets `error` to a message for the user.
std::optional<BaldaOptions> ParseBaldaOptions(const std::vector<std::string>& args, std::string& error);

/// The text printed by --help.
std::string BaldaUsage();
