/*
 * Builds premium maps. DefaultPremiums unfolds the eight text rows of kUpperHalf into the full
 * board by mirroring. ParsePremiums reads a map line by line and stops at the first bad row or
 * square with a translated Windows-1251 message. Both turn symbols into Premium values through
 * PremiumOf, after Fields splits each line.
 */
#include "erudit/rules.h"

#include <vector>

#include "base/cp1251.h"
#include "base/excerpt.h"
#include "base/translation.h"
#include "game/text_lines.h"

namespace erudit {

namespace {

// Rows 1 to 8; rows 9 to 15 mirror rows 7 to 1, and each row is symmetric.
constexpr std::string_view kUpperHalf[] = {
    "W3 .  .  L2 .  .  .  W3", ".  W2 .  .  .  L3 .  .", ".  .  W2 .  .  .  L2 .", "L2 .  .  W2 .  .  .  L2",
    ".  .  .  .  W2 .  .  .",  ".  L3 .  .  .  L3 .  .", ".  .  L2 .  .  .  L2 .", "W3 .  .  L2 .  .  .  W2",
};

// Splits on runs of spaces, tabs and \r, so Windows line ends and padded columns give the same
// fields, and a blank line gives none. For the last field find_first_of returns npos, and substr
// takes the rest of the line.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
    const std::size_t end = line.find_first_of(" \t\r", at);
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

std::optional<Premium> PremiumOf(std::string_view symbol) {
  if (symbol == ".") return Premium::kNone;
  if (symbol.size() != 2) return std::nullopt;
  // Clearing bit 0x20 maps l and w to L and W; only those four bytes can then equal 'L' or 'W'.
  const char kind = static_cast<char>(symbol[0] & ~0x20);  // either case
  if (kind == 'L' && symbol[1] == '2') return Premium::kDoubleLetter;
  if (kind == 'L' && symbol[1] == '3') return Premium::kTripleLetter;
  if (kind == 'W' && symbol[1] == '2') return Premium::kDoubleWord;
  if (kind == 'W' && symbol[1] == '3') return Premium::kTripleWord;
  return std::nullopt;
}

}  // namespace

PremiumMap DefaultPremiums() {
  PremiumMap map{};
  // Rows and columns 0 to 7 are read, and each premium is written to up to four squares, mirrored
  // top to bottom and left to right; on row or column 7 the mirror is the same square. For
  // example, row 0, column 3 ("L2") sets (0,3), (0,11), (14,3) and (14,11). Each text row must
  // hold eight valid symbols for the index and the * to hold.
  for (int row = 0; row <= kSize / 2; ++row) {
    const auto fields = Fields(kUpperHalf[row]);
    for (int column = 0; column <= kSize / 2; ++column) {
      const Premium p = *PremiumOf(fields[static_cast<std::size_t>(column)]);
      for (const int r : {row, kSize - 1 - row})
        for (const int c : {column, kSize - 1 - column}) map[SquareAt(r, c)] = p;
    }
  }
  return map;
}

std::optional<PremiumMap> ParsePremiums(std::string_view text, std::string& error) {
  // The byte-order mark is dropped first; otherwise it would stick to the first symbol of the
  // first row.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  PremiumMap map{};
  int row = 0, lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without \n is still read, and text then becomes empty, ending the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    const auto fields = Fields(line);
    // Skipped lines are still counted, so the label names the line in the file, not the row of the
    // map.
    if (fields.empty() || fields[0].starts_with('#')) continue;
    const std::string where = LineLabel(static_cast<std::size_t>(lineNumber - 1));
    // A sixteenth non-blank row is rejected as soon as it is seen, before its fields are checked.
    if (row == kSize) {
      error = where + cp1251::FromUtf8(_(": a premium map has ")) + std::to_string(kSize) +
              cp1251::FromUtf8(_(" rows, and this is one more"));
      return std::nullopt;
    }
    if (fields.size() != kSize) {
      error = where + cp1251::FromUtf8(_(": the row has ")) + std::to_string(fields.size()) +
              cp1251::FromUtf8(_(" squares, but a row has ")) + std::to_string(kSize);
      return std::nullopt;
    }
    for (int column = 0; column < kSize; ++column) {
      const std::string_view symbol = fields[static_cast<std::size_t>(column)];
      const auto premium = PremiumOf(symbol);
      if (!premium) {
        error = where + cp1251::FromUtf8(_(", square ")) + std::to_string(column + 1) + ": " +
                QuotedExcerpt(symbol, 8) + cp1251::FromUtf8(_(" is no square (., L2, L3, W2 or W3)"));
        return std::nullopt;
      }
      map[SquareAt(row, column)] = *premium;
    }
    ++row;
  }
  // Fewer than 15 rows, an empty text included, fail here; no line is named, since no single line
  // is at fault.
  if (row != kSize) {
    error = cp1251::FromUtf8(_("the premium map has ")) + std::to_string(row) +
            cp1251::FromUtf8(_(" rows, but a map has ")) + std::to_string(kSize);
    return std::nullopt;
  }
  return map;
}

}  // namespace erudit
