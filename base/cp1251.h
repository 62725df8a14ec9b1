// The Windows-1251 code page: the single-byte text of this system.
//
// Inside the system every text is Windows-1251 bytes in std::string; these
// helpers convert at the edges (terminal, Qt, UTF-8 dictionaries) and do the
// locale's upper-casing of single-byte text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp1251 {

/// The Unicode code point of each byte 0x00-0xFF (0x98, unassigned, maps to U+0098).
extern const std::array<char32_t, 256> kToUnicode;

/// The byte that stands for `c`, or nothing when Windows-1251 lacks it.
std::optional<unsigned char> FromUnicode(char32_t c);

/// Windows-1251 text as UTF-8.
std::string ToUtf8(std::string_view text);

/// Appends the UTF-8 form of Windows-1251 text to `out`.
void AppendUtf8(std::string& out, std::string_view text);

/// UTF-8 text as Windows-1251; a character the code page lacks, or an
/// invalid UTF-8 sequence, becomes `replacement`.
std::string FromUtf8(std::string_view utf8, char replacement = '?');

/// UTF-8 text as Windows-1251, or nothing when any character is missing
/// from the code page or the UTF-8 is invalid.
std::optional<std::string> FromUtf8Exact(std::string_view utf8);

/// The capital of one byte: a-z, а-я, ё and the other small Cyrillic letters
/// of the code page become capitals; every other byte stays.
unsigned char UpperByte(unsigned char byte);

/// Upper-cases single-byte text, as CharUpperBuffA does under a Russian locale.
std::string UpperCase(std::string_view text);

}  // namespace cp1251
