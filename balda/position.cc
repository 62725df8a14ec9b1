#include "balda/position.h"

#include <cstddef>

#include "base/cp1251.h"
#include "base/utf8.h"
#include "search/text_encoding.h"

namespace balda {

namespace {

/// The lines of the text, without their line ends (LF, CR LF, CR).
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
  }
  return lines;
}

/// Whitespace between cells: a field may be written with spaces, tabs, or
/// the page breaks of an old printout.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

bool IsBlank(std::string_view line) {
  for (const char c : line) {
    if (!IsSpace(c)) return false;
  }
  return true;
}

/// Stands in, in a line turned from UTF-8, for a character Windows-1251
/// lacks (its byte is unassigned): no cell or word takes it.
constexpr char kMissing = static_cast<char>(0x98);

/// A UTF-8 line in Windows-1251, kMissing for each character the code page
/// lacks (listed in `missing`, in order), or nothing with `error` at the
/// first byte that is not UTF-8.
std::optional<std::string> LineToCp1251(std::string_view utf8, std::vector<char32_t>& missing,
                                        PositionError& error) {
  std::string line;
  utf8::Decoder decoder(utf8);
  for (std::size_t at = 0;; at = decoder.position()) {
    const auto c = decoder.Next();
    if (!c) break;
    if (*c == utf8::kInvalid) {
      error = {PositionFault::kInvalidUtf8};
      error.byte = static_cast<unsigned char>(utf8[at]);
      error.column = at;
      return std::nullopt;
    }
    const auto byte = cp1251::FromUnicode(*c);
    line += byte ? static_cast<char>(*byte) : kMissing;
    if (!byte || *byte == static_cast<unsigned char>(kMissing)) missing.push_back(*c);
  }
  return line;
}

/// How a text that is not valid UTF-8 goes wrong as UTF-8: its valid
/// sequences of two bytes or more, its bad bytes, and where the first bad one
/// stands.
struct Utf8Breaks {
  std::size_t sequences = 0;
  std::size_t badBytes = 0;
  std::size_t firstBad = 0;
};

Utf8Breaks FindUtf8Breaks(std::string_view text) {
  Utf8Breaks breaks;
  utf8::Decoder decoder(text);
  for (std::size_t at = 0;; at = decoder.position()) {
    const auto c = decoder.Next();
    if (!c) break;
    if (*c == utf8::kInvalid) {
      if (breaks.badBytes++ == 0) breaks.firstBad = at;
    } else if (*c >= 0x80) {
      ++breaks.sequences;
    }
  }
  return breaks;
}

/// A UTF-16 text: its byte-order mark, or a zero byte beside the first
/// character (a field starts with '.' or a letter, never with a zero byte).
bool IsUtf16(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

/// The field and the played words from lines already in Windows-1251;
/// `missing` holds, for each line, the characters its kMissing stand for.
std::optional<Position> ParseLines(const std::vector<std::string>& lines,
                                   const std::vector<std::vector<char32_t>>& missing, PositionError& error) {
  const auto fail = [&](PositionError fault, std::size_t line) {
    error = fault;
    error.line = static_cast<int>(line);
    if (error.character == cp1251::kToUnicode[static_cast<unsigned char>(kMissing)] && !missing[line].empty())
      error.character = missing[line].front();
    return std::nullopt;
  };

  // The field: the lines up to the first empty one.
  std::vector<std::string> rows;
  std::size_t line = 0;
  for (; line < lines.size() && !IsBlank(lines[line]); ++line) {
    std::string row;
    for (const char c : lines[line]) {
      if (!IsSpace(c)) row += c;
    }
    rows.push_back(std::move(row));
  }
  if (rows.empty()) {
    error = {PositionFault::kNoField};
    return std::nullopt;
  }
  const int size = static_cast<int>(rows.size());
  // A square field followed at once by the played words (a line without
  // an empty cell, which a word never has).
  const auto width = static_cast<int>(rows[0].size());
  if (width >= kMinSize && width < size) {
    bool square = rows[static_cast<std::size_t>(width)].find('.') == std::string::npos;
    for (int row = 1; row < width; ++row)
      square = square && static_cast<int>(rows[static_cast<std::size_t>(row)].size()) == width;
    if (square) {
      PositionError fault{PositionFault::kNoEmptyLineAfter};
      fault.count = width;
      return fail(fault, static_cast<std::size_t>(width));
    }
  }
  if (size < kMinSize || size > kMaxSize) {
    error = {PositionFault::kRowCount};
    error.count = size;
    return std::nullopt;
  }
  Position position{Field::Empty(size), {}};
  for (int row = 0; row < size; ++row) {
    const std::string& cells = rows[static_cast<std::size_t>(row)];
    if (static_cast<int>(cells.size()) != size) {
      PositionError fault{PositionFault::kNotSquare};
      fault.size = size;
      fault.row = row;
      fault.count = static_cast<int>(cells.size());
      return fail(fault, static_cast<std::size_t>(row));
    }
    for (int column = 0; column < size; ++column) {
      const auto byte = static_cast<unsigned char>(cells[static_cast<std::size_t>(column)]);
      if (byte == '.') continue;
      if (auto fault = PutLetter(position.field, row * size + column, byte))
        return fail(*fault, static_cast<std::size_t>(row));
    }
  }
  if (auto fault = CheckStartWord(position.field))
    return fail(*fault, static_cast<std::size_t>(position.field.MiddleRow()));

  // The words played, after the empty line.
  for (++line; line < lines.size(); ++line) {
    if (auto fault = AddPlayedWords(lines[line], position.played)) return fail(*fault, line);
  }
  return position;
}

}  // namespace

std::optional<Position> ParsePosition(std::string_view text, PositionError& error) {
  if (IsUtf16(text)) {
    error = {PositionFault::kUtf16};
    return std::nullopt;
  }
  const bool isUtf8 = DetectEncoding(text, true) == TextEncoding::Utf8;
  if (isUtf8 && text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  const std::vector<std::string_view> split = SplitLines(text);
  std::vector<std::string> lines;
  std::vector<std::vector<char32_t>> missing(split.size());
  for (const std::string_view line : split) {
    if (!isUtf8) {
      lines.emplace_back(line);
    } else if (auto line1251 = LineToCp1251(line, missing[lines.size()], error)) {
      lines.push_back(std::move(*line1251));
    } else {
      error.line = static_cast<int>(lines.size());
      return std::nullopt;
    }
  }
  auto position = ParseLines(lines, missing, error);
  if (position || isUtf8) return position;

  // No field in Windows-1251: when the text is mostly UTF-8, broken here
  // and there (a word pasted in the other encoding, a stray byte), its
  // shape is not what failed; say where the UTF-8 breaks.
  const Utf8Breaks breaks = FindUtf8Breaks(text);
  if (breaks.sequences == 0 || breaks.sequences * 2 < breaks.badBytes) return position;
  error = {PositionFault::kMixedEncodings};
  error.byte = static_cast<unsigned char>(text[breaks.firstBad]);
  std::size_t lineStart = 0;
  for (const std::string_view line : split) {
    const auto begin = static_cast<std::size_t>(line.data() - text.data());
    if (begin > breaks.firstBad) break;
    lineStart = begin;
    ++error.line;
  }
  error.column = breaks.firstBad - lineStart;
  return std::nullopt;
}

std::optional<Position> ParsePosition(std::string_view text, std::string& error) {
  PositionError fault{PositionFault::kNoField};
  auto position = ParsePosition(text, fault);
  if (!position) error = PositionErrorText(fault);
  return position;
}

}  // namespace balda
