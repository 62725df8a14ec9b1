/*
 * Walks the text with the UTF-8 decoder, copying the bytes of each printable character and
 * escaping the rest.
 */
#include "base/excerpt.h"

#include <cstdio>

#include "base/utf8.h"

std::string QuotedExcerpt(std::string_view text, std::size_t maxCharacters) {
  std::string quoted = "'";
  utf8::Decoder decoder(text);
  std::size_t characters = 0;
  for (std::size_t at = 0;; at = decoder.position()) {
    const auto c = decoder.Next();
    if (!c) break;
    // Runs only once another character exists, so with 40 a text of exactly 40 characters gets no
    // "...".
    if (characters++ == maxCharacters) {
      quoted += "...";
      break;
    }
    if (*c == utf8::kInvalid || *c < 0x20 || (*c >= 0x7F && *c < 0xA0) || *c == '\'' || *c == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[at]));
      quoted += escaped;
    } else {
      quoted += text.substr(at, decoder.position() - at);
    }
  }
  return quoted + "'";
}
