// The byte classes a block kernel looks up: whitespace, and the letters that
// may occur in a composable word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "search/whitespace.h"

namespace scan {

/// A set of bytes in the forms the kernels look it up in: the letters, and
/// with blanks, apart from them, the extra bytes of which a word may hold
/// at most `extraBytes` (see LetterTablesFor).
struct LetterTables {
  /// The most extra bytes the kernels count in a word (two blanks in UTF-8);
  /// when the blanks may make up more bytes than that, every byte a
  /// matching word may hold counts as a letter instead.
  static constexpr std::size_t kMaxExtraBytes = 4;

  /// Per byte: bit kWhitespaceBit for whitespace, bit kLetterBit for a
  /// letter of the set, bit kExtraBit for an extra byte; at most one of them.
  std::array<std::uint8_t, 256> classes{};
  /// Row `low` has bit `high` set when byte 16*high+low is a letter, for the
  /// bytes below 0x80 (lowRows) and from 0x80 up (highRows, high - 8): the
  /// two 16-entry tables of a shuffle look-up. The same for the extra bytes.
  alignas(16) std::array<std::uint8_t, 16> lowRows{};
  alignas(16) std::array<std::uint8_t, 16> highRows{};
  alignas(16) std::array<std::uint8_t, 16> extraLowRows{};
  alignas(16) std::array<std::uint8_t, 16> extraHighRows{};
  /// How many extra bytes a word may hold: 0 to kMaxExtraBytes, 0 when no
  /// byte is extra.
  std::size_t extraBytes = 0;

  static constexpr int kWhitespaceBit = 0;
  static constexpr int kLetterBit = 1;
  static constexpr int kExtraBit = 2;
  static constexpr std::uint8_t kWhitespace = 1 << kWhitespaceBit;
  static constexpr std::uint8_t kLetter = 1 << kLetterBit;
  static constexpr std::uint8_t kExtra = 1 << kExtraBit;

  /// The bytes for which `isLetter(byte)` holds, and those for which only
  /// `isExtra(byte)` does, `extraBytes` of which a word may hold.
  /// Whitespace and the zero byte are left out whatever these say: no word
  /// holds whitespace, and the kernels pad a failed read with zero bytes
  /// that must not end a word.
  template <class LetterPredicate, class ExtraPredicate>
  static LetterTables For(LetterPredicate isLetter, ExtraPredicate isExtra, std::size_t extraBytes) {
    LetterTables tables;
    tables.extraBytes = extraBytes;
    for (int byte = 0; byte < 256; ++byte) {
      const auto b = static_cast<unsigned char>(byte);
      const auto rowBit = static_cast<std::uint8_t>(1u << ((b >> 4) & 7));
      if (IsWhitespace(b)) {
        tables.classes[b] = kWhitespace;
      } else if (b != 0 && isLetter(b)) {
        tables.classes[b] = kLetter;
        (b < 0x80 ? tables.lowRows : tables.highRows)[b & 0x0F] |= rowBit;
      } else if (b != 0 && extraBytes != 0 && isExtra(b)) {
        tables.classes[b] = kExtra;
        (b < 0x80 ? tables.extraLowRows : tables.extraHighRows)[b & 0x0F] |= rowBit;
      }
    }
    return tables;
  }

  bool IsLetter(unsigned char byte) const { return classes[byte] & kLetter; }
  bool IsExtra(unsigned char byte) const { return classes[byte] & kExtra; }
};

/// The tables of a matcher (kernels.h). Without blanks the letters are the
/// bytes InSource. With blanks, when a matching word may hold at most
/// kMaxExtraBytes bytes that are not InSourceLetter, the letters are the
/// InSourceLetter bytes and the rest of InSource are the extra bytes:
/// then nearly every word of capitals no longer reaches the word test.
template <class Matcher>
LetterTables LetterTablesFor(const Matcher& matcher) {
  const std::size_t extraBytes = matcher.MaxExtraBytes();
  if (extraBytes == 0 || extraBytes > LetterTables::kMaxExtraBytes) {
    return LetterTables::For([&](unsigned char byte) { return matcher.InSource(byte); },
                             [](unsigned char) { return false; }, 0);
  }
  return LetterTables::For([&](unsigned char byte) { return matcher.InSourceLetter(byte); },
                           [&](unsigned char byte) { return matcher.InSource(byte); }, extraBytes);
}

}  // namespace scan
