// Feeds arbitrary bytes to the search and to the plain reference one, with
// settings taken from the input's first bytes (kernel, read and stretch
// sizes down to a single block, threads, update period, the encoding given
// or told from the data after a start of plain ASCII, a read failure or an
// exception and where it strikes, a pipe), and stops at the first
// difference in what they report.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "search/scan/kernels.h"
#include "search/text_encoding.h"
#include "testing/scan_harness.h"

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

/// Plain ASCII of about `pieces` encoding pieces, give or take a few bytes,
/// made of `pattern` with the top bits cleared.
std::string AsciiStart(std::uint8_t pieces, std::size_t pieceSize, std::uint8_t offset,
                       const std::string& pattern) {
  std::string text;
  if (pieces == 0) return text;
  const std::size_t size = pieces * pieceSize + offset % 64 - 32;
  const std::string unit = pattern.empty() ? std::string("AB ") : pattern;
  while (text.size() < size) {
    for (char c : unit) text.push_back(static_cast<char>(c & 0x7F));
  }
  text.resize(size);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const std::uint8_t flags = input.Byte();
  const std::uint8_t more = input.Byte();
  const scan::KernelChoice kernels[] = {scan::KernelChoice::kPortable, scan::KernelChoice::kAvx2,
                                        scan::KernelChoice::kAvx512};
  harness::Tuning tuning;
  tuning.kernel = kernels[flags % 3];
  tuning.options.threads = flags & 8 ? 1 + input.Byte() % 3 : 1;
  tuning.options.parallelFrom = 0;
  tuning.options.readSize = 1 + input.Byte() * 3;
  tuning.options.stretchSize = 64 * (1 + input.Byte() % 8);
  const std::int32_t periods[] = {1, 2, 3, 300, 0, -1, INT32_MIN, 5};
  const std::int32_t period = periods[input.Byte() % 8];
  const std::optional<TextEncoding> encodings[] = {std::nullopt, std::nullopt, TextEncoding::Cp1251,
                                                   TextEncoding::Utf8};
  const std::optional<TextEncoding> encoding = encodings[(flags >> 2) & 3];

  harness::ReaderSpec readerSpec;
  const harness::Failure failures[] = {harness::Failure::kNone,      harness::Failure::kNone,
                                       harness::Failure::kError,     harness::Failure::kError,
                                       harness::Failure::kErrorOnce, harness::Failure::kThrow,
                                       harness::Failure::kBadAlloc,  harness::Failure::kNone};
  readerSpec.failure = failures[(flags >> 4) & 7];
  readerSpec.positional = !(flags & 128);
  // Small encoding pieces, and often a start of plain ASCII of a few of
  // them, so that the encoding is told on the way.
  tuning.options.encodingPieceSize = 64 * (1 + input.Byte() % 16);
  const std::uint8_t asciiPieces = more % 4 == 0 ? 0 : more % 4;
  const std::uint8_t asciiOffset = input.Byte();
  const std::string word = input.Bytes(input.Byte() % 40 == 0 ? 260 : input.Byte() % 24);
  const std::string dictionary =
      AsciiStart(asciiPieces, tuning.options.encodingPieceSize, asciiOffset, word) + input.Rest();
  readerSpec.failAt = static_cast<std::uint64_t>(more >> 3) * (dictionary.size() + 1) / 31;

  const harness::ScanLog tested =
      harness::RunDictionaryScan(dictionary, word, period, readerSpec, encoding, tuning);
  const std::size_t pieceSize = tuning.options.encodingPieceSize;
  const harness::ScanLog reference =
      harness::RunReference(dictionary, word, period, readerSpec, encoding, pieceSize);
  harness::ScanLog whole;
  if (readerSpec.failure == harness::Failure::kErrorOnce)
    whole = harness::RunReference(dictionary, word, period, {}, encoding, pieceSize);
  const std::string difference = harness::Difference(
      tested, reference, readerSpec.failure == harness::Failure::kErrorOnce ? whole : reference,
      readerSpec.failure);
  if (!difference.empty()) {
    std::fprintf(stderr, "difference: %s\n", difference.c_str());
    std::abort();
  }
  return 0;
}
