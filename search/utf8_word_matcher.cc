#include "search/utf8_word_matcher.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/cp1251.h"
#include "base/cp1251_table.h"
#include "base/utf8.h"

Utf8WordMatcher::Utf8WordMatcher(std::string_view sourceWord, const MatchRules& rules)
    : letters_(sourceWord, rules) {
  // The UTF-8 bytes of every character a matching word may hold, and those
  // of the source's own letters.
  std::array<std::string, 256> forms;
  std::size_t longestLetter = 0;
  for (int byte = 1; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (!letters_.InSource(b)) continue;
    utf8::Append(forms[b], cp1251::kToUnicode[b]);
    for (unsigned char u : forms[b]) {
      sourceBytes_[u] = true;
      if (letters_.InSourceLetter(b)) sourceLetterBytes_[u] = true;
    }
    longestLetter = std::max(longestLetter, forms[b].size());
  }
  maxWordBytes_ = std::min(kMaxWordBytes, letters_.MaxWordBytes() * longestLetter);

  // A letter only a blank stands for may share bytes with the source's own
  // letters (the lead byte of a Cyrillic letter); the others count.
  std::size_t extraBytesPerBlank = 0;
  for (int byte = 1; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (!letters_.InSource(b) || letters_.InSourceLetter(b)) continue;
    const auto own = std::count_if(forms[b].begin(), forms[b].end(),
                                   [&](unsigned char u) { return !sourceLetterBytes_[u]; });
    extraBytesPerBlank = std::max(extraBytesPerBlank, static_cast<std::size_t>(own));
  }
  maxExtraBytes_ = letters_.MaxExtraBytes() * extraBytesPerBlank;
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
