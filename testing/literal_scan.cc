#include "testing/literal_scan.h"

#include <cstdlib>
#include <cstring>

#include "base/tick_count.h"
#include "search/letter_matching.h"
#include "search/whitespace.h"
#include "testing/sorted_keys.h"

namespace {

/// One byte at a time from a reader, through a small buffer as a stream has.
class ByteStream {
 public:
  explicit ByteStream(ByteReader& reader) : reader_(reader) {}

  /// The next byte, or -1 at the end of the data or on a read error.
  int Get() {
    if (next_ == end_) {
      end_ = reader_.Read(buffer_, sizeof buffer_, error_);
      next_ = 0;
      if (end_ == 0) return -1;
    }
    ++position_;
    return static_cast<unsigned char>(buffer_[next_++]);
  }

  std::uint64_t position() const { return position_; }
  const std::error_code& error() const { return error_; }

 private:
  ByteReader& reader_;
  char buffer_[4096];
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  std::uint64_t position_ = 0;
  std::error_code error_;
};

}  // namespace

ScanResult LiteralScan(ByteReader& reader, std::string_view sourceWord, std::int32_t updatePeriod,
                       const ProgressHandler& onProgress, const FoundHandler& onFound) {
  ScanResult result;
  const LetterKey sourceKey = MakeLetterKey(sourceWord);
  const long long period = std::llabs(static_cast<long long>(updatePeriod));
  const std::int64_t t0 = TickCountMs();

  ByteStream bytes(reader);
  char word[kWordBufferSize];
  char key[kWordBufferSize];
  int byte = bytes.Get();
  for (;;) {
    while (IsWhitespace(byte)) byte = bytes.Get();
    if (byte < 0) break;

    std::size_t length = 0;
    bool tooLong = false;
    bool holdsZero = false;
    for (; byte >= 0 && !IsWhitespace(byte); byte = bytes.Get()) {
      if (length == static_cast<std::size_t>(kMaxWordLength)) {
        tooLong = true;
        continue;
      }
      holdsZero |= byte == 0;
      word[length++] = static_cast<char>(byte);
    }
    // A word cut short by a read error is not a word of the dictionary.
    if (byte < 0 && bytes.error()) break;
    word[length] = '\0';
    // The byte that ended the word is already taken from the stream.
    const std::uint64_t wordEnd = bytes.position() - (byte >= 0 ? 1 : 0);

    ++result.wordsRead;
    if (period != 0 && result.wordsRead % period == 0 && onProgress) onProgress(wordEnd);

    std::memcpy(key, word, length + 1);
    SortLetters(key);
    if (!tooLong && !holdsZero && CanCompose(sourceKey.c_str(), key)) {
      ++result.found;
      if (onFound) onFound(FoundWord{std::string_view(word, length), TextEncoding::Cp1251});
    }
  }
  result.error = bytes.error();
  result.elapsedMs = TickCountMs() - t0;
  return result;
}
