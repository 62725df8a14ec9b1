/*
 * Tests TryStrToInt against a table of decimal and hex texts that must either parse to a 32-bit
 * value or fail, and tests FileExists, SystemFileName and NameChosenFile in a temporary directory.
 * Each table row is named by its own field, and that name becomes the test's name. The file tests
 * cover plain files, folders, self-looping links and paths below a file. They also cover
 * Windows-1251 names spelled in UTF-8 on disk, and a name picked in a dialog that stands for a
 * file other than the one it reads as.
 */
#include "platform/sysutils.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/cp1251_literal.h"
#include "testing/temp_dir.h"

namespace {

struct Conversion {
  const char* name;
  const char* text;
  // An empty value means the text must be rejected.
  std::optional<std::int32_t> value;  // nothing: the conversion fails
};

class TryStrToIntTest : public testing::TestWithParam<Conversion> {};

TEST_P(TryStrToIntTest, ConvertsOrFails) {
  const Conversion& c = GetParam();
  // The text is printed on failure, since the test name alone does not show blanks.
  EXPECT_EQ(TryStrToInt(c.text), c.value) << '"' << c.text << '"';
}

// Rules in the table: leading spaces are allowed, but a tab and trailing blanks are not. Hex is
// written with $, x, X, 0x or 0X, takes no sign, and is read as 32 bits, so $FFFFFFFF is -1 and
// $80000000 is the smallest int. Decimal must fit in int exactly. The smallest int is written
// -2147483647 - 1 because the literal 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, TryStrToIntTest,
    testing::Values(
        Conversion{"Plain", "300", 300}, Conversion{"Zero", "0", 0}, Conversion{"LeadingZeros", "007", 7},
        Conversion{"Negative", "-25", -25}, Conversion{"Plus", "+25", 25}, Conversion{"MinusZero", "-0", 0},
        Conversion{"LeadingBlanks", "   42", 42}, Conversion{"LargestInt", "2147483647", 2147483647},
        Conversion{"SmallestInt", "-2147483648", -2147483647 - 1}, Conversion{"DollarHex", "$1F", 31},
        Conversion{"SmallX", "x10", 16}, Conversion{"CapitalX", "X10", 16},
        Conversion{"ZeroSmallX", "0x7fffffff", 2147483647}, Conversion{"ZeroCapitalX", "0XaB", 171},
        Conversion{"HexBlanksFirst", "  $10", 16}, Conversion{"HexAllBitsIsMinusOne", "$FFFFFFFF", -1},
        Conversion{"HexHighBit", "$80000000", -2147483647 - 1},
        Conversion{"HexLeadingZeros", "$000000000001", 1}, Conversion{"Empty", "", std::nullopt},
        Conversion{"OnlyBlanks", "   ", std::nullopt}, Conversion{"Letters", "abc", std::nullopt},
        Conversion{"TrailingLetter", "12x", std::nullopt}, Conversion{"TrailingBlank", "12 ", std::nullopt},
        Conversion{"InnerBlank", "1 2", std::nullopt}, Conversion{"LeadingTab", "\t12", std::nullopt},
        Conversion{"SignAlone", "-", std::nullopt}, Conversion{"TwoSigns", "+-1", std::nullopt},
        Conversion{"BlankAfterSign", "- 1", std::nullopt}, Conversion{"Fraction", "1.5", std::nullopt},
        Conversion{"TooLarge", "2147483648", std::nullopt},
        Conversion{"TooSmall", "-2147483649", std::nullopt},
        Conversion{"FarTooLarge", "99999999999999999999999", std::nullopt},
        Conversion{"SignedHex", "-$10", std::nullopt}, Conversion{"PlusHex", "+0x10", std::nullopt},
        Conversion{"HexWithoutDigits", "$", std::nullopt},
        Conversion{"ZeroXWithoutDigits", "0x", std::nullopt}, Conversion{"HexBadDigit", "$1G", std::nullopt},
        Conversion{"HexOver32Bits", "$100000000", std::nullopt},
        Conversion{"HexDecimalOnlyPrefix", "0$10", std::nullopt}),
    [](const testing::TestParamInfo<Conversion>& info) { return info.param.name; });

// Digits from another script are bytes above ASCII and are not read as digits.
TEST(TryStrToInt, RejectsBytesOutsideAscii) { EXPECT_EQ(TryStrToInt("١٢"), std::nullopt); }

class FileExistsTest : public testing::Test {
 protected:
  TempDir temp_;
  // dir_ is declared after temp_, so it is initialised from a directory that already exists. Both
  // live for one test.
  const std::filesystem::path dir_ = temp_.path();
};

TEST_F(FileExistsTest, TrueOnlyForFiles) {
  const auto file = dir_ / "Word.txt";
  std::ofstream(file) << "КОТ";
  EXPECT_TRUE(FileExists(file.string()));
  // A folder is not a file, and an empty name is not one either.
  EXPECT_FALSE(FileExists(dir_.string()));
  EXPECT_FALSE(FileExists((dir_ / "missing.txt").string()));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(FileExistsTest, TrueForANameThatIsThereButCannotBeReached) {
  const auto loop = dir_ / "Word.txt";
  // A link that points to itself cannot be resolved, yet the name is there, so FileExists answers
  // true.
  ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
  EXPECT_TRUE(FileExists(loop.string()));
  EXPECT_FALSE(FileExists((dir_ / "missing" / "Word.txt").string()));
  // Below a file: no such file, as below a missing folder.
  const auto file = dir_ / "file.txt";
  std::ofstream(file) << "КОТ";
  // A path that goes on below a regular file is treated like one below a missing folder.
  EXPECT_FALSE(FileExists((file / "Word.txt").string()));
}

TEST_F(FileExistsTest, ReadsWindows1251Names) {
  // The program holds names in Windows-1251; the file system spells them in UTF-8.
  const auto file = dir_ / "Словарь.txt";
  std::ofstream(file) << "КОТ";
  // The folder part stays as it is, while the file name is added as Windows-1251 bytes.
  // SystemFileName must turn the name back into its UTF-8 spelling.
  const std::string cp1251Name = dir_.string() + std::string("/Словарь.txt"_cp1251);
  EXPECT_TRUE(FileExists(cp1251Name));
  EXPECT_EQ(SystemFileName(cp1251Name), file.string());
}

TEST_F(FileExistsTest, NameChosenInADialogStandsForTheFileChosen) {
  // The dialog gives the program "?.txt" for 😀.txt; a real ?.txt stands beside it.
  std::ofstream(dir_ / "😀.txt") << "ДУРЬ";
  std::ofstream(dir_ / "?.txt") << "КОТ";
  const std::string shown = (dir_ / "?.txt").string();
  // Before any choice is made, the shown name stands for itself.
  EXPECT_EQ(SystemFileName(shown), shown);

  platform::NameChosenFile(shown, (dir_ / "😀.txt").string());
  // After NameChosenFile, the shown name leads to the file actually chosen.
  EXPECT_EQ(SystemFileName(shown), (dir_ / "😀.txt").string());
  std::filesystem::remove(dir_ / "😀.txt");
  // With the chosen file removed, FileExists must be false even though a real ?.txt exists, which
  // proves the recorded choice is used.
  EXPECT_FALSE(FileExists(shown)) << "took the other file for the one chosen";

  // Choosing the real ?.txt later makes the name its own again.
  platform::NameChosenFile(shown, shown);
  EXPECT_EQ(SystemFileName(shown), shown);
  EXPECT_TRUE(FileExists(shown));
}

}  // namespace
