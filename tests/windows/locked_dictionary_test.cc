// sostav-cli.exe on a dictionary another program holds open without
// sharing: it says so and exits with 2, as on any other error.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "testing/temp_dir.h"
#include "tests/windows/build_dir.h"

namespace {

namespace fs = std::filesystem;

/// A file the child process writes into, read once the child has ended.
struct Output {
  explicit Output(fs::path path) : path(std::move(path)) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    handle = ::CreateFileW(this->path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~Output() { ::CloseHandle(handle); }
  std::string Text() {
    ::CloseHandle(std::exchange(handle, INVALID_HANDLE_VALUE));
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  fs::path path;
  HANDLE handle;
};

TEST(LockedDictionary, GivesItsMessageAndExitStatus2) {
  TempDir temp;
  const fs::path dictionary = temp.path() / L"Словарь.txt";
  temp.Write(dictionary.filename(), "КОТ\r\n");
  // Held as another program holds it: opened with no sharing at all.
  const HANDLE holder = ::CreateFileW(dictionary.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  Output out(temp.path() / "out.txt"), err(temp.path() / "err.txt");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = out.handle;
  startup.hStdError = err.handle;
  const fs::path cli = BuildDir() / "cli" / "sostav-cli.exe";
  std::wstring command = L"\"" + cli.wstring() + L"\" КОТ \"" + dictionary.wstring() + L"\"";
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(::CreateProcessW(cli.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &startup, &process))
      << cli;
  ASSERT_EQ(::WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
  DWORD status = 0;
  ::GetExitCodeProcess(process.hProcess, &status);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  ::CloseHandle(holder);

  EXPECT_EQ(status, 2u);
  EXPECT_EQ(out.Text(), "");
  const std::string said = err.Text();
  EXPECT_NE(said.find("Словарь.txt: The file is locked by another program"), std::string::npos) << said;
}

}  // namespace
