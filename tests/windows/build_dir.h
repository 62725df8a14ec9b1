// Where the Windows test programs find the programs they test.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

/// The build folder: the test program runs from its tests/windows/ folder.
inline std::filesystem::path BuildDir() {
  wchar_t self[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  return std::filesystem::path(std::wstring(self, length)).parent_path().parent_path().parent_path();
}
