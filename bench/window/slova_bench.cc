// How fast the window of «Слова из слова» shows a long word's game given up:
// every answer of ПЕРПЕНДИКУЛЯРНОСТЬ (over a thousand in the nouns) in the
// list, each unfound one marked, on the backend of the build (Qt on Linux,
// the Windows API on Windows). The game is saved given up and opened again
// and again: the search of its answers, the list filled, the game saved and
// the saved games listed (the command), then the window's own events (the
// list shown and painted); best and mean of a few runs.
//
// Usage: slova_bench [WORD.TXT]   (default: the source tree's)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "bench/source_tree.h"
#include "bench/window/window_events.h"
#include "platform/forms.h"
#include "slova/game_library.h"
#include "slova/os/files.h"
#include "ui/Unit4.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
  namespace fs = std::filesystem;
  const fs::path dictionary = fs::absolute(argc > 1 ? argv[1] : SourceTreePath("Word.txt"));
  // The saved games of a folder of their own, not the user's.
  const fs::path data = fs::temp_directory_path() / "sostav-slova-bench";
  fs::remove_all(data);
#ifdef _WIN32
  ::_wputenv_s(L"APPDATA", data.c_str());
#else
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
#endif
  const std::string word("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251);
  slova::SavedGame saved;
  saved.word = word;
  saved.givenUp = true;
  const std::u8string path = dictionary.u8string();
  saved.dictionary.assign(path.begin(), path.end());
  if (slova::GameLibrary(slova::SavedGamesFolder()).Save(saved).error) {
    std::fprintf(stderr, "slova_bench: cannot save the game in %s\n", data.string().c_str());
    return 1;
  }

  TApplication application(argc, argv);
  Application->Initialize();
  Application->CreateForm(SlovaForm);  // resumes the game
  SlovaForm->Show();
  ProcessWindowEvents();

  double best = std::numeric_limits<double>::max(), bestCommand = best, total = 0;
  constexpr int kRuns = 5;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    SlovaForm->OpenWord(word);
    const auto commandDone = Clock::now();
    ProcessWindowEvents();
    const double ms = Milliseconds(Clock::now() - start);
    best = std::min(best, ms);
    bestCommand = std::min(bestCommand, Milliseconds(commandDone - start));
    total += ms;
  }
  std::printf(
      "ПЕРПЕНДИКУЛЯРНОСТЬ given up: %s, %zu lines  best %6.1f ms  mean %6.1f ms  "
      "the command alone: best %6.1f ms\n",
      cp1251::ToUtf8(SlovaForm->TotalLabel->Caption()).c_str(), SlovaForm->FoundList->Lines->Count(), best,
      total / kRuns, bestCommand);
  delete SlovaForm;
  fs::remove_all(data);
  return 0;
}
