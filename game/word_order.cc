/*
 * Builds a rank for each Windows-1251 byte once, on the first call, then compares two words rank
 * by rank over their common length, then by length, and last by raw bytes. Small letters share
 * their capital's rank, so case decides the order only in that last byte comparison, and only
 * identical words compare equal.
 */
#include "game/word_order.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/cp1251.h"

namespace {

/// The place of each capital in the order; a small letter takes its capital's.
std::array<std::uint16_t, 256> MakeRanks() {
  std::array<std::uint16_t, 256> ranks{};
  // Ranks start at 1 so that 0 marks a byte not yet placed.
  std::uint16_t next = 1;
  auto place = [&](unsigned char capital) { ranks[capital] = next++; };
  for (int c = 0xC0; c <= 0xC5; ++c) place(static_cast<unsigned char>(c));  // А-Е
  place(0xA8);                                                              // Ё
  for (int c = 0xC6; c <= 0xDF; ++c) place(static_cast<unsigned char>(c));  // Ж-Я
  // The other Cyrillic capitals, in the order of their code points.
  std::array<unsigned char, 16> others{};
  std::size_t count = 0;
  for (int b = 0x80; b < 0xC0; ++b) {
    const char32_t c = cp1251::kToUnicode[b];
    if (b != 0xA8 && ((c >= 0x400 && c <= 0x40F) || c == 0x490))
      others[count++] = static_cast<unsigned char>(b);
  }
  std::sort(others.begin(), others.begin() + count,
            [](unsigned char x, unsigned char y) { return cp1251::kToUnicode[x] < cp1251::kToUnicode[y]; });
  for (std::size_t i = 0; i < count; ++i) place(others[i]);
  for (int c = 'A'; c <= 'Z'; ++c) place(static_cast<unsigned char>(c));
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const unsigned char capital = cp1251::UpperByte(byte);
    // A byte whose capital got no rank is not a letter. It is ranked above every letter, at next
    // plus its byte, so non-letters follow all letters in byte order.
    if (ranks[capital] == 0) ranks[capital] = static_cast<std::uint16_t>(next + b);  // not a letter
    ranks[byte] = ranks[capital];
  }
  return ranks;
}

}  // namespace

int CompareAlphabetically(std::string_view a, std::string_view b) {
  static const std::array<std::uint16_t, 256> ranks = MakeRanks();
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = ranks[static_cast<unsigned char>(a[i])];
    const auto y = ranks[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  // Equal over the shorter length: the shorter word, a prefix of the other, sorts first.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int bytes = a.compare(b);
  return bytes < 0 ? -1 : bytes > 0 ? 1 : 0;
}
