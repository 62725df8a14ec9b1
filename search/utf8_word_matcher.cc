#include "search/utf8_word_matcher.h"

#include "base/cp1251.h"
#include "base/cp1251_table.h"
#include "base/utf8.h"

Utf8WordMatcher::Utf8WordMatcher(std::string_view sourceWord) : letters_(sourceWord) {
  const std::string utf8 = cp1251::ToUtf8(sourceWord.substr(0, sourceWord.find('\0')));
  for (unsigned char byte : utf8) sourceBytes_[byte] = true;
}

bool Utf8WordMatcher::Matches(std::string_view word) const {
  if (word.size() > kMaxWordBytes) return false;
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
