// The marks a guess gets against the hidden word, as the game gives them:
// letters in their place first, then "elsewhere" from the left while the
// hidden word has copies of the letter left, and "absent" for the rest.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace guess {

/// Letters in a word of the game.
inline constexpr std::size_t kLength = 5;

/// A letter's mark; the values are the digits a player may type for them.
enum class Mark : std::uint8_t { kAbsent = 0, kElsewhere = 1, kPlace = 2 };

using Marks = std::array<Mark, kLength>;

/// The five marks as one number, the first letter's mark the lowest base-3
/// digit: a bucket index for the search.
using MarksCode = std::uint8_t;
inline constexpr int kMarksCodes = 243;
inline constexpr MarksCode kAllInPlace = kMarksCodes - 1;

MarksCode Encode(const Marks& marks);
Marks Decode(MarksCode code);

/// The marks of `guess` against `hidden`, both kLength bytes of Windows-1251.
MarksCode MarksOf(std::string_view guess, std::string_view hidden);

/// The marks as the player writes them: '+' in place, '*' elsewhere, '-' absent.
std::string MarksText(const Marks& marks);

/// A mark from its sign ('+', '*', '-') or digit ('2', '1', '0').
std::optional<Mark> MarkOfSign(char sign);

}  // namespace guess
