// getopt_long over a vector of arguments and a table of options, with the
// messages of mistakes worded as sostav-cli and sostav-balda word them.
#pragma once

#include <getopt.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// How one option is written on the command line and in --help.
struct OptionSyntax {
  constexpr OptionSyntax(char shortName, const char* longName, std::string_view value, std::string_view help,
                         std::string_view heading = "", std::span<const std::string_view> choices = {})
      : shortName(shortName),
        longName(longName),
        value(value),
        help(help),
        heading(heading),
        choices(choices) {}

  char shortName;            ///< 0 for none
  const char* longName;      ///< a literal: getopt keeps the pointer
  std::string_view value;    ///< the name of its value in --help ("N"), "" when it takes none
  std::string_view help;     ///< its lines in the help column, '\n' between them
  std::string_view heading;  ///< a heading --help prints above it, or ""
  /// The values it takes, when only some are allowed (the completions offer them)
  std::span<const std::string_view> choices;

  /// "--limit".
  std::string LongForm() const { return std::string("--") + longName; }
};

class OptionParser {
 public:
  static constexpr int kEnd = -1;
  static constexpr int kMistake = -2;

  OptionParser(const char* program, const std::vector<std::string>& args,
               std::span<const OptionSyntax> table);
  OptionParser(const OptionParser&) = delete;
  OptionParser& operator=(const OptionParser&) = delete;

  /// The row of `table` of the next option, kEnd after the last, kMistake
  /// for a mistake that Mistake() words.
  int Next();
  /// The value given to the option Next returned, "" for none.
  const std::string& Value() const { return value_; }

  /// What is wrong when Next returned kMistake.
  std::string Mistake() const;

  /// The arguments after the options.
  std::vector<std::string> Operands() const;

 private:
  // getopt_long's value of a row with no short form: its row from here up.
  static constexpr int kFirstLongOnly = 256;

  std::span<const OptionSyntax> table_;
  std::vector<std::string> storage_;
  std::vector<char*> argv_;
  std::vector<option> options_;
  std::string shortOptions_;
  std::string value_;
  int result_ = 0;  // getopt_long's last answer
};

/// A whole number from `lowest` up, or nothing.
std::optional<std::size_t> ParseCount(const std::string& text, std::size_t lowest);
