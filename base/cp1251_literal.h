// Windows-1251 string literals written readably in UTF-8 source:
//
//   caption += "Из слова "_cp1251;
//
// (clang 14 crashes on a std::string constructed directly from such a
// literal; appending or a string_view works everywhere.)
//
// The conversion runs at compile time; a character the code page lacks is a
// compile error.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/cp1251_table.h"
#include "base/utf8.h"

namespace cp1251_literal {

/// A UTF-8 string literal usable as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char chars[N]{};
  consteval Utf8Literal(const char (&text)[N]) { std::copy_n(text, N, chars); }
};

/// The Windows-1251 bytes of a literal; never longer than its UTF-8 form.
template <std::size_t N>
struct Text {
  char bytes[N]{};
  std::size_t size = 0;

  constexpr std::string_view view() const { return {bytes, size}; }
};

template <Utf8Literal S>
consteval auto Encode() {
  Text<sizeof(S.chars)> out{};
  utf8::Decoder decoder(std::string_view(S.chars, sizeof(S.chars) - 1));
  while (auto c = decoder.Next()) {
    if (*c == utf8::kInvalid) throw "invalid UTF-8 in literal";
    const int byte = cp1251::EncodeChar(*c);
    if (byte < 0) throw "character missing from Windows-1251";
    out.bytes[out.size++] = static_cast<char>(byte);
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kEncoded = Encode<S>();

}  // namespace cp1251_literal

/// "текст"_cp1251: the literal's Windows-1251 bytes, as a std::string_view.
template <cp1251_literal::Utf8Literal S>
consteval std::string_view operator""_cp1251() {
  return cp1251_literal::kEncoded<S>.view();
}
