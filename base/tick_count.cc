/*
 * Reads steady_clock, whose epoch is unspecified, truncated to whole milliseconds.
 */
#include "base/tick_count.h"

#include <chrono>

std::int64_t TickCountMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
