// The game: its answers, the verdicts on typed words, hints, groups,
// giving up, and a game put back from what was saved.
#include "slova/game.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "slova/answers.h"
#include "slova/texts.h"
#include "slova_fixture.h"

namespace {

using slova::Rules;
using slova::Verdict;
using slova_test::GameOver;
using slova_test::Utf8;
using Kind = Verdict::Kind;
using Words = std::vector<std::string>;

// Copies the views into owned strings, keeping the given order and any duplicates, so lists of
// _cp1251 literals can be written inline.
Words Cp1251Words(std::initializer_list<std::string_view> words) { return Words(words.begin(), words.end()); }

// The long word ПЕРЕЛЁТ has Е twice and Ё once; the dictionary holds it in
// both spellings, a word in both, a repeat, a small word, a word with a
// letter it lacks and a short one.
const Words kDictionary =
    Cp1251Words({"ЁЛ"_cp1251, "ЛЕТ"_cp1251, "ЛЁТ"_cp1251, "ПЕРЕЛЕТ"_cp1251, "ПЕРЕЛЁТ"_cp1251, "ПЛЕТ"_cp1251,
                 "ТЕРЕП"_cp1251, "ТЕРЕП"_cp1251, "ТЕПЛО"_cp1251, "плет"_cp1251});
// Seven letters: П, Е twice, Р, Л, Ё and Т.
const std::string kLongWord(std::string("ПЕРЕЛЁТ"_cp1251));

TEST(Answers, FollowTheRules) {
  struct Case {
    const char* name;
    Rules rules;
    Words answers;
  };
  // With default rules (minimum 3, Ё as Е), ЁЛ is too short. ЛЁТ is the same as ЛЕТ, so only the
  // first spelling is kept. Both spellings of ПЕРЕЛЁТ are the word itself, ТЕРЕП is listed once,
  // and ТЕПЛО needs О. The lower-case плет adds nothing. With Ё apart, ЛЁТ becomes an answer of
  // its own. ПЕРЕЛЕТ would need a third Е, because the word has two Е and one Ё.
  const Case cases[] = {
      {"Ё as Е: one spelling each, the first",
       {},
       Cp1251Words({"ЛЕТ"_cp1251, "ПЛЕТ"_cp1251, "ТЕРЕП"_cp1251})},
      {"two letters",
       {.minLength = 2},
       Cp1251Words({"ЁЛ"_cp1251, "ЛЕТ"_cp1251, "ПЛЕТ"_cp1251, "ТЕРЕП"_cp1251})},
      {"five letters", {.minLength = 5}, Cp1251Words({"ТЕРЕП"_cp1251})},
      // ПЕРЕЛЕТ takes a third Е, which the word has only as Ё.
      {"Ё apart",
       {.yoAsYe = false},
       Cp1251Words({"ЛЕТ"_cp1251, "ЛЁТ"_cp1251, "ПЛЕТ"_cp1251, "ТЕРЕП"_cp1251})},
  };
  for (const auto& c : cases) {
    const auto dictionary = slova_test::InMemory(kDictionary);
    const auto answers = slova::FindAnswers(*dictionary, kLongWord, c.rules);
    // A complete scan rules out a missing answer caused by a scan that stopped early.
    EXPECT_TRUE(answers.scan.Complete()) << c.name;
    EXPECT_EQ(answers.words, c.answers) << c.name;
  }
}

// Every case runs against one game in order, so a kTaken verdict changes later ones: once "  лёт "
// is taken, ЛЕТ and ЛЁТ both come back as already found.
TEST(Game, ChecksTypedWords) {
  slova::Game game = GameOver(kDictionary, kLongWord);
  struct Case {
    std::string_view typed;
    Kind kind;
    std::string_view word = {};  // the verdict's word when it matters
    std::string_view letter = {};
    int available = 0;
  };
  // Typed text is trimmed and upper-cased, and the verdict names the answer's own spelling. ЛОТ
  // lacks О, so 0 are available. ПЕПЕЛ needs two П against the word's one. ЕЕЕЁ needs four of Е
  // and Ё against three, and the verdict names Ё. ТЕЛЕ fits the letters but is not in the
  // dictionary. ёл is under the default minimum of 3.
  const Case cases[] = {
      {"  лёт "_cp1251, Kind::kTaken, "ЛЕТ"_cp1251},  // the answer as the dictionary spells it
      {"ЛЕТ"_cp1251, Kind::kAlreadyFound, "ЛЕТ"_cp1251},
      {"ЛЁТ"_cp1251, Kind::kAlreadyFound, "ЛЕТ"_cp1251},
      {"", Kind::kEmpty},
      {"  ", Kind::kEmpty},
      {"ЛЕ"_cp1251, Kind::kTooShort},
      {"ёл"_cp1251, Kind::kTooShort},
      {"перелет"_cp1251, Kind::kTheWordItself},
      {"ПЕРЕЛЁТ"_cp1251, Kind::kTheWordItself},
      {"ЛОТ"_cp1251, Kind::kLetterMissing, {}, "О"_cp1251, 0},
      {"ПЕПЕЛ"_cp1251, Kind::kTooFewOfLetter, {}, "П"_cp1251, 1},
      {"ЕЕЕЁ"_cp1251, Kind::kTooFewOfLetter, {}, "Ё"_cp1251, 3},  // Ё counts as one of the Е
      {"ТЕПЛО"_cp1251, Kind::kLetterMissing, {}, "О"_cp1251, 0},
      {"ТЕЛЕ"_cp1251, Kind::kNotInDictionary, "ТЕЛЕ"_cp1251},
      {"плет"_cp1251, Kind::kTaken, "ПЛЕТ"_cp1251},
  };
  for (const auto& c : cases) {
    const Verdict verdict = game.Check(c.typed);
    EXPECT_EQ(verdict.kind, c.kind) << Utf8(c.typed);
    // An empty expected word means the case checks only the kind, as with kEmpty and kTooShort.
    if (!c.word.empty()) {
      EXPECT_EQ(verdict.word, c.word) << Utf8(c.typed);
    }
    if (!c.letter.empty()) {
      // The verdict holds the letter as an unsigned byte. The literal's first byte is cast to
      // match, because a plain char above 0x7F may be negative.
      EXPECT_EQ(verdict.letter, static_cast<unsigned char>(c.letter[0])) << Utf8(c.typed);
      EXPECT_EQ(verdict.available, c.available) << Utf8(c.typed);
    }
  }
  // Only the two kTaken verdicts add to found, in the order typed. kAlreadyFound and every refusal
  // leave it unchanged.
  EXPECT_EQ(game.found(), Cp1251Words({"ЛЕТ"_cp1251, "ПЛЕТ"_cp1251}));
}

TEST(Game, CountsYoApartWhenTheRulesSaySo) {
  slova::Game game = GameOver(kDictionary, kLongWord, {.yoAsYe = false});
  // With Ё counted apart, ПЕРЕЛЁТ has two Е and one Ё. So ЕЕЕ sees 2 available and ЁЁЛ sees 1, and
  // ЛЁТ is an answer in its own spelling. перелет now needs a third Е, so it is refused as too few
  // of a letter rather than as the word itself.
  EXPECT_EQ(game.Check("ЕЕЕ"_cp1251).available, 2);
  EXPECT_EQ(game.Check("ЁЁЛ"_cp1251).available, 1);
  EXPECT_EQ(game.Check("ЛЁТ"_cp1251).word, "ЛЁТ"_cp1251);
  EXPECT_EQ(game.Check("ЛЕТ"_cp1251).kind, Kind::kTaken);
  EXPECT_EQ(game.Check("перелет"_cp1251).kind, Kind::kTooFewOfLetter);
}

// A minimum of 2 brings ЁЛ in, so the groups run from length 2 to 5.
TEST(Game, GroupsAnswersByLength) {
  slova::Game game = GameOver(kDictionary, kLongWord, {.minLength = 2});
  game.Check("ПЛЕТ"_cp1251);
  game.Check("ЁЛ"_cp1251);
  using Views = std::vector<std::string_view>;
  struct Group {
    std::size_t length;
    Views found, unfound;
  };
  // There is one group per length that has answers, in increasing length, and length 6 has none.
  // The lengths are byte counts, one byte per Windows-1251 letter.
  const Group expected[] = {
      {2, {"ЁЛ"_cp1251}, {}}, {3, {}, {"ЛЕТ"_cp1251}}, {4, {"ПЛЕТ"_cp1251}, {}}, {5, {}, {"ТЕРЕП"_cp1251}}};
  const auto groups = game.Groups();
  ASSERT_EQ(groups.size(), std::size(expected));
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i].length, expected[i].length);
    EXPECT_EQ(groups[i].found, expected[i].found) << groups[i].length;
    EXPECT_EQ(groups[i].unfound, expected[i].unfound) << groups[i].length;
  }
  // Within a group, the dictionary's order, not the order found.
  slova::Game other =
      GameOver(Cp1251Words({"КРОТ"_cp1251, "СОРТ"_cp1251, "ТРОС"_cp1251}), std::string("СКРОТ"_cp1251));
  other.Check("СОРТ"_cp1251);
  other.Check("КРОТ"_cp1251);
  // СОРТ was found before КРОТ, yet the group lists them in dictionary order. found() keeps the
  // order of finding.
  EXPECT_EQ(other.Groups()[0].found, (Views{"КРОТ"_cp1251, "СОРТ"_cp1251}));
  EXPECT_EQ(other.found(), Cp1251Words({"СОРТ"_cp1251, "КРОТ"_cp1251}));
}

