/*
 * Puts a typed word into the game's spelling: Windows-1251 capitals, with Ё folded into Е unless
 * the player keeps it.
 */
#include "guess/letters.h"

#include <algorithm>

#include "base/cp1251.h"

namespace guess {

std::string GameSpelling(std::string_view word, bool keepYo) {
  std::string spelled = cp1251::UpperCase(word);
  if (!keepYo) std::replace(spelled.begin(), spelled.end(), kCapitalYo, kCapitalYe);
  return spelled;
}

}  // namespace guess
