// Runs one search over a file, the fast way with chosen settings or the
// literal way, and prints how many words it read and found: the programs that
// bench.sh times side by side.
//
// Usage: scan-file [--literal] [--threads=N] [--kernel=auto|portable|avx2|avx512]
//                  [--read-size=BYTES] [--stretch-size=BYTES] [--map-window=BYTES]
//                  [--read] [--print] WORD FILE
// --read reads the file with pread() instead of mapping it.
// WORD is UTF-8 and is upper-cased; FILE is read as Windows-1251.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/cp1251.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/scan/scan_driver.h"
#include "search/search_sink.h"
#include "testing/literal_scan.h"

namespace {

// Returns 2 so that main can end with `return Usage();` on any bad argument.
int Usage() {
  std::fprintf(stderr,
               "usage: scan-file [--literal] [--threads=N] [--kernel=auto|portable|avx2|avx512]\n"
               "                 [--read-size=BYTES] [--stretch-size=BYTES] [--map-window=BYTES]\n"
               "                 [--read] [--print] WORD FILE\n");
  return 2;
}

// Takes only "name=value": "--threads=4" gives "4", while "--threads", "--threads=" with nothing
// after it are refused, as is "--threadsX=4".
bool Option(std::string_view arg, std::string_view name, std::string_view& value) {
  if (!arg.starts_with(name) || arg.size() <= name.size() || arg[name.size()] != '=') return false;
  value = arg.substr(name.size() + 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool literal = false;
  bool print = false;
  scan::ScanOptions options;
  scan::KernelChoice kernel = scan::KernelChoice::kAuto;
  int arg = 1;
  // Options end at the first argument not starting with "--"; exactly the word and the file must
  // follow.
  for (; arg < argc && argv[arg][0] == '-' && argv[arg][1] == '-'; ++arg) {
    const std::string_view a = argv[arg];
    std::string_view value;
    if (a == "--literal") {
      literal = true;
    } else if (a == "--read") {
      // A later --map-window sets the window again, so the last of the two flags wins.
      options.mapWindowSize = 0;
    } else if (a == "--print") {
      print = true;
    } else if (Option(a, "--threads", value)) {
      // atoi gives 0 for a value that is not a number; parallelFrom is zeroed alongside, as the
      // Scan benchmark does with its thread count.
      options.threads = static_cast<unsigned>(std::atoi(std::string(value).c_str()));
      options.parallelFrom = 0;
    } else if (Option(a, "--kernel", value)) {
      if (value == "portable") {
        kernel = scan::KernelChoice::kPortable;
      } else if (value == "avx2") {
        kernel = scan::KernelChoice::kAvx2;
      } else if (value == "avx512") {
        kernel = scan::KernelChoice::kAvx512;
      } else if (value != "auto") {
        return Usage();
      }
    } else if (Option(a, "--read-size", value)) {
      options.readSize = std::strtoull(std::string(value).c_str(), nullptr, 10);
    } else if (Option(a, "--map-window", value)) {
      options.mapWindowSize = std::strtoull(std::string(value).c_str(), nullptr, 10);
    } else if (Option(a, "--stretch-size", value)) {
      options.stretchSize = std::strtoull(std::string(value).c_str(), nullptr, 10);
    } else {
      return Usage();
    }
  }
  if (argc - arg != 2) return Usage();
  // The file is read as Windows-1251, so the UTF-8 word is converted and upper-cased to match its
  // entries.
  const std::string word = cp1251::UpperCase(cp1251::FromUtf8(argv[arg]));

  // Found words go to stdout only with --print; the summary goes to stderr, so stdout holds
  // nothing but words.
  const FoundHandler onFound = [&](const FoundWord& found) {
    if (print) std::printf("%s\n", cp1251::ToUtf8(found.stored).c_str());
  };
  const ProgressHandler onProgress = [](std::uint64_t) {};
  ScanResult result;
  std::error_code error;
  if (literal) {
    auto source = OpenFileReader(argv[arg + 1], error);
    // On a failed open the reader is null, `error` is set, and `result` stays default.
    if (source) result = LiteralScan(*source, word, 300, onProgress, onFound);
  } else {
    DictionaryScan scan;
    scan.Tune(options, kernel);
    if (scan.Open(argv[arg + 1], TextEncoding::Cp1251)) {
      CallbackSink sink(onFound, onProgress);
      result = scan.Run({.word = word, .progressPeriod = 300}, sink);
    } else {
      error = scan.OpenError();
    }
  }
  // An open failure and a failure during the scan are reported apart, both with exit code 2.
  if (error) {
    std::fprintf(stderr, "scan-file: %s: %s\n", argv[arg + 1], error.message().c_str());
    return 2;
  }
  if (result.error) {
    std::fprintf(stderr, "scan-file: %s: %s\n", argv[arg + 1], result.error.message().c_str());
    return 2;
  }
  std::fprintf(stderr, "%lld words read, %lld found, %lld ms\n", static_cast<long long>(result.wordsRead),
               static_cast<long long>(result.found), static_cast<long long>(result.elapsedMs));
  return 0;
}
