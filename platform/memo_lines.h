// The lines of a memo: one byte string with the start of each line, so
// that adding a line costs a copy however many there are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MemoLines {
 public:
  /// The memory stays for the next lines: touching fresh pages costs more
  /// than filling the list.
  void Clear();
  /// Appends a line at the end; a line feed inside (with or without a
  /// carriage return before it) starts another.
  void Add(std::string_view line);
  std::size_t Count() const { return starts_.size(); }
  /// The line, or an empty one for an index past the end.
  std::string_view Line(std::size_t index) const;

 private:
  std::string text_;                 // every line, back to back
  std::vector<std::size_t> starts_;  // where each line begins in text_
};

}  // namespace platform
