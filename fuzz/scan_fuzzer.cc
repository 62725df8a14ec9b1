// Feeds arbitrary bytes to the fast scan and to the reference one, with
// settings taken from the input's first bytes (kernel, read and unit sizes
// down to a single block, threads, update period, a read failure, the
// encoding), and stops at the first difference in what they report.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/byte_source.h"
#include "search/letter_matching.h"
#include "search/literal_scan.h"
#include "search/scan/block_scanner.h"
#include "search/scan/plain_scan.h"
#include "search/scan/scan_driver.h"
#include "search/utf8_word_matcher.h"
#include "search/word_matcher.h"

namespace {

/// Takes settings from the front of the input.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
  std::string Bytes(std::size_t count) {
    count = std::min(count, size_ - position_);
    std::string bytes(reinterpret_cast<const char*>(data_ + position_), count);
    position_ += count;
    return bytes;
  }
  std::string Rest() { return Bytes(size_ - position_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

struct Reports {
  std::vector<std::string> log;
  ScanResult result;
  ProgressHandler OnProgress() {
    return [this](std::uint64_t position) { log.push_back("p" + std::to_string(position)); };
  }
  FoundHandler OnFound() {
    return [this](std::string_view word) { log.push_back("f" + std::string(word)); };
  }
};

void Check(bool same) {
  if (!same) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const std::uint8_t flags = input.Byte();
  scan::ScanOptions options;
  const scan::KernelChoice kernels[] = {scan::KernelChoice::kPortable, scan::KernelChoice::kAvx2,
                                        scan::KernelChoice::kAvx512};
  const scan::KernelChoice kernel = kernels[flags % 3];
  const bool utf8 = flags & 4;
  options.threads = flags & 8 ? 1 + input.Byte() % 3 : 1;
  options.parallelFrom = 0;
  options.readSize = 1 + input.Byte() * 3;
  options.unitSize = 64 * (1 + input.Byte() % 8);
  const std::int32_t periods[] = {1, 2, 3, 300, 0, -1, INT32_MIN, 5};
  const std::int32_t period = periods[input.Byte() % 8];
  std::optional<std::uint64_t> failAt;
  if (flags & 16) failAt = input.Byte() * 17;
  const bool sizeKnown = !(flags & 32);
  options.start = utf8 && (flags & 64) ? input.Byte() % 4 : 0;
  const std::string word = input.Bytes(input.Byte() % 40 == 0 ? 260 : input.Byte() % 24);
  const std::string dictionary = input.Rest();

  Reports fast;
  Reports reference;
  MemorySource fastSource(dictionary, failAt, sizeKnown);
  MemorySource referenceSource(dictionary, failAt, sizeKnown);
  if (utf8) {
    const Utf8WordMatcher matcher(word);
    const std::size_t maxBytes = Utf8WordMatcher::kMaxWordBytes;
    const scan::BlockScanner scanner(matcher, maxBytes, kernel);
    fast.result =
        scan::ScanDictionary(fastSource, scanner, period, fast.OnProgress(), fast.OnFound(), options);
    reference.result = scan::PlainScan(referenceSource, matcher, maxBytes, options.start, period,
                                       reference.OnProgress(), reference.OnFound());
  } else {
    const WordMatcher matcher(word);
    const scan::BlockScanner scanner(matcher, MAX_WORD_LENGTH, kernel);
    fast.result =
        scan::ScanDictionary(fastSource, scanner, period, fast.OnProgress(), fast.OnFound(), options);
    reference.result =
        LiteralScan(referenceSource, word, period, reference.OnProgress(), reference.OnFound());
  }
  Check(fast.log == reference.log);
  Check(fast.result.found == reference.result.found);
  Check(fast.result.wordsRead == reference.result.wordsRead);
  Check(fast.result.error == reference.result.error);
  return 0;
}
