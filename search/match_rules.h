// How the letters of dictionary words are compared with the source word's
// beyond plain byte equality: blanks, case and Ё.
#pragma once

#include <array>

/// The rules of one search. The defaults compare bytes exactly, with no blanks.
struct MatchRules {
  /// Letters a word may hold beyond the source word's: each blank stands for
  /// any one capital letter (any letter with ignoreCase).
  int blanks = 0;
  /// A small letter counts as its capital, in the source and in the words.
  bool ignoreCase = false;
  /// Ё counts as Е (and ё as е), in the source and in the words.
  bool yoAsYe = false;
};

/// Per byte, the byte it counts as under `rules`: itself with the defaults.
std::array<unsigned char, 256> LetterFolding(const MatchRules& rules);

/// Whether a blank may stand for `byte`: the capital letters, Latin and
/// Cyrillic (a small letter folds to its capital first when case is ignored).
bool IsBlankLetter(unsigned char byte);
