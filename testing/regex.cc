/*
 * Keeps std::regex behind the Compiled struct, so only this file instantiates its templates.
 */
#include "testing/regex.h"

#include <regex>

struct Regex::Compiled {
  std::regex regex;
};

// An invalid expression throws std::regex_error from here.
Regex::Regex(const std::string& expression) : compiled_(new Compiled{std::regex(expression)}) {}

Regex::~Regex() = default;

bool Regex::Matches(const std::string& text) const { return std::regex_match(text, compiled_->regex); }

bool Regex::Found(const std::string& text) const { return std::regex_search(text, compiled_->regex); }

// The matches do not overlap. A group that took no part in a match gives an empty string.
std::vector<std::vector<std::string>> Regex::FindAll(const std::string& text) const {
  std::vector<std::vector<std::string>> found;
  for (std::sregex_iterator i(text.begin(), text.end(), compiled_->regex), end; i != end; ++i) {
    std::vector<std::string> groups;
    for (const auto& group : *i) groups.push_back(group.str());
    found.push_back(std::move(groups));
  }
  return found;
}