TEST(Game, HintsNameUnfoundAnswersEachOnceWhileThereAreSuch) {
  const Words dictionary =
      Cp1251Words({"КОТ"_cp1251, "ТОК"_cp1251, "КРОТ"_cp1251, "ТРОС"_cp1251, "СОРТ"_cp1251});
  slova::Game game = GameOver(dictionary, std::string("СКРОТ"_cp1251));
  // A fixed seed makes the choice of hints repeat from run to run.
  std::mt19937 random(7);
  game.Check("КРОТ"_cp1251);
  std::set<std::string> hinted;
  // After КРОТ, four answers remain unfound: КОТ, ТОК, ТРОС and СОРТ. Each of the four hints must
  // name a different one of them.
  for (int i = 0; i < 4; ++i) {
    const auto hint = game.TakeHint(random);
    ASSERT_TRUE(hint);
    // The hint itself gives only the first letter and the length. The answer it stands for is the
    // last entry of hints().
    const std::string& answer = game.hints().back();
    EXPECT_FALSE(game.IsFound(answer)) << Utf8(answer);
    EXPECT_EQ(hint->first, static_cast<unsigned char>(answer[0]));
    EXPECT_EQ(hint->length, answer.size());
    hinted.insert(answer);
  }
  EXPECT_EQ(hinted.size(), 4u);  // the four unfound, before any twice
  // With all unfound answers hinted once, a fifth hint still comes and is recorded, naming one of
  // them again.
  EXPECT_TRUE(game.TakeHint(random));
  EXPECT_EQ(game.hints().size(), 5u);  // each hint taken counts
  for (const auto& answer : game.answers()) game.Check(answer);
  // Once every answer is found, TakeHint gives nothing and records nothing.
  EXPECT_FALSE(game.TakeHint(random));  // nothing left to hint
  EXPECT_EQ(game.hints().size(), 5u);
}

