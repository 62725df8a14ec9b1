// FoundWords against a plain reference written here: per word, the filters
// one by one (a regular expression for the pattern, a multiset for the
// letters), then a sort by an obvious key, then the lines. On random words
// and on the words a real dictionary gives, for each option and for
// combinations.
#include "game/found_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "rules_reference.h"
#include "testing/dictionaries.h"
#include "testing/regex.h"

namespace {

/// The options of one case, as a player would give them.
struct Shape {
  // Every field but name maps onto GameOptions in ListWords; a maxLength of 1000 leaves length
  // unbounded for these words.
  const char* name;
  std::size_t minLength = 0;
  std::size_t maxLength = 1000;
  std::string include{};
  std::string exclude{};
  std::string pattern{};
  bool unique = false;
  SortKey sort = SortKey::kDictionary;
  bool group = false;
  bool count = false;
  std::size_t limit = 0;  // 0: none
  WordFormat format{};
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

/// The alphabet's place of a letter; capitals and small letters alike.
int Rank(unsigned char byte) {
  // Ranks are the Cyrillic capitals in order, with Ё after Е, then the Latin ones. A byte is
  // upper-cased first, so к ranks as К, and a non-letter ranks 1000 plus its byte, after every
  // letter. For example, Е is 5, Ё 6 and Ж 7.
  static const std::string alphabet =
      std::string("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_cp1251) + "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::size_t place = alphabet.find(static_cast<char>(cp1251::UpperByte(byte)));
  return place == std::string::npos ? 1000 + byte : static_cast<int>(place);
}

// Compares rank sequences, which vectors order lexicographically, so a prefix comes first. Words
// equal by rank, differing only in case, fall back to byte order.
bool AlphabetBefore(const std::string& a, const std::string& b) {
  std::vector<int> x, y;
  for (unsigned char c : a) x.push_back(Rank(c));
  for (unsigned char c : b) y.push_back(Rank(c));
  return x != y ? x < y : a < b;
}

/// The small letter of a capital, by its code point.
unsigned char SmallOf(unsigned char capital) {
  // Works through Unicode: Latin A–Z and Cyrillic U+0410–042F gain 0x20, and U+0400–040F gain
  // 0x50, so Ё U+0401 becomes ё U+0451. U+0490 becomes U+0491, and the result is mapped back to
  // cp1251.
  char32_t c = cp1251::kToUnicode[capital];
  if ((c >= U'A' && c <= U'Z') || (c >= 0x410 && c <= 0x42F)) c += 0x20;
  if (c >= 0x400 && c <= 0x40F) c += 0x50;
  if (c == 0x490) c = 0x491;
  return *cp1251::FromUnicode(c);
}

int Value(unsigned char byte) {
  // Each group of upper-case letters shares one tile value, for Cyrillic and Latin alike. The byte
  // is upper-cased and looked up in every group, and a letter in none scores 0.
  static const std::map<std::string, int> tiles = {{std::string("АВЕИНОРСТ"_cp1251), 1},
                                                   {std::string("ДКЛМПУ"_cp1251), 2},
                                                   {std::string("БГЁЬЯ"_cp1251), 3},
                                                   {std::string("ЙЫ"_cp1251), 4},
                                                   {std::string("ЖЗХЦЧ"_cp1251), 5},
                                                   {std::string("ШЭЮ"_cp1251), 8},
                                                   {std::string("ФЩЪ"_cp1251), 10},
                                                   {"AEILNORSTU", 1},
                                                   {"DG", 2},
                                                   {"BCMP", 3},
                                                   {"FHVWY", 4},
                                                   {"K", 5},
                                                   {"JX", 8},
                                                   {"QZ", 10}};
  for (const auto& [letters, value] : tiles) {
    if (letters.find(static_cast<char>(cp1251::UpperByte(byte))) != std::string::npos) return value;
  }
  return 0;
}

std::vector<std::string> Reference(const std::vector<std::string>& found, const std::string& source,
                                   const MatchRules& rules, const Shape& shape) {
  // Applies the reference's per-byte folding under the rules, so words and options are compared in
  // folded form.
  auto fold = [&](const std::string& text) {
    std::string folded;
    for (unsigned char c : text) folded += static_cast<char>(reference::Fold(c, rules));
    return folded;
  };
  std::string expression;
  // Turns the player's pattern into a regular expression: ? becomes any one letter, * any run, and
  // other characters stay literal. For example, ?О* becomes .О.*.
  for (char c : fold(shape.pattern)) expression += c == '?' ? "." : c == '*' ? ".*" : std::string(1, c);
  const Regex pattern(expression);

  struct Word {
    std::string text;
    std::vector<bool> blanks;
    int score = 0;
  };
  std::vector<Word> words;
  for (const std::string& text : found) {
    // Lengths are counted in bytes, one per cp1251 letter.
    if (text.size() < shape.minLength || text.size() > shape.maxLength) continue;
    const std::string folded = fold(text);
    std::multiset<char> letters(folded.begin(), folded.end());
    bool ok = true;
    // include works as a multiset: each of its letters uses up one occurrence, so ОО asks for two
    // О's.
    for (char c : fold(shape.include)) {
      const auto it = letters.find(c);
      if (it == letters.end()) ok = false;
      if (ok) letters.erase(it);
    }
    // The word is dropped if it holds any folded letter of exclude.
    for (char c : fold(shape.exclude)) ok = ok && folded.find(c) == std::string::npos;
    if (!shape.pattern.empty()) ok = ok && pattern.Matches(folded);
    // unique compares the exact text with words already kept, not the folded text.
    if (shape.unique) {
      ok = ok && std::none_of(words.begin(), words.end(), [&](const Word& w) { return w.text == text; });
    }
    if (!ok) continue;
    Word word{text, {}, 0};
    // Matches the word's folded letters against the folded source; a letter left without a source
    // letter is marked as a blank.
    std::multiset<char> pool;
    for (char c : fold(source)) pool.insert(c);
    for (char c : folded) {
      const auto it = pool.find(c);
      word.blanks.push_back(it == pool.end());
      if (it != pool.end()) pool.erase(it);
    }
    // Each letter scores as the source's tile that forms it, one of its own
    // spelling while there is one: under --yo an Е may make a Ё.
    std::multiset<unsigned char> tiles;
    for (unsigned char c : source) tiles.insert(cp1251::UpperByte(c));
    std::vector<bool> scored(text.size());
    // Two passes: the first lets each letter take a tile of its own spelling, and the second gives
    // the rest any tile that folds equal. Blanks score nothing. For example, with source КОТЕЁ
    // under --yo, word ЕЕ gets the Е tile, then the Ё tile, scoring 1 + 3 = 4.
    for (int pass = 0; pass < 2; ++pass) {
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (word.blanks[i] || scored[i]) continue;
        const unsigned char letter = cp1251::UpperByte(static_cast<unsigned char>(text[i]));
        const auto tile =
            pass == 0 ? tiles.find(letter) : std::find_if(tiles.begin(), tiles.end(), [&](unsigned char t) {
              return reference::Fold(t, rules) == reference::Fold(letter, rules);
            });
        if (tile == tiles.end()) continue;
        word.score += Value(*tile);
        tiles.erase(tile);
        scored[i] = true;
      }
    }
    words.push_back(word);
  }

  // stable_sort keeps the found order among ties. With group, longer groups come first.
  // kDictionary adds nothing more, so dictionary order stays. kScore puts higher scores first,
  // then, like kLength, longer words, then alphabet order. kAlphabet uses alphabet order alone.
  std::stable_sort(words.begin(), words.end(), [&](const Word& a, const Word& b) {
    if (shape.group && a.text.size() != b.text.size()) return a.text.size() > b.text.size();
    if (shape.sort == SortKey::kDictionary) return false;
    if (shape.sort == SortKey::kScore && a.score != b.score) return a.score > b.score;
    if (shape.sort != SortKey::kAlphabet && a.text.size() != b.text.size())
      return a.text.size() > b.text.size();
    return AlphabetBefore(a.text, b.text);
  });
  // The limit cuts after sorting, so it keeps the first words in the chosen order.
  if (shape.limit != 0 && words.size() > shape.limit) words.resize(shape.limit);
  // count yields one line, the number of words left after the limit, plain or as JSON.
  if (shape.count) {
    return {shape.format.json ? "{\"count\":" + std::to_string(words.size()) + "}"
                              : std::to_string(words.size())};
  }

  std::vector<std::string> lines;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& w = words[i];
    // Grouped plain text opens each length with a heading such as "3 letters: 2 words", counted
    // after the limit. A blank line comes before every heading but the first, and JSON has no
    // headings.
    if (shape.group && !shape.format.json && (i == 0 || words[i - 1].text.size() != w.text.size())) {
      if (i != 0) lines.push_back("");
      const auto n = std::count_if(words.begin(), words.end(),
                                   [&](const Word& o) { return o.text.size() == w.text.size(); });
      lines.push_back(std::to_string(w.text.size()) + (w.text.size() == 1 ? " letter: " : " letters: ") +
                      std::to_string(n) + (n == 1 ? " word" : " words"));
    }
    std::string line;
    // A JSON line carries word and length, then score when asked, then blanks as a list of 0-based
    // letter positions.
    if (shape.format.json) {
      line = "{\"word\":\"" + w.text + "\",\"length\":" + std::to_string(w.text.size());
      if (shape.format.score) line += ",\"score\":" + std::to_string(w.score);
      if (shape.format.markBlanks) {
        line += ",\"blanks\":[";
        std::string positions;
        for (std::size_t j = 0; j < w.blanks.size(); ++j) {
          if (w.blanks[j]) positions += (positions.empty() ? "" : ",") + std::to_string(j);
        }
        line += positions + "]";
      }
      line += "}";
    } else {
      // Writes the word as found, or, with markBlanks, writes blanks as small letters and the rest
      // as capitals.
      for (std::size_t j = 0; j < w.text.size(); ++j) {
        const auto c = static_cast<unsigned char>(w.text[j]);
        const unsigned char capital = cp1251::UpperByte(c);
        line += static_cast<char>(!shape.format.markBlanks ? c : w.blanks[j] ? SmallOf(capital) : capital);
      }
      if (shape.format.score) line += "\t" + std::to_string(w.score);
    }
    lines.push_back(line);
  }
  return lines;
}

// Drives the real FoundWords with the same options: each word goes through Add in order, Finish
// comes last, and every line it emits is collected through the callback.
std::vector<std::string> ListWords(const std::vector<std::string>& found, const std::string& source,
                                   const MatchRules& rules, const Shape& shape) {
  GameOptions options;
  options.source = source;
  options.rules = rules;
  options.filter = WordFilter(rules);
  options.filter.SetLengths(shape.minLength, shape.maxLength);
  if (!shape.include.empty()) options.filter.SetIncluded(shape.include);
  if (!shape.exclude.empty()) options.filter.SetExcluded(shape.exclude);
  if (!shape.pattern.empty()) options.filter.SetPattern(shape.pattern);
  options.unique = shape.unique;
  options.sort = shape.sort;
  options.group = shape.group;
  options.count = shape.count;
  // A limit of 0 is left unset, since 0 means no limit.
  if (shape.limit != 0) options.limit = shape.limit;
  options.format = shape.format;
  std::vector<std::string> lines;
  FoundWords words(options, [&](std::string_view line) { lines.emplace_back(line); });
  for (const auto& word : found) words.Add(word);
  words.Finish();
  return lines;
}

// Each option alone first, then mixes of filters, sort, group, count, limit and format.
const Shape kShapes[] = {
    {.name = "everything"},
    {.name = "min_length", .minLength = 4},
    {.name = "max_length", .maxLength = 3},
    {.name = "length_range", .minLength = 3, .maxLength = 5},
    {.name = "include", .include = std::string("ОО"_cp1251)},
    {.name = "exclude", .exclude = std::string("ТЕ"_cp1251)},
    {.name = "pattern", .pattern = std::string("?О*"_cp1251)},
    {.name = "pattern_ends", .pattern = std::string("*Т"_cp1251)},
    {.name = "unique", .unique = true},
    {.name = "by_length", .sort = SortKey::kLength},
    {.name = "by_alphabet", .sort = SortKey::kAlphabet},
    {.name = "by_score", .sort = SortKey::kScore},
    {.name = "grouped", .group = true},
    {.name = "grouped_by_alphabet", .sort = SortKey::kAlphabet, .group = true},
    {.name = "count", .count = true},
    {.name = "limit", .limit = 5},
    {.name = "score", .format = {.score = true}},
    {.name = "marks", .format = {.markBlanks = true}},
    {.name = "json", .format = {.score = true, .markBlanks = true, .json = true}},
    {.name = "unique_by_score_limited_scored",
     .unique = true,
     .sort = SortKey::kScore,
     .limit = 7,
     .format = {.score = true, .markBlanks = true}},
    {.name = "filters_grouped_counted",
     .minLength = 2,
     .exclude = std::string("Я"_cp1251),
     .pattern = std::string("*О*"_cp1251),
     .unique = true,
     .group = true,
     .count = true,
     .limit = 9},
    {.name = "grouped_json_limited",
     .sort = SortKey::kLength,
     .group = true,
     .limit = 6,
     .format = {.json = true}},
};

class FoundWordsTest : public ::testing::TestWithParam<Shape> {};

TEST_P(FoundWordsTest, RandomWordsAsTheReferenceListsThem) {
  // The letters include small ones and Ё, so case and --yo folding both matter; only words that
  // Composes accepts from the source are kept.
  const std::string letters = "КОТЕЁЯРкоё"_cp1251.data();
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 rng(seed);
    // Rules vary by seed: blanks is seed % 3, ignoreCase is on for even seeds, and --yo is on
    // above 3. Seed 4, for example, gives 1 blank, ignoreCase and --yo.
    const MatchRules rules{
        .blanks = static_cast<int>(seed % 3), .ignoreCase = seed % 2 == 0, .yoAsYe = seed > 3};
    const std::string source = "КОТЕЁ"_cp1251.data();
    std::vector<std::string> found;
    for (int i = 0; i < 300; ++i) {
      std::string word;
      // Words of 1 to 7 letters.
      for (std::size_t n = 1 + rng() % 7; word.size() < n;) word += letters[rng() % letters.size()];
      if (reference::Composes(source, word, rules)) found.push_back(word);
      if (!found.empty() && rng() % 10 == 0) found.push_back(found[rng() % found.size()]);  // duplicates
    }
    // Requires enough composed words for the comparison to mean something.
    ASSERT_GT(found.size(), 30u);
    EXPECT_EQ(ListWords(found, source, rules, GetParam()), Reference(found, source, rules, GetParam()))
        << "seed " << seed;
  }
}

