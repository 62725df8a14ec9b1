// sostav-cli run as a process: arguments, files and standard input in,
// found words, messages and the exit status out.
#include <gtest/gtest.h>

#include <regex>

#include "base/cp1251.h"
#include "cli_fixture.h"

namespace {

using cli_test::CliTest;
using cli_test::Outcome;
namespace fs = std::filesystem;

constexpr std::string_view kDictionary = "КОТ\r\nПЕРЕЦ\r\nДУРЬ\r\nПЕНСНЕ\r\nПАПА\r\nЁЖ\r\nЖЁЛОБ\r\n";

}  // namespace

TEST_F(CliTest, PrintsFoundWordsInUtf8InDictionaryOrder) {
  WriteDictionary("words.txt", kDictionary);
  const Outcome run = Run({"ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "КОТ\nДУРЬ\nПЕНСНЕ\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, UpperCasesTheWordAsTheWindowDoes) {
  WriteDictionary("words.txt", kDictionary);
  EXPECT_EQ(Run({"перпендикулярность", "words.txt"}).out, "КОТ\nДУРЬ\nПЕНСНЕ\n");
  EXPECT_EQ(Run({"жёлоб", "words.txt"}).out, "ЁЖ\nЖЁЛОБ\n");
}

TEST_F(CliTest, ReadsWordTxtByDefaultAndStandardInputOnDash) {
  WriteDictionary("Word.txt", kDictionary);
  EXPECT_EQ(Run({"ПЕРПЕНДИКУЛЯРНОСТЬ"}).out, "КОТ\nДУРЬ\nПЕНСНЕ\n");
  const Outcome piped = Run({"ПАПА", "-"}, cp1251::FromUtf8("ПАПА ПАП ПЕРЕЦ"));
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, "ПАПА\nПАП\n");
}

TEST_F(CliTest, ExitsWithOneWhenNothingIsFound) {
  WriteDictionary("words.txt", kDictionary);
  const Outcome run = Run({"ЯЯЯ", "words.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, ReportGoesToStandardError) {
  WriteDictionary("words.txt", kDictionary);
  const Outcome run = Run({"--report", "ПЕРПЕНДИКУЛЯРНОСТЬ", "words.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "КОТ\nДУРЬ\nПЕНСНЕ\n");
  EXPECT_EQ(run.err.substr(0, run.err.find("Обработка")),
            "Из слова ПЕРПЕНДИКУЛЯРНОСТЬ удалось составить (с помощью словаря words.txt) следущие слова:\n"
            "Всего найдено: 3 слов\n");
  EXPECT_TRUE(std::regex_search(run.err, std::regex("\nОбработка заняла [0-9.]+ сек\\.\n$"))) << run.err;
}

TEST_F(CliTest, FailsWithTwoAndNamesTheFile) {
  fs::create_directory(dir_ / "folder");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {"missing dictionary", {"КОТ", "missing.txt"}, "missing.txt: No such file or directory"},
      {"missing default dictionary", {"КОТ"}, "Word.txt: No such file or directory"},
      {"directory", {"КОТ", "folder"}, "folder: Is a directory"},
      // The kernel's memory file opens as an empty regular file, then fails to read.
      {"read error", {"КОТ", "/proc/self/mem"}, "/proc/self/mem: read error after 0 words"},
      {"unknown option", {"--fast", "КОТ"}, "unknown option '--fast'"},
      {"no word", {}, "missing WORD"},
      {"too many arguments", {"КОТ", "a.txt", "b.txt"}, "too many arguments"},
  };
  for (const auto& c : cases) {
    const Outcome run = Run(c.args);
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_NE(run.err.find("sostav-cli: " + c.message), std::string::npos) << c.name << ": " << run.err;
  }
}

TEST_F(CliTest, HelpAndVersion) {
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: sostav-cli [OPTIONS] WORD [DICTIONARY]"), std::string::npos);
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("sostav-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")));
}

TEST_F(CliTest, ReadsUtf8DictionariesAsWritten) {
  std::ofstream(dir_ / "utf8.txt", std::ios::binary) << "\xEF\xBB\xBFКОТ\nПЕРЕЦ\nДУРЬ\nКОТ😀\n";
  const Outcome run = Run({"перпендикулярность", "utf8.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "КОТ\nДУРЬ\n");
  EXPECT_EQ(Run({"ПЕРПЕНДИКУЛЯРНОСТЬ", "-"}, "ДУРЬ КОТ").out, "ДУРЬ\nКОТ\n");

  // Forced to Windows-1251, the UTF-8 letters are pairs of other letters.
  EXPECT_EQ(Run({"--encoding=cp1251", "ПЕРПЕНДИКУЛЯРНОСТЬ", "utf8.txt"}).status, 1);
  EXPECT_EQ(Run({"--encoding=utf-8", "ПЕРПЕНДИКУЛЯРНОСТЬ", "utf8.txt"}).out, "КОТ\nДУРЬ\n");
  WriteDictionary("ansi.txt", "КОТ ДУРЬ");
  EXPECT_EQ(Run({"--encoding=auto", "ПЕРПЕНДИКУЛЯРНОСТЬ", "ansi.txt"}).out, "КОТ\nДУРЬ\n");

  const Outcome bad = Run({"--encoding=koi8-r", "КОТ", "ansi.txt"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("unknown encoding 'koi8-r'"), std::string::npos) << bad.err;
}

TEST_F(CliTest, DashDashEndsTheOptions) {
  WriteDictionary("-r", "-Р");
  EXPECT_EQ(Run({"--", "-р", "-r"}).out, "-Р\n");
}
