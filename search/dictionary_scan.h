// One search over one dictionary: reads the file from beginning to end and
// reports every word that can be composed from the letters of a source word.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "search/byte_reader.h"
#include "search/match_rules.h"
#include "search/scan/kernels.h"
#include "search/scan/scan_driver.h"
#include "search/scan_result.h"
#include "search/search_sink.h"
#include "search/text_encoding.h"

/// Why a search failed that is not the system's own error.
enum class ScanError {
  kReadTwice = 1,  ///< a second Run over data that can be read once only
};
std::error_code make_error_code(ScanError error);
template <>
struct std::is_error_code_enum<ScanError> : std::true_type {};

class DictionaryScan {
 public:
  DictionaryScan();
  ~DictionaryScan();
  DictionaryScan(const DictionaryScan&) = delete;
  DictionaryScan& operator=(const DictionaryScan&) = delete;

  /// Opens the dictionary file. False when it cannot be opened or is not a
  /// file (a directory); OpenError() then says why. Without an `encoding`
  /// the dictionary's data tells whether it is UTF-8 or Windows-1251.
  bool Open(const std::string& path, std::optional<TextEncoding> encoding = std::nullopt);

  /// Scans an already open reader (standard input, or memory in tests).
  bool Open(std::unique_ptr<ByteReader> reader, std::optional<TextEncoding> encoding = std::nullopt);

  /// How the scan reads (sizes, threads, the encoding's pieces) and which
  /// kernel it runs: for tests and benchmarks; the defaults suit every
  /// dictionary. Before Open.
  void Tune(const scan::ScanOptions& options, scan::KernelChoice kernel = scan::KernelChoice::kAuto) {
    options_ = options;
    kernel_ = kernel;
  }

  /// Maps a regular file of 1 MiB or more in windows of `size` bytes instead
  /// of reading it (where the build maps files); 0, the default, reads.
  /// The programs take it from SOSTAV_MAP_WINDOW. Before Run.
  void MapWindows(std::size_t size) { options_.mapWindowSize = size; }

  /// The dictionary's size in bytes, when known (not for a pipe).
  std::optional<std::uint64_t> Size() const;

  std::error_code OpenError() const { return openError_; }

  /// How the open dictionary's words are written, as far as known: a UTF-8
  /// byte-order mark or the first 64 KiB piece of the data that holds a
  /// non-ASCII byte tells. Until the search meets that piece, a dictionary
  /// whose start is plain ASCII counts as Windows-1251 (its ASCII words read
  /// the same either way). Found words say their encoding themselves.
  TextEncoding Encoding() const { return encoding_.value_or(TextEncoding::Cp1251); }

  /// Scans the dictionary for words composable from query.word under
  /// query.rules, and hands them to `sink`, with the progress every
  /// query.progressPeriod words, on the calling thread, in dictionary order,
  /// before Run returns; the whole dictionary unless the sink stops the
  /// search. A UTF-8 dictionary's byte-order mark is skipped; its words are
  /// tested by the letters Windows-1251 would hold. Every Run reads the
  /// dictionary from its start; data that can be read once only (a pipe)
  /// fails a second Run with ScanError::kReadTwice. An exception from the
  /// reader or the sink is thrown here once the search has stopped.
  ScanResult Run(const SearchQuery& query, SearchSink& sink);

 private:
  void ReadStart(std::optional<TextEncoding> encoding);

  std::unique_ptr<ByteReader> reader_;
  std::error_code openError_;
  std::optional<TextEncoding> encoding_;  // nothing while all the data read is plain ASCII
  std::uint64_t start_ = 0;               // where the words begin: past a byte-order mark
  // The data's first piece, read at Open to tell the encoding: kept for a
  // reader that cannot be read again, with the read error met right after it.
  std::string readAhead_;
  std::uint64_t readAheadSize_ = 0;
  std::error_code readAheadError_;
  bool readOnce_ = false;  // a reader without positional reads was searched
  scan::ScanOptions options_;
  scan::KernelChoice kernel_ = scan::KernelChoice::kAuto;
};
