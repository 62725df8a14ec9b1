// A guess and the marks it got, as the player types it: `GUESS:MARKS`,
// e.g. КОБРА:+-*-- (К in its place, Б elsewhere, О, Р, А absent).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/marks.h"

namespace guess {

struct Clue {
  std::string guess;  ///< kLength Windows-1251 capitals, in the game's spelling
  Marks marks{};
};

/// Reads `GUESS:MARKS` (Windows-1251): five letters (small ones are
/// capitals, Ё is Е unless `keepYo`), a colon, five marks (+ * - or 2 1 0). On a
/// fault returns nothing and sets `error` (Windows-1251) to what is wrong:
/// not five letters, not five marks, a sign that is no mark, or marks that no
/// hidden word could give. The message leaves out `text`, which whoever shows
/// it quotes as outside text is quoted.
std::optional<Clue> ParseClue(std::string_view text, bool keepYo, std::string& error);

/// Whether some word of five letters, in any list or none, gives `clue`.
bool AnyWordGives(const Clue& clue);

}  // namespace guess
