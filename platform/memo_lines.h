// The lines of a memo: one byte string with the start of each line, so
// that adding a line costs a copy however many there are.
#pragma once

#include <array>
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

/// The widths of lines drawn in one font from the advance of each of the
/// 256 characters (the font drawn without kerning or shaping, so that widths
/// add up), and the widest of a memo's lines.
class LineWidths {
 public:
  /// A new font: the lines are measured again.
  void SetAdvances(const std::array<double, 256>& advance, const MemoLines& lines);
  double Advance(char c) const { return advance_[static_cast<unsigned char>(c)]; }
  double Width(std::string_view text) const;
  /// Takes in the lines from `first` on (0 after a clear).
  void Measure(const MemoLines& lines, std::size_t first);
  double Widest() const { return widest_; }

 private:
  std::array<double, 256> advance_{};
  double widestAdvance_ = 0;  // of the widest character
  double widest_ = 0;         // of the widest line
};

}  // namespace platform
