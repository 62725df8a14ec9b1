// Feeds arbitrary bytes to the fast scan under other rules of matching
// (blanks, case ignored, Ё as Е) and to a plain scan with the obvious word
// test, with settings taken from the input's first bytes (kernel, reads,
// units, threads, period, encoding), and stops at the first difference.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules_reference.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/letter_matching.h"
#include "search/scan/scan_driver.h"
#include "search/search_sink.h"
#include "search/utf8_word_matcher.h"
#include "testing/memory_reader.h"
#include "testing/plain_scan.h"

namespace {

/// The obvious word test, in the shape the plain scan takes.
struct ReferenceMatcher {
  std::string source;
  MatchRules rules;
  bool utf8;
  bool Matches(std::string_view word) const {
    return utf8 ? reference::ComposesUtf8(source, word, rules) : reference::Composes(source, word, rules);
  }
  std::size_t MaxWordBytes() const { return utf8 ? Utf8WordMatcher::kMaxWordBytes : kMaxWordLength; }
};

struct Reports {
  std::vector<std::string> log;
  ScanResult result;
  ProgressHandler OnProgress() {
    return [this](std::uint64_t position) { log.push_back("p" + std::to_string(position)); };
  }
  FoundHandler OnFound() {
    return [this](const FoundWord& word) { log.push_back("f" + std::string(word.stored)); };
  }
};

void Check(bool same) {
  if (!same) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const std::uint8_t flags = data[0];
  const std::uint8_t sizes = data[1];
  const std::uint8_t ruleBits = data[2];
  const std::size_t wordLength = data[3] % 24;
  data += 4;
  size -= 4;
  if (size < wordLength) return 0;
  const std::string word(reinterpret_cast<const char*>(data), wordLength);
  const std::string dictionary(reinterpret_cast<const char*>(data + wordLength), size - wordLength);

  const scan::KernelChoice kernels[] = {scan::KernelChoice::kPortable, scan::KernelChoice::kAvx2,
                                        scan::KernelChoice::kAvx512};
  const scan::KernelChoice kernel = kernels[flags % 3];
  const bool utf8 = flags & 4;
  scan::ScanOptions options;
  options.threads = flags & 8 ? 2 : 1;
  options.parallelFrom = 0;
  options.readSize = 1 + (sizes & 0x0F) * 37;
  options.stretchSize = 64 * (1 + (sizes >> 4) % 8);
  const std::int32_t periods[] = {0, 1, 3, 300};
  const std::int32_t period = periods[(flags >> 4) % 4];
  const MatchRules rules{
      .blanks = ruleBits % 4, .ignoreCase = (ruleBits & 4) != 0, .yoAsYe = (ruleBits & 8) != 0};

  Reports fast;
  Reports plain;
  const TextEncoding encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Cp1251;
  DictionaryScan scan;
  scan.Tune(options, kernel);
  if (!scan.Open(std::make_unique<MemoryReader>(dictionary), encoding)) std::abort();
  CallbackSink sink(fast.OnFound(), fast.OnProgress());
  fast.result = scan.Run({.word = word, .rules = rules, .progressPeriod = period}, sink);
  // The search skips a UTF-8 dictionary's byte-order mark.
  const std::uint64_t start =
      utf8 && dictionary.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
  MemoryReader plainReader(dictionary);
  const ReferenceMatcher reference{word, rules, utf8};
  plain.result =
      scan::PlainScan(plainReader, reference, encoding, start, period, plain.OnProgress(), plain.OnFound());
  Check(fast.log == plain.log);
  Check(fast.result.found == plain.result.found);
  Check(fast.result.wordsRead == plain.result.wordsRead);
  return 0;
}
