#include "search/dictionary_scan.h"

#include <cstdlib>
#include <vector>

#include "base/tick_count.h"
#include "search/letter_matching.h"
#include "search/utf8_word_matcher.h"
#include "search/word_matcher.h"

namespace {

constexpr std::size_t kReadSize = 128 * 1024;

bool IsWhitespace(unsigned char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

/// The first `size` bytes of a source that reads at any offset, or fewer.
std::string ReadStart(ByteSource& source, std::size_t size) {
  std::string start(size, '\0');
  std::size_t filled = 0;
  std::error_code error;
  while (filled < size) {
    const std::size_t count = source.ReadAt(filled, start.data() + filled, size - filled, error);
    if (count == 0) break;
    filled += count;
  }
  start.resize(filled);
  return start;
}

/// The next `size` bytes of a source, or fewer at its end or at a read error.
std::string ReadAhead(ByteSource& source, std::size_t size, std::error_code& error) {
  std::string start(size, '\0');
  std::size_t filled = 0;
  while (filled < size) {
    const std::size_t count = source.Read(start.data() + filled, size - filled, error);
    if (count == 0) break;
    filled += count;
  }
  start.resize(filled);
  return start;
}

/// The scan loop over one kind of word test.
template <typename Matcher>
ScanResult ScanWords(ByteSource& source, std::uint64_t start, const Matcher& matcher, std::uint64_t period,
                     const ProgressHandler& onProgress, const FoundHandler& onFound) {
  ScanResult result;
  std::vector<char> buffer(kReadSize);
  std::string word;  // the current word, up to one byte more than any composable word
  const std::size_t keep = Matcher::kMaxWordBytes + 1;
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
    const std::size_t count = source.Read(buffer.data(), buffer.size(), result.error);
    if (count == 0) break;
    const std::size_t first =
        offset < start ? static_cast<std::size_t>(std::min<std::uint64_t>(start - offset, count)) : 0;
    for (std::size_t i = first; i < count; ++i) {
      const auto byte = static_cast<unsigned char>(buffer[i]);
      if (IsWhitespace(byte)) {
        if (inWord) endWord(offset + i);
      } else {
        inWord = true;
        // A word longer than any composable one only needs to be known as too long.
        if (word.size() < keep) word.push_back(static_cast<char>(byte));
      }
    }
    offset += count;
  }
  // A word cut short by a read error is not a word of the dictionary.
  if (inWord && !result.error) endWord(offset);
  return result;
}

/// Windows-1251 words: the letters are the bytes.
struct AnsiMatcher : WordMatcher {
  using WordMatcher::WordMatcher;
  static constexpr std::size_t kMaxWordBytes = MAX_WORD_LENGTH;
};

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
  // A pipe cannot be read twice: its start is read ahead and put back.
  std::string sample;
  if (source_->CanReadAt()) {
    sample = ReadStart(*source_, kEncodingSampleSize);
  } else {
    std::error_code readError;
    sample = ReadAhead(*source_, kEncodingSampleSize, readError);
    source_ = PrependBytes(sample, std::move(source_), readError);
  }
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
  // The most negative period has no 32-bit absolute value.
  const std::uint64_t period = static_cast<std::uint64_t>(std::llabs(static_cast<long long>(updatePeriod)));
  const std::int64_t t0 = TickCountMs();
  ScanResult result;
  if (source_) {
    result = encoding_ == TextEncoding::Utf8
                 ? ScanWords(*source_, start_, Utf8WordMatcher(sourceWord), period, onProgress, onFound)
                 : ScanWords(*source_, start_, AnsiMatcher(sourceWord), period, onProgress, onFound);
  }
  result.elapsedMs = TickCountMs() - t0;
  return result;
}
