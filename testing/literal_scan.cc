#include "testing/literal_scan.h"

#include <cstdlib>
#include <cstring>

#include "base/tick_count.h"
#include "search/letter_matching.h"
#include "search/whitespace.h"
#include "testing/sorted_keys.h"

namespace {

/// One byte at a time from a source, through a small buffer as a stream has.
class ByteReader {
 public:
  explicit ByteReader(ByteSource& source) : source_(source) {}

  /// The next byte, or -1 at the end of the data or on a read error.
  int Get() {
    if (next_ == end_) {
      end_ = source_.Read(buffer_, sizeof buffer_, error_);
      next_ = 0;
      if (end_ == 0) return -1;
    }
    ++position_;
    return static_cast<unsigned char>(buffer_[next_++]);
  }

  std::uint64_t position() const { return position_; }
  const std::error_code& error() const { return error_; }

 private:
  ByteSource& source_;
  char buffer_[4096];
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  std::uint64_t position_ = 0;
  std::error_code error_;
};

}  // namespace

ScanResult LiteralScan(ByteSource& source, std::string_view sourceWord, std::int32_t updatePeriod,
                       const ProgressHandler& onProgress, const FoundHandler& onFound) {
  ScanResult result;
  const LetterKey sourceKey = MakeLetterKey(sourceWord);
  const long long period = std::llabs(static_cast<long long>(updatePeriod));
  const std::int64_t t0 = TickCountMs();

  ByteReader reader(source);
  char word[kWordBufferSize];
  char key[kWordBufferSize];
  int byte = reader.Get();
  for (;;) {
    while (IsWhitespace(byte)) byte = reader.Get();
    if (byte < 0) break;

    std::size_t length = 0;
    bool tooLong = false;
    bool holdsZero = false;
    for (; byte >= 0 && !IsWhitespace(byte); byte = reader.Get()) {
      if (length == static_cast<std::size_t>(kMaxWordLength)) {
        tooLong = true;
        continue;
      }
      holdsZero |= byte == 0;
      word[length++] = static_cast<char>(byte);
    }
    // A word cut short by a read error is not a word of the dictionary.
    if (byte < 0 && reader.error()) break;
    word[length] = '\0';
    // The byte that ended the word is already taken from the stream.
    const std::uint64_t wordEnd = reader.position() - (byte >= 0 ? 1 : 0);

    ++result.wordsRead;
    if (period != 0 && result.wordsRead % period == 0 && onProgress) onProgress(wordEnd);

    std::memcpy(key, word, length + 1);
    SortLetters(key);
    if (!tooLong && !holdsZero && CanCompose(sourceKey.c_str(), key)) {
      ++result.found;
      if (onFound) onFound(FoundWord{std::string_view(word, length), TextEncoding::Cp1251});
    }
  }
  result.error = reader.error();
  result.elapsedMs = TickCountMs() - t0;
  return result;
}
