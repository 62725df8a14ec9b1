// The scan harness of the search tests and the fuzz target: a reader that
// fails or throws where it is told, a log of everything a search reports,
// the plain reference search, random dictionaries, and the comparison of two
// logs.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "search/byte_reader.h"
#include "search/match_rules.h"
#include "search/scan/kernels.h"
#include "search/scan/scan_driver.h"
#include "search/scan_result.h"
#include "search/text_encoding.h"
#include "testing/temp_dir.h"

namespace harness {

/// What happens when a read reaches the reader's `failAt`, when that lies in
/// the data or at its end.
enum class Failure {
  kNone,
  kError,      ///< every read from there on fails (EIO)
  kErrorOnce,  ///< the first read there fails, the later ones work
  kThrow,      ///< the read throws std::runtime_error
  kBadAlloc,   ///< the read throws std::bad_alloc
  kShrinks,    ///< the first read that reaches it cuts the data to `shrinkTo` first, as a truncation
};

struct ReaderSpec {
  Failure failure = Failure::kNone;
  std::uint64_t failAt = 0;
  bool positional = true;  ///< false: like a pipe, no size and no positional reads
  /// A regular file on disk opened by its name, mapped where the tuning
  /// says so; it fails no read (`failure` must be kNone).
  bool inFile = false;
  std::uint64_t shrinkTo = 0;  ///< for kShrinks: ahead of the read that cuts, or behind it
};

/// A file holding `data` in a TempDir of its own, removed at the end.
class TempFile {
 public:
  explicit TempFile(const std::string& data);
  const std::string& path() const { return path_; }

 private:
  TempDir dir_;
  std::string path_;
};

/// Bytes from memory, read sequentially or at any offset from any thread.
class TestReader : public ByteReader {
 public:
  TestReader(std::string data, const ReaderSpec& readerSpec);

  std::size_t Read(char* buffer, std::size_t size, std::error_code& error) override;
  std::optional<std::uint64_t> Size() const override;
  bool CanReadAt() const override { return spec_.positional; }
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) override;
  std::optional<std::uint64_t> SizeNow() const override;

 private:
  std::string data_;
  ReaderSpec spec_;
  std::uint64_t position_ = 0;
  std::atomic<bool> failedOnce_ = false;
  std::atomic<std::uint64_t> end_;  // where the data ends now
};

/// Everything a search reported, progress and found words in one log in the
/// order they came, and how it ended.
struct ScanLog {
  std::vector<std::string> events;      ///< "progress N" or "found WORD as UTF-8"
  std::vector<std::string> found;       ///< the found words alone, as stored
  std::vector<std::uint64_t> progress;  ///< the progress positions alone
  ScanResult result;
  std::string exception;  ///< what() of the exception the search threw

  /// Handlers that add to `events`; a call from another thread than the one
  /// that made them is logged as an error.
  ProgressHandler OnProgress();
  FoundHandler OnFound();

 private:
  void Add(std::string event);
  std::thread::id thread_ = std::this_thread::get_id();
  std::unique_ptr<std::mutex> mutex_ = std::make_unique<std::mutex>();
};

/// How the search under test runs.
struct Tuning {
  scan::ScanOptions options;
  scan::KernelChoice kernel = scan::KernelChoice::kAuto;
};

/// DictionaryScan over `data` served as `readerSpec` says: Open (with `encoding`,
/// or telling it from the data), then Run under `rules` `runs` times into one log.
ScanLog RunDictionaryScan(const std::string& data, std::string_view word, std::int32_t period,
                          const ReaderSpec& readerSpec = {},
                          std::optional<TextEncoding> encoding = std::nullopt, const Tuning& tuning = {},
                          int runs = 1, const MatchRules& rules = {});

/// The words RunDictionaryScan finds in `data` under `rules`, as stored.
std::vector<std::string> WordsFound(const std::string& data, std::string_view word, const MatchRules& rules,
                                    std::optional<TextEncoding> encoding = std::nullopt,
                                    const Tuning& tuning = {});

/// The plain search: the encoding told by looking at the data's pieces in
/// turn, then LiteralScan (Windows-1251) or PlainScan (UTF-8), one byte at a
/// time through a sequential read.
ScanLog RunReference(const std::string& data, std::string_view word, std::int32_t period,
                     const ReaderSpec& readerSpec = {}, std::optional<TextEncoding> encoding = std::nullopt,
                     std::size_t pieceSize = kEncodingSampleSize);

/// The first difference between what the search under test and the
/// reference reported, or "" when there is none. With a reader that fails
/// once or throws, the search under test may stop earlier than the
/// reference, but what it reported must be a prefix of a whole search's log.
std::string Difference(const ScanLog& tested, const ScanLog& reference, const ScanLog& whole,
                       Failure failure);
std::string Difference(const ScanLog& tested, const ScanLog& reference);

/// Words of `tokens` (each a letter, or a few bytes of one) separated by the
/// six whitespace bytes: mostly short, some around `longWord` bytes and some
/// longer than a read or a stretch; half of them end inside a word.
std::string RandomDictionary(std::mt19937& rng, const std::vector<std::string>& tokens, std::size_t bytes,
                             std::size_t longWord);

}  // namespace harness
