// The strategy of «5 букв» over a whole list: every word of it played as
// the hidden one, the figures printed (average, worst, distribution, time).
//
//   guess_stats [--threads=N] [--hard] [--beam=8,5,2] [--widen=300,300,5] [--small=10,20] [--max=5]
//               [--exact=100000,100000,50]
//               [--bonus=1] [--parts=1]
//               [--opening | --first=WORD]
//               [DICTIONARY]
//
// DICTIONARY defaults to Word.txt in the project root (SOSTAV_SOURCE_DIR,
// as for the other benchmarks). --opening works the first guess out even
// where one is kept (and prints the list's fingerprint, to keep it).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cp1251.h"
#include "bench/source_tree.h"
#include "guess/games.h"
#include "guess/opening.h"
#include "guess/word_list.h"

namespace {

// Splits a comma list such as "8,5,2" into {8, 5, 2}; an empty text gives an empty list, and ",5"
// gives {0, 5}, since strtol reads nothing and yields 0 before the comma is skipped.
std::vector<int> Numbers(const char* text) {
  std::vector<int> numbers;
  for (const char* at = text; *at != '\0';) {
    char* end = nullptr;
    numbers.push_back(static_cast<int>(std::strtol(at, &end, 10)));
    // Past a comma the next strtol starts on the following number; otherwise `at` stays at `end`.
    at = *end == ',' ? end + 1 : end;
    // When strtol stopped on a byte that is neither a comma nor the end, `at` can no longer
    // advance, so the loop stops here rather than spin; the 0 or partial value already pushed for
    // that piece stays in the list.
    if (end == at && *end != '\0') break;
  }
  return numbers;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = 2;
  bool hard = false, workOutOpening = false;
  guess::Tuning tuning;
  std::string path = SourceTreePath("Word.txt");
  std::string first;
  // Options are matched by prefix and may come in any order; any argument that is no option is
  // taken as the dictionary's path, the last such one winning.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--threads=", 0) == 0) {
      threads = static_cast<unsigned>(std::stoi(arg.substr(10)));
    } else if (arg == "--hard") {
      hard = true;
    } else if (arg.rfind("--beam=", 0) == 0) {
      // The pointer skips the 7 bytes of "--beam=", as the other list options skip their own
      // prefix.
      tuning.beam = Numbers(argv[i] + 7);
    } else if (arg.rfind("--widen=", 0) == 0) {
      const auto widen = Numbers(argv[i] + 8);
      // at() throws std::out_of_range when --widen gives fewer than two numbers; a third is
      // optional.
      tuning.widenUpTo = widen.at(0);
      tuning.widenedBeam = widen.at(1);
      if (widen.size() > 2) tuning.finishTries = widen.at(2);
    } else if (arg.rfind("--small=", 0) == 0) {
      const auto small = Numbers(argv[i] + 8);
      tuning.smallUpTo = small.at(0);
      tuning.smallBeam = small.at(1);
    } else if (arg.rfind("--exact=", 0) == 0) {
      tuning.exactUpTo = Numbers(argv[i] + 8);
    } else if (arg.rfind("--max=", 0) == 0) {
      tuning.maxGuesses = std::stoi(arg.substr(6));
    } else if (arg.rfind("--bonus=", 0) == 0) {
      tuning.candidateBonus = std::stod(arg.substr(8));
    } else if (arg.rfind("--parts=", 0) == 0) {
      tuning.partBonus = std::stod(arg.substr(8));
    } else if (arg.rfind("--first=", 0) == 0) {
      // The word is turned into Windows-1251 so that std::find below can compare it with the
      // table's guesses, which are printed back through cp1251::ToUtf8.
      first = cp1251::FromUtf8(arg.substr(8));
    } else if (arg == "--opening") {
      workOutOpening = true;
    } else {
      path = arg;
    }
  }
  DictionaryScan dictionary;
  if (!dictionary.Open(path)) {
    std::fprintf(stderr, "guess_stats: %s: %s\n", path.c_str(), dictionary.OpenError().message().c_str());
    return 2;
  }
  const guess::WordList list = guess::ReadWordList(dictionary, false);
  const auto start = std::chrono::steady_clock::now();
  // The table is timed apart from the opening and the games, so the three figures printed at the
  // end do not overlap.
  const guess::MarksTable table(list.words, {}, threads);
  const double tableSeconds = SecondsSince(start);
  guess::Strategy strategy(table, hard, tuning);
  const auto openingStart = std::chrono::steady_clock::now();
  int opening = -1;
  // --first wins over --opening, and both over guess::Opening's first guess; `opening` ends as an
  // index into table.guesses().
  if (!first.empty()) {
    const auto& guesses = table.guesses();
    opening = static_cast<int>(std::find(guesses.begin(), guesses.end(), first) - guesses.begin());
    // std::find returns the end when the word is absent, so an index equal to the list's size
    // means no such guess.
    if (opening == static_cast<int>(guesses.size())) {
      std::fprintf(stderr, "guess_stats: %s is no word of the list\n", argv[0]);
      return 2;
    }
  } else if (workOutOpening) {
    // Every answer's index, 0 to n-1: the first guess is worked out with all words still possible.
    guess::WordIndices everyone(table.answers().size());
    for (std::size_t i = 0; i < everyone.size(); ++i) everyone[i] = static_cast<int>(i);
    opening = strategy.Next(everyone, strategy.AllGuesses(), 0).guess;
  } else {
    opening = guess::Opening(strategy);
  }
  const double openingSeconds = SecondsSince(openingStart);
  const auto playStart = std::chrono::steady_clock::now();
  const guess::GameStats stats = guess::PlayAll(table, hard, tuning, opening, threads);
  const double playSeconds = SecondsSince(playStart);
  // The fingerprint of the guess list and the answer count is printed so that a first guess worked
  // out with --opening can be kept for this list.
  std::printf("words %zu, fingerprint %llu, opening %s (%.2f s)\n", table.answers().size(),
              static_cast<unsigned long long>(guess::Fingerprint(table.guesses(), table.answers().size())),
              cp1251::ToUtf8(table.guesses()[static_cast<std::size_t>(opening)]).c_str(), openingSeconds);
  std::printf("average %.4f, worst %d, games by guesses 1-5, 6+:", stats.Average(), stats.worst);
  for (const int games : stats.distribution) std::printf(" %d", games);
  std::printf("\ntime: table %.3f s, games %.3f s, on %u threads\n", tableSeconds, playSeconds, threads);
  return 0;
}