TEST(Game, GivenUpTakesNothingMore) {
  slova::Game game = GameOver(kDictionary, kLongWord);
  game.Check("ЛЕТ"_cp1251);
  game.GiveUp();
  std::mt19937 random(1);
  EXPECT_EQ(game.Check("ПЛЕТ"_cp1251).kind, Kind::kGivenUp);
  EXPECT_FALSE(game.TakeHint(random));
  EXPECT_EQ(game.found(), Cp1251Words({"ЛЕТ"_cp1251}));
  // Under default rules the three-letter group comes first, so index 1 is the four-letter group.
  // After GiveUp, ПЛЕТ was refused, so it still shows as unfound.
  EXPECT_EQ(game.Groups()[1].unfound, std::vector<std::string_view>{"ПЛЕТ"_cp1251});
}

TEST(Game, RestoresWhatWasSaved) {
  slova::Game game = GameOver(kDictionary, kLongWord);
  // ЛЁТ is ЛЕТ under the rules; КОТ is no answer (another dictionary's).
  game.Restore(Cp1251Words({"ТЕРЕП"_cp1251, "КОТ"_cp1251, "ЛЁТ"_cp1251}),
               Cp1251Words({"ПЛЕТ"_cp1251, "КОТ"_cp1251}), true);
  // Restore drops КОТ from both lists because it is no answer, and stores ЛЁТ as the answer ЛЕТ.
  // It keeps the given order, and the flag sets givenUp.
  EXPECT_EQ(game.found(), Cp1251Words({"ТЕРЕП"_cp1251, "ЛЕТ"_cp1251}));
  EXPECT_EQ(game.hints(), Cp1251Words({"ПЛЕТ"_cp1251}));
  EXPECT_TRUE(game.givenUp());
}

