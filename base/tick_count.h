// The millisecond counter: only differences of two readings mean anything.
#pragma once

#include <cstdint>

/// Milliseconds since an arbitrary origin, from a monotonic clock, so that a
/// change of the wall clock never makes an elapsed time negative.
std::int64_t TickCountMs();
