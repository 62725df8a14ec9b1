#include "search/utf8_word_matcher.h"

#include <algorithm>
#include <string>

#include "base/cp1251.h"
#include "base/cp1251_table.h"
#include "base/utf8.h"

Utf8WordMatcher::Utf8WordMatcher(std::string_view sourceWord, const MatchRules& rules)
    : letters_(sourceWord, rules) {
  // The UTF-8 bytes of every character a matching word may hold.
  std::size_t longestLetter = 0;
  for (int byte = 1; byte < 256; ++byte) {
    if (!letters_.InSource(static_cast<unsigned char>(byte))) continue;
    std::string utf8;
    utf8::Append(utf8, cp1251::kToUnicode[byte]);
    for (unsigned char b : utf8) sourceBytes_[b] = true;
    longestLetter = std::max(longestLetter, utf8.size());
  }
  maxWordBytes_ = std::min(kMaxWordBytes, letters_.MaxWordBytes() * longestLetter);
}

bool Utf8WordMatcher::Matches(std::string_view word) const {
  if (word.size() > maxWordBytes_) return false;
  char letters[kMaxWordBytes];
  std::size_t length = 0;
  utf8::Decoder decoder(word);
  while (const auto c = decoder.Next()) {
    const int byte = *c == utf8::kInvalid ? -1 : cp1251::EncodeChar(*c);
    if (byte < 0) return false;
    letters[length++] = static_cast<char>(byte);
  }
  return letters_.Matches(std::string_view(letters, length));
}