TEST(Texts, SayWhyInRussian) {
  // The default rules supply the "3" in the too-short text.
  const Rules rules;
  struct Case {
    Verdict verdict;
    std::string_view text;
  };
  // The three kTooFewOfLetter cases cover the noun forms: 1 раз, 3 раза, 5 раз.
  const Case cases[] = {
      {{Kind::kTaken, "ЛЕТ"}, "Есть: ЛЕТ"},
      {{Kind::kTooShort, "ЛЕ"}, "Слишком короткое слово: нужно не меньше 3 букв"},
      {{Kind::kAlreadyFound, "ЛЕТ"}, "Слово ЛЕТ уже найдено"},
      {{Kind::kLetterMissing, "ЛОТ", static_cast<unsigned char>("О"_cp1251[0])},
       "В слове ПЕРЕЛЁТ нет буквы «О»"},
      {{Kind::kTooFewOfLetter, "ППП", static_cast<unsigned char>("П"_cp1251[0]), 1},
       "Буква «П» есть в слове ПЕРЕЛЁТ только 1 раз"},
      {{Kind::kTooFewOfLetter, "ЕЕЕЕ", static_cast<unsigned char>("Е"_cp1251[0]), 3},
       "Буква «Е» есть в слове ПЕРЕЛЁТ только 3 раза"},
      {{Kind::kTooFewOfLetter, "", static_cast<unsigned char>("А"_cp1251[0]), 5},
       "Буква «А» есть в слове ПЕРЕЛЁТ только 5 раз"},
      {{Kind::kNotInDictionary, "ТЕЛЕ"}, "Слова ТЕЛЕ нет в словаре"},
  };
  for (const auto& c : cases) {
    Verdict verdict = c.verdict;
    // Case words are written in UTF-8 and converted here. The letter fields already hold
    // Windows-1251 bytes.
    verdict.word = cp1251::FromUtf8(verdict.word);
    EXPECT_EQ(Utf8(slova::VerdictText(verdict, kLongWord, rules)), c.text);
  }
  EXPECT_EQ(Utf8(slova::HintText({static_cast<unsigned char>("К"_cp1251[0]), 5})), "Слово на «К» из 5 букв");
}

TEST(Texts, CountTheFoundWords) {
  const auto words = [](std::size_t n) { return std::vector<std::string_view>(n, "КОТ"); };
  // The text counts found out of found plus unfound, so 2 and 3 give "2 из 5". The length takes
  // its own form: 3 буквы, 5 букв, 21 буква.
  EXPECT_EQ(Utf8(slova::GroupText({3, words(2), words(3)})), "3 буквы: найдено 2 из 5");
  EXPECT_EQ(Utf8(slova::GroupText({5, {}, words(1)})), "5 букв: найдено 0 из 1");
  EXPECT_EQ(Utf8(slova::GroupText({21, words(1), {}})), "21 буква: найдено 1 из 1");
  // The noun follows the total, not the found count: 25 and 1111 take слов, and 21 takes слова.
  EXPECT_EQ(Utf8(slova::TotalText(2, 25)), "Найдено 2 из 25 слов");
  EXPECT_EQ(Utf8(slova::TotalText(0, 21)), "Найдено 0 из 21 слова");
  EXPECT_EQ(Utf8(slova::TotalText(11, 1111)), "Найдено 11 из 1111 слов");
}

TEST(Texts, TellWhatBecameOfADamagedFile) {
  const std::filesystem::path file = std::filesystem::path("slova") / "X.json";
  const std::string reason = cp1251::FromUtf8("нет доступа");
  slova::FileProblem problem{file, cp1251::FromUtf8("не JSON или оборван"), {}, file.string() + ".damaged"};
  EXPECT_EQ(Utf8(slova::FileProblemText(problem, "")),
            "Файл сохранённой игры «" + file.string() + "» повреждён: не JSON или оборван. Он отложен как «" +
                file.string() + ".damaged».");
  problem.keptAs.clear();
  EXPECT_EQ(Utf8(slova::FileProblemText(problem, reason)),
            "Файл сохранённой игры «" + file.string() +
                "» повреждён: не JSON или оборван. Отложить его не удалось (нет доступа); в него ничего не "
                "будет записано.");
  problem.damage.clear();
  EXPECT_EQ(Utf8(slova::FileProblemText(problem, reason)),
            "Файл сохранённой игры «" + file.string() + "» не читается: нет доступа");
}

TEST(Texts, CountFormsOfRussianNouns) {
  // The cases follow the last two digits: 11 to 14 give "many". Otherwise the last digit decides:
  // 1 gives "one", 2 to 4 give "few", and anything else gives "many". So 111 gives "many", 101
  // gives "one" and 1004 gives "few".
  const std::pair<long long, std::string_view> cases[] = {
      {0, "many"},  {1, "one"},  {2, "few"},  {4, "few"},   {5, "many"},  {11, "many"},  {12, "many"},
      {14, "many"}, {21, "one"}, {22, "few"}, {25, "many"}, {101, "one"}, {111, "many"}, {1004, "few"}};
  for (const auto& [count, form] : cases)
    EXPECT_EQ(slova::CountForm(count, "one", "few", "many"), form) << count;
}

}  // namespace
