#include <algorithm>

#include "base/cp1251.h"
#include "platform/win32/native.h"

namespace platform {

std::wstring Wide(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  std::transform(text.begin(), text.end(), wide.begin(), [](char c) {
    return static_cast<wchar_t>(cp1251::kToUnicode[static_cast<unsigned char>(c)]);
  });
  return wide;
}

std::string Cp1251(std::wstring_view text) {
  std::string text1251;
  text1251.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // A pair of surrogates is one character the code page lacks.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
      ++i;
    const auto byte = cp1251::FromUnicode(static_cast<char32_t>(c));
    text1251 += byte ? static_cast<char>(*byte) : '?';
  }
  return text1251;
}

}  // namespace platform

namespace platform {

std::u32string CodePoints(std::wstring_view text) {
  std::u32string codePoints;
  codePoints.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<char32_t>(text[i]);
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      codePoints += 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
    } else {
      codePoints += c;
    }
  }
  return codePoints;
}

}  // namespace platform
