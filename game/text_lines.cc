/*
 * Turns a player's text into Windows-1251 lines. The encoding is detected once over the whole text
 * and a UTF-8 byte-order mark is dropped. The text is then split on LF with a trailing CR removed,
 * and each line is converted exactly when the text is UTF-8. The first line that fails stops the
 * work, with a message naming the line and the offending byte or code point.
 */
#include "game/text_lines.h"

#include <cstdio>

#include "base/cp1251.h"
#include "base/translation.h"
#include "base/utf8.h"
#include "search/text_encoding.h"

namespace {

// A final newline yields no empty last line: "a\n\nb" gives "a", "", "b"; empty text gives no
// lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

/// A UTF-8 line in Windows-1251, or nothing with `error` naming the
/// character that cannot be.
std::optional<std::string> LineToCp1251(std::string_view utf8, std::size_t index, std::string& error) {
  // This is the fast path; only a failing line is decoded again to find the culprit.
  if (auto line1251 = cp1251::FromUtf8Exact(utf8)) return line1251;
  utf8::Decoder decoder(utf8);
  // `at` is the position before each decode, so utf8[at] is the first byte of an invalid sequence.
  for (std::size_t at = 0;; at = decoder.position()) {
    const auto c = decoder.Next();
    if (!c) break;
    char code[16];
    if (*c == utf8::kInvalid) {
      std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(utf8[at]));
      error = LineLabel(index) + cp1251::FromUtf8(_(": byte ")) + code +
              cp1251::FromUtf8(_(" is not valid UTF-8"));
      return std::nullopt;
    }
    if (!cp1251::FromUnicode(*c)) {
      // The code point is printed with at least four hex digits.
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
      error = LineLabel(index) + ": " + code + cp1251::FromUtf8(_(" is not a Russian letter"));
      return std::nullopt;
    }
  }
  // This is reached when every character decodes and maps on its own, yet the exact conversion
  // still failed.
  error = LineLabel(index) + cp1251::FromUtf8(_(": not valid UTF-8"));
  return std::nullopt;
}

}  // namespace

// Translated from UTF-8 into the lines' Windows-1251.
std::string LineLabel(std::size_t index) { return cp1251::FromUtf8(_("line ")) + std::to_string(index + 1); }

std::optional<std::vector<std::string>> Cp1251Lines(std::string_view text, std::string& error) {
  const bool isUtf8 = DetectEncoding(text, true) == TextEncoding::Utf8;
  if (isUtf8 && text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  std::vector<std::string> lines;
  for (const std::string_view line : SplitLines(text)) {
    // Text not detected as UTF-8 is taken byte for byte.
    if (!isUtf8) {
      lines.emplace_back(line);
    } else if (auto line1251 = LineToCp1251(line, lines.size(), error)) {
      lines.push_back(std::move(*line1251));
    } else {
      return std::nullopt;
    }
  }
  return lines;
}
