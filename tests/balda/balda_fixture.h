// Fields written as text, and a dictionary in memory for the engine.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "balda/candidates.h"
#include "balda/field.h"
#include "balda/move_search.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "testing/memory_reader.h"

namespace balda_test {

/// A field from its rows in Windows-1251, '.' for an empty cell.
inline balda::Field MakeField(const std::vector<std::string>& rows) {
  // The field is taken as square: the row count also bounds the column loop, so each row string
  // must hold at least that many characters, and any beyond are ignored.
  balda::Field field = balda::Field::Empty(static_cast<int>(rows.size()));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows.size(); ++column) {
      const char c = rows[row][column];
      // Cells lie row by row, so on five rows, row 2 column 1 is cell 11; any character but '.' is
      // copied as the byte it is.
      if (c != '.') field.cells[row * rows.size() + column] = c;
    }
  }
  return field;
}

/// The engine's moves through the dictionary scan, over words in memory.
inline std::vector<balda::Move> EngineMoves(const balda::Field& field, const std::vector<std::string>& played,
                                            const balda::Rules& rules,
                                            const std::vector<std::string>& words) {
  std::string text;
  // Each word ends in CRLF, as in a dictionary file of lines; the scan reads Windows-1251, so the
  // words must already be in it.
  for (const auto& word : words) text += word + "\r\n";
  DictionaryScan scan;
  // EXPECT, not ASSERT, because the function returns a value: a failed open or an unfinished scan
  // marks the test failed, and the moves found so far still come back.
  EXPECT_TRUE(scan.Open(std::make_unique<MemoryReader>(text), TextEncoding::Cp1251));
  balda::MoveList list = balda::FindMoves(scan, field, played, rules);
  EXPECT_TRUE(list.scan.Complete());
  return list.moves;
}

/// Why `move` is not a legal chain on `field`, or "" when it is.
inline std::string ChainFault(const balda::Field& field, const balda::Move& move, const balda::Rules& rules) {
  // Checks run in order and the first fault is the message, so a filled new cell is reported
  // before any fault of the chain.
  if (field.Filled(move.cell)) return "the new cell is filled";
  if (move.chain.size() != move.word.size()) return "the chain's length differs from the word's";
  std::vector<bool> used(static_cast<std::size_t>(field.CellCount()));
  bool throughNew = false;
  for (std::size_t i = 0; i < move.chain.size(); ++i) {
    const int cell = move.chain[i];
    // A cell off the field is reported as "a cell twice" too, before `used` is indexed with it.
    if (cell < 0 || cell >= field.CellCount() || used[static_cast<std::size_t>(cell)]) return "a cell twice";
    used[static_cast<std::size_t>(cell)] = true;
    // The new cell gives the move's letter; other cells give the field's letter, with Ё folded to
    // Е under yoAsYe so that it matches the word's folded spelling.
    const char letter =
        cell == move.cell
            ? move.letter
            : balda::FoldYo(std::string(1, field.cells[static_cast<std::size_t>(cell)]), rules.yoAsYe)[0];
    throughNew = throughNew || cell == move.cell;
    if (letter != move.word[i]) return "the chain spells another word";
    if (i > 0) {
      const int from = move.chain[i - 1];
      // On five rows, cells 6 and 12 give dr 1 and dc 1: a diagonal step, refused unless
      // rules.diagonal allows it.
      const int dr = std::abs(from / field.size - cell / field.size);
      const int dc = std::abs(from % field.size - cell % field.size);
      if (dr > 1 || dc > 1 || (!rules.diagonal && dr + dc != 1))
        return "a step to a cell that does not touch";
    }
  }
  // A chain over old cells alone spells a word already on the field and is no move.
  if (!throughNew) return "the chain misses the new cell";
  return "";
}

}  // namespace balda_test
