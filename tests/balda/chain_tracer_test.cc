// The chain trace prunes only walks that cannot succeed, and so ends on
// fields where every self-avoiding walk would be a way to try.
#include "balda/chain_tracer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "balda/move_search.h"
#include "balda_fixture.h"
#include "base/cp1251.h"
#include "reference_moves.h"
#include "testing/balda_hostile_fields.h"

namespace {

// Pruning from the first step and never pruning must agree on every word,
// new cell and place of the new letter; a found chain must spell the word.
TEST(ChainTracer, PruningFindsExactlyWhatThePlainTraceFinds) {
  std::mt19937 random(20261217);
  const std::string letters = cp1251::FromUtf8("АБВ");
  int found = 0, traces = 0;
  for (int round = 0; round < 300; ++round) {
    const int size = 4 + static_cast<int>(random() % 3);
    balda::Field field = balda::Field::Empty(size);
    for (char& cell : field.cells) {
      // Mostly А, so that long words of А branch widely.
      const unsigned pick = random() % 10;
      cell = pick < 6 ? letters[0] : pick < 8 ? letters[1 + random() % 2] : balda::kEmpty;
    }
    const bool diagonal = random() % 2 == 0;
    balda::ChainTracer pruning(field, diagonal, 0);
    balda::ChainTracer plain(field, diagonal, SIZE_MAX);
    for (int w = 0; w < 4; ++w) {
      std::string word;
      for (std::size_t length = 3 + random() % 10; word.size() < length;)
        word += letters[random() % 10 < 7 ? 0 : 1 + random() % 2];
      for (int cell = 0; cell < field.CellCount(); ++cell) {
        if (field.Filled(cell)) continue;
        for (std::size_t at = 0; at < word.size(); ++at) {
          const bool expected = plain.Trace(word, at, cell);
          ASSERT_EQ(pruning.Trace(word, at, cell), expected)
              << cp1251::ToUtf8(word) << " at " << at << " in cell " << cell << ", round " << round;
          ++traces;
          if (!expected) continue;
          ++found;
          const balda::Move move{word, cell, word[at], pruning.chain()};
          EXPECT_EQ(balda_test::ChainFault(field, move, {.diagonal = diagonal}), "") << cp1251::ToUtf8(word);
        }
      }
    }
  }
  // Both outcomes are common, so both ways through the pruning are tried.
  EXPECT_GT(found, traces / 10);
  EXPECT_LT(found, traces * 9 / 10);
}

// A region of А cut off by the start word and a word of А as long as the
// region or one longer: the one move, or none, at every size, exactly as
// the reference finds where it can finish.
TEST(ChainTracer, ARegionOfOneLetterEndsAtEverySize) {
  for (int size = balda::kMinSize; size <= balda::kMaxSize; ++size) {
    for (const bool diagonal : {false, true}) {
      for (const int extra : {0, 1}) {
        const auto hostile = balda_testing::RegionOfOneLetter(size, extra);
        const balda::Rules rules{.diagonal = diagonal};
        const std::vector<balda::Move> moves = balda::MovesAmong(hostile.field, {}, rules, {hostile.word});
        const std::string context = std::to_string(size) + " rows, " + (diagonal ? "diagonal, " : "") +
                                    std::to_string(extra) + " extra";
        ASSERT_EQ(moves.size(), extra == 0 ? 1u : 0u) << context;
        if (!moves.empty()) {
          EXPECT_EQ(moves[0].cell, 0) << context;
          EXPECT_EQ(balda_test::ChainFault(hostile.field, moves[0], rules), "") << context;
        }
        if (size <= 5) {
          std::set<balda_test::MoveKey> got;
          for (const auto& move : moves) got.emplace(move.word, move.cell, move.letter);
          EXPECT_EQ(got, balda_test::ReferenceMoves(hostile.field, {}, rules, {hostile.word})) << context;
        }
      }
    }
  }
}

}  // namespace
