// The marks of a guess, checked by hand: repeated letters in the guess, in
// the hidden word and in both, beside the plain cases.
#include "guess/marks.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp1251.h"
#include "testing/guess_reference.h"

namespace {

struct MarksCase {
  const char* name;
  const char* guess;  // UTF-8
  const char* hidden;
  const char* marks;  // + in place, * elsewhere, - absent
};

const MarksCase kMarksCases[] = {
    {"all_in_place", "КОБРА", "КОБРА", "+++++"},
    {"none_in_word", "КОБРА", "ШМЕЛЬ", "-----"},
    {"anagram_one_in_place", "КАРАТ", "АКТАР", "***+*"},
    {"mixed", "КОБРА", "КАРТА", "+--*+"},
    // The guess has a letter twice, the hidden word once.
    {"guess_twice_hidden_once_in_place", "АББАТ", "КОБРА", "*-+--"},
    {"guess_twice_hidden_once_left_copy_elsewhere", "ТАРАН", "КОБРА", "-**--"},
    {"guess_twice_place_beats_the_copy_to_its_left", "ПАПКА", "КАПОТ", "-++*-"},
    // The hidden word has a letter twice, the guess once.
    {"hidden_twice_guess_once", "КОБРА", "АРАБЫ", "--***"},
    // Both have it twice, or the guess more often than the hidden word.
    {"both_twice_one_in_place", "ТРАКТ", "ТОРТЫ", "+*--*"},
    {"both_twice_one_in_place_others_elsewhere", "АЛЛАХ", "КАЛЛА", "**+*-"},
    {"guess_five_hidden_two_in_place", "ААААА", "КАРТА", "-+--+"},
    {"guess_three_hidden_two_elsewhere_from_the_left", "АНАНА", "БАРАН", "***--"},
};

class HandCheckedMarks : public testing::TestWithParam<MarksCase> {};

TEST_P(HandCheckedMarks, EngineAndReferenceGiveThem) {
  const MarksCase& c = GetParam();
  const std::string guess = cp1251::FromUtf8(c.guess), hidden = cp1251::FromUtf8(c.hidden);
  EXPECT_EQ(guess::MarksText(guess::Decode(guess::MarksOf(guess, hidden))), c.marks);
  EXPECT_EQ(guess::MarksText(guess_reference::MarksOf(guess, hidden)), c.marks);
}

INSTANTIATE_TEST_SUITE_P(Marks, HandCheckedMarks, testing::ValuesIn(kMarksCases),
                         [](const testing::TestParamInfo<MarksCase>& info) { return info.param.name; });

TEST(Marks, CodeOrdersTheFirstLetterLowest) {
  // The search's buckets and the all-in-place code rest on this order.
  const guess::Marks marks = {guess::Mark::kElsewhere, guess::Mark::kAbsent, guess::Mark::kAbsent,
                              guess::Mark::kAbsent, guess::Mark::kPlace};
  EXPECT_EQ(guess::Encode(marks), 1 + 2 * 81);
  EXPECT_EQ(guess::Decode(guess::Encode(marks)), marks);
  EXPECT_EQ(guess::MarksOf("ABCDE", "ABCDE"), guess::kAllInPlace);
}

}  // namespace
