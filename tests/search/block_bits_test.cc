// The bit tricks of the block scan, on blocks written out as text: one
// character a byte, '.' for whitespace, capitals for letters of the set,
// '#' for extra bytes, small letters for other word bytes.
#include "search/scan/block_bits.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace scan::bits;

std::uint64_t Mask(const std::string& block, bool (*test)(char)) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (test(block[i])) mask |= std::uint64_t{1} << i;
  }
  return mask;
}

std::uint64_t Whitespace(const std::string& block) {
  // Bytes past the text are whitespace too.
  return Mask(block, [](char c) { return c == '.'; }) |
         ~Mask(std::string(block.size(), 'x'), [](char) { return true; });
}
std::uint64_t Letters(const std::string& block) {
  return Mask(block, [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
}
std::uint64_t Extra(const std::string& block) {
  return Mask(block, [](char c) { return c == '#'; });
}
std::uint64_t Marks(const std::string& marks) {
  return Mask(marks, [](char c) { return c == '^'; });
}

/// `count` bytes of `fill`, then `tail`. Made in place: GCC 12 warns
/// (-Warray-bounds, a false positive) on the move operator+ inlines.
std::string FilledThen(std::size_t count, char fill, std::string_view tail) {
  std::string text(count, fill);
  text.append(tail);
  return text;
}

struct Case {
  const char* name;
  std::string block;
  std::uint64_t lastWasWord;  // carried from the block before
  std::uint64_t letterRun;
  std::string starts;       // '^' under each word start
  std::string terminators;  // '^' under the whitespace that ends a word
  std::string inSetEnds;    // '^' under the terminators of all-letter words
  std::uint64_t runAfter;   // the letter run carried out
};

TEST(BlockBits, FindWordsAndTheWordsMadeOfLetters) {
  const Case cases[] = {
      {"words inside the block", "AB..cD.EF.g", 0, 0, "^...^..^..^", "..^...^..^.^", "..^......^.", 0},
      {"a word from the block before", "BC.x.", 1, 1, "...^.", "..^.^", "..^", 0},
      {"a word from before, not all letters", "BC.x.", 1, 0, "...^.", "..^.^", "", 0},
      {"whitespace right at the start ends the word before", ".AB.", 1, 1, ".^..", "^..^", "^..^", 0},
      {"no word at all", "....", 0, 0, "", "", "", 0},
  };
  for (const Case& c : cases) {
    const std::uint64_t whitespace = Whitespace(c.block);
    const std::uint64_t previous = PreviousIsWord(~whitespace, c.lastWasWord);
    const std::uint64_t starts = WordStarts(~whitespace, previous);
    EXPECT_EQ(starts, Marks(c.starts)) << c.name;
    EXPECT_EQ(WordTerminators(whitespace, previous), Marks(c.terminators)) << c.name;
    std::uint64_t run = c.letterRun;
    EXPECT_EQ(LetterRuns(Letters(c.block), starts, run) & whitespace, Marks(c.inSetEnds)) << c.name;
    EXPECT_EQ(run, c.runAfter) << c.name;
  }
}

TEST(BlockBits, TheLetterRunCarriesIntoTheNextBlock) {
  // A word of letters filling the block's last bytes.
  const std::string block = FilledThen(60, '.', "ABCD");
  const std::uint64_t whitespace = Whitespace(block);
  const std::uint64_t starts = WordStarts(~whitespace, PreviousIsWord(~whitespace, 0));
  std::uint64_t run = 0;
  EXPECT_EQ(LetterRuns(Letters(block), starts, run) & whitespace, 0u);
  EXPECT_EQ(run, 1u);

  // The same with a byte outside the set: nothing carried.
  const std::string other = FilledThen(60, '.', "ABcD");
  run = 0;
  LetterRuns(Letters(other), WordStarts(~Whitespace(other), PreviousIsWord(~Whitespace(other), 0)), run);
  EXPECT_EQ(run, 0u);
}

TEST(BlockBits, EachChainEndsTheWordsWithOneExtraByteMore) {
  using Runs = std::array<std::uint64_t, 3>;
  struct ChainCase {
    const char* name;
    std::string block;
    std::uint64_t lastWasWord;
    Runs runsIn;          // the word from the block before: in chain k when runsIn[k] is 1
    std::string ends[3];  // '^' under the terminators of each chain's words
    Runs runsOut;
  };
  const ChainCase cases[] = {
      {"words with 0 to 3 extra bytes, and one with another byte",
       "AB.#A.A#B#.##A#.#x.",
       0,
       {0, 0, 0},
       {"..^", ".....^", "..........^"},
       {0, 0, 0}},
      {"a word of one extra byte from before takes another",
       "A#.B",
       1,
       {0, 1, 0},
       {"....^", "", "..^"},
       {0, 0, 0}},
      {"an extra byte at the block's first byte", "#A.", 1, {1, 0, 0}, {"", "..^", ""}, {0, 0, 0}},
      {"a word from before with another byte stays out", "#A.", 1, {0, 0, 0}, {"", "", ""}, {0, 0, 0}},
      {"one extra byte carried out", FilledThen(60, '.', "#AAA"), 0, {0, 0, 0}, {"", "", ""}, {0, 1, 0}},
      {"two extra bytes carried out", FilledThen(60, '.', "A#A#"), 0, {0, 0, 0}, {"", "", ""}, {0, 0, 1}},
      {"three extra bytes carry nothing", FilledThen(60, '.', "###A"), 0, {0, 0, 0}, {"", "", ""}, {0, 0, 0}},
      {"an extra byte at the block's last byte",
       FilledThen(63, 'A', "#"),
       0,
       {0, 0, 0},
       {"", "", ""},
       {0, 1, 0}},
  };
  for (const ChainCase& c : cases) {
    const std::uint64_t whitespace = Whitespace(c.block);
    const std::uint64_t starts = WordStarts(~whitespace, PreviousIsWord(~whitespace, c.lastWasWord));
    Runs runs = c.runsIn;
    std::uint64_t sum = LetterRuns(Letters(c.block), starts, runs[0]);
    EXPECT_EQ(sum & whitespace, Marks(c.ends[0])) << c.name;
    for (std::size_t k = 1; k < 3; ++k) {
      sum = RunsPastExtra(Letters(c.block), Extra(c.block), sum, runs[k]);
      EXPECT_EQ(sum & whitespace, Marks(c.ends[k])) << c.name << ", chain " << k;
    }
    EXPECT_EQ(runs, c.runsOut) << c.name;
  }
}

TEST(BlockBits, AddWithCarryWrapsAround) {
  const SumWithCarry plain = AddWithCarry(2, 3, 1);
  EXPECT_EQ(plain.sum, 6u);
  EXPECT_EQ(plain.carry, 0u);
  const SumWithCarry wrapped = AddWithCarry(~std::uint64_t{0}, 0, 1);
  EXPECT_EQ(wrapped.sum, 0u);
  EXPECT_EQ(wrapped.carry, 1u);
  const SumWithCarry both = AddWithCarry(~std::uint64_t{0}, 1, 1);
  EXPECT_EQ(both.sum, 1u);
  EXPECT_EQ(both.carry, 1u);
}

}  // namespace

TEST(BlockBits, NthSetBitCountsFromTheLowest) {
  struct Case {
    std::string marks;  // '^' for each set bit
    unsigned n;
    int index;
  };
  const Case cases[] = {
      {"^", 1, 0},
      {"..^..^...^", 1, 2},
      {"..^..^...^", 2, 5},
      {"..^..^...^", 3, 9},
      {FilledThen(63, '.', "^"), 1, 63},
      {std::string(64, '^'), 64, 63},
  };
  for (const Case& c : cases) EXPECT_EQ(NthSetBit(Marks(c.marks), c.n), c.index) << c.marks << " n=" << c.n;
}
