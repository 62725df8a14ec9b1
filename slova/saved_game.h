// A game as its file holds it: JSON in UTF-8, the words in capitals.
//
//   {"word": "ПЕРПЕНДИКУЛЯРНОСТЬ", "found": ["КОТ", "ДУРЬ"], "hints": ["ПОРТ"],
//    "given_up": false, "min_length": 3, "yo": true, "dictionary": "Word.txt"}
//
// Only "word" and "found" must be there; the rest has the defaults of a new
// game. Keys it does not know are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "slova/game.h"
#include "slova/rules.h"

namespace slova {

struct SavedGame {
  std::string word;                ///< Windows-1251 capitals
  std::vector<std::string> found;  ///< Windows-1251, in the order found
  std::vector<std::string> hints;  ///< the answers hinted, one per hint taken
  bool givenUp = false;
  Rules rules;
  std::string dictionary;  ///< the dictionary's path as the program was given it, UTF-8; may be empty

  bool operator==(const SavedGame&) const = default;
};

/// What `game` would be saved as, with the path of its dictionary.
SavedGame SavedFrom(const Game& game, std::string dictionary);

/// The file's text: JSON, UTF-8, a line a key.
std::string ToJson(const SavedGame& game);

/// The game a file's text holds; nothing when it is no saved game, with the
/// reason in Russian (Windows-1251) in `problem`.
std::optional<SavedGame> FromJson(std::string_view text, std::string& problem);

}  // namespace slova
