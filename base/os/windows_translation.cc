// Windows has no libintl: the catalogue of the user's interface language is
// read by MoCatalog, from locale\LANGUAGE\LC_MESSAGES\sostav.mo beside the
// program, as the installer puts it ("ru_RU", then "ru").
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "base/mo_catalog.h"
#include "base/translation.h"
#include "base/windows_text.h"

namespace translation {
namespace {

std::optional<MoCatalog> catalog;

std::filesystem::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path).parent_path();
    }
    path.resize(path.size() * 2);
  }
}

std::filesystem::path CatalogueFolder() {
  if (const wchar_t* directory = ::_wgetenv(L"TEXTDOMAINDIR"); directory != nullptr && *directory != L'\0')
    return directory;
  return ProgramFolder() / L"locale";
}

/// The names gettext would look under for the interface language: "ru_RU", "ru".
std::vector<std::wstring> LanguageNames() {
  const LCID language = MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT);
  wchar_t code[16] = {};
  wchar_t country[16] = {};
  if (::GetLocaleInfoW(language, LOCALE_SISO639LANGNAME, code, 16) == 0) return {};
  std::vector<std::wstring> names;
  if (::GetLocaleInfoW(language, LOCALE_SISO3166CTRYNAME, country, 16) != 0)
    names.push_back(std::wstring(code) + L"_" + country);
  names.push_back(code);
  return names;
}

}  // namespace

void Start() {
  const std::filesystem::path folder = CatalogueFolder();
  for (const std::wstring& name : LanguageNames()) {
    std::ifstream file(
        folder / name / L"LC_MESSAGES" / windows_text::ToWideLossy(std::string(kDomain) + ".mo"),
        std::ios::binary);
    if (!file) continue;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A damaged catalogue leaves the messages English, as none would.
    catalog = MoCatalog::Parse(bytes);
    return;
  }
}

std::string Translate(std::string_view english) {
  if (catalog) {
    if (const auto translated = catalog->Find(english)) return std::string(*translated);
  }
  return std::string(english);
}

}  // namespace translation
