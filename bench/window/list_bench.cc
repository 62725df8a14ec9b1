// How fast the main window lists what a search finds, on the backend of the
// build (Qt on Linux, the Windows API on Windows): the Start command in the
// real main window and then the window's own events (the list shown and
// painted), best and mean of a few runs, and beside them the best of the
// Start command alone (before the window's events) and of the search alone
// (the same scan, the words counted and dropped): the rest is the list's
// and the window's. Rows: the default word in
// Word-forms.txt (8,775 words found), and a made-up dictionary of a million
// words, each of which the word of every letter four times finds.
//
// Usage: list_bench [WORD-FORMS.TXT]   (default: the source tree's)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "bench/source_tree.h"
#include "bench/window/window_events.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "search/dictionary_scan.h"
#include "search/search_sink.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A million different words of two to six letters (Windows-1251), one a line.
std::string MillionWords(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "sostav-million-words.txt";
  std::ofstream file(path, std::ios::binary);
  const std::string_view letters = "АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЭЮЯ"_cp1251;
  // The digits of i + 29 in base 29: every word different.
  for (std::size_t i = 0; i < 1'000'000; ++i) {
    std::string word;
    for (std::size_t n = i + letters.size(); n > 0; n /= letters.size()) word += letters[n % letters.size()];
    file << word << "\r\n";
  }
  return cp1251::FromUtf8(path.string());  // the temporary folder's name is ASCII
}

/// The best time of the window's search without the window: the words
/// counted and dropped.
double SearchAlone(const std::string& dictionary, const std::string& word, int runs) {
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    DictionaryScan scan;
    if (MainForm->OpenDictionary(scan, SystemFileName(dictionary))) return -1;
    std::size_t found = 0;
    CallbackSink sink([&found](const FoundWord&) { ++found; });
    scan.Run({.word = word, .progressPeriod = MainForm->UpdatePeriod}, sink);
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return best;
}

void Row(const char* name, const std::string& dictionary, const std::string& word) {
  MainForm->DictionaryFile = dictionary;
  MainForm->Edit1->SetText(word);
  double best = std::numeric_limits<double>::max();
  double bestCommand = best;
  double total = 0;
  constexpr int kRuns = 5;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    MainForm->Button1Click();
    const auto commandDone = Clock::now();
    ProcessWindowEvents();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    best = std::min(best, ms);
    bestCommand =
        std::min(bestCommand, std::chrono::duration<double, std::milli>(commandDone - start).count());
    total += ms;
  }
  // The command is the search with the list filled and the labels set; the
  // rest is the window's events, the list's painting among them.
  std::printf(
      "%-36s %9zu words  best %7.1f ms  mean %7.1f ms  the command alone: best %7.1f ms  "
      "the search alone: best %7.1f ms\n",
      name, MainForm->OutPutWindow->Lines->Count(), best, total / kRuns, bestCommand,
      SearchAlone(dictionary, word, kRuns));
}

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
  const std::string wordForms = argc > 1 ? argv[1] : SourceTreePath("Word-forms.txt");
  TApplication application(argc, argv);
  Application->Initialize();
  Application->CreateForm(MainForm);
  Application->CreateForm(SetUpWindow);
  MainForm->Show();
  ProcessWindowEvents();

  std::string everyLetter;
  for (int i = 0; i < 4; ++i) everyLetter += "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_cp1251;
  Row("Word-forms.txt/default_word", cp1251::FromUtf8(wordForms), std::string("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251));
  const std::string million = MillionWords(std::filesystem::temp_directory_path());
  Row("million_words/almost_every_word", million, everyLetter);
  std::filesystem::remove(cp1251::ToUtf8(million));
  return 0;
}
