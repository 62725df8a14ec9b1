// The letters of the game's words: Windows-1251 Russian capitals, Ё written
// as Е unless the player keeps it a letter of its own.
#pragma once

#include <string>
#include <string_view>

namespace guess {

inline constexpr char kCapitalYo = static_cast<char>(0xA8);
inline constexpr char kCapitalYe = static_cast<char>(0xC5);

/// А to Я and Ё.
inline bool IsRussianCapital(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  return byte == 0xA8 || (byte >= 0xC0 && byte <= 0xDF);
}

/// The word as the game reads it: upper-cased, Ё as Е unless `keepYo`.
std::string GameSpelling(std::string_view word, bool keepYo);

}  // namespace guess
