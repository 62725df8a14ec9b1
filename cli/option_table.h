// A program's command-line options, each defined once: its names, its
// value and the values allowed, its lines of --help and what it does to the
// program's options. The getopt tables and the option lines of --help are
// made from it, and the bash completions are tested against it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/translation.h"
#include "cli/option_parser.h"

/// The value given to an option, for the option's action.
struct OptionValue {
  const OptionSyntax& option;
  const std::string& text;
  /// Which of option.choices `text` is, for an option with choices.
  std::size_t choice = 0;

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

namespace option_actions {

template <class Member>
struct MemberOwner;
template <class T, class Owner>
struct MemberOwner<T Owner::*> {
  using type = Owner;
};
/// The options a path of members starts from.
template <auto First>
using OptionsOf = typename MemberOwner<decltype(First)>::type;

template <bool On, auto First, auto... Rest>
std::string SetFlag(OptionsOf<First>& options, const OptionValue&) {
  ((options.*First).*....*Rest) = On;
  return "";
}

template <auto First, auto... Rest>
std::string SetText(OptionsOf<First>& options, const OptionValue& value) {
  ((options.*First).*....*Rest) = value.text;
  return "";
}

template <auto First, auto... Rest>
std::string SetName(OptionsOf<First>& options, const OptionValue& value) {
  if (value.text.empty()) return value.Invalid(value.option.value);
  ((options.*First).*....*Rest) = value.text;
  return "";
}

template <const auto& Values, auto First, auto... Rest>
std::string SetChoice(OptionsOf<First>& options, const OptionValue& value) {
  ((options.*First).*....*Rest) = Values[value.choice];
  return "";
}

}  // namespace option_actions

// The actions of most options, each given the member it sets as a path
// from the options: Switch<&CliOptions::game, &GameOptions::unique>.

/// Sets a flag (an option without a value).
template <auto... Path>
inline constexpr auto Switch = &option_actions::SetFlag<true, Path...>;
/// Clears a flag (an option without a value).
template <auto... Path>
inline constexpr auto SwitchOff = &option_actions::SetFlag<false, Path...>;
/// Sets a text to the value as given.
template <auto... Path>
inline constexpr auto TakeText = &option_actions::SetText<Path...>;
/// Sets a text to the value, a file's name or a word, which an empty value
/// is not: "--words=" would otherwise quietly mean the default list.
template <auto... Path>
inline constexpr auto TakeName = &option_actions::SetName<Path...>;
/// Sets the member to `Values[i]` for the value given, option.choices[i].
template <const auto& Values, auto... Path>
inline constexpr auto TakeChoice = &option_actions::SetChoice<Values, Path...>;

/// The last two options of every program, for Options with `help` and `version`.
template <class Options>
inline constexpr OptionDefinition<Options> kHelpOption{{'h', "help", "", N_("display this help and exit")},
                                                       Switch<&Options::help>};
template <class Options>
inline constexpr OptionDefinition<Options> kVersionOption{
    {'V', "version", "", N_("output version information and exit")}, Switch<&Options::version>};

/// "a, b or c".
std::string ChoiceList(std::span<const std::string_view> choices);

/// Which of `option`'s choices `text` is; nothing, with `error` set, for none of them.
std::optional<std::size_t> FindChoice(const OptionSyntax& option, const std::string& text,
                                      std::string& error);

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
    OptionValue value{definition.syntax, parser.Value()};
    if (!definition.syntax.choices.empty()) {
      const auto choice = FindChoice(definition.syntax, value.text, error);
      if (!choice) return std::nullopt;
      value.choice = *choice;
    }
    error = definition.apply(options, value);
    if (!error.empty()) return std::nullopt;
  }
  return parser.Operands();
}
