/*
 * Runs the search under test and the plain reference over the same bytes and compares what they
 * report. TestReader serves memory and injects the failure a ReaderSpec names at failAt: a cut
 * read, EIO, an exception or a truncation. RunDictionaryScan and RunReference each fill a ScanLog
 * through its handlers and catch std::exception into it. Difference compares two logs by failure
 * kind, allowing an earlier stop where the order of reads decides where a failure strikes.
 * RandomDictionary supplies the data.
 */
#include "testing/scan_harness.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>

#include "base/cp1251.h"
#include "search/dictionary_scan.h"
#include "search/search_sink.h"
#include "search/utf8_word_matcher.h"
#include "search/whitespace.h"
#include "testing/literal_scan.h"
#include "testing/plain_scan.h"

namespace harness {

// end_ starts at the whole size; only kShrinks lowers it.
TestReader::TestReader(std::string data, const ReaderSpec& readerSpec)
    : data_(std::move(data)), spec_(readerSpec), end_(data_.size()) {}

// Sequential reads go through ReadAt, so they meet the same failures. A failed read returns 0 and
// leaves the position where it was.
std::size_t TestReader::Read(char* buffer, std::size_t size, std::error_code& error) {
  const std::size_t count = ReadAt(position_, buffer, size, error);
  position_ += count;
  return count;
}

// Size keeps the original size after a truncation; SizeNow gives the current end.
std::optional<std::uint64_t> TestReader::Size() const {
  if (!spec_.positional) return std::nullopt;
  return data_.size();
}

std::optional<std::uint64_t> TestReader::SizeNow() const {
  if (!spec_.positional) return std::nullopt;
  return end_.load();
}

std::size_t TestReader::ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) {
  // The test uses the requested range, not the bytes returned. The exchange succeeds only while
  // end_ is still the full size, so the cut happens once across threads. Example: 100 bytes,
  // failAt 60, shrinkTo 40: a 16-byte read at 50 reaches 66 and cuts end_ to 40, and the same read
  // then returns 0.
  if (spec_.failure == Failure::kShrinks && offset + size > spec_.failAt) {
    std::uint64_t whole = data_.size();
    end_.compare_exchange_strong(whole, std::min(whole, spec_.shrinkTo));
  }
  std::uint64_t end = end_;
  // As on a disk, only a read of the data fails: past its end there is nothing to fail.
  const bool failing =
      spec_.failure != Failure::kNone && spec_.failure != Failure::kShrinks && spec_.failAt <= data_.size();
  const bool once = spec_.failure == Failure::kErrorOnce;
  if (failing && !(once && failedOnce_)) {
    // A read starting before failAt stops at it. With failAt 10, a 4096-byte read at 0 returns 10
    // bytes, and the next read starts at failAt.
    if (offset < spec_.failAt) {
      end = std::min(end, spec_.failAt);
    } else if (spec_.failure == Failure::kThrow) {
      throw std::runtime_error("the disk went away at " + std::to_string(spec_.failAt));
    } else if (spec_.failure == Failure::kBadAlloc) {
      throw std::bad_alloc();
    } else if (!once || !failedOnce_.exchange(true)) {
      error = std::make_error_code(std::errc::io_error);
      return 0;
    }
    // Failed once already, on another thread: read as if nothing happened.
  }
  // A read at or past the current end returns 0 without an error, as at the end of a file.
  if (offset >= end) return 0;
  const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(size, end - offset));
  std::memcpy(buffer, data_.data() + offset, count);
  return count;
}

// dir_ is declared before path_, so it exists before Write is called here.
TempFile::TempFile(const std::string& data) : path_(dir_.Write("dictionary.txt", data).string()) {}

// Handlers may run on worker threads, so events are appended under the lock. A call from a thread
// other than the log's creator is tagged so that Difference exposes it. The mutex is held by
// pointer because std::mutex cannot move, and this keeps ScanLog movable.
void ScanLog::Add(std::string event) {
  std::lock_guard lock(*mutex_);
  if (std::this_thread::get_id() != thread_) event = "called on another thread: " + event;
  events.push_back(std::move(event));
}

ProgressHandler ScanLog::OnProgress() {
  // The handler captures this, so the log must stay at its address while a search can still call
  // it.
  return [this](std::uint64_t position) {
    progress.push_back(position);
    Add("progress " + std::to_string(position));
  };
}

