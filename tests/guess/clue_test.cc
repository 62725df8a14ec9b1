// Reading GUESS:MARKS: what a player types, and what is refused and why.
#include "guess/clue.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp1251.h"

namespace {

struct ClueCase {
  const char* name;
  const char* text;  // UTF-8
  bool keepYo;
  const char* guess;  // UTF-8
  const char* marks;  // as MarksText writes them
};

const ClueCase kClueCases[] = {
    {"signs", "КОБРА:+-*--", false, "КОБРА", "+-*--"},
    {"digits_and_small_letters", "кобра:20100", false, "КОБРА", "+-*--"},
    {"yo_as_ye", "ЁЛКАМ:-----", false, "ЕЛКАМ", "-----"},
    {"yo_kept", "ёлкам:-----", true, "ЁЛКАМ", "-----"},
    // Repeated letters the game marks so: one absent copy beside one in place.
    {"absent_copy_beside_placed_one", "ААААА:-+--+", false, "ААААА", "-+--+"},
    {"elsewhere_then_absent", "АНАНА:***--", false, "АНАНА", "***--"},
};

class ReadClue : public testing::TestWithParam<ClueCase> {};

TEST_P(ReadClue, GuessAndMarks) {
  const ClueCase& c = GetParam();
  std::string error;
  const auto clue = guess::ParseClue(cp1251::FromUtf8(c.text), c.keepYo, error);
  ASSERT_TRUE(clue) << cp1251::ToUtf8(error);
  EXPECT_EQ(cp1251::ToUtf8(clue->guess), c.guess);
  EXPECT_EQ(guess::MarksText(clue->marks), c.marks);
}

INSTANTIATE_TEST_SUITE_P(Clue, ReadClue, testing::ValuesIn(kClueCases),
                         [](const testing::TestParamInfo<ClueCase>& info) { return info.param.name; });

struct FaultCase {
  const char* name;
  const char* text;     // UTF-8
  const char* message;  // UTF-8: what the message says after the quoted text
};

const FaultCase kFaultCases[] = {
    {"no_colon", "КОБРА+-*--", "no GUESS:MARKS"},
    {"four_letters", "КОТЫ:+++++", "the guess has 4 letters, not 5"},
    {"six_letters", "КОБРАС:+++++", "the guess has 6 letters, not 5"},
    {"latin_letter", "KОБРА:+++++", "'K' is not a Russian letter"},
    {"four_marks", "КОБРА:+++-", "4 marks, not 5"},
    {"no_marks", "КОБРА:", "0 marks, not 5"},
    {"sign_no_mark", "КОБРА:++?--", "'?' is no mark"},
    // A byte that does not print is named by its code, never written raw.
    {"control_character_as_letter", "КО\x1bБРА:+++++",
     "the control character U+001B is not a Russian letter"},
    {"tab_as_mark", "КОБРА:++\t--", "a tab (U+0009) is no mark"},
    // The game marks copies elsewhere from the left: never absent, then elsewhere.
    {"absent_before_elsewhere", "АНАНА:--*--", "А is marked absent as letter 1 but elsewhere as letter 3"},
    // Three copies elsewhere, with only their own places free for them.
    {"elsewhere_without_room", "АААБВ:***++", "no word gives these marks"},
    {"five_elsewhere_of_one_letter", "ААААА:*****", "no word gives these marks"},
};

class RefuseClue : public testing::TestWithParam<FaultCase> {};

TEST_P(RefuseClue, SaysWhy) {
  const FaultCase& c = GetParam();
  std::string error;
  EXPECT_FALSE(guess::ParseClue(cp1251::FromUtf8(c.text), false, error));
  EXPECT_NE(cp1251::ToUtf8(error).find(c.message), std::string::npos) << cp1251::ToUtf8(error);
}

INSTANTIATE_TEST_SUITE_P(Clue, RefuseClue, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
