// The letters of Эрудит as small numbers, so that a set of them is one
// 64-bit mask: А to Я are 0 to 31 in Windows-1251 order, Ё is 32.
#pragma once

#include <cstdint>
#include <optional>

namespace erudit {

inline constexpr int kLetterCount = 33;
inline constexpr int kYo = 32;  // Ё
inline constexpr int kYe = 5;   // Е

/// A set of letters, bit i for letter i.
using LetterSet = std::uint64_t;
inline constexpr LetterSet kAllLetters = (LetterSet{1} << kLetterCount) - 1;

constexpr LetterSet Only(int letter) { return LetterSet{1} << letter; }
constexpr bool Has(LetterSet set, int letter) { return (set >> letter & 1) != 0; }

/// The letter of a Windows-1251 capital (А-Я, Ё), or nothing.
constexpr std::optional<int> LetterOf(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  if (b == 0xA8) return kYo;
  if (b >= 0xC0 && b <= 0xDF) return b - 0xC0;
  return std::nullopt;
}

/// The Windows-1251 capital of a letter.
constexpr char CapitalOf(int letter) { return static_cast<char>(letter == kYo ? 0xA8 : 0xC0 + letter); }

/// The small letter of a Windows-1251 capital (А-Я, Ё): how a star's letter is written.
constexpr char SmallOf(char capital) {
  return static_cast<char>(capital == CapitalOf(kYo) ? 0xB8 : static_cast<unsigned char>(capital) + 0x20);
}

/// The letter as words are read: with `yoAsYe`, Ё is Е.
constexpr int Folded(int letter, bool yoAsYe) { return yoAsYe && letter == kYo ? kYe : letter; }

}  // namespace erudit
