// SOSTAV_MAP_WINDOW as the window takes it: read once; a value that is no
// sane size is said on standard error at start (main.cc), and files are read.
#pragma once

#include <cstdlib>

#include "search/scan/map_window_setting.h"

inline const scan::MapWindowSetting& MapWindowOfEnvironment() {
  static const scan::MapWindowSetting setting = scan::ParseMapWindowSetting(std::getenv("SOSTAV_MAP_WINDOW"));
  return setting;
}
