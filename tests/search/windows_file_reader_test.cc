// The Windows file source: UTF-8 names opened by their UTF-16 names, the
// faults Windows has (a file locked by another program, a folder, a missing
// file) told with the messages of the other systems where they have one,
// and positional reads that two threads may make at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "base/windows_text.h"
#include "search/byte_reader.h"
#include "testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class WindowsFileReaderTest : public ::testing::Test {
 protected:
  /// Writes `data` to the file named `utf8Name` in the test's folder; returns its path in UTF-8.
  std::string Write(const std::string& utf8Name, const std::string& data) {
    std::wstring name;
    EXPECT_TRUE(windows_text::ToWide(utf8Name, name));
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << data;
    return windows_text::ToUtf8(path.wstring());
  }

  TempDir temp_;
  const fs::path dir_ = temp_.path();
};

std::string ReadAll(ByteReader& source) {
  std::string text(1024, '\0');
  std::error_code error;
  text.resize(ReadFull(source, 0, text.data(), text.size(), error));
  EXPECT_FALSE(error) << error.message();
  return text;
}

TEST_F(WindowsFileReaderTest, OpensNamesInAnyScript) {
  // Cyrillic, which the ANSI code page may lack, and Japanese, which Windows-1251 lacks.
  for (const std::string name : {"Словарь.txt", "слова-日本.txt", "plain.txt"}) {
    const std::string path = Write(name, "КОТ\r\nТОК\r\n");
    std::error_code error;
    const auto source = OpenFileReader(path, error);
    ASSERT_TRUE(source) << name << ": " << error.message();
    EXPECT_EQ(source->Size(), 16u) << name;  // UTF-8
    EXPECT_EQ(ReadAll(*source), "КОТ\r\nТОК\r\n") << name;
  }
}

