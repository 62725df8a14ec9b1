/*
 * Looks up a stored first guess by a hash of the guess list and the answer count, and otherwise
 * falls back to the strategy's full search. Opening turns the kept word into its index among the
 * table's guesses. It also searches when the kept word is not among them.
 */
#include "guess/opening.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "base/cp1251_literal.h"

namespace guess {

namespace {

struct Kept {
  std::uint64_t fingerprint;
  bool hard;
  std::string_view guess;
};

// The five-letter nouns of Word.txt, as bench/guess/guess_stats --opening
// works them out and prints the fingerprint: КАТЕР with 25 guesses tried
// first (`--opening --beam=25,5,2`, see docs/measurements.md), ЛАРЕК for
// hard mode with the default tuning.
constexpr Kept kKept[] = {
    {727130561609326591u, false, "КАТЕР"_cp1251},
    {727130561609326591u, true, "ЛАРЕК"_cp1251},
};

}  // namespace

std::uint64_t Fingerprint(const std::vector<std::string>& guesses, std::size_t answers) {
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a
  const auto mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211u;
  };
  for (const auto& word : guesses) {
    for (const char letter : word) mix(static_cast<unsigned char>(letter));
    // A separator after each word, so that moving a word boundary changes the hash.
    mix('\n');
  }
  // The answer count is mixed in low byte first, for as many bytes as it needs; a count of zero
  // adds nothing.
  for (std::size_t count = answers; count != 0; count >>= 8) mix(count & 0xFF);
  return hash;
}

std::optional<std::string> KeptOpening(const std::vector<std::string>& guesses, std::size_t answers,
                                       bool hard) {
  const std::uint64_t fingerprint = Fingerprint(guesses, answers);
  for (const Kept& kept : kKept) {
    // A match needs both the same list and the same mode.
    if (kept.fingerprint == fingerprint && kept.hard == hard) return std::string(kept.guess);
  }
  return std::nullopt;
}

int Opening(Strategy& strategy) {
  const MarksTable& table = strategy.table();
  const auto& guesses = table.guesses();
  if (const auto kept = KeptOpening(guesses, table.answers().size(), strategy.hard())) {
    const auto found = std::find(guesses.begin(), guesses.end(), *kept);
    if (found != guesses.end()) return static_cast<int>(found - guesses.begin());
  }
  WordIndices everyone(table.answers().size());
  std::iota(everyone.begin(), everyone.end(), 0);
  // No guesses made yet: the full search over every answer, with every guess allowed.
  return strategy.Next(everyone, strategy.AllGuesses(), 0).guess;
}

}  // namespace guess
