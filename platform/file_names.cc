// The names of the files the program opens: the files chosen in a dialog
// whose names the code page cannot spell, by the name the program was given.
#include <map>

#include "platform/native.h"
#include "platform/sysutils.h"

namespace {

std::map<std::string, std::string, std::less<>>& ChosenFiles() {
  static std::map<std::string, std::string, std::less<>> files;
  return files;
}

}  // namespace

std::string SystemFileName(std::string_view fileName) {
  const auto& chosen = ChosenFiles();
  if (const auto found = chosen.find(fileName); found != chosen.end()) return found->second;
  return platform::EncodeFileName(fileName);
}

void platform::NameChosenFile(const std::string& fileName, const std::string& systemName) {
  auto& chosen = ChosenFiles();
  // A name the code page spells exactly needs no entry, and must lose an
  // older one: it now means the file of that very name.
  if (platform::EncodeFileName(fileName) == systemName) {
    chosen.erase(fileName);
  } else {
    chosen[fileName] = systemName;
  }
}
