// getopt_long over a vector of arguments, with the messages of mistakes
// worded as sostav-cli and sostav-balda word them.
#pragma once

#include <getopt.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OptionParser {
 public:
  /// `options` ends with a null entry; `shortOptions` starts with ':' (so
  /// that a missing value is told apart); the options with no short form
  /// have values from `firstLongOnly` up.
  OptionParser(const char* program, const std::vector<std::string>& args, const option* options,
               const char* shortOptions, int firstLongOnly);
  OptionParser(const OptionParser&) = delete;
  OptionParser& operator=(const OptionParser&) = delete;

  /// The next option as getopt_long gives it: its value, -1 after the last,
  /// ':' or '?' for a mistake that Mistake() words.
  int Next();
  /// The value given to the option Next returned, "" for none.
  const std::string& Value() const { return value_; }

  /// What is wrong when Next returned ':' or '?'.
  std::string Mistake(int result) const;
  /// "invalid --limit '0': expected `expected`", for the option Next returned.
  std::string BadValue(int result, std::string_view expected) const;

  /// The arguments after the options.
  std::vector<std::string> Operands() const;

 private:
  std::string NameOf(int value) const;

  std::vector<std::string> storage_;
  std::vector<char*> argv_;
  const option* options_;
  const char* shortOptions_;
  int firstLongOnly_;
  std::string value_;
};

/// A whole number from `lowest` up, or nothing.
std::optional<std::size_t> ParseCount(const std::string& text, std::size_t lowest);
