/*
 * Converts Windows-1251 to UTF-16 and back through the code page table in base/cp1251.h: one code
 * unit per byte one way, one byte per code point the other, with CodePoints joining surrogate
 * pairs first.
 */
#include "platform/utf16.h"

#include "base/cp1251.h"

namespace platform {

std::u16string ToUtf16(std::string_view text) {
  // Each byte becomes exactly one code unit, so the result has the input's length.
  std::u16string utf16(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    utf16[i] = static_cast<char16_t>(cp1251::kToUnicode[static_cast<unsigned char>(text[i])]);
  return utf16;
}

std::string FromUtf16(std::u16string_view text) {
  std::string text1251;
  text1251.reserve(text.size());
  for (const char32_t c : CodePoints(text)) {
    const auto byte = cp1251::FromUnicode(c);
    // Code points the code page lacks become '?', one per code point.
    text1251 += byte ? static_cast<char>(*byte) : '?';
  }
  return text1251;
}

std::u32string CodePoints(std::u16string_view text) {
  std::u32string codePoints;
  codePoints.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    // A high surrogate followed by a low one becomes one code point, D800 DC01 giving 0x10001; a
    // lone surrogate passes through unchanged.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      codePoints += 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else {
      codePoints += c;
    }
  }
  return codePoints;
}

}  // namespace platform
