#include "balda/position.h"

#include "base/cp1251.h"
#include "base/translation.h"
#include "game/text_lines.h"

namespace balda {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<int> GapInStartWord(const Field& field) {
  const int first = field.MiddleRow() * field.size;
  int gap = -1;
  bool outside = false;
  for (int cell = 0; cell < field.CellCount(); ++cell) {
    const bool inMiddle = cell >= first && cell < first + field.size;
    if (inMiddle && !field.Filled(cell) && gap < 0) gap = cell;
    if (!inMiddle && field.Filled(cell)) outside = true;
  }
  if (gap >= 0 && outside) return gap;
  return std::nullopt;
}

// The messages are translated from UTF-8 into the position's Windows-1251.
std::optional<Position> ParsePosition(std::string_view text, std::string& error) {
  const auto read = Cp1251Lines(text, error);
  if (!read) return std::nullopt;
  const std::vector<std::string>& lines = *read;

  // The field: the lines up to the first empty one.
  std::vector<std::string> rows;
  std::size_t line = 0;
  for (; line < lines.size() && lines[line].find_first_not_of(" \t") != std::string::npos; ++line) {
    std::string row;
    for (const char c : lines[line]) {
      if (!IsSpace(c)) row += c;
    }
    rows.push_back(std::move(row));
  }
  if (rows.empty()) {
    error = cp1251::FromUtf8(_("the position has no field: its first line must be the field's first row"));
    return std::nullopt;
  }
  const int size = static_cast<int>(rows.size());
  if (size < kMinSize || size > kMaxSize) {
    const std::string count = std::to_string(size);
    error = cp1251::FromUtf8(_("the field has ")) +
            (size == 1 ? cp1251::FromUtf8(_("1 row (line 1)"))
                       : count + cp1251::FromUtf8(_(" rows (lines 1-")) + count + ")") +
            cp1251::FromUtf8(_(": fields of ")) + std::to_string(kMinSize) + cp1251::FromUtf8(_(" to ")) +
            std::to_string(kMaxSize) + cp1251::FromUtf8(_(" rows are supported"));
    return std::nullopt;
  }
  Position position{Field::Empty(size), {}};
  for (int row = 0; row < size; ++row) {
    const std::string& cells = rows[static_cast<std::size_t>(row)];
    if (static_cast<int>(cells.size()) != size) {
      error = LineLabel(static_cast<std::size_t>(row)) + cp1251::FromUtf8(_(": row ")) +
              std::to_string(row + 1) + cp1251::FromUtf8(_(" has ")) + std::to_string(cells.size()) +
              cp1251::FromUtf8(_(" cells, but the field has ")) + std::to_string(size) +
              cp1251::FromUtf8(_(" rows: a field is square"));
      return std::nullopt;
    }
    for (int column = 0; column < size; ++column) {
      const auto byte = static_cast<unsigned char>(cells[static_cast<std::size_t>(column)]);
      if (byte == '.') continue;
      const unsigned char letter = cp1251::UpperByte(byte);
      const int cell = row * size + column;
      if (!IsRussianLetter(letter)) {
        error = LineLabel(static_cast<std::size_t>(row)) + cp1251::FromUtf8(_(", cell ")) +
                CellName(size, cell) + ": " + ShownByte(byte) +
                cp1251::FromUtf8(_(" is not a Russian letter (a cell holds a letter or '.')"));
        return std::nullopt;
      }
      position.field.cells[static_cast<std::size_t>(cell)] = static_cast<char>(letter);
    }
  }
  if (const auto gap = GapInStartWord(position.field)) {
    error = LineLabel(static_cast<std::size_t>(position.field.MiddleRow())) +
            cp1251::FromUtf8(_(": the middle row holds no whole word (")) + CellName(size, *gap) +
            cp1251::FromUtf8(_(" is empty) while letters stand elsewhere: a game starts with a word there"));
    return std::nullopt;
  }

  // The words played, one a line; empty lines are skipped.
  for (++line; line < lines.size(); ++line) {
    const std::string& text = lines[line];
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    const std::string word = cp1251::UpperCase(text.substr(first, text.find_last_not_of(" \t") + 1 - first));
    for (const char c : word) {
      if (!IsRussianLetter(static_cast<unsigned char>(c))) {
        error = LineLabel(line) + cp1251::FromUtf8(_(": the played word holds ")) +
                ShownByte(static_cast<unsigned char>(c)) +
                cp1251::FromUtf8(_(", which is not a Russian letter (one word a line)"));
        return std::nullopt;
      }
    }
    position.played.push_back(std::move(word));
  }
  return position;
}

}  // namespace balda