TEST_F(WindowsFileReaderTest, FaultsAreToldAsOnTheOtherSystems) {
  std::error_code error;
  EXPECT_FALSE(OpenFileReader(windows_text::ToUtf8((dir_ / "missing.txt").wstring()), error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(error.message(), "No such file or directory");

  EXPECT_FALSE(OpenFileReader(windows_text::ToUtf8(dir_.wstring()), error));
  EXPECT_EQ(error, std::errc::is_a_directory);
  EXPECT_EQ(error.message(), "Is a directory");

  EXPECT_FALSE(OpenFileReader("bad \xFF name", error));
  EXPECT_EQ(error, std::errc::illegal_byte_sequence);
}

// Every folder holds them: nul.txt would read as empty, AUX.txt would wait
// for ever, CON would read the console. Names that only look like them are
// files.
TEST_F(WindowsFileReaderTest, DeviceNamesAreRefusedUnopened) {
  for (const char* name :
       {"nul.txt", "AUX.txt", "CON", "con", "Com1.dat", "lpt9", "PRN .log", "NUL.tar.gz"}) {
    for (const FileKinds kinds : {FileKinds::Streams, FileKinds::RegularFilesOnly}) {
      std::error_code error;
      EXPECT_FALSE(OpenFileReader(windows_text::ToUtf8((dir_ / name).wstring()), error, kinds)) << name;
      EXPECT_EQ(error, std::error_code(kWindowsDeviceName, NotRegularFileCategory())) << name;
    }
  }
  std::error_code error;
  EXPECT_FALSE(OpenFileReader("nul", error));
  EXPECT_EQ(error.message(), "Not a regular file: a device name of Windows (CON, NUL, AUX, COM1...)");
  for (const std::string name :
       {"null.txt", "console.txt", "com10.txt", "auxiliary", "LPT.txt", "nulКОТ.txt"}) {
    const std::string path = Write(name, "КОТ");
    EXPECT_TRUE(OpenFileReader(path, error)) << name << ": " << error.message();
  }
}

// Deeper than MAX_PATH (260 characters): the programs say they know long
// paths (longPathAware), and the reader opens them.
TEST_F(WindowsFileReaderTest, APathLongerThan260Characters) {
  fs::path folder = dir_;
  for (int i = 0; i < 6; ++i) folder /= std::wstring(50, static_cast<wchar_t>(L'a' + i));
  fs::create_directories(folder);
  const fs::path path = folder / L"Словарь.txt";
  ASSERT_GT(path.wstring().size(), 300u);
  std::ofstream(path, std::ios::binary) << "КОТ\r\n";
  std::error_code error;
  const auto source = OpenFileReader(windows_text::ToUtf8(path.wstring()), error);
  ASSERT_TRUE(source) << error.message();
  EXPECT_EQ(ReadAll(*source), "КОТ\r\n");
}

TEST_F(WindowsFileReaderTest, AFileLockedByAnotherProgramIsAnError) {
  const std::string path = Write("locked.txt", "КОТ\n");
  std::wstring name;
  ASSERT_TRUE(windows_text::ToWide(path, name));
  // Opened elsewhere without sharing: no one else may read it.
  const HANDLE holder = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  std::error_code error;
  EXPECT_FALSE(OpenFileReader(path, error));
  EXPECT_EQ(error.message(), "The file is locked by another program");
  ::CloseHandle(holder);
  EXPECT_TRUE(OpenFileReader(path, error)) << error.message();
}

TEST_F(WindowsFileReaderTest, TwoThreadsReadAtTheirOwnOffsets) {
  std::string data;
  for (int i = 0; data.size() < (4u << 20); ++i) data += std::to_string(i) + ' ';
  const std::string path = Write("big.txt", data);
  std::error_code error;
  const auto source = OpenFileReader(path, error);
  ASSERT_TRUE(source && source->CanReadAt());
  const std::size_t half = data.size() / 2;
  std::string first(half, '\0'), second(data.size() - half, '\0');
  std::error_code firstError, secondError;
  std::size_t firstCount = 0, secondCount = 0;
  std::thread reader([&] {
    for (std::size_t at = 0; at < half; at += 4096)
      firstCount +=
          ReadFull(*source, at, first.data() + at, std::min<std::size_t>(4096, half - at), firstError);
  });
  for (std::size_t at = 0; at < second.size(); at += 4096)
    secondCount += ReadFull(*source, half + at, second.data() + at,
                            std::min<std::size_t>(4096, second.size() - at), secondError);
  reader.join();
  EXPECT_FALSE(firstError || secondError);
  EXPECT_EQ(firstCount + secondCount, data.size());
  EXPECT_TRUE(first + second == data);
  // Past the end: the data's end, no error.
  char byte;
  EXPECT_EQ(source->ReadAt(data.size(), &byte, 1, error), 0u);
  EXPECT_FALSE(error);
}

TEST_F(WindowsFileReaderTest, StandardInputIsReadFromWhereItStandsInBinary) {
  const std::string path = Write("stdin.txt", "СКИП\r\nКОТ\r\n\x1AТОК\r\n");
  std::wstring name;
  ASSERT_TRUE(windows_text::ToWide(path, name));
  // Opened in the C runtime's text mode, as standard input is by default.
  const int fd = ::_wopen(name.c_str(), _O_RDONLY | _O_TEXT);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::_lseek(fd, 10, SEEK_SET), 10);  // past СКИП in UTF-8
  const auto source = DescriptorReader(fd);
  EXPECT_EQ(source->Size(), 17u);
  // CR LF and Ctrl-Z kept: the bytes as they are.
  EXPECT_EQ(ReadAll(*source), "КОТ\r\n\x1AТОК\r\n");
  ::_close(fd);

  int fds[2];
  ASSERT_EQ(::_pipe(fds, 4096, _O_BINARY), 0);
  ASSERT_EQ(::_write(fds[1], "A\r\nB\x1A", 5), 5);
  ::_close(fds[1]);
  const auto pipe = DescriptorReader(fds[0]);
  EXPECT_EQ(pipe->Size(), std::nullopt);
  EXPECT_FALSE(pipe->CanReadAt());
  EXPECT_EQ(ReadAll(*pipe), "A\r\nB\x1A");
  ::_close(fds[0]);
}

}  // namespace
