#include "search/dictionary_scan.h"

#include <algorithm>
#include <string>

#include "base/tick_count.h"
#include "search/letter_matching.h"
#include "search/scan/block_scanner.h"
#include "search/scan/scan_driver.h"
#include "search/utf8_word_matcher.h"
#include "search/word_matcher.h"

namespace {

/// Up to `size` bytes from the start of `source`: read at offset 0 when it
/// reads at any offset, else taken from its current position (a pipe). Fewer
/// at its end or at a read error, which is set in `error`.
std::string ReadStart(ByteSource& source, std::size_t size, std::error_code& error) {
  std::string start(size, '\0');
  std::size_t filled = 0;
  while (filled < size) {
    const std::size_t count = source.CanReadAt()
                                  ? source.ReadAt(filled, start.data() + filled, size - filled, error)
                                  : source.Read(start.data() + filled, size - filled, error);
    if (count == 0) break;
    filled += count;
  }
  start.resize(filled);
  return start;
}

}  // namespace

DictionaryScan::DictionaryScan() = default;
DictionaryScan::~DictionaryScan() = default;

bool DictionaryScan::Open(const std::string& path, std::optional<TextEncoding> encoding) {
  source_ = OpenFileSource(path, openError_);
  if (!source_) return false;
  ChooseEncoding(encoding);
  return true;
}

bool DictionaryScan::Open(std::unique_ptr<ByteSource> source, std::optional<TextEncoding> encoding) {
  source_ = std::move(source);
  openError_.clear();
  if (!source_) return false;
  ChooseEncoding(encoding);
  return true;
}

void DictionaryScan::ChooseEncoding(std::optional<TextEncoding> encoding) {
  std::error_code readError;
  const std::string sample = ReadStart(*source_, kEncodingSampleSize, readError);
  // A pipe cannot be read twice: its start is put back, with any error met.
  if (!source_->CanReadAt()) source_ = PrependBytes(sample, std::move(source_), readError);
  encoding_ = encoding ? *encoding : ::DetectEncoding(sample, sample.size() < kEncodingSampleSize);
  start_ = encoding_ == TextEncoding::Utf8 && sample.starts_with(kUtf8ByteOrderMark)
               ? kUtf8ByteOrderMark.size()
               : 0;
}

std::optional<std::uint64_t> DictionaryScan::Size() const {
  if (!source_) return std::nullopt;
  return source_->Size();
}

ScanResult DictionaryScan::Run(std::string_view sourceWord, std::int32_t updatePeriod,
                               const ProgressHandler& onProgress, const FoundHandler& onFound) {
  return Run(sourceWord, MatchRules{}, updatePeriod, onProgress, onFound);
}

ScanResult DictionaryScan::Run(std::string_view sourceWord, const MatchRules& rules,
                               std::int32_t updatePeriod, const ProgressHandler& onProgress,
                               const FoundHandler& onFound) {
  const std::int64_t t0 = TickCountMs();
  ScanResult result;
  if (source_) {
    scan::ScanOptions options;
    options.start = start_;
    if (encoding_ == TextEncoding::Utf8) {
      const Utf8WordMatcher matcher(sourceWord, rules);
      const scan::BlockScanner scanner(matcher, matcher.maxWordBytes());
      result = scan::ScanDictionary(*source_, scanner, updatePeriod, onProgress, onFound, options);
    } else {
      // No word longer than the source word and its blanks can be composed from it.
      const WordMatcher matcher(sourceWord, rules);
      const scan::BlockScanner scanner(matcher, matcher.maxWordLength());
      result = scan::ScanDictionary(*source_, scanner, updatePeriod, onProgress, onFound, options);
    }
  }
  result.elapsedMs = TickCountMs() - t0;
  return result;
}
