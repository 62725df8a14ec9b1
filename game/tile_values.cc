/*
 * Holds a 256-entry value table keyed by Windows-1251 capital. Default fills in the Russian and
 * English tile values. Parse reads user lines of a letter and a value, converts the letter from
 * UTF-8, and rejects the first bad line with a message. Of upper-cases before the lookup, so both
 * cases read one entry, and unnamed letters score 0.
 */
#include "game/tile_values.h"

#include <charconv>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "base/excerpt.h"
#include "base/translation.h"
#include "game/blank_marks.h"

namespace {

constexpr int kMaxValue = 1000;

}  // namespace

TileValues TileValues::Default() {
  TileValues tiles;
  const std::pair<std::string_view, int> russian[] = {
      {"АВЕИНОРСТ"_cp1251, 1}, {"ДКЛМПУ"_cp1251, 2}, {"БГЁЬЯ"_cp1251, 3}, {"ЙЫ"_cp1251, 4},
      {"ЖЗХЦЧ"_cp1251, 5},     {"ШЭЮ"_cp1251, 8},    {"ФЩЪ"_cp1251, 10},
  };
  for (const auto& [letters, value] : russian) {
    // The literals are Windows-1251, one byte per letter, so each byte indexes its capital
    // directly.
    for (unsigned char letter : letters) tiles.values_[letter] = value;
  }
  // A to Z.
  const int english[] = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};
  // Only capital Latin entries are set; small ones reach them through Of's upper-casing.
  for (int i = 0; i < 26; ++i) tiles.values_['A' + i] = english[i];
  return tiles;
}

std::optional<TileValues> TileValues::Parse(std::string_view text, std::string& error) {
  TileValues tiles;
  // Line numbers start at 1, so 0 means not given yet.
  std::array<int, 256> givenOnLine{};                           // by capital: the line that gave its value
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte-order mark
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The text advances before any check, so a last line without a newline is still read.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    // A line is a comment only when # is its first non-blank character.
    if (first == std::string_view::npos || line[first] == '#') continue;
    line = line.substr(first);

    const std::size_t gap = line.find_first_of(" \t");
    const std::string_view letterText = line.substr(0, gap);
    // For "Ж 5", gap is 1, valueStart is 2 and valueText is "5". A lone letter leaves valueText
    // empty, which fails the value check.
    const std::size_t valueStart = gap == std::string_view::npos ? gap : line.find_first_not_of(" \t", gap);
    std::string_view valueText =
        valueStart == std::string_view::npos ? std::string_view() : line.substr(valueStart);
    // Trailing blanks are trimmed so that from_chars must consume the entire value.
    while (!valueText.empty() && (valueText.back() == ' ' || valueText.back() == '\t'))
      valueText.remove_suffix(1);
    const auto letter = cp1251::FromUtf8Exact(letterText);
    int value = -1;
    const auto [rest, problem] =
        std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
    // The line is quoted short and escaped: it may come from a binary file.
    const std::string where = _("line ") + std::to_string(lineNumber) + ": " + QuotedExcerpt(line) + ": ";
    // A letter has a small and a capital form; '?' (a blank) and digits have none.
    const auto capital =
        letter && letter->size() == 1 ? cp1251::UpperByte(static_cast<unsigned char>((*letter)[0])) : 0;
    // capital is 0 unless the letter converts to exactly one byte. A byte without a small form (a
    // digit, '?') is refused as well.
    if (capital == 0 || LowerByte(capital) == capital) {
      error = where + _("expected one letter, then its value");
      return std::nullopt;
    }
    // "5x" leaves `rest` short of the end, "-1" parses but is below 0, and "1001" exceeds
    // kMaxValue.
    if (valueText.empty() || problem != std::errc() || rest != valueText.data() + valueText.size() ||
        value < 0 || value > kMaxValue) {
      error = where + _("expected a value from 0 to ") + std::to_string(kMaxValue) + _(" after the letter");
      return std::nullopt;
    }
    if (givenOnLine[capital] != 0) {
      error =
          where + _("the letter's value was already given on line ") + std::to_string(givenOnLine[capital]);
      return std::nullopt;
    }
    givenOnLine[capital] = lineNumber;
    tiles.values_[capital] = value;
  }
  return tiles;
}

int TileValues::Of(unsigned char letter) const { return values_[cp1251::UpperByte(letter)]; }
