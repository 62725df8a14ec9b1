// One search over one dictionary: reads the file from beginning to end and
// reports every word that can be composed from the letters of a source word.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "search/byte_source.h"
#include "search/match_rules.h"
#include "search/text_encoding.h"

/// What a finished scan tells its caller.
struct ScanResult {
  std::int64_t found = 0;      ///< words reported through onFound
  std::int64_t elapsedMs = 0;  ///< milliseconds the reading took
  std::int64_t wordsRead = 0;  ///< every word read, reported or not
  std::error_code error;       ///< set when reading failed before the end

  /// False when the dictionary could not be read to its end: the words found
  /// until then were reported, but the search is incomplete.
  bool Complete() const { return !error; }
};

/// Receives the byte offset just past the word whose ordinal is a multiple of
/// the update period.
using ProgressHandler = std::function<void(std::uint64_t position)>;

/// Receives each composable word as stored in the dictionary.
using FoundHandler = std::function<void(std::string_view word)>;

class DictionaryScan {
 public:
  DictionaryScan();
  ~DictionaryScan();
  DictionaryScan(const DictionaryScan&) = delete;
  DictionaryScan& operator=(const DictionaryScan&) = delete;

  /// Opens the dictionary file. False when it cannot be opened or is not a
  /// file (a directory); OpenError() then says why. Without an `encoding`
  /// the dictionary's start tells whether it is UTF-8 or Windows-1251.
  bool Open(const std::string& path, std::optional<TextEncoding> encoding = std::nullopt);

  /// Scans an already open source (standard input, or memory in tests).
  bool Open(std::unique_ptr<ByteSource> source, std::optional<TextEncoding> encoding = std::nullopt);

  /// The dictionary's size in bytes, when known (not for a pipe).
  std::optional<std::uint64_t> Size() const;

  std::error_code OpenError() const { return openError_; }

  /// How the open dictionary's words are written; found words are reported
  /// in this encoding, as written. A UTF-8 dictionary's byte-order mark is
  /// skipped; its words are tested by the letters Windows-1251 would hold.
  TextEncoding Encoding() const { return encoding_; }

  /// Scans the whole dictionary for words composable from `sourceWord`
  /// (cut at a zero byte, as a C string would be). Calls onProgress every
  /// `updatePeriod` words (a negative period counts as its absolute value,
  /// 0 makes no progress calls) and onFound for each composable word, both
  /// on the calling thread, in dictionary order, before Run returns.
  ScanResult Run(std::string_view sourceWord, std::int32_t updatePeriod, const ProgressHandler& onProgress,
                 const FoundHandler& onFound);

  /// The same under other rules of matching (blanks, case, Ё).
  ScanResult Run(std::string_view sourceWord, const MatchRules& rules, std::int32_t updatePeriod,
                 const ProgressHandler& onProgress, const FoundHandler& onFound);

 private:
  void ChooseEncoding(std::optional<TextEncoding> encoding);

  std::unique_ptr<ByteSource> source_;
  std::error_code openError_;
  TextEncoding encoding_ = TextEncoding::Cp1251;
  std::uint64_t start_ = 0;  // where the words begin: past a byte-order mark
};
