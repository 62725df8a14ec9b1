#include "search/dictionary_scan.h"

#include <cstdlib>
#include <vector>

#include "base/tick_count.h"
#include "search/letter_matching.h"
#include "search/word_matcher.h"

namespace {

constexpr std::size_t kReadSize = 128 * 1024;

bool IsWhitespace(unsigned char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

}  // namespace

DictionaryScan::DictionaryScan() = default;
DictionaryScan::~DictionaryScan() = default;

bool DictionaryScan::Open(const std::string& path) {
  source_ = OpenFileSource(path, openError_);
  return source_ != nullptr;
}

bool DictionaryScan::Open(std::unique_ptr<ByteSource> source) {
  source_ = std::move(source);
  openError_.clear();
  return source_ != nullptr;
}

std::optional<std::uint64_t> DictionaryScan::Size() const {
  if (!source_) return std::nullopt;
  return source_->Size();
}

ScanResult DictionaryScan::Run(std::string_view sourceWord, std::int32_t updatePeriod,
                               const ProgressHandler& onProgress, const FoundHandler& onFound) {
  ScanResult result;
  const WordMatcher matcher(sourceWord);
  // The most negative period has no 32-bit absolute value.
  const std::uint64_t period = static_cast<std::uint64_t>(std::llabs(static_cast<long long>(updatePeriod)));
  const std::int64_t t0 = TickCountMs();

  std::vector<char> buffer(kReadSize);
  std::string word;  // the current word, up to MAX_WORD_LENGTH + 1 bytes
  bool inWord = false;
  std::uint64_t offset = 0;  // file offset of buffer[0]

  auto endWord = [&](std::uint64_t endOffset) {
    ++result.wordsRead;
    if (period != 0 && static_cast<std::uint64_t>(result.wordsRead) % period == 0 && onProgress) {
      onProgress(endOffset);
    }
    if (matcher.Matches(word)) {
      ++result.found;
      if (onFound) onFound(word);
    }
    word.clear();
    inWord = false;
  };

  for (;;) {
    const std::size_t count = source_ ? source_->Read(buffer.data(), buffer.size(), result.error) : 0;
    if (count == 0) break;
    for (std::size_t i = 0; i < count; ++i) {
      const auto byte = static_cast<unsigned char>(buffer[i]);
      if (IsWhitespace(byte)) {
        if (inWord) endWord(offset + i);
      } else {
        inWord = true;
        // A word longer than the buffer only needs to be known as too long.
        if (word.size() <= static_cast<std::size_t>(MAX_WORD_LENGTH)) word.push_back(static_cast<char>(byte));
      }
    }
    offset += count;
  }
  // A word cut short by a read error is not a word of the dictionary.
  if (inWord && !result.error) endWord(offset);

  result.elapsedMs = TickCountMs() - t0;
  return result;
}
