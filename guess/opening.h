// The first guess. It is the same in every game of a list, and the
// strategy takes longest over it (every way of playing the whole list is
// costed for each guess tried), so the one for the default list is worked
// out once and kept here.
#pragma once

#include <cstdint>

#include "guess/strategy.h"

namespace guess {

/// What tells one list of words from another: the guesses, in order, and
/// the number of answers among them.
std::uint64_t Fingerprint(const MarksTable& table);

/// The guess kept for the strategy's list and mode, when there is one;
/// otherwise worked out by the strategy.
int Opening(Strategy& strategy);

}  // namespace guess
