// The first guess. It is the same in every game of a list, and the
// strategy takes longest over it (every way of playing the whole list is
// costed for each guess tried), so the one for the default list is worked
// out once and kept here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "guess/strategy.h"

namespace guess {

/// What tells one list of words from another: the guesses, in order, and
/// the number of answers among them (the first ones).
std::uint64_t Fingerprint(const std::vector<std::string>& guesses, std::size_t answers);

/// The first guess kept for a list and mode, if any.
std::optional<std::string> KeptOpening(const std::vector<std::string>& guesses, std::size_t answers,
                                       bool hard);

/// The guess kept for the strategy's list and mode, when there is one;
/// otherwise worked out by the strategy.
int Opening(Strategy& strategy);

}  // namespace guess
