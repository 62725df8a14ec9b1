/*
 * Checks and fills in the pieces of a position as it is read. A letter put into a cell is
 * upper-cased and must be a Russian capital. The middle row must hold a whole word once letters
 * stand elsewhere, and played-word lines are split on separators. Each check returns a
 * PositionError instead of throwing, and PositionErrorText turns any error into an English UTF-8
 * message, led by its 1-based line when one is set.
 */
#include "balda/position_check.h"

#include <cstdio>

#include "base/character_names.h"
#include "base/cp1251.h"

namespace balda {

namespace {

/// Separators of played words: the whitespace of text files, the no-break
/// space of pasted text, and the punctuation of a written list.
bool SeparatesWords(unsigned char byte) {
  // The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return in
  // one test.
  return byte == ' ' || (byte >= '\t' && byte <= '\r') || byte == 0xA0 || byte == ',' || byte == ';';
}

std::string Byte(unsigned char byte) {
  char code[8];
  // Byte 10 becomes "0x0A"; the buffer holds these four characters and the terminator.
  std::snprintf(code, sizeof code, "0x%02X", byte);
  return code;
}

// The name is built from error.size, so every error that sets `cell` must set `size` too.
std::string Cell(const PositionError& error) { return cp1251::ToUtf8(CellName(error.size, error.cell)); }

}  // namespace

std::optional<PositionError> PutLetter(Field& field, int cell, unsigned char byte) {
  // Upper-casing first means a lower-case Russian letter is accepted and stored as its capital.
  const unsigned char letter = cp1251::UpperByte(byte);
  if (!IsRussianLetter(letter)) {
    PositionError error{PositionFault::kNotALetter};
    error.size = field.size;
    error.cell = cell;
    // The reported character is that of the byte as written, not of its upper-cased form.
    error.character = cp1251::kToUnicode[byte];
    return error;
  }
  field.cells[static_cast<std::size_t>(cell)] = static_cast<char>(letter);
  return std::nullopt;
}

std::optional<PositionError> CheckStartWord(const Field& field) {
  const int first = field.MiddleRow() * field.size;
  // `gap` keeps the first empty middle-row cell, and stays -1 while none is found.
  int gap = -1;
  bool outside = false;
  for (int cell = 0; cell < field.CellCount(); ++cell) {
    const bool inMiddle = cell >= first && cell < first + field.size;
    if (inMiddle && !field.Filled(cell) && gap < 0) gap = cell;
    if (!inMiddle && field.Filled(cell)) outside = true;
  }
  // A full middle row passes, and so does a field with letters only in the middle row. On a 5×5
  // field, a gap in the middle row plus one letter in row 1 fails, naming the gap cell.
  if (gap < 0 || !outside) return std::nullopt;
  PositionError error{PositionFault::kNoStartWord};
  error.size = field.size;
  error.row = field.MiddleRow();
  error.cell = gap;
  return error;
}

std::optional<PositionError> AddPlayedWords(std::string_view text, std::vector<std::string>& played) {
  std::string word;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const unsigned char letter = cp1251::UpperByte(byte);
    // Letters build up the current word; each separator ends it, and runs of separators add no
    // empty words.
    if (IsRussianLetter(letter)) {
      word += static_cast<char>(letter);
      continue;
    }
    // Any other byte, such as a digit or a hyphen, rejects the line. Words already pushed from
    // this line stay in `played`.
    if (!SeparatesWords(byte)) {
      PositionError error{PositionFault::kPlayedNotALetter};
      error.character = cp1251::kToUnicode[byte];
      return error;
    }
    if (!word.empty()) played.push_back(std::move(word));
    word.clear();
  }
  // The last word of a line needs no separator after it.
  if (!word.empty()) played.push_back(std::move(word));
  return std::nullopt;
}

std::string PositionErrorText(const PositionError& error) {
  std::string where = error.line >= 0 ? "line " + std::to_string(error.line + 1) : std::string();
  const auto after = [&](std::string text) { return where.empty() ? text : where + ": " + text; };
  switch (error.fault) {
    case PositionFault::kUtf16:
      return "the position is UTF-16 text (Notepad's \"Unicode\"), which is not read: save it as UTF-8 or "
             "ANSI (Windows-1251)";
    case PositionFault::kMixedEncodings:
      // The column is a byte offset within the line, stored from 0 and shown from 1.
      return where + ", byte " + std::to_string(error.column + 1) + ": " + Byte(error.byte) +
             " is not valid UTF-8, and the position is no field in Windows-1251 either: it mixes the two "
             "encodings";
    case PositionFault::kInvalidUtf8:
      return where + ", byte " + std::to_string(error.column + 1) + ": " + Byte(error.byte) +
             " is not valid UTF-8";
    case PositionFault::kNoField:
      return "the position has no field: its first line must be the field's first row";
    case PositionFault::kRowCount: {
      const std::string count = std::to_string(error.count);
      return "the field has " +
             (error.count == 1 ? "1 row (line 1)" : count + " rows (lines 1-" + count + ")") +
             ": fields of " + std::to_string(kMinSize) + " to " + std::to_string(kMaxSize) +
             " rows are supported";
    }
    case PositionFault::kNoEmptyLineAfter:
      return after("the field of " + std::to_string(error.count) + " rows ends on line " +
                   std::to_string(error.count) +
                   ", but no empty line follows it: the words played come after an empty line");
    case PositionFault::kNotSquare:
      return after("row " + std::to_string(error.row + 1) + " has " + std::to_string(error.count) +
                   " cells, but the field has " + std::to_string(error.size) + " rows: a field is square");
    case PositionFault::kNotALetter: {
      const std::string cell = "cell " + Cell(error);
      return (where.empty() ? cell : where + ", " + cell) + ": " + CharacterInMessage(error.character) +
             " is not a Russian letter (a cell holds a letter or '.')";
    }
    case PositionFault::kNoStartWord:
      return after("the middle row holds no whole word (" + Cell(error) +
                   " is empty) while letters stand elsewhere: a game starts with a word there");
    case PositionFault::kPlayedNotALetter:
      return after("the played word holds " + CharacterInMessage(error.character) +
                   ", which is not a Russian letter");
  }
  // Reached only when `fault` holds a value none of the cases above name.
  return "the position is no field";
}

}  // namespace balda
