#include "cli/option_parser.h"

#include <charconv>

OptionParser::OptionParser(const char* program, const std::vector<std::string>& args, const option* options,
                           const char* shortOptions, int firstLongOnly)
    : storage_(args), options_(options), shortOptions_(shortOptions), firstLongOnly_(firstLongOnly) {
  argv_.push_back(const_cast<char*>(program));
  for (std::string& arg : storage_) argv_.push_back(arg.data());
  argv_.push_back(nullptr);
  opterr = 0;  // the messages are ours
  optind = 0;  // 0, not 1: glibc starts over, as for a new command line
}

int OptionParser::Next() {
  const int result =
      getopt_long(static_cast<int>(argv_.size()) - 1, argv_.data(), shortOptions_, options_, nullptr);
  value_ = optarg != nullptr ? optarg : "";
  return result;
}

std::string OptionParser::Mistake(int result) const {
  const std::string arg = argv_[static_cast<std::size_t>(optind - 1)];
  if (result == ':') return "option '" + arg + "' needs a value";
  // '?': an unknown option, or a value given to one that takes none.
  const bool known =
      optopt >= firstLongOnly_ ||
      (optopt > 0 && optopt != ':' &&
       std::string_view(shortOptions_ + 1).find(static_cast<char>(optopt)) != std::string_view::npos);
  if (known) return "option '" + arg.substr(0, arg.find('=')) + "' takes no value";
  if (optopt != 0) return "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'";
  return "unknown option '" + arg + "'";
}

std::string OptionParser::BadValue(int result, std::string_view expected) const {
  return "invalid " + NameOf(result) + " '" + value_ + "': expected " + std::string(expected);
}

std::vector<std::string> OptionParser::Operands() const {
  return std::vector<std::string>(argv_.begin() + optind, argv_.end() - 1);
}

std::string OptionParser::NameOf(int value) const {
  for (const option* o = options_; o->name != nullptr; ++o) {
    if (o->val == value) return std::string("--") + o->name;
  }
  return "-" + std::string(1, static_cast<char>(value));
}

std::optional<std::size_t> ParseCount(const std::string& text, std::size_t lowest) {
  std::size_t value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, problem] = std::from_chars(text.data(), end, value);
  if (text.empty() || problem != std::errc() || rest != end || value < lowest) return std::nullopt;
  return value;
}
