// The settings a game of «Слова из слова» is played by, and what makes a
// word one that a game can be played on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace slova {

/// The shortest answers a game may ask for, at least and at most.
inline constexpr int kShortestMinLength = 2;
inline constexpr int kLongestMinLength = 5;

struct Rules {
  /// Answers have at least this many letters (kShortestMinLength to kLongestMinLength).
  int minLength = 3;
  /// Ё counts as Е, in the long word and in what the player types: players type Е.
  bool yoAsYe = true;

  bool operator==(const Rules&) const = default;
};

/// Whether the rules can be played: minLength within its bounds.
bool Playable(const Rules& rules);

/// Per byte, the letter it counts as under `rules` (Ё as Е when asked).
std::array<unsigned char, 256> Folding(const Rules& rules);

/// `text` with every byte replaced by what it counts as.
std::string Fold(std::string_view text, const std::array<unsigned char, 256>& folding);

/// Whether `byte` is a Russian capital letter, Ё included.
bool IsRussianCapital(unsigned char byte);

/// What the player typed (Windows-1251), spaces around it dropped, upper-cased.
std::string Typed(std::string_view typed);

/// What the player typed as the long word of a game (Typed); nothing unless
/// it is Russian letters only.
std::optional<std::string> GameWord(std::string_view typed);

}  // namespace slova
