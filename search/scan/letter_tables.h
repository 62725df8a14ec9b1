// The byte classes a block kernel looks up: whitespace, and the letters that
// may occur in a composable word.
#pragma once

#include <array>
#include <cstdint>

namespace scan {

/// The six whitespace bytes that separate dictionary words.
constexpr bool IsWhitespace(unsigned char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

/// A set of bytes in the forms the kernels look it up in.
struct LetterTables {
  /// Per byte: bit kWhitespaceBit for whitespace, bit kLetterBit for a
  /// letter of the set; never both.
  std::array<std::uint8_t, 256> classes{};
  /// Row `low` has bit `high` set when byte 16*high+low is in the set, for
  /// the bytes below 0x80 (lowRows) and from 0x80 up (highRows, high - 8):
  /// the two 16-entry tables of a shuffle look-up.
  alignas(16) std::array<std::uint8_t, 16> lowRows{};
  alignas(16) std::array<std::uint8_t, 16> highRows{};

  static constexpr int kWhitespaceBit = 0;
  static constexpr int kLetterBit = 1;
  static constexpr std::uint8_t kWhitespace = 1 << kWhitespaceBit;
  static constexpr std::uint8_t kLetter = 1 << kLetterBit;

  /// The bytes for which `inSet(byte)` holds. Whitespace and the zero byte
  /// are left out whatever `inSet` says: no word holds whitespace, and the
  /// kernels pad a failed read with zero bytes that must not end a word.
  template <class Predicate>
  static LetterTables For(Predicate inSet) {
    LetterTables tables;
    for (int byte = 0; byte < 256; ++byte) {
      const auto b = static_cast<unsigned char>(byte);
      if (IsWhitespace(b)) {
        tables.classes[b] = kWhitespace;
      } else if (b != 0 && inSet(b)) {
        tables.classes[b] = kLetter;
        auto& rows = b < 0x80 ? tables.lowRows : tables.highRows;
        rows[b & 0x0F] |= static_cast<std::uint8_t>(1u << ((b >> 4) & 7));
      }
    }
    return tables;
  }

  bool IsLetter(unsigned char byte) const { return classes[byte] & kLetter; }
};

}  // namespace scan
