// The whole Start command against the scan alone.
//
// Each iteration runs the scan by itself (DictionaryScan::Open and Run with
// empty notifications) and then the command in the real main window on Qt's
// offscreen platform: clearing the list, the progress bar, the labels, every
// found word into the list. The reported time is the command's; the counters
// give the best of each, the ratios of the best and of the means, and the
// time the window then takes to paint itself in the event loop (not part of
// the command). first_ms is the program's first command, which finds its
// memory not yet touched.
//
// Usage: window_bench [--benchmark_...] [DICTIONARY...]
//   default dictionaries: Word.txt and bench/data/ru-forms-cp1251.txt in the
//   source tree (scripts/make-dictionary.sh, bench/prepare-data.sh).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "bench/source_tree.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "search/dictionary_scan.h"
#include "search/search_sink.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Search {
  std::string name;
  std::string word;  // Windows-1251
};

std::vector<Search> Searches() {
  // Every letter four times: nearly every word of a dictionary is found, so
  // the list gets hundreds of thousands of lines.
  std::string everything;
  for (int i = 0; i < 4; ++i) everything += "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_cp1251;
  return {{"default_word", std::string("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251)}, {"almost_every_word", everything}};
}

std::int64_t ScanAlone(const std::string& path, const std::string& word) {
  DictionaryScan scan;
  if (!scan.Open(SystemFileName(path))) std::abort();
  CallbackSink sink([](const FoundWord&) {});
  return scan.Run({.word = word, .progressPeriod = 300}, sink).found;
}

void WholeCommand(benchmark::State& state, const std::string& path, const std::string& word) {
  MainForm->DictionaryFile = path;
  MainForm->Edit1->SetText(word);
  double bestScan = std::numeric_limits<double>::max();
  double bestCommand = std::numeric_limits<double>::max();
  double bestPaint = std::numeric_limits<double>::max();
  double totalScan = 0;
  double totalCommand = 0;
  double firstCommand = -1;
  std::int64_t found = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    found = ScanAlone(path, word);
    const auto t1 = Clock::now();
    MainForm->Button1Click();
    const auto t2 = Clock::now();
    QCoreApplication::processEvents();
    const auto t3 = Clock::now();
    state.SetIterationTime(Seconds(t2 - t1));
    if (firstCommand < 0) firstCommand = Seconds(t2 - t1);
    totalScan += Seconds(t1 - t0);
    totalCommand += Seconds(t2 - t1);
    bestScan = std::min(bestScan, Seconds(t1 - t0));
    bestCommand = std::min(bestCommand, Seconds(t2 - t1));
    bestPaint = std::min(bestPaint, Seconds(t3 - t2));
  }
  if (MainForm->OutPutWindow->Lines->Count() != static_cast<std::size_t>(found)) {
    state.SkipWithError("the list does not hold the words the scan found");
  }
  state.counters["found"] = static_cast<double>(found);
  state.counters["scan_ms"] = bestScan * 1e3;
  state.counters["command_ms"] = bestCommand * 1e3;
  state.counters["ratio"] = bestCommand / bestScan;
  state.counters["mean_ratio"] = totalCommand / totalScan;
  state.counters["first_ms"] = firstCommand * 1e3;
  state.counters["paint_ms"] = bestPaint * 1e3;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::vector<std::string> dictionaries(argv + 1, argv + argc);
  if (dictionaries.empty()) {
    dictionaries = {SourceTreePath("Word.txt"), SourceTreePath("bench/data/ru-forms-cp1251.txt")};
  }

  TApplication application(argc, argv);
  Application->Initialize();
  Application->CreateForm(MainForm);
  Application->CreateForm(SetUpWindow);
  MainForm->Show();
  QCoreApplication::processEvents();

  for (const std::string& path : dictionaries) {
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
      std::fprintf(stderr, "skipped %s: no such file\n", path.c_str());
      continue;
    }
    // The program holds file names in Windows-1251.
    const std::string cp1251Path = cp1251::FromUtf8(path);
    const std::string label = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    for (const Search& search : Searches()) {
      benchmark::RegisterBenchmark((label + "/" + search.name).c_str(), WholeCommand, cp1251Path, search.word)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->MinTime(2.0);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
