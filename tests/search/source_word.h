// The word the search tests compose from, in Windows-1251 as typed.
#pragma once

#include <string>

#include "base/cp1251.h"

inline const std::string kSource = cp1251::FromUtf8("ПЕРПЕНДИКУЛЯРНОСТЬ");
