// Each Windows program carries what makes it look like one: the version
// resource with the application's name (read as Windows reads it, so a wrong
// code page of the resource script shows), the icon group Explorer shows, and
// the application manifest.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/windows/build_dir.h"

namespace {

namespace fs = std::filesystem;

/// The programs, by their paths from the build folder (SOSTAV_PROGRAMS: "cli/a.exe,cli/b.exe").
std::vector<fs::path> Programs() {
  std::vector<fs::path> programs;
  std::string list = SOSTAV_PROGRAMS;
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) programs.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return programs;
}

std::wstring Widen(const std::string& text) { return fs::path(text).wstring(); }

class ProgramResources : public ::testing::TestWithParam<fs::path> {
 protected:
  fs::path Program() const { return BuildDir() / GetParam(); }
};

/// The value `name` of the Russian Unicode string table, empty when there is none.
std::wstring VersionString(const fs::path& program, const wchar_t* name) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(program.c_str(), &ignored);
  if (size == 0) return {};
  std::string data(size, '\0');
  if (!::GetFileVersionInfoW(program.c_str(), 0, size, data.data())) return {};
  void* value = nullptr;
  UINT length = 0;
  const std::wstring key = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
  if (!::VerQueryValueW(data.data(), key.c_str(), &value, &length) || length == 0) return {};
  return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST_P(ProgramResources, VersionNamesTheApplication) {
  const fs::path program = Program();
  ASSERT_TRUE(fs::exists(program)) << program;
  EXPECT_EQ(VersionString(program, L"ProductName"), L"Программа составления слов");
  EXPECT_EQ(VersionString(program, L"ProductVersion"), Widen(SOSTAV_VERSION));
  EXPECT_EQ(VersionString(program, L"FileVersion"), Widen(SOSTAV_VERSION));
  EXPECT_EQ(VersionString(program, L"OriginalFilename"), program.filename().wstring());
  EXPECT_EQ(VersionString(program, L"CompanyName"), L"The sostav developers");
  EXPECT_EQ(VersionString(program, L"LegalCopyright"), L"© 2026 The sostav developers");
  EXPECT_FALSE(VersionString(program, L"FileDescription").empty());
}

/// The square sizes the icon group 1 of `module` holds an image for, read
/// from the group's directory (a width of 0 there is 256 pixels).
std::set<int> IconGroupSizes(HMODULE module) {
  HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  if (found == nullptr) return {};
  const auto* data = static_cast<const unsigned char*>(::LockResource(::LoadResource(module, found)));
  const DWORD length = ::SizeofResource(module, found);
  // A 6-byte header (reserved, type, count), then 14 bytes an image: width, height, ...
  constexpr DWORD kHeader = 6, kEntry = 14;
  if (data == nullptr || length < kHeader) return {};
  const int count = data[4] | data[5] << 8;
  std::set<int> sizes;
  for (int i = 0; i < count && kHeader + (i + 1) * kEntry <= length; ++i) {
    const unsigned char* entry = data + kHeader + i * kEntry;
    const int width = entry[0] == 0 ? 256 : entry[0];
    const int height = entry[1] == 0 ? 256 : entry[1];
    if (width == height) sizes.insert(width);
  }
  return sizes;
}

TEST_P(ProgramResources, CarriesIconAndManifest) {
  HMODULE module = ::LoadLibraryExW(Program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr) << Program();
  // The icon in every size Windows shows, from 16 to 256 pixels, each an
  // image of its own: LoadImage would scale any one image to the size asked.
  const std::set<int> sizes = IconGroupSizes(module);
  for (int size : {16, 32, 48, 256}) EXPECT_TRUE(sizes.contains(size)) << size;
  HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  ASSERT_NE(found, nullptr);
  const std::string manifest(static_cast<const char*>(::LockResource(::LoadResource(module, found))),
                             ::SizeofResource(module, found));
  for (const char* part :
       {"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", "level=\"asInvoker\"",
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true<",
        "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<"}) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
  ::FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramResources, ::testing::ValuesIn(Programs()), [](const auto& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

}  // namespace
