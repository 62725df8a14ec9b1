// A program's command-line options, each defined once: its names, its
// value, its lines of --help and what it does to the program's options.
// The getopt tables and the option lines of --help are made from it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_parser.h"

/// The value given to an option, for the option's action.
struct OptionValue {
  const OptionSyntax& option;
  const std::string& text;

  /// "invalid --limit '0': expected `expected`".
  std::string Invalid(std::string_view expected) const;
  /// Invalid(expected) for a count that ParseCount refused, or "invalid
  /// --limit '99999999999999999999999': too large" for a whole number past
  /// the largest count.
  std::string InvalidCount(std::string_view expected) const;
};

template <class Options>
struct OptionDefinition {
  OptionSyntax syntax;
  /// Applies the option to `options`; returns a message for the user, or "".
  std::string (*apply)(Options& options, const OptionValue& value);
};

/// The option lines of --help, headings included, from `table`.
std::string OptionHelp(std::span<const OptionSyntax> table);

/// The syntax rows of `table`, in its order.
template <class Options>
std::vector<OptionSyntax> SyntaxOf(std::span<const OptionDefinition<Options>> table) {
  std::vector<OptionSyntax> syntax;
  for (const auto& definition : table) syntax.push_back(definition.syntax);
  return syntax;
}

/// Applies the options among `args` to `options` and returns the other
/// arguments, the operands; on a mistake returns nothing and sets `error`.
template <class Options>
std::optional<std::vector<std::string>> ApplyOptions(const char* program,
                                                     std::span<const OptionDefinition<Options>> table,
                                                     const std::vector<std::string>& args, Options& options,
                                                     std::string& error) {
  const std::vector<OptionSyntax> syntax = SyntaxOf(table);
  OptionParser parser(program, args, syntax);
  for (int row; (row = parser.Next()) != OptionParser::kEnd;) {
    if (row == OptionParser::kMistake) {
      error = parser.Mistake();
      return std::nullopt;
    }
    const auto& definition = table[static_cast<std::size_t>(row)];
    error = definition.apply(options, OptionValue{definition.syntax, parser.Value()});
    if (!error.empty()) return std::nullopt;
  }
  return parser.Operands();
}
