// Boards, racks and lexicons written as UTF-8 text in the tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"
#include "erudit/board.h"
#include "erudit/board_file.h"
#include "erudit/lexicon.h"
#include "erudit/rules.h"

namespace erudit_test {

/// The words in Windows-1251.
inline std::vector<std::string> Words(const std::vector<std::string>& utf8) {
  std::vector<std::string> words;
  for (const std::string& word : utf8) words.push_back(cp1251::FromUtf8(word));
  return words;
}

inline erudit::Lexicon LexiconOf(const std::vector<std::string>& utf8, bool yoAsYe = false) {
  return erudit::Lexicon::FromWords(Words(utf8), yoAsYe, erudit::kSize);
}

/// 15 empty rows but those given by their line (1-based), in the board
/// file's notation.
inline std::vector<std::string> Rows(const std::vector<std::pair<int, std::string>>& given) {
  std::vector<std::string> rows(erudit::kSize, std::string(erudit::kSize, '.'));
  for (const auto& [line, row] : given) rows[static_cast<std::size_t>(line - 1)] = row;
  return rows;
}

/// A board from some of its rows, in the board file's notation (UTF-8),
/// from the first row down; the rows not given are empty.
inline erudit::Board BoardOf(std::vector<std::string> rows) {
  rows.resize(erudit::kSize, std::string(erudit::kSize, '.'));
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  std::string error;
  const auto board = erudit::ParseBoard(text, error);
  EXPECT_TRUE(board.has_value()) << error;
  return board.value_or(erudit::Board{});
}

inline erudit::Rack RackOf(const std::string& utf8) {
  std::string error;
  const auto rack = erudit::ParseRack(cp1251::FromUtf8(utf8), error);
  EXPECT_TRUE(rack.has_value()) << error;
  return rack.value_or(erudit::Rack{});
}

}  // namespace erudit_test
