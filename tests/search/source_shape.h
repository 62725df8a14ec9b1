// The shape of the random source words that the matcher tests draw: the
// alphabet they are drawn from and how long they and the words grow.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

struct SourceShape {
  const char* name;
  std::string letters;  // the alphabet of source and words
  std::size_t sourceLength;
  std::size_t maxWordLength;
};

inline void PrintTo(const SourceShape& shape, std::ostream* out) { *out << shape.name; }
