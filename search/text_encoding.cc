#include "search/text_encoding.h"

#include <cstdint>
#include <cstring>

#include "base/utf8.h"

namespace {

/// Whether `tail` is the start of a multi-byte sequence that goes on past it.
bool IsCutSequence(std::string_view tail) {
  const auto lead = static_cast<unsigned char>(tail[0]);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                                                            : 0;
  if (length == 0 || tail.size() >= length) return false;
  for (std::size_t i = 1; i < tail.size(); ++i) {
    if ((static_cast<unsigned char>(tail[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace

TextEncoding DetectEncoding(std::string_view start, bool wholeData) {
  if (start.starts_with(kUtf8ByteOrderMark)) return TextEncoding::Utf8;
  return DetectEncodingOfPiece(start, wholeData);
}

TextEncoding DetectEncodingOfPiece(std::string_view start, bool wholeData) {
  bool multiByte = false;
  utf8::Decoder decoder(start);
  while (true) {
    const std::size_t at = decoder.position();
    const auto c = decoder.Next();
    if (!c) break;
    if (*c == utf8::kInvalid) {
      // A sequence cut short by the end of the sample may be whole in the file.
      if (!wholeData && IsCutSequence(start.substr(at))) break;
      return TextEncoding::Cp1251;
    }
    multiByte |= *c >= 0x80;
  }
  return multiByte ? TextEncoding::Utf8 : TextEncoding::Cp1251;
}

std::size_t FirstNonAscii(std::string_view text) {
  // Eight bytes at a time: while the encoding is unknown every byte read is
  // looked at here.
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t i = 0;
  for (; i + 32 <= text.size(); i += 32) {
    std::uint64_t words[4];
    std::memcpy(words, text.data() + i, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) break;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return i;
  }
  return text.size();
}
