// SOSTAV_MAP_WINDOW: the size of the windows a regular file is mapped in,
// as the programs take it from their environment and hand it to the scan
// (ScanOptions::mapWindowSize, DictionaryScan::MapWindows): only a sane size.
#pragma once

#include <cstddef>
#include <string>

namespace scan {

/// The largest window: larger ones save nothing and hold the memory.
inline constexpr std::size_t kMaxMapWindow = std::size_t{1} << 30;

struct MapWindowSetting {
  std::size_t size = 0;  ///< 0: files are read
  std::string problem;   ///< why the value was not taken; empty when it was
};

/// `value` as a window size: decimal digits, 0 (read files) or from 64 to
/// kMaxMapWindow; unset or empty is 0. Anything else is a problem and 0.
MapWindowSetting ParseMapWindowSetting(const char* value);

}  // namespace scan
