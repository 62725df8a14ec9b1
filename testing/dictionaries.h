// The dictionaries that scripts/make-dictionary.sh makes, as the tests find
// them: in the folder named by SOSTAV_DICTIONARY_DIR, which CTest sets for
// the tests that take the fixture `dictionaries` (tests/CMakeLists.txt).
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_dictionaries {

/// The path of `name` (Word.txt, Word-all.txt or Word-forms.txt); empty when
/// SOSTAV_DICTIONARY_DIR is not set.
inline std::string Path(const std::string& name) {
  const char* dir = std::getenv("SOSTAV_DICTIONARY_DIR");
  return dir != nullptr && *dir != '\0' ? std::string(dir) + "/" + name : std::string();
}

/// The bytes of `name`; empty when it cannot be read.
inline std::string Read(const std::string& name) {
  const std::string path = Path(name);
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

}  // namespace testing_dictionaries
