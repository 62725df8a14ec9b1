// Where a benchmark finds the project's files (Word.txt, bench/data/...): in
// the folder SOSTAV_SOURCE_DIR names, else in the current one, as when it
// runs from the project's root (scripts/bench.sh sets the variable). No
// checkout's path is compiled in, so that one build serves every checkout.
#pragma once

#include <cstdlib>
#include <string>

inline std::string SourceTreePath(const std::string& relative) {
  const char* root = std::getenv("SOSTAV_SOURCE_DIR");
  return root != nullptr && *root != '\0' ? std::string(root) + "/" + relative : relative;
}
