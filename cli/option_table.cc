/*
 * Words the messages for bad option values and lays out the option lines of --help.
 */
#include "cli/option_table.h"

namespace {

// The column where the help of each option starts.
constexpr std::size_t kHelpColumn = 27;

}  // namespace

std::string OptionValue::Invalid(std::string_view expected) const {
  return "invalid " + option.LongForm() + " '" + text + "': expected " + std::string(expected);
}

std::string OptionValue::InvalidCount(std::string_view expected) const {
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  // A string of digits that ParseCount refuses even with a lowest of 0 can only be past the
  // largest count. Any other text, and a number below the caller's own lowest (for example "0"
  // where 1 is the least), gets the plain message.
  if (!digits || ParseCount(text, 0)) return Invalid(expected);
  return "invalid " + option.LongForm() + " '" + text + "': too large";
}

std::string ChoiceList(std::span<const std::string_view> choices) {
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // With {a, b, c} this gives "a, b or c", with two choices "a or b", with one just "a", and
    // with none "".
    if (i > 0) list += i + 1 < choices.size() ? ", " : " or ";
    list += choices[i];
  }
  return list;
}

std::optional<std::size_t> FindChoice(const OptionSyntax& option, const std::string& text,
                                      std::string& error) {
  for (std::size_t i = 0; i < option.choices.size(); ++i) {
    // The match is exact and case-sensitive.
    if (option.choices[i] == text) return i;
  }
  error = OptionValue{option, text}.Invalid(ChoiceList(option.choices));
  return std::nullopt;
}

std::string OptionHelp(std::span<const OptionSyntax> table) {
  std::string text;
  for (const OptionSyntax& o : table) {
    if (!o.heading.empty()) text.append("\n").append(o.heading).append("\n");
    std::string line = "  ";
    // Four columns either way, so the long names line up whether or not a short form exists.
    line += o.shortName != 0 ? std::string{'-', o.shortName, ',', ' '} : std::string(4, ' ');
    line += o.LongForm();
    if (!o.value.empty()) line.append("=").append(o.value);
    // Pads to column 27, but always leaves at least two spaces. "  -l, --list" is 12 characters,
    // so its help starts at column 27. A line longer than 25 characters pushes only its first help
    // line further right.
    line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
    for (std::string_view help = o.help;;) {
      const auto end = help.find('\n');
      line += help.substr(0, end);
      text += line + "\n";
      if (end == std::string_view::npos) break;
      help.remove_prefix(end + 1);
      // Every later help line starts at the help column.
      line.assign(kHelpColumn, ' ');
    }
  }
  return text;
}