FoundHandler ScanLog::OnFound() {
  // Both the stored bytes and their UTF-8 form go into the event, so a wrong encoding shows up as
  // a differing event.
  return [this](const FoundWord& word) {
    found.emplace_back(word.stored);
    std::string event = "found ";
    event += word.stored;
    event += " as ";
    word.AppendUtf8(event);
    Add(std::move(event));
  };
}

namespace {

// Any other kind of exception propagates. When the search throws, log.result keeps its default.
template <class Search>
void Record(ScanLog& log, Search search) {
  try {
    log.result = search();
  } catch (const std::exception& e) {
    log.exception = e.what();
  }
}

/// The bytes a sequential reading gets before the failure, if any.
std::string_view Readable(const std::string& data, const ReaderSpec& readerSpec) {
  if (readerSpec.failure == Failure::kNone) return data;
  // Every failure kind, kShrinks included, hides the bytes from failAt on, clamped to the data's
  // size.
  return std::string_view(data).substr(0, std::min<std::uint64_t>(readerSpec.failAt, data.size()));
}

/// The encoding told by looking at the readable data one piece at a time.
TextEncoding PlainDetection(const std::string& data, const ReaderSpec& readerSpec, std::size_t pieceSize) {
  const std::string_view readable = Readable(data, readerSpec);
  // A failure at the data's end or before it cuts the last piece short.
  const bool cut = readerSpec.failure != Failure::kNone && readerSpec.failAt <= data.size();
  // A byte-order mark decides alone. Otherwise the first piece holding a non-ASCII byte decides,
  // and an all-ASCII text counts as Windows-1251.
  if (readable.starts_with(kUtf8ByteOrderMark)) return TextEncoding::Utf8;
  for (std::size_t at = 0; at < readable.size(); at += pieceSize) {
    const std::string_view piece = readable.substr(at, pieceSize);
    if (FirstNonAscii(piece) == piece.size()) continue;
    // A character the piece's end cuts is looked at whole.
    const std::size_t withOverlap = pieceSize + kEncodingPieceOverlap;
    // The last argument is true only when the widened piece runs past the data's end and no
    // failure cut the data short.
    return DetectEncodingOfPiece(readable.substr(at, withOverlap), at + withOverlap > data.size() && !cut);
  }
  return TextEncoding::Cp1251;
}

bool IsPrefix(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  // An empty part is a prefix of anything.
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

std::string FirstDifferentEvent(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // When one log ran out first, its side reads "(end)".
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto at = std::to_string(ia - a.begin());
  return "event " + at + ": tested \"" + (ia == a.end() ? "(end)" : *ia) + "\", reference \"" +
         (ib == b.end() ? "(end)" : *ib) + "\"";
}

}  // namespace

ScanLog RunDictionaryScan(const std::string& data, std::string_view word, std::int32_t period,
                          const ReaderSpec& readerSpec, std::optional<TextEncoding> encoding,
                          const Tuning& tuning, int runs, const MatchRules& rules) {
  ScanLog log;
  Record(log, [&] {
    DictionaryScan scan;
    // The tuning is applied before Open.
    scan.Tune(tuning.options, tuning.kernel);
    std::optional<TempFile> file;
    if (readerSpec.inFile) {
      // This logic_error and the "not opened" errors are caught by Record and end up in
      // log.exception.
      if (readerSpec.failure != Failure::kNone) throw std::logic_error("a file on disk fails no read");
      if (!scan.Open(file.emplace(data).path(), encoding)) throw std::runtime_error("not opened");
    } else if (!scan.Open(std::make_unique<TestReader>(data, readerSpec), encoding)) {
      throw std::runtime_error("not opened");
    }
    ScanResult result;
    CallbackSink sink(log.OnFound(), log.OnProgress());
    // Every run reports into the same sink, so the events pile up across runs, while the result is
    // that of the last run. The temporary file lives until the lambda returns.
    for (int run = 0; run < runs; ++run) {
      result = scan.Run({.word = word, .rules = rules, .progressPeriod = period}, sink);
    }
    return result;
  });
  return log;
}

std::vector<std::string> WordsFound(const std::string& data, std::string_view word, const MatchRules& rules,
                                    std::optional<TextEncoding> encoding, const Tuning& tuning) {
  // A period of 0 gives no progress events. The reader is the default one, with no failure.
  return RunDictionaryScan(data, word, 0, {}, encoding, tuning, 1, rules).found;
}

ScanLog RunReference(const std::string& data, std::string_view word, std::int32_t period,
                     const ReaderSpec& readerSpec, std::optional<TextEncoding> encoding,
                     std::size_t pieceSize) {
  ScanLog log;
  // Detection runs even when an encoding is given, because value_or evaluates its argument.
  const TextEncoding used = encoding.value_or(PlainDetection(data, readerSpec, pieceSize));
  const std::uint64_t start =
      used == TextEncoding::Utf8 && Readable(data, readerSpec).starts_with(kUtf8ByteOrderMark) ? 3 : 0;
  Record(log, [&] {
    // The reader is made non-positional, so the reference reads strictly in order, and shrinkTo
    // stays 0.
    TestReader source(data, {readerSpec.failure, readerSpec.failAt, false});
    if (used == TextEncoding::Cp1251)
      return LiteralScan(source, word, period, log.OnProgress(), log.OnFound());
    const Utf8WordMatcher matcher(word);
    return scan::PlainScan(source, matcher, TextEncoding::Utf8, start, period, log.OnProgress(),
                           log.OnFound());
  });
  return log;
}

std::string Difference(const ScanLog& tested, const ScanLog& reference) {
  // Events are checked first, then the exception, the counts and the error. An empty result means
  // no difference.
  if (tested.events != reference.events) return FirstDifferentEvent(tested.events, reference.events);
  if (tested.exception != reference.exception)
    return "exception: tested \"" + tested.exception + "\", reference \"" + reference.exception + "\"";
  if (tested.result.found != reference.result.found) return "found count differs";
  if (tested.result.wordsRead != reference.result.wordsRead) return "words read differ";
  if (tested.result.error != reference.result.error)
    return "error: tested \"" + tested.result.error.message() + "\", reference \"" +
           reference.result.error.message() + "\"";
  return {};
}

std::string Difference(const ScanLog& tested, const ScanLog& reference, const ScanLog& whole,
                       Failure failure) {
  switch (failure) {
    case Failure::kNone:
    case Failure::kError:
      return Difference(tested, reference);
    case Failure::kErrorOnce:
    // Here the tested log is checked against the whole run's log, and only completeness is checked
    // against the reference.
    case Failure::kShrinks:
      // Where the failure strikes first depends on the order of the reads;
      // that it ends the search does not.
      if (!IsPrefix(tested.events, whole.events)) return FirstDifferentEvent(tested.events, whole.events);
      if (tested.result.Complete() != reference.result.Complete())
        return tested.result.Complete() ? "complete despite a read error" : "failed without a read error";
      return {};
    case Failure::kThrow:
    case Failure::kBadAlloc:
      if (tested.exception != reference.exception)
        return "exception: tested \"" + tested.exception + "\", reference \"" + reference.exception + "\"";
      // An empty reference exception means the reference read never reached failAt, so the logs
      // must match fully. Otherwise the tested run may stop earlier, but only on a prefix of the
      // reference's events.
      if (reference.exception.empty()) return Difference(tested, reference);
      if (!IsPrefix(tested.events, reference.events))
        return FirstDifferentEvent(tested.events, reference.events);
      return {};
  }
  return {};
}

std::string RandomDictionary(std::mt19937& rng, const std::vector<std::string>& tokens, std::size_t bytes,
                             std::size_t longWord) {
  // tokens must not be empty, and each token must be non-empty for the loop below to end.
  std::uniform_int_distribution<std::size_t> token(0, tokens.size() - 1);
  std::uniform_int_distribution<std::size_t> space(0, kWhitespaceBytes.size() - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string data;
  while (data.size() < bytes) {
    const int kind = percent(rng);
    // Example: with longWord 64, 3% of words are 61 to 67 bytes, 1% are 2000 to 4970 bytes, and
    // the rest are 1 to 9 bytes. Whole tokens are added, so a word can overshoot its length.
    const std::size_t length = kind < 3   ? longWord - 3 + percent(rng) % 7  // around the limit
                               : kind < 4 ? 2000 + percent(rng) * 30  // longer than reads and stretches
                                          : 1 + percent(rng) % 9;
    std::string word;
    while (word.size() < length) word += tokens[token(rng)];
    data += word;
    // One gap in ten is 1 to 4 whitespace bytes; the rest are a single byte.
    const int gap = percent(rng) < 10 ? 1 + percent(rng) % 4 : 1;
    for (int i = 0; i < gap; ++i) data.push_back(kWhitespaceBytes[space(rng)]);
  }
  // Half the dictionaries lose their trailing whitespace, so they end inside a word. The data may
  // run past `bytes` by the last word and its gap.
  if (percent(rng) < 50) {
    while (!data.empty() && kWhitespaceBytes.find(data.back()) != std::string_view::npos) data.pop_back();
  }
  return data;
}

}  // namespace harness
