#include "search/default_dictionary.h"

#include <filesystem>
#include <system_error>

std::string DefaultDictionary(const std::string& installed) {
  const std::string here = "Word.txt";
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(here, error))) return here;
  if (std::filesystem::exists(installed, error)) return installed;
  return here;
}
