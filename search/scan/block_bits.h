// The bit tricks of the block scan, on 64-bit masks with one bit per byte of
// a 64-byte block (bit i is byte i).
//
// Everything here is forced inline: the kernels that use these are built for
// different instruction sets, and no out-of-line copy may be shared by them.
#pragma once

#include <cstdint>

namespace scan::bits {

#define SOSTAV_BITS_INLINE [[gnu::always_inline]] inline

/// For each byte, whether the byte before it is a word byte; bit 0 takes the
/// last byte of the previous block (`lastWasWord`, 0 or 1).
SOSTAV_BITS_INLINE std::uint64_t PreviousIsWord(std::uint64_t wordBytes, std::uint64_t lastWasWord) {
  return (wordBytes << 1) | lastWasWord;
}

/// The first byte of each word: a word byte after whitespace.
SOSTAV_BITS_INLINE std::uint64_t WordStarts(std::uint64_t wordBytes, std::uint64_t previousIsWord) {
  return wordBytes & ~previousIsWord;
}

/// The whitespace byte just past each word: its offset is the word's end.
SOSTAV_BITS_INLINE std::uint64_t WordTerminators(std::uint64_t whitespace, std::uint64_t previousIsWord) {
  return whitespace & previousIsWord;
}

/// a + b + carryIn over 64 bits, with the carry out (0 or 1).
struct SumWithCarry {
  std::uint64_t sum;
  std::uint64_t carry;
};
SOSTAV_BITS_INLINE SumWithCarry AddWithCarry(std::uint64_t a, std::uint64_t b, std::uint64_t carryIn) {
#if defined(__SIZEOF_INT128__)
  // Compiles to an add and an add-with-carry.
  const unsigned __int128 total = static_cast<unsigned __int128>(a) + b + carryIn;
  return {static_cast<std::uint64_t>(total), static_cast<std::uint64_t>(total >> 64)};
#else
  const std::uint64_t partial = a + b;
  const std::uint64_t sum = partial + carryIn;
  return {sum, static_cast<std::uint64_t>((partial < a) | (sum < partial))};
#endif
}

/// The letter runs: adding each word's start bit to the
/// in-set bits starts a carry at the word's first byte that runs on while the
/// bytes are in the set. A byte outside the set stops it: that byte's bit of
/// the sum is set, the word's first byte outside the set. Whitespace is never
/// in the set, so the carry runs out of a word, onto its terminator, only
/// when every byte of the word is in the set. Elsewhere the sum keeps the
/// in-set bits, and the start bits of words whose first byte is outside the
/// set (which are that first byte outside). The carry out of bit 63 goes into
/// the next block (`runCarry`, 0 or 1): the word reaching the block's end is
/// all in the set so far.
SOSTAV_BITS_INLINE std::uint64_t LetterRuns(std::uint64_t inSet, std::uint64_t starts,
                                            std::uint64_t& runCarry) {
  const SumWithCarry added = AddWithCarry(inSet, starts, runCarry);
  runCarry = added.carry;
  return added.sum;
}

/// The next letter runs, for words with one more extra byte: `previousRuns`
/// is the previous runs' sum, whose bits on extra bytes are exactly where
/// their carries stopped at one (the sum's other bits off the set are
/// terminators and other bytes). The carry starts again at each such byte
/// (counted as in the set and as a start: no carry of these runs reaches it,
/// since they carry a word only from that byte on, or, carried in, past it
/// in an earlier block) and runs on through the letters: onto the
/// terminator of a word with one extra byte more than the previous runs'
/// words, or to a stop at its next byte outside the letters.
/// `runCarry` as for LetterRuns, for the words with that many extra bytes.
SOSTAV_BITS_INLINE std::uint64_t RunsPastExtra(std::uint64_t letters, std::uint64_t extra,
                                               std::uint64_t previousRuns, std::uint64_t& runCarry) {
  const std::uint64_t restarts = previousRuns & extra;
  return LetterRuns(letters | restarts, restarts, runCarry);
}

/// Index of the highest set bit; `mask` must not be 0.
SOSTAV_BITS_INLINE int HighestBit(std::uint64_t mask) { return 63 - __builtin_clzll(mask); }

/// Index of the lowest set bit; `mask` must not be 0.
SOSTAV_BITS_INLINE int LowestBit(std::uint64_t mask) { return __builtin_ctzll(mask); }

/// The bits below bit `index` (0 to 63).
SOSTAV_BITS_INLINE std::uint64_t BitsBelow(int index) { return (std::uint64_t{1} << index) - 1; }

SOSTAV_BITS_INLINE int PopCount(std::uint64_t mask) { return __builtin_popcountll(mask); }

/// Index of the `n`-th set bit counted from the lowest (n from 1); the mask
/// must have at least n bits set. Clearing the lowest set bit n - 1 times
/// leaves the n-th lowest: the progress word's terminator in its block.
SOSTAV_BITS_INLINE int NthSetBit(std::uint64_t mask, unsigned n) {
  for (; n > 1; --n) mask &= mask - 1;
  return LowestBit(mask);
}

#undef SOSTAV_BITS_INLINE

}  // namespace scan::bits
