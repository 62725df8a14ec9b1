// The window's reasons for a dictionary it cannot open or read: Russian
// under any locale, the system's own words only for errors it has no text for.
#include "ui/error_reasons.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <clocale>
#include <string>
#include <system_error>

#include "base/cp1251.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/scan/scan_input.h"

namespace {

struct Reason {
  const char* name;
  std::error_code error;
  const char* text;  // UTF-8
};

const Reason kReasons[] = {
    {"NoSuchFile", {ENOENT, std::generic_category()}, "нет такого файла или папки"},
    {"NoSuchFileFromTheSystemCategory", {ENOENT, std::system_category()}, "нет такого файла или папки"},
    {"PermissionDenied", {EACCES, std::generic_category()}, "нет доступа"},
    {"IsAFolder", std::make_error_code(std::errc::is_a_directory), "это папка"},
    {"InputOutput", std::make_error_code(std::errc::io_error), "ошибка ввода-вывода"},
    {"TooManySymbolicLinks", {ELOOP, std::generic_category()}, "слишком много символьных ссылок подряд"},
    {"NamedPipe", {S_IFIFO, NotRegularFileCategory()}, "это не обычный файл, а именованный канал"},
    {"CharacterDevice", {S_IFCHR, NotRegularFileCategory()}, "это не обычный файл, а символьное устройство"},
    {"BlockDevice", {S_IFBLK, NotRegularFileCategory()}, "это не обычный файл, а блочное устройство"},
    {"Socket", {S_IFSOCK, NotRegularFileCategory()}, "это не обычный файл, а сокет"},
    {"FileShrank", scan::FileShrankError(), "файл стал короче, пока его читали"},
    {"ReadTwice", ScanError::kReadTwice, "данные уже прочитаны до конца прежним поиском"},
};

class ErrorReasonTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previous_ = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam();
  }
  void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

 private:
  std::string previous_;
};

TEST_P(ErrorReasonTest, CommonReasonsAreRussian) {
  for (const Reason& reason : kReasons) {
    EXPECT_EQ(cp1251::ToUtf8(ErrorReason(reason.error)), reason.text) << reason.name;
  }
}

// A reason the window has no text for still tells the user something.
TEST_P(ErrorReasonTest, RareSystemErrorGivesItsNumberAndTheSystemsWords) {
  const std::error_code error(EXDEV, std::generic_category());
  EXPECT_EQ(ErrorReason(error),
            cp1251::FromUtf8("ошибка " + std::to_string(EXDEV) + " (" + error.message() + ")"));
}

// The C locale gives the system's texts in English; C.UTF-8 exists everywhere.
INSTANTIATE_TEST_SUITE_P(Locales, ErrorReasonTest, testing::Values("C", "C.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(0, 1) + (info.index == 0 ? "" : "Utf8");
                         });

}  // namespace