// On every base form of the Russian word list (Word-all.txt): a real list of
// all parts of speech, larger than the nouns of the default dictionary.
TEST_P(FoundWordsTest, RealDictionaryAsTheReferenceListsIt) {
  // Loaded once, when first reached, and shared by every parameter instance.
  static const std::vector<std::string> dictionary = [] {
    std::vector<std::string> words;
    std::istringstream in(testing_dictionaries::Read("Word-all.txt"));
    for (std::string word; in >> word;) words.push_back(word);
    return words;
  }();
  ASSERT_GT(dictionary.size(), 100'000u) << "cannot read Word-all.txt in SOSTAV_DICTIONARY_DIR";
  const std::string source = "ПЕРЕКОТ"_cp1251.data();
  // One blank first, then two blanks with --yo.
  for (const MatchRules& rules : {MatchRules{.blanks = 1}, MatchRules{.blanks = 2, .yoAsYe = true}}) {
    std::vector<std::string> found;
    for (const auto& word : dictionary) {
      if (reference::Composes(source, word, rules)) found.push_back(word);
    }
    EXPECT_EQ(ListWords(found, source, rules, GetParam()), Reference(found, source, rules, GetParam()))
        << "blanks " << rules.blanks;
  }
}

// Thousands of words, most of them ties, through a small limit: only the
// best are kept on the way, and ties keep the dictionary's order.
TEST(FoundWords, ALimitKeepsTheBestOfManyWords) {
  // Builds 9000 composable words of 1 to 6 letters from seven letters, so scores and lengths
  // repeat often. Most comparisons are therefore ties that must keep the found order.
  const std::string letters = "КОТЕЁЯР"_cp1251.data();
  const std::string source = "КОТЕЁЯР"_cp1251.data();
  const MatchRules rules{.blanks = 2, .yoAsYe = true};
  std::mt19937 rng(7);
  std::vector<std::string> found;
  while (found.size() < 9000) {
    std::string word;
    for (std::size_t n = 1 + rng() % 6; word.size() < n;) word += letters[rng() % letters.size()];
    if (reference::Composes(source, word, rules)) found.push_back(word);
  }
  // 3 sorts × grouping off and on × limits 1, 25 and 2500 make 18 comparisons.
  for (const SortKey sort : {SortKey::kLength, SortKey::kAlphabet, SortKey::kScore}) {
    for (const bool group : {false, true}) {
      for (const std::size_t limit : {1u, 25u, 2500u}) {
        const Shape shape{
            .name = "limited", .sort = sort, .group = group, .limit = limit, .format = {.score = true}};
        EXPECT_EQ(ListWords(found, source, rules, shape), Reference(found, source, rules, shape))
            << static_cast<int>(sort) << " " << group << " " << limit;
      }
    }
  }
}

// Names each instance after Shape::name.
INSTANTIATE_TEST_SUITE_P(Shapes, FoundWordsTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
