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
  if (!digits || ParseCount(text, 0)) return Invalid(expected);
  return "invalid " + option.LongForm() + " '" + text + "': too large";
}

std::string OptionHelp(std::span<const OptionSyntax> table) {
  std::string text;
  for (const OptionSyntax& o : table) {
    if (!o.heading.empty()) text.append("\n").append(o.heading).append("\n");
    std::string line = "  ";
    line += o.shortName != 0 ? std::string{'-', o.shortName, ',', ' '} : std::string(4, ' ');
    line += o.LongForm();
    if (!o.value.empty()) line.append("=").append(o.value);
    line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
    for (std::string_view help = o.help;;) {
      const auto end = help.find('\n');
      line += help.substr(0, end);
      text += line + "\n";
      if (end == std::string_view::npos) break;
      help.remove_prefix(end + 1);
      line.assign(kHelpColumn, ' ');
    }
  }
  return text;
}
