// Where a benchmark finds the project's files (Word.txt, bench/data/...): in
// the folder SOSTAV_SOURCE_DIR names, else in the current one, as when it
// runs from the project's root (scripts/bench.sh sets the variable). No
// checkout's path is compiled in, so that one build serves every checkout.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

inline std::string SourceTreePath(const std::string& relative) {
  const char* root = std::getenv("SOSTAV_SOURCE_DIR");
  return root != nullptr && *root != '\0' ? std::string(root) + "/" + relative : relative;
}

/// The bytes of a file; throws when it cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
