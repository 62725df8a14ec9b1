// Which letters of a found word come from blanks, and their marking.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/match_rules.h"

/// Per letter of `word`, whether it is taken from a blank: letters are taken
/// from the source word's (`source`, without its blanks) first, in the order
/// of the word, as long as the source has them; compared as `rules` say.
std::vector<bool> LettersFromBlanks(std::string_view source, std::string_view word, const MatchRules& rules);

/// The word with its letters from the source as capitals and its letters
/// from blanks as small letters (КОт).
std::string MarkBlanks(std::string_view word, const std::vector<bool>& fromBlanks);

/// The small letter of a capital; any other byte stays.
unsigned char LowerByte(unsigned char byte);
