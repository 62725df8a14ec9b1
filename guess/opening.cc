#include "guess/opening.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "base/cp1251_literal.h"

namespace guess {

namespace {

struct KeptOpening {
  std::uint64_t fingerprint;
  bool hard;
  std::string_view guess;
};

// Worked out by Opening() itself (bench/guess/ prints the fingerprint of
// the default list), with the default tuning.
constexpr KeptOpening kKept[] = {
    {0, false, "КАРТА"_cp1251},
};

}  // namespace

std::uint64_t Fingerprint(const MarksTable& table) {
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a
  const auto mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211u;
  };
  for (const auto& word : table.guesses()) {
    for (const char letter : word) mix(static_cast<unsigned char>(letter));
    mix('\n');
  }
  for (std::size_t count = table.answers().size(); count != 0; count >>= 8) mix(count & 0xFF);
  return hash;
}

int Opening(Strategy& strategy) {
  const MarksTable& table = strategy.table();
  const std::uint64_t fingerprint = Fingerprint(table);
  for (const KeptOpening& kept : kKept) {
    if (kept.fingerprint != fingerprint || kept.hard != strategy.hard()) continue;
    const auto found = std::find(table.guesses().begin(), table.guesses().end(), kept.guess);
    if (found != table.guesses().end()) return static_cast<int>(found - table.guesses().begin());
  }
  WordIndices everyone(table.answers().size());
  std::iota(everyone.begin(), everyone.end(), 0);
  return strategy.Next(everyone, strategy.AllGuesses(), 0).guess;
}

}  // namespace guess
