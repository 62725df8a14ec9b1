/*
 * Runs one search over one dictionary reader. Open takes a path or a reader and reads ahead the
 * data's first piece to tell the encoding. Run builds a word matcher and a block scanner for each
 * encoding still possible, lets an EncodingChoice pick between them, and hands the reader with the
 * read-ahead bytes to the scan driver. The encoding the scan settles on is kept for Encoding() and
 * later runs. A reader without positional reads can be run only once.
 */
#include "search/dictionary_scan.h"

#include <optional>
#include <string>

#include "base/tick_count.h"
#include "search/scan/block_scanner.h"
#include "search/scan/encoding_choice.h"
#include "search/scan/scan_driver.h"
#include "search/scan/scan_input.h"
#include "search/utf8_word_matcher.h"
#include "search/word_matcher.h"

namespace {

class ScanErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "sostav-search"; }
  std::string message(int error) const override {
    switch (static_cast<ScanError>(error)) {
      case ScanError::kReadTwice:
        return "the data was read to its end by an earlier search and cannot be read again";
    }
    return "unknown search error";
  }
};

}  // namespace

std::error_code make_error_code(ScanError error) {
  // A single static category object, so that codes made by separate calls compare equal.
  static const ScanErrorCategory category;
  return {static_cast<int>(error), category};
}

DictionaryScan::DictionaryScan() = default;
DictionaryScan::~DictionaryScan() = default;

bool DictionaryScan::Open(const std::string& path, std::optional<TextEncoding> encoding) {
  reader_ = OpenFileReader(path, openError_);
  if (!reader_) return false;
  ReadStart(encoding);
  return true;
}

bool DictionaryScan::Open(std::unique_ptr<ByteReader> reader, std::optional<TextEncoding> encoding) {
  reader_ = std::move(reader);
  // Cleared so that a failure from an earlier path Open does not outlive it.
  openError_.clear();
  if (!reader_) return false;
  ReadStart(encoding);
  return true;
}

// The data's first piece tells the encoding, unless it is all ASCII and the
// data goes on: then the scan decides at the first piece that is not.
void DictionaryScan::ReadStart(std::optional<TextEncoding> encoding) {
  const std::size_t pieceSize = options_.encodingPieceSize;
  readAhead_.assign(pieceSize + kEncodingPieceOverlap, '\0');
  readAheadError_.clear();
  readAhead_.resize(ReadFull(*reader_, 0, readAhead_.data(), readAhead_.size(), readAheadError_));
  readAheadSize_ = readAhead_.size();
  readOnce_ = false;
  // True when the data ended, or a read failed, inside the piece plus its overlap. A 10-byte file
  // is short, and its encoding is told from those 10 bytes.
  const bool short_ = readAhead_.size() < pieceSize + kEncodingPieceOverlap;
  encoding_ = encoding;
  // Without a given encoding, the start settles it only when it is short, has a byte-order mark,
  // or has a non-ASCII byte in the first piece. Otherwise encoding_ stays empty and the scan
  // decides later. DetectEncoding is told whether it holds the whole data.
  if (!encoding_ && (short_ || readAhead_.starts_with(kUtf8ByteOrderMark) ||
                     FirstNonAscii(std::string_view(readAhead_).substr(0, pieceSize)) < pieceSize)) {
    encoding_ = DetectEncoding(readAhead_, short_ && !readAheadError_);
  }
  // The mark is skipped only for UTF-8. With Windows-1251 forced, its bytes are read as data.
  start_ = encoding_ == TextEncoding::Utf8 && readAhead_.starts_with(kUtf8ByteOrderMark)
               ? kUtf8ByteOrderMark.size()
               : 0;
  // A reader that reads at any offset reads it again.
  if (reader_->CanReadAt()) readAhead_ = std::string();
}

std::optional<std::uint64_t> DictionaryScan::Size() const {
  if (!reader_) return std::nullopt;
  return reader_->Size();
}

ScanResult DictionaryScan::Run(const SearchQuery& query, SearchSink& sink) {
  const std::int64_t t0 = TickCountMs();
  ScanResult result;
  // readOnce_ is set by an earlier Run and reset by Open.
  if (reader_ && !reader_->CanReadAt() && readOnce_) {
    result.error = ScanError::kReadTwice;
  } else if (reader_) {
    // The word test of each encoding the dictionary may be in.
    std::optional<WordMatcher> cp1251Matcher;
    std::optional<Utf8WordMatcher> utf8Matcher;
    std::optional<scan::BlockScanner> cp1251;
    std::optional<scan::BlockScanner> utf8;
    // An encoding still unknown builds both scanners, while a known one builds only its own.
    if (encoding_ != TextEncoding::Utf8)
      cp1251.emplace(cp1251Matcher.emplace(query.word, query.rules), kernel_);
    if (encoding_ != TextEncoding::Cp1251)
      utf8.emplace(utf8Matcher.emplace(query.word, query.rules), kernel_);
    scan::EncodingChoice choice(cp1251 ? &*cp1251 : nullptr, utf8 ? &*utf8 : nullptr, encoding_,
                                options_.encodingPieceSize);

    // Set before scanning, so even a scan that fails or is stopped uses up a once-only reader.
    readOnce_ = !reader_->CanReadAt();
    scan::ScanInput input(*reader_, std::move(readAhead_), readAheadError_, readAheadSize_);
    scan::ScanOptions options = options_;
    options.start = start_;
    result = scan::Scan(input, choice, query.progressPeriod, sink, options);
    // Remembered so that Encoding() reports it and a later Run builds only that scanner.
    if (choice.known()) encoding_ = choice.encoding();
  }
  // Set after either branch, so a kReadTwice result carries its elapsed time too.
  result.elapsedMs = TickCountMs() - t0;
  return result;
}
