// The orders found words can be listed in.
#pragma once

#include <string_view>

enum class SortKey {
  kDictionary,  ///< as found
  kLength,      ///< longest first
  kAlphabet,    ///< Russian alphabetical order, Ё right after Е, case aside
  kScore,       ///< highest score first
};

/// Alphabetical comparison: Cyrillic letters in Russian order (Ё after Е),
/// then the other Cyrillic letters, then Latin ones, then other characters;
/// small and capital letters alike. Words equal so are ordered by their bytes.
int CompareAlphabetically(std::string_view a, std::string_view b);
