// The faults of a position of Балда as the window words them, in Russian.
#pragma once

#include <string>

#include "balda/position_check.h"

/// The box's text for `error` (Windows-1251).
std::string PositionErrorRussian(const balda::PositionError& error);
