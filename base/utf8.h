// A small UTF-8 encoder and decoder, usable at compile time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace utf8 {

/// What Decoder::Next yields for a byte that starts no valid sequence.
inline constexpr char32_t kInvalid = 0xFFFFFFFF;

/// The length of the sequence that `lead` begins: 1 for ASCII, 2 to 4 for
/// a lead byte, 0 for a byte that begins none (a continuation byte, or one
/// that only an overlong form or a value past U+10FFFF would begin).
constexpr int SequenceLength(unsigned char lead) {
  return lead < 0x80                    ? 1
         : lead >= 0xC2 && lead <= 0xDF ? 2
         : lead >= 0xE0 && lead <= 0xEF ? 3
         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                        : 0;
}

/// Walks UTF-8 text one code point at a time. Overlong forms, surrogates and
/// values above U+10FFFF are invalid; an invalid byte is skipped on its own.
class Decoder {
 public:
  constexpr explicit Decoder(std::string_view text) : text_(text) {}

  /// The next code point, kInvalid for a bad byte, nothing at the end.
  constexpr std::optional<char32_t> Next() {
    if (pos_ >= text_.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text_[pos_]);
    if (lead < 0x80) {
      ++pos_;
      return lead;
    }
    const int length = SequenceLength(lead);
    char32_t value = 0;
    char32_t minimum = 0;
    if (length == 2) {
      value = lead & 0x1F, minimum = 0x80;
    } else if (length == 3) {
      value = lead & 0x0F, minimum = 0x800;
    } else if (length == 4) {
      value = lead & 0x07, minimum = 0x10000;
    } else {
      ++pos_;
      return kInvalid;
    }
    if (text_.size() - pos_ < static_cast<std::size_t>(length)) {
      ++pos_;
      return kInvalid;
    }
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text_[pos_ + i]);
      if ((next & 0xC0) != 0x80) {
        ++pos_;
        return kInvalid;
      }
      value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      ++pos_;
      return kInvalid;
    }
    pos_ += length;
    return value;
  }

  constexpr std::size_t position() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

/// Writes the UTF-8 form of `c` (one to four bytes) at `out`; returns its length.
constexpr std::size_t Encode(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

/// Appends the UTF-8 form of `c` to `out`.
inline void Append(std::string& out, char32_t c) {
  char bytes[4];
  out.append(bytes, Encode(c, bytes));
}

}  // namespace utf8
