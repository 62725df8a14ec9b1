#include "search/text_encoding.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/utf8.h"

namespace {

/// Whether `tail` is the start of a multi-byte sequence that goes on past it.
bool IsCutSequence(std::string_view tail) {
  const auto length = static_cast<std::size_t>(utf8::SequenceLength(static_cast<unsigned char>(tail[0])));
  if (length <= 1 || tail.size() >= length) return false;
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
  // While the encoding is unknown every byte read is looked at here: 64
  // bytes a step, the top bits of four 16-byte loads at once.
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 64 <= text.size(); i += 64) {
    const auto* p = reinterpret_cast<const __m128i*>(text.data() + i);
    const __m128i any = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                                     _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3)));
    if (_mm_movemask_epi8(any) != 0) break;
  }
#endif
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return i;
  }
  return text.size();
}
