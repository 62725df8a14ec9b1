#include "cli/option_parser.h"

#include <charconv>

#include "base/translation.h"

OptionParser::OptionParser(const char* program, const std::vector<std::string>& args,
                           std::span<const OptionSyntax> table)
    : table_(table), storage_(args) {
  argv_.push_back(const_cast<char*>(program));
  for (std::string& arg : storage_) argv_.push_back(arg.data());
  argv_.push_back(nullptr);
  // A leading ':' makes getopt report a missing value as ':', told apart
  // from an unknown option.
  shortOptions_.assign(1, ':');
  for (std::size_t row = 0; row < table.size(); ++row) {
    const OptionSyntax& o = table[row];
    const int has = o.value.empty() ? no_argument : required_argument;
    const int value = o.shortName != 0 ? o.shortName : kFirstLongOnly + static_cast<int>(row);
    options_.push_back({o.longName, has, nullptr, value});
    if (o.shortName != 0) {
      shortOptions_ += o.shortName;
      if (has == required_argument) shortOptions_ += ':';
    }
  }
  options_.push_back({nullptr, 0, nullptr, 0});
  opterr = 0;  // the messages are ours
  optind = 0;  // 0, not 1: glibc starts over, as for a new command line
}

int OptionParser::Next() {
  result_ = getopt_long(static_cast<int>(argv_.size()) - 1, argv_.data(), shortOptions_.c_str(),
                        options_.data(), nullptr);
  value_ = optarg != nullptr ? optarg : "";
  if (result_ == -1) return kEnd;
  if (result_ >= kFirstLongOnly) return result_ - kFirstLongOnly;
  for (std::size_t row = 0; row < table_.size(); ++row) {
    if (result_ != ':' && result_ != '?' && table_[row].shortName == result_) return static_cast<int>(row);
  }
  return kMistake;  // ':' or '?'
}

std::string OptionParser::Mistake() const {
  const std::string arg = argv_[static_cast<std::size_t>(optind - 1)];
  // MinGW's getopt_long (BSD's) answers ':' also for a value given to a
  // long option that takes none; a value missing has no '='.
  const bool valueGiven = arg.starts_with("--") && arg.find('=') != std::string::npos;
  if (result_ == ':' && !valueGiven) return _("option '") + arg + _("' needs a value");
  // Else an unknown option ('?'), or a value given to one that takes none.
  const bool known =
      result_ == ':' || optopt >= kFirstLongOnly ||
      (optopt > 0 && optopt != ':' &&
       std::string_view(shortOptions_).substr(1).find(static_cast<char>(optopt)) != std::string_view::npos);
  if (known) return _("option '") + arg.substr(0, arg.find('=')) + _("' takes no value");
  if (optopt != 0) return _("unknown option '") + "-" + std::string(1, static_cast<char>(optopt)) + "'";
  return _("unknown option '") + arg + "'";
}

std::vector<std::string> OptionParser::Operands() const {
  return std::vector<std::string>(argv_.begin() + optind, argv_.end() - 1);
}

std::optional<std::size_t> ParseCount(const std::string& text, std::size_t lowest) {
  std::size_t value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, problem] = std::from_chars(text.data(), end, value);
  if (text.empty() || problem != std::errc() || rest != end || value < lowest) return std::nullopt;
  return value;
}
