// The text of Windows' arguments: an argument no UTF-8 spells is refused,
// named by its place, rather than taken with U+FFFD in it.
#include "base/windows_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WindowsText, AnArgumentWithAnUnpairedSurrogateIsNamed) {
  struct Case {
    std::vector<std::wstring> args;
    std::string problem;
  };
  const Case cases[] = {
      {{L"КОТ", L"Word.txt"}, ""},
      {{L"КОТ\U0001F600", L"\U0001F600.txt"}, ""},  // pairs are characters
      {{L"КОТ", std::wstring(L"a\xD83D.txt")},
       "argument 2 holds an unpaired UTF-16 surrogate (0xD83D) at character 2"},
      {{std::wstring(L"\xDE00КОТ")}, "argument 1 holds an unpaired UTF-16 surrogate (0xDE00) at character 1"},
      {{std::wstring(L"КОТ\xD83D")}, "argument 1 holds an unpaired UTF-16 surrogate (0xD83D) at character 4"},
  };
  for (const Case& c : cases) {
    std::vector<wchar_t*> argv{const_cast<wchar_t*>(L"sostav-cli.exe")};
    std::vector<std::wstring> args = c.args;
    for (std::wstring& arg : args) argv.push_back(arg.data());
    EXPECT_EQ(windows_text::ArgumentsProblem(static_cast<int>(argv.size()), argv.data()), c.problem);
  }
}

}  // namespace
