#include "search/default_dictionary.h"

#include <filesystem>
#include <system_error>

namespace {

/// The path a UTF-8 name spells: a plain narrow string would be read in the
/// ANSI code page on Windows, which cannot spell every name.
std::filesystem::path Utf8Path(const std::string& name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

}  // namespace

std::string DefaultDictionary(const std::string& installed) {
  const std::string here = "Word.txt";
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(here, error))) return here;
  if (std::filesystem::exists(Utf8Path(installed), error)) return installed;
  return here;
}
