// Regular expressions for the tests (ECMAScript grammar, as std::regex).
// std::regex's templates cost some four seconds of compiling in every file
// that uses them, ten under the sanitizers: they are compiled once, in
// regex.cc, and the tests see only this class.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Regex {
 public:
  explicit Regex(const std::string& expression);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  /// Whether the whole of `text` matches.
  bool Matches(const std::string& text) const;
  /// Whether some part of `text` matches.
  bool Found(const std::string& text) const;
  /// Each match in `text`, one after the other: the whole match and then its groups.
  std::vector<std::vector<std::string>> FindAll(const std::string& text) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};
